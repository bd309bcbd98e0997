/*
 * Draws a full-length bar once and shows progress by moving it sideways behind a fixed mask.
 * setProgress() is the one place that moves the bar; the tween reaches it through the "progress"
 * property. A colour change repaints the bar without moving it.
 */
#include "game/view/components/progressBar/StandaloneProgressBar.h"

#include <algorithm>
#include <cmath>

namespace dvk {

// The bar is 1 smaller than the pill each way, leaving a 0.5 rim. At width 100 the default corner
// is 6 * 99.5 / 100 = 5.97.
StandaloneProgressBar::StandaloneProgressBar(std::uint32_t color, double width, double height,
                                             std::uint32_t gradientColor, double cornerEllipse,
                                             DisplayObjectPtr customBackground)
    : GameStatBackground(width, height, std::move(customBackground)),
      progressBar_(std::make_shared<Sprite>()),
      barClip_(std::make_shared<Sprite>()),
      barWidth_(targetWidth_ - 1),
      barHeight_(targetHeight_ - 1),
      barCornerRadius_(cornerEllipse != 0 ? cornerEllipse
                                          : CORNER_RADIUS * (targetWidth_ - 0.5) / targetWidth_),
      barColor_(color),
      gradientColor_(gradientColor) {
    paintBar();
    progressBar_->setPosition(0.5, 0.5);
    barClip_->addChild(progressBar_);
    barClip_->setMask(
        MaskShape{{0.5, 0.5, barWidth_, barHeight_}, barCornerRadius_, barCornerRadius_});
    labelBackground_->addChild(barClip_);
    // At width 100 the bar is 99 wide and travels from x = -98.5, where its right edge meets the
    // clip's left edge, to x = 0.5.
    progressStartX_ = 0.5 - barWidth_;
    progressTotalX_ = barWidth_;
    // Tweens address the value by this name, so it must match the one in animateProgress().
    defineProperty(
        "progress", [this] { return progress_; }, [this](double v) { setProgress(v); });
    setProgress(0);
}

StandaloneProgressBar::~StandaloneProgressBar() {
    // The completion handler holds a bare this, so it must not fire once the bar is gone.
    if (tween_) tween_->kill();
}

void StandaloneProgressBar::paintBar() {
    auto& g = progressBar_->graphics();
    g.clear();
    g.beginFill(barColor_);
    g.drawRoundRect(0, 0, barWidth_, barHeight_, barCornerRadius_);
    g.endFill();
    // The gloss: a gradient box of the bar's size turned a quarter turn and
    // moved down by half the bar, so the gradient runs downwards over a
    // length of the bar's width, centred on the bar's bottom edge.
    double centre = barHeight_ / 2 + barHeight_ / 2;
    // For a 99 x 18 bar the gradient runs from y = -31.5 to 67.5, so the bar shows only its middle
    // part, with alpha rising from about 0.5 at the top to 0.8 at the bottom.
    g.beginGradientFill(
        {{0, gradientColor_, 0}, {127.0 / 255, gradientColor_, 0.8}, {1, gradientColor_, 1}},
        {0, centre - barWidth_ / 2}, {0, centre + barWidth_ / 2});
    g.drawRoundRect(0, 0, barWidth_, barHeight_, barCornerRadius_);
    g.endFill();
}

void StandaloneProgressBar::setProgress(double p) {
    // Tested first, because clamp would let NaN through into the bar's position.
    if (std::isnan(p)) {
        progress_ = p;
        return;
    }
    progress_ = std::clamp(p, 0.0, 1.0);
    progressBar_->setX(progressStartX_ + progress_ * progressTotalX_);
}

void StandaloneProgressBar::animateProgress(double target, double duration, bool callOnComplete,
                                            std::function<void()> callback) {
    // Interpolating from NaN would stay NaN. This path neither stores nor calls the callback.
    if (std::isnan(progress_)) {
        setProgress(target);
        return;
    }
    completeCallback_ = std::move(callback);
    TweenVars vars;
    vars.to("progress", target);
    if (callOnComplete) {
        vars.onComplete([this] {
            // Calls a copy, so the callback may start another animation, which replaces
            // completeCallback_, while it is still running.
            if (auto fn = completeCallback_) fn();
        });
    }
    // Two live tweens would both write progress. The new one starts from wherever the old one left
    // the bar.
    if (tween_) tween_->kill();
    // shared_from_this() needs the bar to be owned by a shared_ptr already.
    tween_ = Tween::to(std::shared_ptr<Tweenable>(shared_from_this()), duration, std::move(vars));
}

void StandaloneProgressBar::setProgressBarColor(std::uint32_t color) {
    barColor_ = color;
    paintBar();
}

}  // namespace dvk
