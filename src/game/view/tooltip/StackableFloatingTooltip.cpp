/*
 * Stacks outlined text lines in a centred box inside the floating tooltip's container. The box's
 * height is the content height, so each added line is followed by a reposition.
 */
#include "game/view/tooltip/StackableFloatingTooltip.h"

#include "game/GameFontsEN.h"
#include "game/util/text/TextFieldFactory.h"

namespace dvk {

StackableFloatingTooltip::StackableFloatingTooltip(const iso::IsoMapEntity* target,
                                                   std::shared_ptr<iso::IsoStage> stage)
    : FloatingTooltip(target, std::move(stage)),
      vbox_(std::make_shared<VBox>(LINE_SPACING, 0, HorizontalAlign::CENTER)) {
    floatContainer_->addChild(vbox_);
}

std::shared_ptr<TextField> StackableFloatingTooltip::addTooltip(const std::string& text,
                                                                int fontSize, std::uint32_t color) {
    auto field =
        TextFieldFactory::getInstance().create(GameFontsEN().textFontFamily(), fontSize, color);
    field->setText(text);
    field->setFilters({TextFieldFactory::generateOutlineByFontSize(0x000000, fontSize)});
    vbox_->addChild(field);
    reposition();
    return field;
}

void StackableFloatingTooltip::dispose() {
    // The flag is tested here as well, so a second call doesn't reach the box. The base class is
    // disposed of first, then the lines are cleared.
    if (disposed_) return;
    FloatingTooltip::dispose();
    vbox_->clear();
}

}  // namespace dvk
