/*
 * Assembles a value display in two steps: the constructor stores sizes, then build() adds the
 * parts.
 */
#include "game/view/components/progressBar/GameStatBar.h"

namespace dvk {

GameStatBar::GameStatBar(double width, double height, double labelBackgroundWidth,
                         bool useLabelBackground)
    : targetWidth_(width),
      targetHeight_(height),
      labelBackgroundWidth_(labelBackgroundWidth),
      mainContainer_(std::make_shared<Sprite>()),
      useLabelBackground_(useLabelBackground) {}

std::shared_ptr<GameStatBackground> GameStatBar::createLabel() {
    // Less 12 leaves LABEL_Y, 6, above and below: a height of 33 gives a pill of 21.
    return std::make_shared<GameStatBackground>(labelBackgroundWidth_, targetHeight_ - 12);
}

// Kept out of the constructor, where virtual calls would not reach a subclass's createLabel() or
// buildContent(). The background is added first, so that later content lies over it.
void GameStatBar::build() {
    if (useLabelBackground_) {
        labelBackground_ = createLabel();
        if (labelBackground_) {
            labelBackground_->setPosition(LABEL_X, LABEL_Y);
            mainContainer_->addChild(labelBackground_);
        }
    }
    buildContent();
    addChild(mainContainer_);
}

}  // namespace dvk
