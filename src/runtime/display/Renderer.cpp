#include "runtime/display/Renderer.h"

#include <cmath>

#include "runtime/display/CairoPaths.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/ImageFilters.h"

namespace dvk {

namespace {
void setCairoMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

void maskPath(cairo_t* cr, const MaskShape& m) {
    const Rect& r = m.rect;
    cairo_new_path(cr);
    addRoundedRectPath(cr, r.x, r.y, r.width, r.height, m.ellipseWidth / 2, m.ellipseHeight / 2);
}

bool sameLinear(const Matrix& a, const Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d &&
           a.tx - std::floor(a.tx) == b.tx - std::floor(b.tx) &&
           a.ty - std::floor(a.ty) == b.ty - std::floor(b.ty);
}
}  // namespace

void Renderer::draw(const DisplayObject& obj, const RenderContext& parent) {
    if (!obj.visible()) {
        ++stats.culled;
        return;
    }
    RenderContext ctx = parent;
    ctx.nine = parent.childNine;
    ctx.childNine = nullptr;
    ctx.matrix = parent.matrix * obj.matrix();
    ColorTransform own = obj.colorTransform();
    own.alphaMultiplier *= obj.alpha();
    ctx.colors = parent.colors.concat(own);
    if (ctx.colors.alphaMultiplier <= 0 && ctx.colors.alphaOffset <= 0) {
        ++stats.culled;
        obj.clearDirty();
        return;
    }
    const auto& mask = obj.mask();
    bool container = dynamic_cast<const DisplayContainer*>(&obj) != nullptr;
    // Leaves and masked objects are culled by their bounds; containers pass
    // the test on to their children.
    if (!container || mask) {
        Rect local = mask ? mask->rect : obj.contentBounds();
        if (!mask && !container) {
            double reach = 0;
            for (const auto& f : obj.filters()) reach = std::max(reach, filterReach(f));
            if (reach > 0)
                local = {local.x - reach, local.y - reach, local.width + 2 * reach,
                         local.height + 2 * reach};
        }
        Rect dev = ctx.matrix.apply(local);
        if (!dev.intersects(parent.clip)) {
            ++stats.culled;
            return;
        }
        if (mask) {
            ctx.clip = ctx.clip.intersection(dev);
            if (!ctx.view.empty()) ctx.view = ctx.view.intersection(dev);
        }
    }
    cairo_save(ctx.cr);
    setCairoMatrix(ctx.cr, ctx.matrix);
    if (mask) {
        maskPath(ctx.cr, *mask);
        cairo_clip(ctx.cr);
    }
    if (!obj.filters().empty() || obj.cacheAsBitmap())
        drawFiltered(obj, ctx);
    else
        obj.renderContent(*this, ctx);
    cairo_restore(ctx.cr);
    obj.clearDirty();
}

void Renderer::drawContent(const DisplayObject& obj, const RenderContext& ctx) {
    RenderContext c = ctx;
    cairo_save(c.cr);
    setCairoMatrix(c.cr, c.matrix);
    obj.renderContent(*this, c);
    cairo_restore(c.cr);
}

void Renderer::drawFiltered(const DisplayObject& obj, RenderContext& ctx) {
    auto& cache = obj.surfaceCache();
    ColorTransform key = ctx.colors;
    double alpha = std::clamp(key.alphaMultiplier, 0.0, 1.0);
    key.alphaMultiplier = 1;

    auto paint = [&](cairo_surface_t* s, double ox, double oy) {
        cairo_save(ctx.cr);
        cairo_identity_matrix(ctx.cr);
        cairo_set_source_surface(ctx.cr, s, ox, oy);
        cairo_pattern_set_filter(cairo_get_source(ctx.cr), CAIRO_FILTER_NEAREST);
        if (alpha >= 1)
            cairo_paint(ctx.cr);
        else
            cairo_paint_with_alpha(ctx.cr, alpha);
        cairo_restore(ctx.cr);
    };

    double reach = 0;
    for (const auto& f : obj.filters()) reach = std::max(reach, filterReach(f));
    // Keep the surface to what can show (plus the filters' reach).
    const Rect& shown = ctx.view.empty() ? ctx.clip : ctx.view;
    Rect limit{shown.x - reach, shown.y - reach, shown.width + 2 * reach, shown.height + 2 * reach};
    auto needed = [&] {
        Rect d = ctx.matrix.apply(obj.contentBounds());
        return Rect{d.x - reach, d.y - reach, d.width + 2 * reach, d.height + 2 * reach};
    };

    if (cache.surface && !obj.dirty() && sameLinear(cache.deviceMatrix, ctx.matrix) &&
        cache.colors == key) {
        double dx = std::round(ctx.matrix.tx - cache.deviceMatrix.tx),
               dy = std::round(ctx.matrix.ty - cache.deviceMatrix.ty);
        // A cropped surface serves only where it was drawn, and only for
        // a part that can show now which it holds (inside a cached parent
        // drawn afresh, the same matrix may show another part).
        bool holds = !cache.cut;
        if (!holds && dx == 0 && dy == 0) {
            const Rect want = needed().intersection(limit);
            holds = want.empty() || want.intersection(cache.area) == want;
        }
        if (holds) {
            paint(cache.surface, cache.origin.x + dx, cache.origin.y + dy);
            ++stats.cached;
            return;
        }
    }

    Rect dev = needed();
    Rect whole = dev;
    dev = dev.intersection(limit);
    if (dev.empty()) {
        cache.reset();
        return;
    }
    int ox = static_cast<int>(std::floor(dev.x)), oy = static_cast<int>(std::floor(dev.y));
    int w = static_cast<int>(std::ceil(dev.right())) - ox,
        h = static_cast<int>(std::ceil(dev.bottom())) - oy;
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    RenderContext sub;
    sub.cr = cr;
    sub.matrix = Matrix::translation(-ox, -oy) * ctx.matrix;
    sub.colors = key;
    sub.clip = {0, 0, double(w), double(h)};
    sub.smoothing = ctx.smoothing;
    cairo_save(cr);
    setCairoMatrix(cr, sub.matrix);
    obj.renderContent(*this, sub);
    cairo_restore(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    for (const auto& f : obj.filters()) applyFilter(s, f);
    paint(s, ox, oy);
    cache.reset();
    cache.surface = s;
    cache.deviceMatrix = ctx.matrix;
    cache.colors = key;
    cache.origin = {double(ox), double(oy)};
    cache.cut = !(dev == whole);
    cache.area = {double(ox), double(oy), double(w), double(h)};
    if (!obj.cacheAsBitmap() && obj.filters().empty()) cache.reset();
}

}  // namespace dvk
