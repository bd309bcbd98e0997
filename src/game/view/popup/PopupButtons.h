#pragma once
// Art clips of a popup made into buttons: frame 1 normal, 2 under the
// pointer; the caption goes into the clip's "ButtonText".

#include <functional>
#include <string>

#include "runtime/display/Clip.h"

namespace dvk {

void registerPopupButton(const ClipPtr& clip, std::function<void()> action,
                         const std::string& label);
// A new button of the named skin; nullptr when the art has no such symbol.
ClipPtr makePopupButton(const std::string& skin, const std::string& label,
                        std::function<void()> action);

}  // namespace dvk
