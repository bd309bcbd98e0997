#include "runtime/display/Bitmap.h"

#include <cmath>

#include "runtime/display/Renderer.h"

namespace dvk {

Bitmap::Bitmap(BitmapDataPtr data, bool smoothing)
    : data_(std::move(data)), smoothing_(smoothing) {}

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
    return data_->hitTest(static_cast<int>(std::floor(local.x)),
                          static_cast<int>(std::floor(local.y)), threshold_);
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
    int ss = cairo_image_surface_get_stride(data_->surface()),
        ds = cairo_image_surface_get_stride(tinted_);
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
    const Matrix& m = ctx.matrix;
    const bool nine = ctx.nine && scaleX() == 1 && scaleY() == 1 && rotation() == 0;
    // The renderer saved cairo's state around this leaf (or drew it on a
    // context of its own, or leaves the matrix and source to it), so the
    // matrix and source set here go with it. Only moved, it is painted at
    // its place under no matrix: the pattern cairo makes of it is the same,
    // without a matrix to invert and apply.
    // Untinted pixels are painted through their buffer's own pattern (the
    // one a fresh pattern would be, placed the same), not a pattern made
    // and freed for each paint.
    double px = 0, py = 0;
    if (!nine && m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0) {
        cairo_identity_matrix(ctx.cr);
        px = m.tx, py = m.ty;
    } else {
        const cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_set_matrix(ctx.cr, &cm);
    }
    cairo_pattern_t* pat = nine || s != data_->surface() ? nullptr : data_->pattern();
    if (pat) {
        cairo_matrix_t placed;
        cairo_matrix_init_translate(&placed, -px, -py);
        cairo_pattern_set_matrix(pat, &placed);
        cairo_set_source(ctx.cr, pat);
    } else {
        cairo_set_source_surface(ctx.cr, s, px, py);
        pat = cairo_get_source(ctx.cr);
    }
    bool identityScale = std::abs(m.a) == 1 && std::abs(m.d) == 1 && m.b == 0 && m.c == 0 &&
                         m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
    // A surface pattern does not extend; it smooths unless told (a shared
    // one may have been told by its last painter).
    cairo_pattern_set_filter(pat, smoothing_ && ctx.smoothing && !identityScale
                                      ? CAIRO_FILTER_GOOD
                                      : CAIRO_FILTER_NEAREST);
    double alpha = std::clamp(ctx.colors.alphaMultiplier, 0.0, 1.0);
    if (nine) {
        drawNineSlices(ctx, s, alpha);
        ++r.stats.drawn;
        return;
    }
    if (alpha >= 1)
        cairo_paint(ctx.cr);
    else
        cairo_paint_with_alpha(ctx.cr, alpha);
    ++r.stats.drawn;
}

void Bitmap::drawNineSlices(RenderContext& ctx, cairo_surface_t* s, double alpha) const {
    // The clip's grid in this bitmap's space: three columns and rows of
    // source pixels, each stretched onto its remapped place.
    Graphics::Scale9 nine = *ctx.nine;
    nine.grid.x -= x(), nine.grid.y -= y();
    nine.bounds.x -= x(), nine.bounds.y -= y();
    double w = data_->width(), h = data_->height();
    double xs[4] = {0, std::clamp(nine.grid.left(), 0.0, w), std::clamp(nine.grid.right(), 0.0, w),
                    w};
    double ys[4] = {0, std::clamp(nine.grid.top(), 0.0, h), std::clamp(nine.grid.bottom(), 0.0, h),
                    h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            double sw = xs[col + 1] - xs[col], sh = ys[row + 1] - ys[row];
            if (sw <= 0 || sh <= 0) continue;
            double dx0 = nine.mapX(xs[col]), dx1 = nine.mapX(xs[col + 1]);
            double dy0 = nine.mapY(ys[row]), dy1 = nine.mapY(ys[row + 1]);
            cairo_save(ctx.cr);
            cairo_rectangle(ctx.cr, dx0, dy0, dx1 - dx0, dy1 - dy0);
            cairo_clip(ctx.cr);
            cairo_translate(ctx.cr, dx0, dy0);
            cairo_scale(ctx.cr, (dx1 - dx0) / sw, (dy1 - dy0) / sh);
            cairo_set_source_surface(ctx.cr, s, -xs[col], -ys[row]);
            cairo_pattern_set_filter(cairo_get_source(ctx.cr),
                                     smoothing_ ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
            cairo_pattern_set_extend(cairo_get_source(ctx.cr), CAIRO_EXTEND_PAD);
            cairo_paint_with_alpha(ctx.cr, alpha);
            cairo_restore(ctx.cr);
        }
}

}  // namespace dvk
