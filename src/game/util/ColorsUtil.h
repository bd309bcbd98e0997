#pragma once
// An RGB colour as colour-transform multipliers (the darkened looks).

#include <cstdint>

namespace dvk {

// The multipliers and offsets of a colour transform; neutral by default.
struct RgbColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
};

class ColorsUtil {
  public:
    ColorsUtil() = delete;

    // A neutral transform with its red, green and blue multipliers set from
    // the colour (red is the colour shifted right by 16, unmasked).
    static RgbColorTransform rgbColorTransform(std::uint32_t color);

    // Sets the multipliers of any transform with redMultiplier,
    // greenMultiplier and blueMultiplier members; the rest stays.
    template <class Transform>
    static Transform& rgbColorTransform(std::uint32_t color, Transform& transform) {
        const RgbColorTransform m = rgbColorTransform(color);
        transform.redMultiplier = m.redMultiplier;
        transform.greenMultiplier = m.greenMultiplier;
        transform.blueMultiplier = m.blueMultiplier;
        return transform;
    }
};

}  // namespace dvk
