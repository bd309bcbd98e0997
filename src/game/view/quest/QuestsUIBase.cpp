#include "game/view/quest/QuestsUIBase.h"

#include "runtime/tween/Tween.h"

namespace dvk {

namespace {

// Past the end a little, then back: the sidebar's slight overshoot.
double backOut(double t) {
    constexpr double s = 1.70158;
    const double u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

}  // namespace

void QuestsUIBase::show() {
    setVisible(true);
    setAlpha(0);
    Tween::to(*this, TWEEN_TIME, TweenVars().to("alpha", 1).ease(backOut));
}

void QuestsUIBase::hide() {
    Tween::to(*this, TWEEN_TIME,
              TweenVars().to("alpha", 0).ease(backOut).onComplete([this] { setVisible(false); }));
}

void QuestsUIBase::moveToNewLayer(DisplayContainer& container, int index) {
    container.addChildAt(ptr(), index);
}

}  // namespace dvk
