#pragma once
// A timed bar shown over a map object being worked on (harvest, clearing,
// construction, friend help). The stage keeps and places them; the bar runs
// its own progress on the frame event and calls its hide callback at the
// end. The bars themselves come from a factory given to the stage.

#include <functional>
#include <memory>
#include <string>

#include "runtime/iso/IsoSprite.h"

namespace dvk {

namespace iso {
class IsoMapEntity;
}

enum class MapProgressBarKind { Harvest, Clear, Construction, HelpFriend };

class MapProgressBar : public iso::IsoSprite {
public:
    using Hide = std::function<void()>;
    // Starts again from 0 over a new target with a new hide callback.
    virtual void changeGameIsoPlayerBuilding(iso::IsoMapEntity& target, Hide hide) = 0;
    // Fades the bar in.
    virtual void show() = 0;
};

using MapProgressBarPtr = std::shared_ptr<MapProgressBar>;
// Makes a bar of a kind over its target (help type: friend help only).
using MapProgressBarFactory =
    std::function<MapProgressBarPtr(MapProgressBarKind kind, iso::IsoMapEntity& target,
                                    MapProgressBar::Hide hide, const std::string& helpType)>;

}  // namespace dvk
