#pragma once
// The character and paragraph format of a text field.

#include <cstdint>
#include <string>

namespace dvk {

enum class TextAlign { Left, Center, Right, Justify };

struct TextFormat {
    std::string font = "Arial";      // a game family; FontTable maps it to a system font
    double size = 12;                // pixels
    std::uint32_t color = 0x000000;  // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;
    double leading = 0;  // extra pixels between lines
    double letterSpacing = 0;
};

}  // namespace dvk
