/*
 * Puts a StandaloneProgressBar where the stat bar has its plain label background, and hands
 * animations on to it.
 */
#include "game/view/components/progressBar/GameProgressBar.h"

namespace dvk {

GameProgressBar::GameProgressBar(std::uint32_t color, double width, double height,
                                 double /*unused*/, double labelOffset)
    : GameStatBar(width, height, 100, true),
      progressBarColorValue_(color),
      labelOffset_(labelOffset) {}

// Runs from build(), so before create() gets there progressBar_ is null and animateProgress() does
// nothing. The default 140 x 26 gives a bar of 128 x 14.
std::shared_ptr<GameStatBackground> GameProgressBar::createLabel() {
    progressBar_ = std::make_shared<StandaloneProgressBar>(
        progressBarColorValue_, targetWidth_ - 12, targetHeight_ - 12, 0xFFFFFF);
    return progressBar_;
}

void GameProgressBar::animateProgress(double target, double duration) {
    if (progressBar_) progressBar_->animateProgress(target, duration);
}

}  // namespace dvk
