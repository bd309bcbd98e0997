#pragma once
// Filters applied to the drawn pixels of an object and its subtree.
// Glow and drop shadow blur and tint the alpha of the drawn pixels and put
// the result under them; the colour matrix maps each pixel (greying).

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace dvk {

struct GlowFilter {
    std::uint32_t color = 0xFF0000;  // 0xRRGGBB
    double alpha = 1;
    double blurX = 6, blurY = 6;
    double strength = 2;    // multiplies the blurred alpha (clamped to 1)
    bool inner = false;     // drawn inside the shape instead of around it
    bool knockout = false;  // only the glow is drawn
};

struct DropShadowFilter {
    double distance = 4;
    double angle = 45;  // degrees, 0 points right, 90 down
    std::uint32_t color = 0x000000;
    double alpha = 1;
    double blurX = 4, blurY = 4;
    double strength = 1;
};

// A 4x5 matrix over unpremultiplied r, g, b, a (0..255) and a constant 1:
// r' = m[0] r + m[1] g + m[2] b + m[3] a + m[4], and so on for g', b', a'.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    // The usual luminance greying.
    static ColorMatrixFilter grey() {
        constexpr double r = 0.3086, g = 0.6094, b = 0.082;
        return {{r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0}};
    }
};

using Filter = std::variant<GlowFilter, DropShadowFilter, ColorMatrixFilter>;
using FilterList = std::vector<Filter>;

}  // namespace dvk
