#pragma once
// The one table from the game's font families onto the system's fonts
// (DejaVu, found through fontconfig). Unknown families fall back to the
// sans family.

#include <string>
#include <string_view>

namespace dvk {

class FontTable {
public:
    // The system family for a game family.
    static std::string systemFamily(std::string_view gameFamily);
    // Adds or replaces one entry (a screen's own family).
    static void map(std::string gameFamily, std::string systemFamily);
};

}  // namespace dvk
