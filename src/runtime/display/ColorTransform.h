#pragma once
// Colour multipliers and offsets applied to a subtree. Children concatenate
// their parents' transform, so a darkened container darkens every leaf.

#include <algorithm>
#include <cstdint>

namespace dvk {

struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;  // -255..255

    bool identity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 &&
               alphaMultiplier == 1 && redOffset == 0 && greenOffset == 0 && blueOffset == 0 &&
               alphaOffset == 0;
    }
    // Only the alpha multiplier differs from identity (drawn as plain opacity).
    bool alphaOnly() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    // This transform applied after `inner` (a parent's transform is the outer one).
    ColorTransform concat(const ColorTransform& inner) const {
        ColorTransform r;
        r.redMultiplier = redMultiplier * inner.redMultiplier;
        r.greenMultiplier = greenMultiplier * inner.greenMultiplier;
        r.blueMultiplier = blueMultiplier * inner.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
        r.redOffset = redOffset + redMultiplier * inner.redOffset;
        r.greenOffset = greenOffset + greenMultiplier * inner.greenOffset;
        r.blueOffset = blueOffset + blueMultiplier * inner.blueOffset;
        r.alphaOffset = alphaOffset + alphaMultiplier * inner.alphaOffset;
        return r;
    }
    // Applies to one unpremultiplied 0xAARRGGBB colour.
    std::uint32_t apply(std::uint32_t argb) const {
        auto ch = [](double v) {
            return static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0) + 0.5);
        };
        std::uint32_t a = ch(((argb >> 24) & 0xFF) * alphaMultiplier + alphaOffset);
        std::uint32_t r = ch(((argb >> 16) & 0xFF) * redMultiplier + redOffset);
        std::uint32_t g = ch(((argb >> 8) & 0xFF) * greenMultiplier + greenOffset);
        std::uint32_t b = ch((argb & 0xFF) * blueMultiplier + blueOffset);
        return (a << 24) | (r << 16) | (g << 8) | b;
    }
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace dvk
