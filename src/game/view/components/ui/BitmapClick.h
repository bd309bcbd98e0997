#pragma once
// An active area over a piece of bitmap art: a fully transparent rectangle
// over the bitmap's box that answers clicks. The function is called once per
// click; if it throws, the error is logged and the click ends there (it is
// not called a second time, which would repeat what it did before failing).

#include <functional>
#include <memory>

#include "runtime/display/DisplayContainer.h"
#include "runtime/display/MouseEvent.h"

namespace dvk {

// Adds the area to `parent` over `bitmap` (a child of `parent`, or placed
// in its space) and returns it.
SpritePtr addBitmapClick(DisplayContainer& parent, const DisplayObject& bitmap,
                         std::function<void(MouseEvent&)> clickFunction);
// The same for a function that wants no event.
SpritePtr addBitmapClick(DisplayContainer& parent, const DisplayObject& bitmap,
                         std::function<void()> clickFunction);

}  // namespace dvk
