#pragma once
// The glows and colour transforms that the map switches on its entities.

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Filter.h"

namespace dvk::iso::looks {

inline GlowFilter glow(std::uint32_t color, double alpha, double blur, double strength) {
    GlowFilter g;
    g.color = color;
    g.alpha = alpha;
    g.blurX = g.blurY = blur;
    g.strength = strength;
    return g;
}

// The pointer is over the entity.
inline GlowFilter highlight() {
    return glow(0xFFFF00, 1, 6, 5);
}
inline GlowFilter invaded() {
    return glow(0xE43838, 0.5, 4, 20);
}
inline GlowFilter invading() {
    return glow(0x29EF5C, 0.5, 4, 20);
}
inline GlowFilter helped() {
    return glow(0x24CEE0, 1, 8, 20);
}
inline GlowFilter beDefensed() {
    return glow(0x000066, 0.8, 8, 20);
}

inline ColorTransform clearTransform() {
    return {};
}
// Land not yet bought: 0x66 / 0xFF of each colour.
inline ColorTransform darkerTransform() {
    ColorTransform t;
    t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 0x66 / 255.0;
    return t;
}

}  // namespace dvk::iso::looks
