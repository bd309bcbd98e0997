/*
 * Rules out pairs by tree and bounds first, and only then compares pixels on two scratch pictures
 * of the shared area.
 */
#include "iso/SpriteOverlap.h"

#include <cmath>

#include "runtime/display/BitmapData.h"

namespace dvk::iso {

bool spritesOverlap(const DisplayObject& a, const DisplayObject& b) {
    if (const_cast<DisplayObject&>(a).root() != const_cast<DisplayObject&>(b).root()) return false;
    const Rect ra = a.getBounds(nullptr), rb = b.getBounds(nullptr);
    if (!ra.intersects(rb)) return false;
    const Rect r = ra.intersection(rb);
    const int w = static_cast<int>(std::ceil(r.width)), h = static_cast<int>(std::ceil(r.height));
    if (w < 1 || h < 1) return false;
    auto pa = BitmapData::create(w, h, 0), pb = BitmapData::create(w, h, 0);
    // Shifts the corner of the shared area to pixel (0, 0): with r.x = 30, a point at x = 32 lands
    // in column 2.
    pa->draw(a, Matrix::translation(-r.x, -r.y) * a.concatenatedMatrix());
    pb->draw(b, Matrix::translation(-r.x, -r.y) * b.concatenatedMatrix());
    // The top byte is alpha, so a pixel counts as covered unless it is fully transparent.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((pa->getPixel32(x, y) >> 24) && (pb->getPixel32(x, y) >> 24)) return true;
    return false;
}

}  // namespace dvk::iso
