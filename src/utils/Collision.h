#pragma once
// Pixel overlap of two display objects: the box around the pixels that both
// draw (the AND of their alpha masks), in stage coordinates.

#include <optional>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"

namespace dvk::utils {

class Collision {
public:
    // None when the bounds do not meet by at least a pixel each way, or
    // when no pixel is drawn by both.
    static std::optional<Rect> getCollision(const DisplayObject& a, const DisplayObject& b);
    // True when the overlap box is larger than `minArea` square pixels.
    static bool isColliding(const DisplayObject& a, const DisplayObject& b, double minArea = 1);
};

}  // namespace dvk::utils
