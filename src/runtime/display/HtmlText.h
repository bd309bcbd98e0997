#pragma once
// Turns the HTML subset of text fields into pango markup, keeping the
// plain text and the byte ranges of "event:" links.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/TextFormat.h"

namespace dvk {

class StyleSheet;

struct HtmlLink {
    int start = 0, end = 0;  // byte range in `plain`
    std::string target;      // the href without "event:"
};

struct HtmlText {
    std::string markup;  // pango markup
    std::string plain;   // the text as laid out
    std::vector<HtmlLink> links;
    std::optional<TextAlign> align;  // from <p align>

    // With a style sheet, a tag whose name or class (".name") has a style
    // sets that style on the text inside it.
    static HtmlText convert(std::string_view html, const StyleSheet* styles = nullptr);
    // Plain text escaped for markup.
    static std::string escape(std::string_view text);
};

}  // namespace dvk
