#pragma once
// The one table from the game's font families onto the system's fonts
// (DejaVu, found through fontconfig). Names match without case; unknown
// families fall back to the sans family.

#include <string>
#include <string_view>

namespace dvk {

struct SystemFont {
    std::string family;
    bool bold = false;  // the game family is a bold cut ("Futura Bold")
};

class FontTable {
public:
    static SystemFont lookup(std::string_view gameFamily);
    // Adds or replaces one entry.
    static void map(std::string_view gameFamily, SystemFont font);
};

}  // namespace dvk
