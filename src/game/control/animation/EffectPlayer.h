#pragma once
// Plays one effect of the kit by id at a stage point, as the battle's
// effect player asks for it: a copy of the stored template at once, or,
// when none is stored, after the id's load. Each frame label of the copy
// goes to `onLabel` and its end to `onEnd`; an id that still yields nothing
// after its load gives `onLabel` the label "attacked" instead, so that the
// blow goes on without the effect. Dropping the returned request cancels
// what is still to come (no callback runs after it).

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Geometry.h"

namespace dvk {

class EffectRequest;
using EffectRequestPtr = std::shared_ptr<EffectRequest>;

struct EffectCallbacks {
    std::function<void()> onEnd;
    std::function<void(const std::string& label)> onLabel;
};

EffectRequestPtr playEffectAnimation(const std::string& id, Point stagePoint,
                                     EffectCallbacks callbacks, int loops = 1);

}  // namespace dvk
