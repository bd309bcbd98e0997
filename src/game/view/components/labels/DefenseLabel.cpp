/*
 * Builds the defence label and optionally outlines its text.
 */
#include "game/view/components/labels/DefenseLabel.h"

#include "game/util/text/TextFieldFactory.h"

namespace dvk {

DefenseLabel::DefenseLabel(const std::optional<std::string>& text, bool outline,
                           std::uint32_t color)
    : AbstractLabel(artIcon(ICON), text, DEFAULT_SPACING, DEFAULT_SIZE, color) {
    // Dereferences label(), so the base constructor must have set it by now.
    if (outline) TextFieldFactory::outlineText(*label(), OUTLINE_COLOR);
}

}  // namespace dvk
