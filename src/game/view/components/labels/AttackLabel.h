#pragma once
// An attack value behind the attack icon.

#include "game/view/components/labels/AbstractLabel.h"

namespace dvk {

class AttackLabel : public AbstractLabel {
public:
    static constexpr const char* ICON = "dvk.gameUI.AttackLabelIcon";
    static constexpr std::uint32_t DEFAULT_COLOR = 4083279;  // a dark grey

    explicit AttackLabel(const std::optional<std::string>& text,
                         std::uint32_t color = DEFAULT_COLOR);
};

}  // namespace dvk
