#pragma once
// A defence value behind the shield icon; the text may be outlined to
// stand out on busy art.

#include "game/view/components/labels/AbstractLabel.h"

namespace dvk {

class DefenseLabel : public AbstractLabel {
public:
    static constexpr const char* ICON = "dvk.gameUI.DefenseLabelIcon";
    static constexpr std::uint32_t DEFAULT_COLOR = 4083279;  // a dark grey
    static constexpr std::uint32_t OUTLINE_COLOR = 0xFFFFFF;

    explicit DefenseLabel(const std::optional<std::string>& text, bool outline = false,
                          std::uint32_t color = DEFAULT_COLOR);
};

}  // namespace dvk
