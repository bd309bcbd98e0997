#pragma once
// What the formation screens need of the program around them: the game root
// (its coordinates are those of a drop, its scale that of a dragged picture),
// the cursor layer that dragged pictures float in, the logical stage width
// (a release in its left third takes a pet out) and the tutorial's registry
// of named elements.

#include <functional>
#include <string>

#include "runtime/display/DisplayContainer.h"

namespace dvk {

struct FormationScreenHost {
    DisplayObject* root = nullptr;
    DisplayContainer* cursorLayer = nullptr;
    double stageWidth = 1024;
    std::function<void(const std::string&, DisplayObjectPtr)> publish;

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
