#pragma once
// A pill filled from the left by a coloured bar under a gloss. The bar
// slides (it is never stretched) inside a clip of the pill's rounded
// rectangle: at progress 0 it lies wholly left of the clip, at 1 it covers
// it.

#include <cstdint>
#include <functional>
#include <memory>

#include "game/view/components/progressBar/GameStatBackground.h"
#include "runtime/tween/Tween.h"

namespace dvk {

class StandaloneProgressBar : public GameStatBackground {
public:
    // A corner ellipse of 0 takes 6 x (width - 0.5) / width.
    explicit StandaloneProgressBar(std::uint32_t color, double width = 0, double height = 0,
                                   std::uint32_t gradientColor = 0xFFFFFF, double cornerEllipse = 0,
                                   DisplayObjectPtr customBackground = nullptr);
    ~StandaloneProgressBar() override;

    double progress() const { return progress_; }
    // Clamped to 0..1; a value that is not a number is kept as it is and
    // leaves the bar where it stands.
    void setProgress(double p);
    // Tweens the progress to `target` (quadratic ease-out). When
    // `callOnComplete` is set the end of the tween calls `callback`; the
    // callback given here replaces the stored one, so none given means none
    // called. A progress that is not a number jumps to the target at once.
    void animateProgress(double target, double duration = 0.5, bool callOnComplete = false,
                         std::function<void()> callback = nullptr);
    void setProgressBarColor(std::uint32_t color);

    const SpritePtr& progressBar() const { return progressBar_; }
    double progressBarWidth() const { return barWidth_; }
    double progressBarHeight() const { return barHeight_; }
    double progressStartX() const { return progressStartX_; }
    double progressTotalX() const { return progressTotalX_; }

private:
    void paintBar();

    double progress_ = 0;
    SpritePtr progressBar_;
    SpritePtr barClip_;  // holds the bar; clipped to the pill inset by 0.5
    double barWidth_, barHeight_, barCornerRadius_;
    std::uint32_t barColor_, gradientColor_;
    double progressStartX_ = 0, progressTotalX_ = 0;
    std::function<void()> completeCallback_;
    std::shared_ptr<Tween> tween_;
};

}  // namespace dvk
