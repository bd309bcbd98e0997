#pragma once
// Font families and the font set every text-building view asks the root for.

#include <string>
#include <vector>

namespace dvk {

struct FontFamily {
    FontFamily(std::string name, std::string style = "normal", std::string weight = "normal")
        : fontName(std::move(name)), fontStyle(std::move(style)), fontWeight(std::move(weight)) {}
    std::string fontName;
    std::string fontStyle;
    std::string fontWeight;
    bool operator==(const FontFamily&) const = default;
};

class IGameFonts {
public:
    virtual ~IGameFonts() = default;
    // The embedded fonts, by name.
    virtual std::vector<std::string> getFontList() const = 0;
    virtual const FontFamily& titleFontFamily() const = 0;
    virtual const FontFamily& textFontFamily() const = 0;
    virtual const FontFamily& toolTipFontFamily() const = 0;
    virtual const FontFamily& mapWordFontFamily() const = 0;
};

}  // namespace dvk
