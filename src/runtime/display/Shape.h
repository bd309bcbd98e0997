/*
 * Serves one Graphics as a display leaf that supplies its bounds, hit area, painting and opaque
 * cover.
 */
#pragma once
// A leaf that draws vector shapes.

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace dvk {

class Shape : public DisplayObject {
public:
    // Each call through this overload invalidates the shape, even if the caller just reads; the
    // const one does not.
    Graphics& graphics() {
        invalidate();
        return graphics_;
    }
    const Graphics& graphics() const { return graphics_; }

    Rect contentBounds() const override { return graphics_.bounds(); }
    void renderContent(Renderer& r, RenderContext& ctx) const override;
    bool hitContent(Point local) const override { return graphics_.hit(local); }
    bool keepsDrawing() const override { return !graphics_.hasBitmapFill(); }
    std::optional<Rect> opaqueCover() const override {
        return scale9Grid() ? std::nullopt : graphics_.opaqueFirstRect();
    }

private:
    Graphics graphics_;
};

}  // namespace dvk
