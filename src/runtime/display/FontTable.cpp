/*
 * Resolves font names to system families through a map keyed by lower-case name, and keeps a
 * separate list of registered fonts. Both live in function-local statics, so they are built on
 * first use and shared by the whole process. Registering reads the map once, for the style, so a
 * mapping that decides bold or regular has to be in place before the name is registered.
 */
#include "runtime/display/FontTable.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace dvk {

namespace {
// The unsigned char parameter matters: std::tolower is undefined for negative values, which the
// bytes of the Chinese names would be where char is signed.
std::string lower(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
    return r;
}

// Keys must be written in lower case, because lookup lowers just the name it is asked for.
std::map<std::string, SystemFont>& table() {
    static std::map<std::string, SystemFont> t = {
        {"helveticaneueltstd", {"DejaVu Sans", false}},
        {"helvetica", {"DejaVu Sans", false}},
        {"futura bold", {"DejaVu Sans", true}},
        {"futura bt bold", {"DejaVu Sans", true}},
        {"futura", {"DejaVu Sans", false}},
        {"arial", {"DejaVu Sans", false}},
        {"tahoma", {"DejaVu Sans", false}},
        {"verdana", {"DejaVu Sans", false}},
        {"_sans", {"DejaVu Sans", false}},
        {"times new roman", {"DejaVu Serif", false}},
        {"times new roman bold", {"DejaVu Serif", true}},
        {"times", {"DejaVu Serif", false}},
        {"_serif", {"DejaVu Serif", false}},
        {"courier new", {"DejaVu Sans Mono", false}},
        {"courier", {"DejaVu Sans Mono", false}},
        {"_typewriter", {"DejaVu Sans Mono", false}},
        // The Chinese families of the texts; the sans families above fall
        // back to the same font for the characters they lack.
        {"simsun", {"Noto Serif CJK SC", false}},
        {"宋体", {"Noto Serif CJK SC", false}},
        {"nsimsun", {"Noto Serif CJK SC", false}},
        {"simhei", {"Noto Sans CJK SC", false}},
        {"黑体", {"Noto Sans CJK SC", false}},
        {"microsoft yahei", {"Noto Sans CJK SC", false}},
        {"微软雅黑", {"Noto Sans CJK SC", false}},
        {"pmingliu", {"Noto Serif CJK TC", false}},
        {"新細明體", {"Noto Serif CJK TC", false}},
        {"microsoft jhenghei", {"Noto Sans CJK TC", false}},
    };
    return t;
}
}  // namespace

SystemFont FontTable::lookup(std::string_view gameFamily) {
    auto& t = table();
    auto it = t.find(lower(gameFamily));
    if (it != t.end()) return it->second;
    return {"DejaVu Sans", false};
}

void FontTable::map(std::string_view gameFamily, SystemFont font) {
    table()[lower(gameFamily)] = std::move(font);
}

namespace {
std::vector<EmbeddedFont>& registered() {
    static std::vector<EmbeddedFont> fonts;
    return fonts;
}
}  // namespace

void FontTable::registerFont(std::string_view name) {
    for (const EmbeddedFont& f : registered())
        if (f.fontName == name) return;
    // "Futura Bold" finds "futura bold", whose flag is true, and is listed as "bold"; an unmapped
    // name is listed as "regular".
    registered().push_back({std::string(name), lookup(name).bold ? "bold" : "regular", "embedded"});
}

std::vector<EmbeddedFont> FontTable::enumerateFonts() {
    return registered();
}

void FontTable::clearRegisteredFonts() {
    registered().clear();
}

}  // namespace dvk
