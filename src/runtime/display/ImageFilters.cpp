/*
 * Applies glow, drop shadow, colour matrix and colour transform effects in place to the pixels of
 * a cairo image surface, read as 32-bit premultiplied ARGB. Glow and shadow share one path: the
 * source alpha is copied to a float plane, shifted and blurred, then tinted and combined with the
 * source. The colour effects undo the premultiplication, change the colour and premultiply again.
 * Direct pixel access needs a flush before it and a dirty mark after it; Pixels does the first and
 * each effect function the second.
 */
#include "runtime/display/ImageFilters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace dvk {

namespace {
// A view that owns nothing, so the surface must outlive it. Cairo gives the stride in bytes and
// may pad rows, hence the division by 4 and indexing by stride instead of width.
struct Pixels {
    std::uint32_t* data;
    int w, h, stride;  // stride in pixels
    explicit Pixels(cairo_surface_t* s) {
        cairo_surface_flush(s);
        data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
        w = cairo_image_surface_get_width(s);
        h = cairo_image_surface_get_height(s);
        stride = cairo_image_surface_get_stride(s) / 4;
    }
    std::uint32_t& at(int x, int y) { return data[y * stride + x]; }
};

std::uint8_t clamp255(double v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5);
}

// One box-blur pass over a float plane, horizontally or vertically.
void boxPass(std::vector<float>& v, int w, int h, int radius, bool horizontal) {
    if (radius <= 0) return;
    std::vector<float> out(v.size());
    int n = horizontal ? w : h, lines = horizontal ? h : w;
    float norm = 1.0f / (2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        auto idx = [&](int i) { return horizontal ? line * w + i : i * w + line; };
        float sum = 0;
        // Samples outside the plane count as 0 while the divisor stays the same, so content fades
        // towards the borders.
        for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < n) ? v[idx(i)] : 0;
        for (int i = 0; i < n; ++i) {
            out[idx(i)] = sum * norm;
            // Slides the window one step instead of summing it again, so the cost does not grow
            // with the radius. At i = 5 with radius 2, sample 8 enters and sample 3 leaves.
            // Results go to a separate buffer because the leaving sample must still be unblurred.
            int add = i + radius + 1, drop = i - radius;
            if (add < n) sum += v[idx(add)];
            if (drop >= 0) sum -= v[idx(drop)];
        }
    }
    v.swap(out);
}

std::vector<float> blurredAlpha(Pixels& p, double blurX, double blurY, int dx, int dy) {
    std::vector<float> a(static_cast<std::size_t>(p.w) * p.h, 0.0f);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            // Reading from (x - dx, y - dy) moves the plane by (+dx, +dy); places with no source
            // pixel stay 0.
            int sx = x - dx, sy = y - dy;
            if (sx < 0 || sy < 0 || sx >= p.w || sy >= p.h) continue;
            a[y * p.w + x] = (p.at(sx, sy) >> 24) / 255.0f;
        }
    // Two box passes approximate a soft blur of the given size.
    int rx = static_cast<int>(std::round(std::max(0.0, blurX) / 4)),
        ry = static_cast<int>(std::round(std::max(0.0, blurY) / 4));
    // A blur of 8 gives radius 2, and the two passes together spread it 4 pixels each way.
    for (int pass = 0; pass < 2; ++pass) {
        boxPass(a, p.w, p.h, rx, true);
        boxPass(a, p.w, p.h, ry, false);
    }
    return a;
}

// Puts a tinted alpha plane under (or, for inner/knockout, combined with)
// the pixels.
void composite(Pixels& p, const std::vector<float>& glow, std::uint32_t rgb, double alpha,
               double strength, bool inner, bool knockout) {
    double cr = ((rgb >> 16) & 0xFF) / 255.0, cg = ((rgb >> 8) & 0xFF) / 255.0,
           cb = (rgb & 0xFF) / 255.0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            std::uint32_t& px = p.at(x, y);
            double sa = (px >> 24) / 255.0;
            double sr = ((px >> 16) & 0xFF) / 255.0, sg = ((px >> 8) & 0xFF) / 255.0,
                   sb = (px & 0xFF) / 255.0;
            double g = glow[y * p.w + x];
            double ga;
            // An inner glow uses the inverted plane, strongest near the shape's edges, and
            // multiplies by the source alpha to stay inside the shape. With g = 0.75, strength 2
            // and full alphas, ga is 0.5.
            if (inner)
                ga = std::min(1.0, (1.0 - g) * strength) * alpha * sa;
            else
                ga = std::min(1.0, g * strength) * alpha;
            double r, gg, b, a;
            if (inner) {
                // Glow atop the source.
                r = cr * ga + sr * (1 - ga), gg = cg * ga + sg * (1 - ga),
                b = cb * ga + sb * (1 - ga);
                a = sa;
                if (knockout) r = cr * ga, gg = cg * ga, b = cb * ga, a = ga;
            } else if (knockout) {
                // Keeps the glow only where the source is transparent; the source itself is not
                // drawn.
                double k = ga * (1 - sa);
                r = cr * k, gg = cg * k, b = cb * k, a = k;
            } else {
                // Source over the glow.
                r = sr + cr * ga * (1 - sa), gg = sg + cg * ga * (1 - sa),
                b = sb + cb * ga * (1 - sa);
                a = sa + ga * (1 - sa);
            }
            px = (std::uint32_t(clamp255(a * 255)) << 24) |
                 (std::uint32_t(clamp255(r * 255)) << 16) |
                 (std::uint32_t(clamp255(gg * 255)) << 8) | clamp255(b * 255);
        }
}
}  // namespace

void applyColorTransform(cairo_surface_t* s, const ColorTransform& ct) {
    Pixels p(s);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            std::uint32_t& px = p.at(x, y);
            std::uint32_t a = px >> 24;
            // A transparent pixel can only become visible through a positive alpha offset. It then
            // enters as 0, which also avoids dividing by its alpha.
            if (!a && ct.alphaOffset <= 0) continue;
            std::uint32_t un = 0;
            if (a)
                un = (a << 24) | ((((px >> 16) & 0xFF) * 255 / a) << 16) |
                     ((((px >> 8) & 0xFF) * 255 / a) << 8) | ((px & 0xFF) * 255 / a);
            std::uint32_t c = ct.apply(un);
            std::uint32_t ca = c >> 24;
            px = (ca << 24) | ((((c >> 16) & 0xFF) * ca / 255) << 16) |
                 ((((c >> 8) & 0xFF) * ca / 255) << 8) | ((c & 0xFF) * ca / 255);
        }
    cairo_surface_mark_dirty(s);
}

void applyColorMatrix(cairo_surface_t* s, const ColorMatrixFilter& f) {
    Pixels p(s);
    const auto& m = f.matrix;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            std::uint32_t& px = p.at(x, y);
            double a = px >> 24;
            // Pixels without alpha stay as they are, which also keeps the divisions below from
            // dividing by zero.
            if (a == 0) continue;
            double r = ((px >> 16) & 0xFF) * 255.0 / a, g = ((px >> 8) & 0xFF) * 255.0 / a,
                   b = (px & 0xFF) * 255.0 / a;
            double nr = m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4];
            double ng = m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9];
            double nb = m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14];
            double na = m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19];
            std::uint32_t A = clamp255(na);
            // Premultiplies by the new alpha, not the old one. Clamping first keeps a channel from
            // exceeding it: 300 at alpha 128 becomes 255, then 128.
            auto pm = [A](double v) {
                return std::uint32_t(clamp255(std::clamp(v, 0.0, 255.0) * A / 255.0));
            };
            px = (A << 24) | (pm(nr) << 16) | (pm(ng) << 8) | pm(nb);
        }
    cairo_surface_mark_dirty(s);
}

void applyGlow(cairo_surface_t* s, const GlowFilter& f) {
    Pixels p(s);
    // The plane must be complete before compositing starts, since that overwrites the alpha it is
    // taken from.
    auto g = blurredAlpha(p, f.blurX, f.blurY, 0, 0);
    composite(p, g, f.color, f.alpha, f.strength, f.inner, f.knockout);
    cairo_surface_mark_dirty(s);
}

void applyDropShadow(cairo_surface_t* s, const DropShadowFilter& f) {
    Pixels p(s);
    double rad = f.angle * std::numbers::pi / 180.0;
    // Surface y grows downwards, so 90 degrees casts the shadow below. An angle of 45 with
    // distance 4 gives 2.83, rounded to 3, on both axes.
    int dx = static_cast<int>(std::round(std::cos(rad) * f.distance));
    int dy = static_cast<int>(std::round(std::sin(rad) * f.distance));
    auto g = blurredAlpha(p, f.blurX, f.blurY, dx, dy);
    composite(p, g, f.color, f.alpha, f.strength, false, false);
    cairo_surface_mark_dirty(s);
}

void applyFilter(cairo_surface_t* s, const Filter& f) {
    // The last branch takes whatever is neither glow nor shadow, so a new filter type needs its
    // own branch here and in filterReach.
    std::visit(
        [s](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, GlowFilter>)
                applyGlow(s, x);
            else if constexpr (std::is_same_v<T, DropShadowFilter>)
                applyDropShadow(s, x);
            else
                applyColorMatrix(s, x);
        },
        f);
}

// How far a filter may paint beyond the source. An inner glow is masked by the source alpha and
// adds nothing; a shadow with blur 8 and distance 4 gives 12.
double filterReach(const Filter& f) {
    return std::visit(
        [](const auto& x) -> double {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, GlowFilter>)
                return x.inner ? 0 : std::max(x.blurX, x.blurY);
            else if constexpr (std::is_same_v<T, DropShadowFilter>)
                return std::max(x.blurX, x.blurY) + x.distance;
            else
                return 0;
        },
        f);
}

}  // namespace dvk
