#pragma once
// What the tutorial draws over the game while a step runs: the pointers
// drawn since the last clearing, the ghost marker of a tile, the click
// mask and the hand of the drag demonstration.

#include <memory>
#include <vector>

#include "runtime/EventDispatcher.h"
#include "runtime/display/DisplayObject.h"

namespace dvk {

class ArrowTooltip;
class IsoArrowTooltip;
class IsoPrePlaceObject;

struct HelpOverlays {
    // The mask's hole, centred on its origin, lets the clicks through.
    static constexpr double MASK_HOLE = 120;
    static constexpr const char* MASK_ART = "HelpMask";
    static constexpr const char* HAND_ART = "UserHelpHand";
    static constexpr double DRAG_SECONDS = 2;

    std::vector<std::shared_ptr<ArrowTooltip>> pointers;
    std::vector<std::shared_ptr<IsoArrowTooltip>> worldPointers;
    std::shared_ptr<IsoPrePlaceObject> marker;
    // Made on first use, fully transparent.
    DisplayObjectPtr mask;
    DisplayObjectPtr hand;
    // Alive while the controller is: the glides' callbacks check it.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace dvk
