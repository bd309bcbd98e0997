#pragma once
// The quest sidebar's fading: shown from alpha 0 to 1, hidden back to 0 and
// then invisible, both in one second with a slight overshoot.

#include "runtime/display/DisplayContainer.h"

namespace dvk {

class QuestsUIBase : public Sprite {
public:
    static constexpr double TWEEN_TIME = 1.0;

    void show();
    void hide();
    // Moves the sidebar into another container at that child index.
    void moveToNewLayer(DisplayContainer& container, int index = 0);
};

}  // namespace dvk
