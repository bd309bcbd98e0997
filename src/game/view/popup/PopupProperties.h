#pragma once
// The manager's record of one registered popup, from addPopup until its
// removal is complete.

#include <string>

#include "game/view/popup/transitions/PopupTransitionType.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

struct PopupProperties {
    SpritePtr background;  // the modal backdrop while it exists
    std::string transitionInType = PopupTransitionType::NONE;
    std::string transitionOutType = PopupTransitionType::NONE;
    bool modal = true;
};

}  // namespace dvk
