/*
 * Scans the HTML once, left to right, and builds plain text and pango markup side by side. Text
 * and decoded entities reach both through one lambda, so the current length of the plain text is
 * the byte offset that link ranges record. Tags that add markup push their closing markup on a
 * stack, because pango accepts only properly nested elements while the HTML may close tags out of
 * order or not at all. The helpers above the converter reduce attributes, colours and styles to
 * span attributes.
 */
#include "runtime/display/HtmlText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "runtime/display/FontTable.h"
#include "runtime/display/StyleSheet.h"

namespace dvk {

namespace {
std::string lower(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
    return r;
}

// Attributes of one tag: name="value" or name='value' or name=value.
std::map<std::string, std::string> attributes(std::string_view s) {
    std::map<std::string, std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        std::size_t n0 = i;
        while (i < s.size() && s[i] != '=' && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        std::string name = lower(s.substr(n0, i - n0));
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        std::string value;
        if (i < s.size() && s[i] == '=') {
            ++i;
            while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
            if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
                char q = s[i++];
                std::size_t v0 = i;
                while (i < s.size() && s[i] != q) ++i;
                value = std::string(s.substr(v0, i - v0));
                if (i < s.size()) ++i;
            } else {
                std::size_t v0 = i;
                while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
                value = std::string(s.substr(v0, i - v0));
            }
        }
        // Names are lower-cased but values keep their case. A name without '=' is stored with an
        // empty value, and a repeated name keeps its last value.
        if (!name.empty()) out[name] = value;
        if (i == n0) ++i;
    }
    return out;
}

// Brings "#", "0x" and bare hex forms to '#' and six digits, or returns an empty string, which the
// caller takes as no colour. Short values are padded on the left like numbers, not expanded as CSS
// shorthand: "#f00" gives "#000f00".
std::string colorAttr(const std::string& v) {
    std::string h = v;
    if (!h.empty() && h[0] == '#') h = h.substr(1);
    if (h.size() > 2 && (h[0] == '0') && (h[1] == 'x' || h[1] == 'X')) h = h.substr(2);
    if (h.empty() || h.size() > 6 ||
        !std::all_of(h.begin(), h.end(), [](unsigned char c) { return std::isxdigit(c); }))
        return {};
    while (h.size() < 6) h = "0" + h;
    return "#" + h;
}
// The pango span of a style; empty when it sets nothing.
std::string styleSpan(const TextStyle& s) {
    std::string span;
    if (s.fontFamily) {
        SystemFont f = FontTable::lookup(*s.fontFamily);
        span += " font_family=\"" + HtmlText::escape(f.family) + "\"";
        // Tests whether the style sets bold at all, not its value. A style that asks for normal
        // weight thus overrides the font's own bold, and the span never carries the weight
        // attribute twice, which pango rejects.
        if (f.bold && !s.bold) span += " weight=\"bold\"";
    }
    // Pango counts a bare integer size in 1024ths of a point, so 12 is written as 12288.
    if (s.fontSize && *s.fontSize > 0)
        span += " size=\"" + std::to_string(static_cast<int>(*s.fontSize * 1024)) + "\"";
    if (s.color) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%06x", static_cast<unsigned>(*s.color & 0xFFFFFF));
        span += std::string(" foreground=\"") + hex + "\"";
    }
    if (s.bold) span += *s.bold ? " weight=\"bold\"" : " weight=\"normal\"";
    if (s.italic) span += *s.italic ? " style=\"italic\"" : " style=\"normal\"";
    return span.empty() ? span : "<span" + span + ">";
}
}  // namespace

// Quotes are escaped as well as the markup characters, so the result also fits inside an attribute
// value, as the font family needs.
std::string HtmlText::escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

HtmlText HtmlText::convert(std::string_view html, const StyleSheet* styles) {
    HtmlText r;
    std::vector<std::string> open;  // closing markup of each open tag, by tag name
    std::vector<std::string> openNames;
    std::optional<HtmlLink> link;

    // Appends to both outputs. Carriage returns become newlines one for one in each, but only the
    // markup is escaped: a '<' takes one byte in the plain text and four in the markup.
    auto text = [&](std::string_view t) {
        for (char c : t) {
            if (c == '\r') c = '\n';
            r.plain += c;
        }
        std::string norm(t);
        std::replace(norm.begin(), norm.end(), '\r', '\n');
        r.markup += escape(norm);
    };
    auto closeTag = [&](const std::string& name) {
        // Close back to the most recent tag of this name.
        auto it = std::find(openNames.rbegin(), openNames.rend(), name);
        if (it == openNames.rend()) return;
        // Turns the reverse iterator into a forward index. With b, i, u open and "i" closing, the
        // iterator is 1 past rbegin, so k = 3 - 1 - 1 = 1; the loop closes u, then i, and b stays
        // open.
        std::size_t k = openNames.size() - 1 - (it - openNames.rbegin());
        for (std::size_t j = openNames.size(); j-- > k;) r.markup += open[j];
        // Tags left open inside it close with it.
        openNames.resize(k);
        open.resize(k);
    };

    std::size_t i = 0;
    while (i < html.size()) {
        char c = html[i];
        if (c == '<') {
            // A '<' with no '>' after it starts no tag, so the rest of the input is kept as
            // literal text.
            std::size_t end = html.find('>', i);
            if (end == std::string_view::npos) {
                text(html.substr(i));
                break;
            }
            std::string_view tag = html.substr(i + 1, end - i - 1);
            i = end + 1;
            bool closing = !tag.empty() && tag[0] == '/';
            if (closing) tag.remove_prefix(1);
            bool selfClosing = !tag.empty() && tag.back() == '/';
            if (selfClosing) tag.remove_suffix(1);
            std::size_t sp = 0;
            while (sp < tag.size() && !std::isspace(static_cast<unsigned char>(tag[sp]))) ++sp;
            std::string name = lower(tag.substr(0, sp));
            auto attrs = attributes(tag.substr(sp));
            // Handled ahead of the closing test and never pushed on the stack, so </br> breaks the
            // line too.
            if (name == "br") {
                text("\n");
                continue;
            }
            if (name == "p") {
                if (!closing) {
                    // A paragraph starts on a new line, but adds no break at the very start or
                    // after an existing one: "a<p>b</p><p>c</p>" gives a, b and c on three lines.
                    if (!r.plain.empty() && r.plain.back() != '\n') text("\n");
                    // There is one alignment for the whole result, so the last opening <p> with a
                    // recognised value decides it.
                    auto a = lower(attrs["align"]);
                    if (a == "center")
                        r.align = TextAlign::Center;
                    else if (a == "right")
                        r.align = TextAlign::Right;
                    else if (a == "left")
                        r.align = TextAlign::Left;
                }
                continue;
            }
            if (closing) {
                if (name == "a" && link) {
                    link->end = static_cast<int>(r.plain.size());
                    r.links.push_back(*link);
                    link.reset();
                }
                closeTag(name);  // a tag that is not open closes nothing
                continue;
            }
            // The style sheet's style of the tag's name, then of its class.
            std::string styled, styledClose;
            if (styles) {
                // The class span opens inside the name's span, so the class wins where both set
                // the same property. The tag's own markup is added inside these two and wins over
                // both.
                for (const std::string& selector : {name, "." + attrs["class"]}) {
                    const TextStyle* st = styles->getStyle(selector);
                    const std::string span = st ? styleSpan(*st) : "";
                    if (span.empty()) continue;
                    styled += span;
                    styledClose += "</span>";
                }
            }
            std::string openMarkup, closeMarkup;
            if (name == "b") {
                openMarkup = "<b>", closeMarkup = "</b>";
            } else if (name == "i") {
                openMarkup = "<i>", closeMarkup = "</i>";
            } else if (name == "u") {
                openMarkup = "<u>", closeMarkup = "</u>";
            } else if (name == "font" || name == "span") {
                std::string span = "<span";
                if (auto col = colorAttr(attrs["color"]); !col.empty())
                    span += " foreground=\"" + col + "\"";
                if (auto sz = attrs["size"]; !sz.empty()) {
                    // std::atof returns 0 for text that is not a number, so such a size sets
                    // nothing.
                    double px = std::atof(sz.c_str());
                    if (px > 0)
                        span += " size=\"" + std::to_string(static_cast<int>(px * 1024)) + "\"";
                }
                if (auto face = attrs["face"]; !face.empty()) {
                    SystemFont f = FontTable::lookup(face);
                    span += " font_family=\"" + escape(f.family) + "\"";
                    if (f.bold) span += " weight=\"bold\"";
                }
                openMarkup = span + ">", closeMarkup = "</span>";
            } else if (name == "a") {
                std::string href = attrs["href"];
                // Only an href that starts with "event:" becomes a link. Its start is the current
                // plain length; its end stays 0 until </a> or the end of the input fills it in.
                if (href.rfind("event:", 0) == 0) {
                    link = HtmlLink{static_cast<int>(r.plain.size()), 0, href.substr(6)};
                }
                openMarkup = "<span>", closeMarkup = "</span>";
            } else if (styled.empty()) {
                continue;  // tags outside the subset are dropped, their text kept
            }
            r.markup += styled + openMarkup;
            // Closing markup runs opposite to the opening: the tag's own element first, then the
            // style spans. The two vectors must grow together, as closeTag uses one index for
            // both.
            open.push_back(closeMarkup + styledClose);
            openNames.push_back(name);
            continue;
        }
        if (c == '&') {
            std::size_t semi = html.find(';', i);
            // A semicolon more than 8 bytes away is taken as unrelated, so a stray '&' in prose
            // stays literal.
            if (semi != std::string_view::npos && semi - i <= 8) {
                std::string ent = lower(html.substr(i + 1, semi - i - 1));
                std::string rep;
                if (ent == "lt")
                    rep = "<";
                else if (ent == "gt")
                    rep = ">";
                else if (ent == "amp")
                    rep = "&";
                else if (ent == "quot")
                    rep = "\"";
                else if (ent == "apos")
                    rep = "'";
                else if (ent == "nbsp")
                    rep = "\xC2\xA0";
                else if (!ent.empty() && ent[0] == '#') {
                    long code = ent.size() > 1 && ent[1] == 'x'
                                    ? std::strtol(ent.c_str() + 2, nullptr, 16)
                                    : std::strtol(ent.c_str() + 1, nullptr, 10);
                    // Codes 1 to 127 are a single UTF-8 byte. Others leave rep empty, and &#233;
                    // then comes out as typed.
                    if (code > 0 && code < 128) rep = std::string(1, static_cast<char>(code));
                }
                if (!rep.empty()) {
                    text(rep);
                    i = semi + 1;
                    continue;
                }
            }
            text("&");
            ++i;
            continue;
        }
        std::size_t next = html.find_first_of("<&", i);
        if (next == std::string_view::npos) next = html.size();
        text(html.substr(i, next - i));
        i = next;
    }
    if (link) {
        link->end = static_cast<int>(r.plain.size());
        r.links.push_back(*link);
    }
    // Tags still open at the end close innermost first, to keep the markup well nested.
    for (std::size_t j = open.size(); j-- > 0;) r.markup += open[j];
    return r;
}

}  // namespace dvk
