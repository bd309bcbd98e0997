#pragma once
// The drawn panel under a popup that has no art of its own: the declared
// size, line width 10, corner radius 2.

#include "runtime/display/DisplayObject.h"

namespace dvk {

DisplayObjectPtr makeDefaultPanel(double width, double height);

}  // namespace dvk
