#pragma once
// The looks of enabled and disabled buttons: the identity colour transform,
// and the darkened one made from the colour 0x666666 (red, green and blue
// multipliers 0x66 / 0xFF = 0.4, alpha kept).

#include "runtime/display/ColorTransform.h"

namespace dvk::button_tints {

inline ColorTransform clear() {
    return {};
}

inline ColorTransform darker() {
    ColorTransform t;
    t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 0x66 / 255.0;
    return t;
}

}  // namespace dvk::button_tints
