#pragma once
// The styles of a text field's markup: each selector (a tag name such as
// "b", or "." and a class name given by a tag's class attribute) sets any of
// a font family, a size, a colour, bold and italic for the text inside.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dvk {

struct TextStyle {
    std::optional<std::string> fontFamily;
    std::optional<double> fontSize;
    std::optional<std::uint32_t> color;  // 0xRRGGBB
    std::optional<bool> bold, italic;
};

class StyleSheet {
public:
    // Replaces the style of the selector; selectors match without case.
    void setStyle(std::string_view selector, TextStyle style);
    // None when the selector has no style.
    const TextStyle* getStyle(std::string_view selector) const;
    bool empty() const { return styles_.empty(); }

private:
    std::map<std::string, TextStyle, std::less<>> styles_;
};

}  // namespace dvk
