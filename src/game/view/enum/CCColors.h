/*
 * Collects the interface's colours as compile-time constants, each packed as red, green and blue
 * bytes in the low 24 bits. The top byte is zero in every one and carries no opacity, so code that
 * expects alpha in the colour must add it.
 */
#pragma once
// The named colours of the UI (24-bit RGB).

#include <cstdint>

namespace dvk {

struct CCColors {
    static constexpr std::uint32_t BLACK = 0x000000;
    static constexpr std::uint32_t BUTTON_BG_BLUE = 0x1A89B5;
    static constexpr std::uint32_t BUTTON_BG_GREEN = 0x3BA353;
    static constexpr std::uint32_t COST_GREEN = 0x2C8220;
    static constexpr std::uint32_t DARK_BLUE = 0x3E4E4F;
    static constexpr std::uint32_t ENERGY_YELLOW = 0xEFA207;
    static constexpr std::uint32_t DIAMONDS_LIGHT_BLUE = 0xB3DAEC;
    static constexpr std::uint32_t EXP_BLUE = 0x24CEE0;
    static constexpr std::uint32_t GOLD = 0x895A0E;
    static constexpr std::uint32_t GREEN = 0x00FF00;
    static constexpr std::uint32_t GREY = 0xAEB3B4;
    static constexpr std::uint32_t ITEM_HOLDER_HIGHLIGHT = 0x6FC7F7;
    static constexpr std::uint32_t LIGHT_BLUE = 0xC9D3D3;
    static constexpr std::uint32_t LIGHT_GREY = 0xE8E8EA;
    static constexpr std::uint32_t LIGHT_YELLOW = 0xF4E49D;
    static constexpr std::uint32_t MEDIUM_BLUE = 0x2E5266;
    static constexpr std::uint32_t MONEY_LIGHT_GREEN = 0x02C219;
    static constexpr std::uint32_t MONEY_GREEN = 0x2A6D03;
    static constexpr std::uint32_t OFF_WHITE = 0xF9F8E1;
    // Reading the bytes: 0xDD8507 is red 221, green 133 and blue 7.
    static constexpr std::uint32_t ORANGE = 0xDD8507;
    static constexpr std::uint32_t PEACH = 0xE84207;
    static constexpr std::uint32_t RED = 0xFF0000;
    static constexpr std::uint32_t DARK_RED = 0xB90000;
    // ROUND_RECT_BORDER below has the same value, but the two are separate constants: changing one
    // leaves the other as it is.
    static constexpr std::uint32_t STEEL_GREY = 0x404040;
    static constexpr std::uint32_t TIME_BLUE = 0x346893;
    static constexpr std::uint32_t TITLE_BLUE = 0x3B6579;
    static constexpr std::uint32_t GRAY_BLUE = 0x849BA3;
    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    // Full green and full blue with no red, which is cyan on screen.
    static constexpr std::uint32_t GLOWFILTER_BLUE = 0x00FFFF;
    static constexpr std::uint32_t ROUND_RECT_BORDER = 0x404040;
    static constexpr std::uint32_t POPUP_YELLOW = 0xEBE2BB;
    // Blue, at 104, is slightly stronger than green, at 90, so this shows as a dark teal.
    static constexpr std::uint32_t DARK_GREEN = 0x005A68;
    static constexpr std::uint32_t BONUS_YELLOW = 0xFFCC00;
    // Equal to RED, yet set on its own.
    static constexpr std::uint32_t BONUS_RED = 0xFF0000;
    static constexpr std::uint32_t PROCESSBAR_YELLOW = 0xFFFF66;
    static constexpr std::uint32_t PROCESSBAR_DARKYELLOW = 0xFD8700;
    static constexpr std::uint32_t PROCESSBAR_BLUE = 0x28479B;
    static constexpr std::uint32_t PROCESSBAR_BORDE = 0xFFC000;
    static constexpr std::uint32_t PROCESSBAR_BG = 0x674325;
};

}  // namespace dvk
