#include "runtime/display/Renderer.h"

#include <cmath>
#include <cstring>

#include "runtime/display/CachedCover.h"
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

// Moves an image surface's pixels by whole pixels within the surface; what
// leaves it is dropped, what it uncovers keeps stale pixels.
void shiftPixels(cairo_surface_t* s, int sx, int sy) {
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const auto bytes = static_cast<std::size_t>(w - std::abs(sx)) * 4;
    const int to = std::max(sx, 0) * 4, from = std::max(-sx, 0) * 4;
    auto row = [&](int y) { return data + static_cast<std::ptrdiff_t>(y) * stride; };
    if (sy > 0)
        for (int y = h - 1; y >= sy; --y) std::memmove(row(y) + to, row(y - sy) + from, bytes);
    else
        for (int y = 0; y < h + sy; ++y) std::memmove(row(y) + to, row(y - sy) + from, bytes);
    cairo_surface_mark_dirty(s);
}

// Device pixels a cached layer keeps beyond each side of the view.
constexpr double kPanMargin = 192;
// Device pixels a kept leaf holds around its bounds (antialiased edges), and
// the largest leaf kept.
constexpr double kKeptMargin = 2;
constexpr double kMaxKeptPixels = 512.0 * 512.0;

bool sameLinear(const Matrix& a, const Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d &&
           a.tx - std::floor(a.tx) == b.tx - std::floor(b.tx) &&
           a.ty - std::floor(a.ty) == b.ty - std::floor(b.ty);
}

// A surface cached as a bitmap follows its object by whole pixels: moved by
// a fraction it is painted at the nearest pixel, as a picture would be,
// instead of being drawn again from its shapes.
bool sameScale(const Matrix& a, const Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d;
}

using SurfaceCache = DisplayObject::SurfaceCache;
// Earlier looks a small cached container keeps (a run cycle's poses).
constexpr std::size_t kKeptLooks = 4;

// What decides a cached container's pixels besides its own graphics: its
// children, their content and their placement.
std::vector<SurfaceCache::ChildLook> childLooks(const DisplayContainer& c) {
    std::vector<SurfaceCache::ChildLook> out;
    out.reserve(c.children().size());
    for (const auto& child : c.children())
        out.push_back({child, child->subtreeChanges(), child->matrix(), child->alpha(),
                       child->visible(), child->colorTransform()});
    return out;
}

bool sameChildren(const std::vector<SurfaceCache::ChildLook>& looks,
                  const std::vector<DisplayObjectPtr>& children) {
    if (looks.size() != children.size()) return false;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const auto& l = looks[i];
        const auto& c = children[i];
        if (l.child.owner_before(c) || c.owner_before(l.child) ||
            l.changes != c->subtreeChanges() || !(l.matrix == c->matrix()) ||
            l.alpha != c->alpha() || l.visible != c->visible() ||
            !(l.colors == c->colorTransform()))
            return false;
    }
    return true;
}

// A container whose looks are worth keeping: cached whole, small, drawn
// from its children alone.
bool keepsLooks(const DisplayObject& obj, int w, int h, bool whole) {
    if (!obj.cacheAsBitmap() || !obj.filters().empty() || !obj.isContainer() || !whole)
        return false;
    const auto& c = static_cast<const DisplayContainer&>(obj);
    return c.graphics().empty() && !c.children().empty() && double(w) * h <= kMaxKeptPixels;
}

// Keeps the current surface as an earlier look (the oldest goes first).
void keepCurrentLook(SurfaceCache& cache) {
    if (!cache.surface || cache.children.empty() || cache.cut) return;
    if (cache.looks.size() >= kKeptLooks) {
        cairo_surface_destroy(cache.looks.front().surface);
        cache.looks.erase(cache.looks.begin());
    }
    cache.looks.push_back({cache.surface, cache.deviceMatrix, cache.colors, cache.origin,
                           cache.area, std::move(cache.children)});
    cache.surface = nullptr;
    cache.children.clear();
    cache.opaque.reset();
    cache.opaqueKnown = false;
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
    // An object of plain look is not asked for its colours, mask, filters
    // or cache: its flag says they add nothing.
    const bool plain = obj.plainLook();
    ColorTransform own = plain ? ColorTransform{} : obj.colorTransform();
    own.alphaMultiplier *= obj.alpha();
    ctx.colors = parent.colors.concat(own);
    if (ctx.colors.alphaMultiplier <= 0 && ctx.colors.alphaOffset <= 0) {
        ++stats.culled;
        obj.clearDirty();
        return;
    }
    const MaskShape* mask = plain || !obj.mask() ? nullptr : &*obj.mask();
    const bool container = obj.isContainer();
    const bool ownSurface = !plain && (!obj.filters().empty() || obj.cacheAsBitmap());
    // Leaves, masked objects and subtrees drawn as one surface are culled by
    // their bounds; other containers pass the test on to their children.
    if (!container || mask || ownSurface) {
        Rect local = mask ? mask->rect : obj.contentBounds();
        if (!mask && !plain) {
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
    if (ctx.keepLeaves && !container && !mask && !ctx.nine && !ownSurface && obj.keepsDrawing() &&
        drawKept(obj, ctx)) {
        obj.clearDirty();
        return;
    }
    if (container && !mask && !ownSurface) {
        // A plain container leaves cairo's state as it found it: its own
        // shapes set the matrix they need, and each child its own.
        obj.renderContent(*this, ctx);
        obj.clearDirty();
        return;
    }
    if (!mask && ownSurface) {
        // The surface is painted under a matrix of its own; whatever draws
        // next sets its own matrix and source, as after a plain container.
        drawFiltered(obj, ctx);
        obj.clearDirty();
        return;
    }
    if (!mask && !ownSurface && obj.drawsWithOwnState()) {
        // The leaf sets its matrix and source; whatever draws next sets its
        // own, as the children of a plain container do.
        obj.renderContent(*this, ctx);
        obj.clearDirty();
        return;
    }
    cairo_save(ctx.cr);
    setCairoMatrix(ctx.cr, ctx.matrix);
    if (mask) {
        maskPath(ctx.cr, *mask);
        cairo_clip(ctx.cr);
    }
    if (ownSurface)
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

bool Renderer::drawKept(const DisplayObject& obj, const RenderContext& ctx) {
    auto& cache = obj.surfaceCache();
    const bool fresh = cache.surface && cache.changes == obj.contentChanges() &&
                       sameLinear(cache.deviceMatrix, ctx.matrix) && cache.colors == ctx.colors &&
                       cache.smoothing == ctx.smoothing;
    double ox = 0, oy = 0;
    if (fresh) {
        ox = cache.origin.x + std::round(ctx.matrix.tx - cache.deviceMatrix.tx);
        oy = cache.origin.y + std::round(ctx.matrix.ty - cache.deviceMatrix.ty);
    } else {
        cache.reset();
        // The whole leaf, with room for antialiased edges, at the same
        // fraction of a pixel as on screen: the kept pixels are the ones a
        // direct drawing makes.
        Rect dev = ctx.matrix.apply(obj.contentBounds());
        if (dev.empty()) return true;
        ox = std::floor(dev.x) - kKeptMargin;
        oy = std::floor(dev.y) - kKeptMargin;
        const double w = std::ceil(dev.right()) + kKeptMargin - ox,
                     h = std::ceil(dev.bottom()) + kKeptMargin - oy;
        if (w * h > kMaxKeptPixels) return false;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w),
                                                        static_cast<int>(h));
        cairo_t* cr = cairo_create(s);
        RenderContext sub;
        sub.cr = cr;
        sub.matrix = Matrix::translation(-ox, -oy) * ctx.matrix;
        sub.colors = ctx.colors;
        sub.clip = {0, 0, w, h};
        sub.smoothing = ctx.smoothing;
        setCairoMatrix(cr, sub.matrix);
        obj.renderContent(*this, sub);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        cache.surface = s;
        cache.deviceMatrix = ctx.matrix;
        cache.colors = ctx.colors;
        cache.smoothing = ctx.smoothing;
        cache.origin = {ox, oy};
        cache.changes = obj.contentChanges();
        --stats.drawn;  // counted again below as a leaf drawn
    }
    cairo_save(ctx.cr);
    cairo_identity_matrix(ctx.cr);
    cairo_set_source_surface(ctx.cr, cache.surface, ox, oy);
    cairo_pattern_set_filter(cairo_get_source(ctx.cr), CAIRO_FILTER_NEAREST);
    cairo_paint(ctx.cr);
    cairo_restore(ctx.cr);
    ++stats.drawn;
    return true;
}

bool Renderer::reuseMoved(const DisplayObject& obj, const RenderContext& ctx, int ox, int oy, int w,
                          int h, bool whole) {
    auto& cache = obj.surfaceCache();
    cairo_surface_t* old = cache.surface;
    const int oldW = cairo_image_surface_get_width(old), oldH = cairo_image_surface_get_height(old);
    // Where the old pixels land in the new surface.
    const int px =
        static_cast<int>(cache.origin.x + std::round(ctx.matrix.tx - cache.deviceMatrix.tx)) - ox;
    const int py =
        static_cast<int>(cache.origin.y + std::round(ctx.matrix.ty - cache.deviceMatrix.ty)) - oy;
    const int vx0 = std::max(px, 0), vy0 = std::max(py, 0);
    const int vx1 = std::min(px + oldW, w), vy1 = std::min(py + oldH, h);
    if (vx0 >= vx1 || vy0 >= vy1) return false;

    cairo_surface_t* s = old;
    if (w == oldW && h == oldH) {
        shiftPixels(s, px, py);
    } else {
        s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(s);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, old, px, py);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    // The uncovered bands: above and below the kept pixels, then beside them.
    const Rect bands[] = {{0, 0, double(w), double(vy0)},
                          {0, double(vy1), double(w), double(h - vy1)},
                          {0, double(vy0), double(vx0), double(vy1 - vy0)},
                          {double(vx1), double(vy0), double(w - vx1), double(vy1 - vy0)}};
    cairo_t* cr = cairo_create(s);
    const Matrix toSurface = Matrix::translation(-ox, -oy) * ctx.matrix;
    for (const Rect& band : bands) {
        if (band.width <= 0 || band.height <= 0) continue;
        cairo_save(cr);
        cairo_rectangle(cr, band.x, band.y, band.width, band.height);
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        RenderContext sub;
        sub.cr = cr;
        sub.matrix = toSurface;
        sub.colors = cache.colors;
        sub.clip = band;
        sub.smoothing = ctx.smoothing;
        setCairoMatrix(cr, sub.matrix);
        obj.renderContent(*this, sub);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    if (s != old) {
        cache.reset();
        cache.surface = s;
    }
    cache.deviceMatrix = ctx.matrix;
    cache.origin = {double(ox), double(oy)};
    cache.cut = !whole;
    cache.opaque.reset();  // (its pixels moved)
    cache.opaqueKnown = false;
    return true;
}

void Renderer::drawFiltered(const DisplayObject& obj, RenderContext& ctx) {
    auto& cache = obj.surfaceCache();
    ColorTransform key = ctx.colors;
    double alpha = std::clamp(key.alphaMultiplier, 0.0, 1.0);
    key.alphaMultiplier = 1;

    // (the matrix and source stay set: what draws next sets its own)
    auto paint = [&](cairo_surface_t* s, double ox, double oy) {
        cairo_identity_matrix(ctx.cr);
        cairo_set_source_surface(ctx.cr, s, ox, oy);
        cairo_pattern_set_filter(cairo_get_source(ctx.cr), CAIRO_FILTER_NEAREST);
        if (alpha < 1) {
            cairo_paint_with_alpha(ctx.cr, alpha);
        } else if (s == cache.surface && coversOpaquely(cache, ox, oy, ctx.clip)) {
            // Opaque pixels over all that is drawn: copied instead of blended
            // (the same result).
            cairo_set_operator(ctx.cr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(ctx.cr);
            cairo_set_operator(ctx.cr, CAIRO_OPERATOR_OVER);
        } else {
            cairo_paint(ctx.cr);
        }
    };

    double reach = 0;
    for (const auto& f : obj.filters()) reach = std::max(reach, filterReach(f));
    Rect dev = ctx.matrix.apply(obj.contentBounds());
    dev = {dev.x - reach, dev.y - reach, dev.width + 2 * reach, dev.height + 2 * reach};
    // Keep the surface to what can show (plus the filters' reach).
    const Rect& shown = ctx.view.empty() ? ctx.clip : ctx.view;
    Rect limit{shown.x - reach, shown.y - reach, shown.width + 2 * reach, shown.height + 2 * reach};
    const Rect needed = dev.intersection(limit);

    const bool reusable = cache.surface && !obj.dirty() &&
                          sameScale(cache.deviceMatrix, ctx.matrix) && cache.colors == key;
    if (reusable) {
        double dx = std::round(ctx.matrix.tx - cache.deviceMatrix.tx),
               dy = std::round(ctx.matrix.ty - cache.deviceMatrix.ty);
        // A moved surface is reused as long as it still holds all that shows.
        const Rect held{cache.origin.x + dx, cache.origin.y + dy,
                        double(cairo_image_surface_get_width(cache.surface)),
                        double(cairo_image_surface_get_height(cache.surface))};
        // (inside a cached parent drawn afresh, the same matrix may show
        // another part, which a cropped surface may not hold)
        if (!cache.cut || needed.empty() ||
            held.intersection(needed) == needed) {
            paint(cache.surface, held.x, held.y);
            ++stats.cached;
            return;
        }
    }

    // A layer cached on screen keeps a margin beyond the view, so that a
    // pan reuses it as it is until the margin is used up.
    if (obj.cacheAsBitmap() && !ctx.view.empty())
        limit = {limit.x - kPanMargin, limit.y - kPanMargin, limit.width + 2 * kPanMargin,
                 limit.height + 2 * kPanMargin};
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
    // Past the margin, the surface keeps what it drew: its pixels shift and
    // only the uncovered bands are drawn. Filters spread pixels across the
    // bands, so filtered surfaces redraw.
    // (bands drawn afresh must meet the kept pixels at the same fraction)
    if (reusable && cache.cut && obj.filters().empty() &&
        sameLinear(cache.deviceMatrix, ctx.matrix) &&
        reuseMoved(obj, ctx, ox, oy, w, h, dev == whole)) {
        paint(cache.surface, ox, oy);
        ++stats.cached;
        return;
    }
    const bool looks = keepsLooks(obj, w, h, dev == whole);
    if (looks) {
        const auto& children = static_cast<const DisplayContainer&>(obj).children();
        for (std::size_t i = 0; i < cache.looks.size(); ++i) {
            SurfaceCache::Look& l = cache.looks[i];
            if (!(l.colors == key) || !sameScale(l.deviceMatrix, ctx.matrix) ||
                !sameChildren(l.children, children))
                continue;
            // Shown again: it becomes the current surface, the current one
            // an earlier look.
            SurfaceCache::Look found = std::move(l);
            cache.looks.erase(cache.looks.begin() + static_cast<std::ptrdiff_t>(i));
            keepCurrentLook(cache);
            cache.reset();
            cache.surface = found.surface;
            cache.deviceMatrix = found.deviceMatrix;
            cache.colors = found.colors;
            cache.origin = found.origin;
            cache.area = found.area;
            cache.cut = false;
            cache.children = std::move(found.children);
            paint(cache.surface, cache.origin.x + std::round(ctx.matrix.tx - cache.deviceMatrix.tx),
                  cache.origin.y + std::round(ctx.matrix.ty - cache.deviceMatrix.ty));
            ++stats.cached;
            return;
        }
        keepCurrentLook(cache);
    } else {
        cache.clear();
    }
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
    if (looks) cache.children = childLooks(static_cast<const DisplayContainer&>(obj));
    if (!obj.cacheAsBitmap() && obj.filters().empty()) cache.reset();
}

}  // namespace dvk
