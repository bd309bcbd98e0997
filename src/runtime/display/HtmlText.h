#pragma once
// Turns the HTML subset of text fields into pango markup, keeping the
// plain text and the byte ranges of "event:" links.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/TextFormat.h"

namespace dvk {

struct HtmlLink {
    int start = 0, end = 0;  // byte range in `plain`
    std::string target;      // the href without "event:"
};

struct HtmlText {
    std::string markup;  // pango markup
    std::string plain;   // the text as laid out
    std::vector<HtmlLink> links;
    std::optional<TextAlign> align;  // from <p align>

    static HtmlText convert(std::string_view html);
    // Plain text escaped for markup.
    static std::string escape(std::string_view text);
};

}  // namespace dvk
