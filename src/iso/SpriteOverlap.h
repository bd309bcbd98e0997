#pragma once
// Whether two display objects of one display tree cover a common pixel:
// both are drawn into pictures of their bounds' overlap and compared.

#include "runtime/display/DisplayObject.h"

namespace dvk::iso {

// False for objects of different trees, or whose bounds do not meet.
bool spritesOverlap(const DisplayObject& a, const DisplayObject& b);

}  // namespace dvk::iso
