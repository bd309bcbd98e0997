#include "runtime/display/Bitmap.h"

#include <cmath>

#include "runtime/display/Renderer.h"

namespace dvk {

Bitmap::Bitmap(BitmapDataPtr data, bool smoothing) : data_(std::move(data)), smoothing_(smoothing) {}

Bitmap::~Bitmap() {
    if (tinted_) cairo_surface_destroy(tinted_);
}

void Bitmap::setBitmapData(BitmapDataPtr data) {
    data_ = std::move(data);
    invalidate();
}

void Bitmap::setSmoothing(bool on) {
    smoothing_ = on;
    invalidate();
}

Rect Bitmap::contentBounds() const {
    if (!data_) return {};
    return data_->rect();
}

bool Bitmap::hitContent(Point local) const {
    if (!data_ || !data_->rect().contains(local.x, local.y)) return false;
    if (!pixelHit_) return true;
    return data_->hitTest(static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y)),
                          threshold_);
}

cairo_surface_t* Bitmap::surfaceFor(const ColorTransform& ct) const {
    if (ct.alphaOnly()) return data_->surface();
    if (tinted_ && tintedFrom_ == data_.get() && tintedVersion_ == data_->version() &&
        tintedBy_ == ct)
        return tinted_;
    if (tinted_) cairo_surface_destroy(tinted_);
    int w = data_->width(), h = data_->height();
    tinted_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(data_->surface());
    const unsigned char* src = cairo_image_surface_get_data(data_->surface());
    unsigned char* dst = cairo_image_surface_get_data(tinted_);
    int ss = cairo_image_surface_get_stride(data_->surface()), ds = cairo_image_surface_get_stride(tinted_);
    // The alpha multiplier is left to the paint; the rest recolours the pixels.
    ColorTransform rest = ct;
    rest.alphaMultiplier = 1;
    for (int y = 0; y < h; ++y) {
        auto* s = reinterpret_cast<const std::uint32_t*>(src + y * ss);
        auto* d = reinterpret_cast<std::uint32_t*>(dst + y * ds);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = s[x];
            std::uint32_t a = p >> 24;
            std::uint32_t un = 0;
            if (a) {
                std::uint32_t r = ((p >> 16) & 0xFF) * 255 / a, g = ((p >> 8) & 0xFF) * 255 / a,
                              b = (p & 0xFF) * 255 / a;
                un = (a << 24) | (r << 16) | (g << 8) | b;
            } else if (rest.alphaOffset <= 0) {
                d[x] = 0;
                continue;
            }
            std::uint32_t c = rest.apply(un);
            std::uint32_t ca = c >> 24;
            d[x] = (ca << 24) | ((((c >> 16) & 0xFF) * ca / 255) << 16) |
                   ((((c >> 8) & 0xFF) * ca / 255) << 8) | ((c & 0xFF) * ca / 255);
        }
    }
    cairo_surface_mark_dirty(tinted_);
    tintedBy_ = ct;
    tintedFrom_ = data_.get();
    tintedVersion_ = data_->version();
    return tinted_;
}

void Bitmap::renderContent(Renderer& r, RenderContext& ctx) const {
    if (!data_ || data_->disposed()) return;
    cairo_surface_t* s = surfaceFor(ctx.colors);
    cairo_save(ctx.cr);
    cairo_set_source_surface(ctx.cr, s, 0, 0);
    cairo_pattern_t* pat = cairo_get_source(ctx.cr);
    bool identityScale = std::abs(ctx.matrix.a) == 1 && std::abs(ctx.matrix.d) == 1 && ctx.matrix.b == 0 &&
                         ctx.matrix.c == 0 && ctx.matrix.tx == std::floor(ctx.matrix.tx) &&
                         ctx.matrix.ty == std::floor(ctx.matrix.ty);
    cairo_pattern_set_filter(pat, (smoothing_ && ctx.smoothing && !identityScale) ? CAIRO_FILTER_GOOD
                                                                                  : CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(pat, CAIRO_EXTEND_NONE);
    cairo_rectangle(ctx.cr, 0, 0, data_->width(), data_->height());
    cairo_clip(ctx.cr);
    double alpha = std::clamp(ctx.colors.alphaMultiplier, 0.0, 1.0);
    if (alpha >= 1)
        cairo_paint(ctx.cr);
    else
        cairo_paint_with_alpha(ctx.cr, alpha);
    cairo_restore(ctx.cr);
    ++r.stats.drawn;
}

}  // namespace dvk
