/*
 * Turns a packed RGB colour into multipliers by dividing each part by 255: 0xFF8000 gives 1, about
 * 0.502 and 0.
 */
#include "game/util/ColorsUtil.h"

namespace dvk {

RgbColorTransform ColorsUtil::rgbColorTransform(std::uint32_t color) {
    RgbColorTransform t;
    t.redMultiplier = static_cast<double>(color >> 16) / 255;
    t.greenMultiplier = static_cast<double>((color >> 8) & 0xFF) / 255;
    t.blueMultiplier = static_cast<double>(color & 0xFF) / 255;
    return t;
}

}  // namespace dvk
