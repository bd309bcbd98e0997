/*
 * Finds the largest fully opaque rectangle of a cached surface and places it in device space.
 * cachedOpaqueCover scans the pixels only while opaqueKnown is unset and keeps the result in the
 * object's surface cache. coversOpaquely just reads that result, so it answers false until a scan
 * has been stored.
 */
#include "runtime/display/CachedCover.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace dvk {

std::optional<Rect> opaqueRectangle(cairo_surface_t* surface) {
    if (!surface || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        return std::nullopt;
    // Drawing that cairo still holds back must reach the memory before the pixels are read
    // directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data || w <= 0 || h <= 0) return std::nullopt;
    // Row by row, the opaque run above each column; the widest rectangle
    // under that skyline (a stack of rising heights) is the best so far.
    std::vector<int> height(static_cast<std::size_t>(w) + 1, 0);
    std::vector<int> stack;
    stack.reserve(static_cast<std::size_t>(w) + 1);
    long best = 0;
    Rect found;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < w; ++x)
            height[std::size_t(x)] = row[x] >> 24 == 0xFF ? height[std::size_t(x)] + 1 : 0;
        stack.clear();
        // Heights 2, 1, 2 in row y = 1: column 1 pops column 0 (area 2), then the closing 0 pops
        // column 2 (area 2) and column 1, whose run reaches back to column 0 for area 3, giving
        // {0, 1, 3, 1}.
        for (int x = 0; x <= w; ++x) {
            const int hx = height[std::size_t(x)];  // (height[w] stays 0: it empties the stack)
            while (!stack.empty() && height[std::size_t(stack.back())] >= hx) {
                const int top = height[std::size_t(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const long area = long(top) * (x - left);
                if (area > best) {
                    best = area;
                    found = {double(left), double(y - top + 1), double(x - left), double(top)};
                }
            }
            stack.push_back(x);
        }
    }
    if (best == 0) return std::nullopt;
    return found;
}

std::optional<Rect> cachedOpaqueCover(const DisplayObject& obj, const Matrix& device) {
    auto& cache = obj.surfaceCache();
    // The conditions under which the renderer paints the kept surface as it
    // is (Renderer::drawFiltered), for a whole surface.
    const Matrix& kept = cache.deviceMatrix;
    if (!obj.cacheAsBitmap() || !obj.filters().empty() || !cache.surface || cache.cut ||
        obj.dirty() || kept.a != device.a || kept.b != device.b || kept.c != device.c ||
        kept.d != device.d || !cache.colors.identity())
        return std::nullopt;
    // A surface without opaque pixels leaves `opaque` empty too, so this flag is what stops a
    // fruitless scan from being repeated.
    if (!cache.opaqueKnown) {
        cache.opaque = opaqueRectangle(cache.surface);
        cache.opaqueKnown = true;
    }
    if (!cache.opaque) return std::nullopt;
    // The kept pixels move by whole pixels only: from tx 10.25 to 13 is 2.75, rounded to 3.
    const double ox = cache.origin.x + std::round(device.tx - kept.tx),
                 oy = cache.origin.y + std::round(device.ty - kept.ty);
    return Rect{cache.opaque->x + ox, cache.opaque->y + oy, cache.opaque->width,
                cache.opaque->height};
}

bool coversOpaquely(const DisplayObject::SurfaceCache& cache, double ox, double oy,
                    const Rect& area) {
    if (!cache.opaqueKnown || !cache.opaque || area.empty()) return false;
    const Rect cover{cache.opaque->x + ox, cache.opaque->y + oy, cache.opaque->width,
                     cache.opaque->height};
    return cover.x <= area.x && cover.y <= area.y && cover.right() >= area.right() &&
           cover.bottom() >= area.bottom();
}

}  // namespace dvk
