/*
 * Finds where two objects overlap by intersecting their stage bounds, drawing both into buffers
 * over that area and scanning for pixels hit in both. isColliding() compares the area of the
 * resulting box with a limit, and not the number of shared pixels.
 */
#include "utils/Collision.h"

#include <algorithm>
#include <cmath>

#include "runtime/Log.h"
#include "runtime/display/BitmapData.h"

namespace dvk::utils {

namespace {

// The object drawn with its full transform into a buffer over `area`.
BitmapDataPtr drawnOver(const DisplayObject& o, const Rect& area, int w, int h) {
    auto b = BitmapData::create(w, h, 0);
    // The object's own transform applies first, then the shift that puts the area's corner at
    // pixel (0, 0).
    b->draw(o, Matrix::translation(-area.x, -area.y) * o.concatenatedMatrix());
    return b;
}

}  // namespace

std::optional<Rect> Collision::getCollision(const DisplayObject& a, const DisplayObject& b) {
    const Rect ra = a.getBounds(nullptr), rb = b.getBounds(nullptr);
    const double left = std::max(ra.x, rb.x), top = std::max(ra.y, rb.y);
    const double right = std::min(ra.right(), rb.right()),
                 bottom = std::min(ra.bottom(), rb.bottom());
    if (right - left < 1 || bottom - top < 1) return std::nullopt;
    // The area grows outwards to whole pixels: an overlap from 10.6 to 12.2 starts at 10 and is
    // ceil(2.2) = 3 pixels wide.
    const Rect area{std::floor(left), std::floor(top), 0, 0};
    const int w = static_cast<int>(std::ceil(right - area.x));
    const int h = static_cast<int>(std::ceil(bottom - area.y));
    auto da = drawnOver(a, area, w, h), db = drawnOver(b, area, w, h);
    // The box starts inside out, so the first shared pixel sets all four sides, and maxX stays -1
    // when there is none.
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (da->hitTest(x, y, 0) && db->hitTest(x, y, 0)) {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0) return std::nullopt;
    // Both ends are inclusive, hence the 1: columns 2 to 4 make a width of 3.
    return Rect{area.x + minX, area.y + minY, double(maxX - minX + 1), double(maxY - minY + 1)};
}

bool Collision::isColliding(const DisplayObject& a, const DisplayObject& b, double minArea) {
    try {
        auto r = getCollision(a, b);
        // The limit is floored and must be exceeded: with 1.9 a box of one pixel fails and one of
        // two passes.
        return r && r->width * r->height > std::floor(minArea);
    } catch (const std::exception& e) {
        log::debug(std::string("Error in isColliding function: ") + e.what());
        return false;
    }
}

}  // namespace dvk::utils
