/*
 * Draws display objects into new bitmaps, whose size must pass canvas() first. One method swaps a
 * container's children for the result, one refreshes an existing Bitmap, and the frame methods
 * return the pixels to the caller. Sources are measured in their own coordinates, and a matrix
 * product applies its right-hand factor first.
 */
#include "utils/Blitter.h"

#include <cmath>

#include "runtime/Log.h"

namespace dvk::utils {

namespace {
constexpr int kMaxSide = 8191;

// Rounds up so that a partly covered last pixel is kept: 10.2 by 5 gives 11 by 5. Callers must
// expect nullptr for a side of zero or less, or above kMaxSide.
BitmapDataPtr canvas(double w, double h) {
    const int iw = static_cast<int>(std::ceil(w)), ih = static_cast<int>(std::ceil(h));
    if (iw <= 0 || ih <= 0 || iw > kMaxSide || ih > kMaxSide) return nullptr;
    return BitmapData::create(iw, ih, 0);
}
}  // namespace

void Blitter::blit(double width, double height, const std::shared_ptr<DisplayObject>& source,
                   DisplayContainer* parent, bool useheightScaleRatio) {
    if (!source) return;
    const Rect b = source->getBounds(source.get());
    auto data = b.empty() ? nullptr : canvas(width, height);
    if (!data) {
        log::debug("Error during blitting: Creating bitmap data with width = " +
                   std::to_string(width) + ", height = " + std::to_string(height) +
                   "...: not set: the size is empty or too large");
        return;
    }
    const double sy = height / b.height;
    // With bounds of 50 by 100 and a target of 200 by 200, sy is 2; sx is 4, or 2 with the flag,
    // which leaves the right half of the bitmap blank.
    const double sx = useheightScaleRatio ? sy : width / b.width;
    data->draw(*source, Matrix::scaling(sx, sy) * Matrix::translation(-b.x, -b.y));
    auto bmp = std::make_shared<Bitmap>(data, true);
    bmp->setPosition(b.x, b.y);
    DisplayContainer* target = parent ? parent : dynamic_cast<DisplayContainer*>(source.get());
    if (!target) return;
    // The target may be the source itself, so its children can go only now that they have been
    // drawn.
    target->removeChildren();
    target->addChild(bmp);
}

void Blitter::blitMc(const DisplayObject& clip, Bitmap& bitmap) {
    const Rect b = clip.getBounds(&clip);
    auto data = canvas(b.width, b.height);
    if (!data) return;
    data->draw(clip, Matrix::translation(-b.x, -b.y));
    // The old pixels are disposed outright, so the bitmap must not share them with another user. A
    // refused size returned earlier and leaves the old picture standing.
    if (bitmap.bitmapData()) bitmap.bitmapData()->dispose();
    bitmap.setBitmapData(data);
    bitmap.setPosition(b.x, b.y);
}

BitmapDataPtr Blitter::blitMcFrame(const DisplayObject& source, const Rect* frameRect,
                                   bool needBounds, bool needScale) {
    const Rect b = source.getBounds(&source);
    if (!frameRect) {
        // The canvas runs from the origin to the far edges: bounds from 10 to 30 give a width of
        // 30, and content at negative coordinates is cut off.
        auto data = canvas(b.right(), b.bottom());
        if (data) data->draw(source);
        return data;
    }
    auto data = canvas(frameRect->width, frameRect->height);
    // Empty bounds must stop here, before they become divisors in the scaling below.
    if (!data || b.empty()) return nullptr;
    Matrix m;
    if (needScale) m = Matrix::scaling(frameRect->width / b.width, frameRect->height / b.height);
    // The bounds' corner goes to the frame's corner (moved by minus the bounds).
    if (needBounds) m = m * Matrix::translation(-b.x, -b.y);
    data->draw(source, m);
    return data;
}

// Cuts a window out of the source, unscaled: a frame at (10, 10) of 20 by 20 shows its content
// from 10 to 30 each way. An empty source still gives a blank bitmap when there is a frame.
BitmapDataPtr Blitter::blitMcFrameWithTransparent(const DisplayObject& source,
                                                  const Rect* frameRect) {
    const Rect b = source.getBounds(&source);
    if (!frameRect) {
        auto data = canvas(b.right(), b.bottom());
        if (data) data->draw(source);
        return data;
    }
    auto data = canvas(frameRect->width, frameRect->height);
    if (data) data->draw(source, Matrix::translation(-frameRect->x, -frameRect->y));
    return data;
}

}  // namespace dvk::utils
