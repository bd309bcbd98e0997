#pragma once
// What the formation screens need of the program around them: the game root
// (its coordinates are those of a drop, its scale that of a dragged picture),
// the cursor layer that dragged pictures float in, the logical stage width
// (a release in its left third takes a pet out), the tutorial's registry
// of named elements and the battle entry.

#include <functional>
#include <string>

#include "runtime/display/DisplayContainer.h"

namespace dvk {

struct BattleWorldOption;

struct FormationScreenHost {
    DisplayObject* root = nullptr;
    DisplayContainer* cursorLayer = nullptr;
    double stageWidth = 1024;
    std::function<void(const std::string&, DisplayObjectPtr)> publish;
    // The battle entry (the game's enterBattleWorld) a fight started from a
    // formation screen goes through.
    std::function<void(const BattleWorldOption&)> enterBattleWorld;

    // The root's display scale (1 without a root).
    double rootScale() const;
    // A stage point, or an object's centre, in the root's coordinates.
    Point toRoot(Point stagePoint) const;
    Point centreInRoot(const DisplayObject& object) const;
    void publishAs(const std::string& name, DisplayObjectPtr object) const {
        if (publish) publish(name, std::move(object));
    }
};

}  // namespace dvk
