#pragma once
// A stat bar whose label background is a progress bar with a white gloss.
// Make one with GameStatBar::create<GameProgressBar>(colour, ...).

#include <cstdint>
#include <memory>

#include "game/view/components/progressBar/GameStatBar.h"
#include "game/view/components/progressBar/StandaloneProgressBar.h"

namespace dvk {

class GameProgressBar : public GameStatBar {
public:
    // `unused` and `labelOffset` are kept for the callers that pass them;
    // neither changes the look.
    explicit GameProgressBar(std::uint32_t color, double width = 140, double height = 26,
                             double unused = 0, double labelOffset = 7);

    void animateProgress(double target, double duration = 0.5);
    // The bar's declared width, whatever is drawn.
    double width() const { return targetWidth_; }
    const std::shared_ptr<StandaloneProgressBar>& progressBar() const { return progressBar_; }
    double labelOffset() const { return labelOffset_; }

protected:
    std::shared_ptr<GameStatBackground> createLabel() override;

private:
    std::uint32_t progressBarColorValue_;
    double labelOffset_;
    std::shared_ptr<StandaloneProgressBar> progressBar_;
};

}  // namespace dvk
