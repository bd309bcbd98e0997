/*
 * Builds the backdrop of a value inside one label background sprite, either drawn or supplied.
 */
#include "game/view/components/progressBar/GameStatBackground.h"

#include "game/GameViewUtils.h"
#include "game/view/enum/CCColors.h"

namespace dvk {

GameStatBackground::GameStatBackground(double width, double height,
                                       DisplayObjectPtr customBackground)
    : targetWidth_(width == 0 ? DEFAULT_WIDTH : width),
      targetHeight_(height == 0 ? DEFAULT_HEIGHT : height),
      labelBackground_(std::make_shared<Sprite>()),
      customLabelBg_(std::move(customBackground)) {
    // A supplied picture keeps its own size and gets neither the drawn pill nor its shadow;
    // targetWidth_ and targetHeight_ still hold the requested size, which subclasses use for their
    // geometry.
    if (customLabelBg_) {
        labelBackground_->addChild(customLabelBg_);
    } else {
        auto& g = labelBackground_->graphics();
        g.beginFill(CCColors::PROCESSBAR_BG);
        g.drawRoundRect(0, 0, targetWidth_, targetHeight_, labelBackgroundCornerRadius_);
        g.endFill();
        labelBackground_->setFilters({GameViewUtils::ProgressBarFilter});
    }
    addChild(labelBackground_);
}

}  // namespace dvk
