#pragma once
// Makes the slide a type names; a name that names none gives the slide in
// from the left and out to the right. Every call makes a new object.

#include <memory>
#include <string>

#include "game/view/popup/transitions/IPopupTransition.h"

namespace dvk {

class PopupTransitionFactory {
public:
    static std::shared_ptr<IPopupTransition> createTransitionByType(const std::string& type);
};

}  // namespace dvk
