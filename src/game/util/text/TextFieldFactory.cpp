/*
 * Builds text fields and decorates existing ones with outlines or coloured quotations. The fonts
 * recorded by `registerFonts` are the only state, and `create` consults them to choose between
 * embedded and device fonts, so a field made before registration keeps the choice made then. The
 * outline and colouring helpers are static and work only on the field or values passed in.
 */
#include "game/util/text/TextFieldFactory.h"

#include <cstdio>

#include "game/util/GameLog.h"

namespace dvk {

namespace {

// Matches exact lower-case words; anything else, the empty string included, gives left.
TextAlign alignOf(const std::string& word) {
    if (word == "center") return TextAlign::Center;
    if (word == "right") return TextAlign::Right;
    if (word == "justify") return TextAlign::Justify;
    return TextAlign::Left;
}

// Works in one pass over the input, so the ampersands it writes are not escaped again: `a<b`
// becomes `a&lt;b`. Double quotes pass through unchanged.
std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

}  // namespace

TextFieldFactory& TextFieldFactory::getInstance() {
    static TextFieldFactory factory;
    return factory;
}

// A width of 0 or less leaves a single line that grows; a positive one wraps the text there.
std::shared_ptr<TextField> TextFieldFactory::create(const FontFamily& family, double size,
                                                    std::uint32_t color, const std::string& align,
                                                    double width, double leading) const {
    auto field = std::make_shared<TextField>();
    field->setEmbedFonts(registered(family));
    field->setSelectable(false);
    field->setAutoSize(AutoSize::Left);
    if (width > 0) {
        field->setMultiline(true);
        field->setWordWrap(true);  // before the width, which autosizing would undo
        field->setBoxSize(width, field->boxHeight());
    }
    // Starts from the field's own format, so whatever is not set below keeps its present value.
    TextFormat f = field->format();
    f.font = family.fontName;
    f.size = size;
    f.color = color;
    f.bold = false;
    f.italic = false;
    // Style and weight apply only with a recorded font; otherwise both stay off.
    if (registered(family)) {
        f.italic = family.fontStyle == "italic";
        f.bold = family.fontWeight == "bold";
    }
    f.align = alignOf(align);
    if (!std::isnan(leading)) f.leading = leading;
    field->setFormat(f);
    return field;
}

void TextFieldFactory::registerFonts(const IGameFonts& fonts) {
    for (const std::string& name : fonts.getFontList()) FontTable::registerFont(name);
    // Listed after the registration above, so that the new fonts are included. The map is keyed by
    // name alone: of several fonts with one name, the last one listed stays.
    for (const EmbeddedFont& f : FontTable::enumerateFonts()) {
        GameLog::printError(f.fontName, "__", f.fontStyle, "__", f.fontType);
        fonts_[f.fontName] = f;
    }
}

// Turns embedded fonts on without consulting the recorded ones, and sets no format of its own,
// leaving the look to the sheet.
std::shared_ptr<TextField> TextFieldFactory::createStylizedTextField(
    std::shared_ptr<const StyleSheet> sheet, double width) const {
    auto field = std::make_shared<TextField>();
    field->setEmbedFonts(true);
    field->setSelectable(false);
    field->setStyleSheet(std::move(sheet));
    field->setAutoSize(AutoSize::Left);
    if (width > 0) {
        field->setMultiline(true);
        field->setWordWrap(true);
        field->setBoxSize(width, field->boxHeight());
    }
    return field;
}

GlowFilter TextFieldFactory::generateOutline(std::uint32_t color, double blur) {
    GlowFilter g;
    g.color = color;
    g.alpha = 1;
    g.blurX = blur;
    g.blurY = blur;
    g.strength = 50;
    g.inner = false;
    g.knockout = false;
    return g;
}

GlowFilter TextFieldFactory::generateOutlineByFontSize(std::uint32_t color, double size) {
    return generateOutline(color, size * 0.1);
}

void TextFieldFactory::outlineText(TextField& field, std::uint32_t color) {
    FilterList filters = field.filters();
    // A size of 24.7 is cut to 24 and gives a blur of 2.4. Each call appends another outline, so
    // repeated calls stack them.
    filters.push_back(generateOutlineByFontSize(color, std::trunc(field.format().size)));
    field.setFilters(std::move(filters));
}

// Rebuilds the plain text as markup. For `Get "5" now` the quotes are at 4 and 6: `Get "` is
// copied, `5` goes inside the font tag, the closing quote follows it, and the scan resumes at 7.
// Text with no quote leaves the field untouched.
TextField& TextFieldFactory::changeSpecialTextColor(TextField& field, std::uint32_t color) {
    const std::string text = field.text();
    if (text.find('"') == std::string::npos) return field;
    // Room for the hash sign, six digits and the terminator; the mask below drops higher bits that
    // would need more digits.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06X", color & 0xFFFFFFu);
    std::string html;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t open = text.find('"', at);
        std::size_t close = open == std::string::npos ? open : text.find('"', open + 1);
        if (close == std::string::npos) {  // an unpaired quote stays plain
            html += escaped(text.substr(at));
            break;
        }
        // The pieces are escaped one by one because the field's text is plain, and its own `<` or
        // `&` would otherwise be read as markup.
        html += escaped(text.substr(at, open + 1 - at));
        html += "<font color=\"" + std::string(hex) + "\">" +
                escaped(text.substr(open + 1, close - open - 1)) + "</font>\"";
        at = close + 1;
    }
    field.setHtmlText(html);
    return field;
}

}  // namespace dvk
