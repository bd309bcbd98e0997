#pragma once
// Button clips of a popup's art: registered with the button registry (hand
// cursor, caption in "ButtonText", click function, click sound), and shown on
// frame 2 while the pointer is over them, frame 1 otherwise.

#include <functional>
#include <string>

#include "runtime/display/Clip.h"

namespace dvk {

void registerPopupButton(const ClipPtr& clip, std::function<void()> action,
                         const std::string& label);

}  // namespace dvk
