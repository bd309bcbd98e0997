#pragma once
// The one table from the game's font families onto the system's fonts
// (DejaVu, and Noto CJK for the Chinese families, found through
// fontconfig, which also supplies the CJK characters a DejaVu family
// lacks). Names match without case; unknown families fall back to the sans
// family.

#include <string>
#include <string_view>
#include <vector>

namespace dvk {

struct SystemFont {
    std::string family;
    bool bold = false;  // the game family is a bold cut ("Futura Bold")
};

// A font the program brings, as the runtime lists it.
struct EmbeddedFont {
    std::string fontName;
    std::string fontStyle;  // "regular" or "bold"
    std::string fontType;   // "embedded"
};

class FontTable {
public:
    static SystemFont lookup(std::string_view gameFamily);
    // Adds or replaces one entry.
    static void map(std::string_view gameFamily, SystemFont font);

    // Registers a font resource the program brings under its name (once);
    // it draws with the system font its name maps onto.
    static void registerFont(std::string_view name);
    // The registered fonts in the order they came; device fonts are never
    // listed.
    static std::vector<EmbeddedFont> enumerateFonts();
    static void clearRegisteredFonts();
};

}  // namespace dvk
