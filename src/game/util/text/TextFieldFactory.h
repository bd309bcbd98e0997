#pragma once
// Every text field built at run time: one of the game's font families at a
// size and colour, one line that grows with its text or wrapped at a width,
// and the glow that outlines floating texts. Until `registerFonts` records
// a family's font (nothing calls it), fields use the device font the
// family's name maps onto (DejaVu), upright and regular whatever the
// family's style and weight.

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/services/IGameFonts.h"
#include "runtime/display/Filter.h"
#include "runtime/display/FontTable.h"
#include "runtime/display/StyleSheet.h"
#include "runtime/display/TextField.h"

namespace dvk {

class TextFieldFactory {
public:
    static TextFieldFactory& getInstance();

    // `leading` not a number: the format keeps the runtime's default.
    std::shared_ptr<TextField> create(const FontFamily& family, double size,
                                      std::uint32_t color = 0, const std::string& align = "left",
                                      double width = 0, double leading = 5) const;

    static GlowFilter generateOutline(std::uint32_t color, double blur);
    // Blur size x 0.1.
    static GlowFilter generateOutlineByFontSize(std::uint32_t color, double size);
    // Adds the outline for the field's whole-number size after its filters.
    static void outlineText(TextField& field, std::uint32_t color);
    // Colours the stretches between double quotes; the quotes stay, uncoloured.
    static TextField& changeSpecialTextColor(TextField& field, std::uint32_t color = 0xFF0000);

    // Registers the set's font resources with the runtime, then logs and
    // records every font the runtime lists as the program's own.
    void registerFonts(const IGameFonts& fonts);
    // A family counts as registered when a font of its name was recorded.
    bool registered(const FontFamily& family) const { return fonts_.count(family.fontName) > 0; }

    // A field drawn with the registered fonts and the style sheet, not
    // selectable, sized from the left; a width above 0 wraps it there.
    std::shared_ptr<TextField> createStylizedTextField(std::shared_ptr<const StyleSheet> sheet,
                                                       double width = 0) const;

    // Forgets the recorded fonts (tests).
    void clearFonts() { fonts_.clear(); }

private:
    std::map<std::string, EmbeddedFont, std::less<>> fonts_;
};

}  // namespace dvk
