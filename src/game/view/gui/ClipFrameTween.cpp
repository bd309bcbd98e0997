/*
 * Gives the tween engine one named value to move, the clip's current frame, and refuses both reads
 * and writes under another name or once the clip is gone.
 */
#include "game/view/gui/ClipFrameTween.h"

#include <cmath>

#include "runtime/tween/Tween.h"

namespace dvk {

ClipFrameTween::~ClipFrameTween() {
    Tween::killTweensOf(this);
}

void ClipFrameTween::tweenTo(int frame, double seconds, std::function<void()> done) {
    TweenVars v;
    v.to("frame", frame).ease(ease::linear);
    if (done) v.onComplete(std::move(done));
    Tween::to(*this, seconds, std::move(v));
}

void ClipFrameTween::show(int frame) {
    Tween::killTweensOf(this);
    setTweenValue("frame", frame);
}

std::optional<double> ClipFrameTween::tweenValue(std::string_view name) const {
    auto c = clip_.lock();
    if (name != "frame" || !c) return std::nullopt;
    return c->currentFrame();
}

bool ClipFrameTween::setTweenValue(std::string_view name, double value) {
    auto c = clip_.lock();
    if (name != "frame" || !c) return false;
    // Flooring keeps a partly run step on the frame already reached: 7.9 still shows 7.
    c->gotoAndStop(static_cast<int>(std::floor(value)));
    return true;
}

}  // namespace dvk
