/*
 * Adds a turned text label to the arrow tooltip; init creates the label, so setLabel may only be
 * called after it.
 */
#include "game/view/tooltip/QuestArrowTooltip.h"

#include "runtime/display/SymbolRegistry.h"

namespace dvk {

QuestArrowTooltip::QuestArrowTooltip() : ArrowTooltip(SymbolRegistry::global().create(SKIN)) {}

void QuestArrowTooltip::init() {
    ArrowTooltip::init();
    label_ = std::make_shared<TextField>();
    label_->setSize(NAME_FONTSIZE);
    label_->setColor(LABEL_COLOR);
    label_->setBoxSize(120, 26);
    label_->setText("new quest");
    // Upright while the arrow points left; along the arrow's shaft.
    label_->setRotation(-90);
    // Measured from the art's height: an arrow 200 high puts the label at y -40.
    label_->setPosition(-13, -asset_->height() / 2 + 60);
    addChild(label_);
}

void QuestArrowTooltip::setLabel(const std::string& text) {
    label_->setText(text);
}

}  // namespace dvk
