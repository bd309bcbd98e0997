/*
 * Builds the attack label from its icon and grey colour, with the base's spacing.
 */
#include "game/view/components/labels/AttackLabel.h"

namespace dvk {

AttackLabel::AttackLabel(const std::optional<std::string>& text, std::uint32_t color)
    : AbstractLabel(artIcon(ICON), text, DEFAULT_SPACING, DEFAULT_SIZE, color) {}

}  // namespace dvk
