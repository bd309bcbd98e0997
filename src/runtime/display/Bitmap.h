#pragma once
// A leaf that shows a shared pixel buffer at (0, 0).

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace dvk {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapDataPtr data = nullptr, bool smoothing = false);

    const BitmapDataPtr& bitmapData() const { return data_; }
    void setBitmapData(BitmapDataPtr data);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on);
    // Mouse hits by opaque pixels (alpha above the threshold) instead of
    // the bounds.
    bool pixelHitTest() const { return pixelHit_; }
    void setPixelHitTest(bool on, std::uint8_t alphaThreshold = 0) {
        pixelHit_ = on;
        threshold_ = alphaThreshold;
    }

    Rect contentBounds() const override;
    void renderContent(Renderer& r, RenderContext& ctx) const override;
    bool drawsWithOwnState() const override { return true; }
    bool hitContent(Point local) const override;
    std::optional<std::uint64_t> contentVersion() const override {
        return data_ ? data_->version() : 0;
    }

private:
    BitmapDataPtr data_;
    bool smoothing_ = false;
    bool pixelHit_ = false;
    std::uint8_t threshold_ = 0;
    // The buffer recoloured by a colour transform, kept while both hold.
    mutable cairo_surface_t* tinted_ = nullptr;
    mutable ColorTransform tintedBy_;
    mutable std::uint64_t tintedVersion_ = 0;
    mutable const BitmapData* tintedFrom_ = nullptr;

    void drawNineSlices(RenderContext& ctx, cairo_surface_t* s, double alpha) const;

public:
    ~Bitmap() override;
    cairo_surface_t* surfaceFor(const ColorTransform& ct) const;
};

}  // namespace dvk
