#include "game/quest/QuestXml.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dvk {

namespace {

// What a character may be, by a table: the scan asks for every character.
enum : unsigned char { kSpace = 1, kName = 2, kNameStart = 4, kValueSpecial = 8 };

constexpr auto kClass = [] {
    struct Table {
        unsigned char c[256] = {};
    } t;
    for (int ch = 0; ch < 256; ++ch) {
        unsigned char k = 0;
        const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
        const bool digit = ch >= '0' && ch <= '9';
        if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') k |= kSpace;
        if (letter || digit || ch == '_' || ch == ':' || ch == '-' || ch == '.') k |= kName;
        if (letter || ch == '_' || ch == ':') k |= kNameStart;
        if (ch == '<' || ch == '&' || ch == '\t' || ch == '\n' || ch == '\r') k |= kValueSpecial;
        t.c[ch] = k;
    }
    return t;
}();

bool is(char c, unsigned char kind) {
    return (kClass.c[static_cast<unsigned char>(c)] & kind) != 0;
}

bool isSpace(char c) {
    return is(c, kSpace);
}

bool isNameChar(char c) {
    return is(c, kName);
}

const char* skipSpace(const char* p, const char* end) {
    while (p < end && isSpace(*p)) ++p;
    return p;
}

// The name characters, or the white space, from `p` on. Inside a tag they
// need no bound: read() takes only a text whose last byte but white space
// is a '>', which stops them.
const char* nameRun(const char* p) {
    while (isNameChar(*p)) ++p;
    return p;
}

const char* spaceRun(const char* p) {
    while (isSpace(*p)) ++p;
    return p;
}

// Against a literal: its length known here, the compare is made in place.
template <std::size_t N>
bool startsWith(const char* p, const char* end, const char (&s)[N]) {
    return static_cast<std::size_t>(end - p) >= N - 1 && std::memcmp(p, s, N - 1) == 0;
}

// White space and comments; false on a comment that does not end.
bool skipMisc(const char*& p, const char* end) {
    for (;;) {
        p = skipSpace(p, end);
        if (!startsWith(p, end, "<!--")) return true;
        const char* from = p + 4;
        for (;;) {
            const void* dash = std::memchr(from, '-', static_cast<std::size_t>(end - from));
            if (!dash) return false;
            from = static_cast<const char*>(dash);
            if (startsWith(from, end, "-->")) break;
            if (startsWith(from, end, "--")) return false;  // not allowed inside a comment
            ++from;
        }
        p = from + 3;
    }
}

// The character a numeric or named entity stands for, appended as UTF-8.
bool decodeEntity(std::string_view entity, std::string& out) {
    if (entity == "amp") return out += '&', true;
    if (entity == "lt") return out += '<', true;
    if (entity == "gt") return out += '>', true;
    if (entity == "quot") return out += '"', true;
    if (entity == "apos") return out += '\'', true;
    if (entity.size() < 2 || entity[0] != '#') return false;
    unsigned long code = 0;
    const bool hex = entity[1] == 'x';
    const std::string_view digits = entity.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 8) return false;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        code = code * (hex ? 16 : 10) + static_cast<unsigned long>(d);
    }
    if (code == 0 || code > 0x10FFFF) return false;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return true;
}

// Where the plain run of a value from `s` ends: at the first `quote`, '<',
// '&', tab or line break, or at the end of the text; `closed` when at the
// quote, the value then being plain.
struct Run {
    const char* end;
    bool closed;
};

// Sixteen bytes are looked at together where the text has them; most values
// end in the first block. Whether the run ends at the quote is read off the
// masks: reading the byte back would make the branch wait on a load.
Run plainRun(const char* s, const char* end, char quote) {
#if defined(__SSE2__)
    const __m128i quotes = _mm_set1_epi8(quote);
    const __m128i amps = _mm_set1_epi8('&');
    const __m128i lts = _mm_set1_epi8('<');
    const __m128i tabs = _mm_set1_epi8('\t');
    const __m128i feeds = _mm_set1_epi8('\n');
    const __m128i returns = _mm_set1_epi8('\r');
    while (end - s >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const auto quoted = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, quotes)));
        const __m128i special = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(v, amps), _mm_cmpeq_epi8(v, lts)),
            _mm_or_si128(_mm_cmpeq_epi8(v, tabs),
                         _mm_or_si128(_mm_cmpeq_epi8(v, feeds), _mm_cmpeq_epi8(v, returns))));
        const unsigned stops = quoted | static_cast<unsigned>(_mm_movemask_epi8(special));
        if (stops != 0) {
            const unsigned first = stops & (0u - stops);
            return {s + std::countr_zero(stops), (quoted & first) != 0};
        }
        s += 16;
    }
#endif
    for (; s < end; ++s) {
        if (*s == quote) return {s, true};
        if (is(*s, kValueSpecial)) return {s, false};
    }
    return {s, false};
}

}  // namespace

// A value that is not plain, from after its opening quote: entities
// replaced, each tab, line break or CR LF pair one space. Apart from the
// plain path, so that the plain one stays small enough to inline.
const char* QuestXml::decodedValue(const char* from, const char* end, char quote,
                                   std::string_view& out) {
    const char* close = from;
    while (close < end && *close != quote) {
        if (*close == '<') return nullptr;
        ++close;
    }
    if (close >= end) return nullptr;
    std::string& text = decoded_.emplace_back();
    for (const char* q = from; q < close; ++q) {
        if (*q == '&') {
            const void* semi = std::memchr(q, ';', static_cast<std::size_t>(close - q));
            if (!semi) return nullptr;
            const char* stop = static_cast<const char*>(semi);
            if (!decodeEntity(std::string_view(q + 1, static_cast<std::size_t>(stop - q - 1)),
                              text))
                return nullptr;
            q = stop;
        } else if (*q == '\r') {
            text += ' ';
            if (q + 1 < close && q[1] == '\n') ++q;
        } else if (*q == '\t' || *q == '\n') {
            text += ' ';
        } else {
            text += *q;
        }
    }
    out = text;
    return close + 1;
}

// An element's start tag from its '<' on; `closed` when it ends with "/>".
// Returns the text after the tag, or nullptr when it is not of the shape.
// The cursor stays local: stored through a reference it would be written
// back at every character.
const char* QuestXml::element(const char* p, const char* end, Element& out, bool& closed) {
    ++p;
    const char* name = p;
    p = nameRun(p);
    if (p == name || !is(*name, kNameStart)) return nullptr;
    out.name = std::string_view(name, static_cast<std::size_t>(p - name));
    out.firstAttribute = static_cast<std::uint32_t>(attributes_.size());
    for (;;) {
        const char* gap = p;
        p = spaceRun(p);
        if (p >= end) return nullptr;
        if (*p == '/') {
            if (p + 1 >= end || p[1] != '>') return nullptr;
            p += 2;
            closed = true;
            break;
        }
        if (*p == '>') {
            ++p;
            closed = false;
            break;
        }
        if (p == gap || !isNameChar(*p)) return nullptr;
        const char* attr = p;
        p = nameRun(p);
        const std::string_view attrName(attr, static_cast<std::size_t>(p - attr));
        if (*p != '=') p = spaceRun(p);
        if (p >= end || *p != '=') return nullptr;
        ++p;
        if (*p != '"' && *p != '\'') p = spaceRun(p);
        if (p >= end || (*p != '"' && *p != '\'')) return nullptr;
        const char quote = *p++;
        const Run run = plainRun(p, end, quote);
        std::string_view value;
        if (run.closed) {
            value = std::string_view(p, static_cast<std::size_t>(run.end - p));
            p = run.end + 1;
        } else if (!(p = decodedValue(p, end, quote, value))) {
            return nullptr;
        }
        attributes_.push_back(XmlAttribute{attrName, value});
    }
    out.attributeCount = static_cast<std::uint32_t>(attributes_.size()) - out.firstAttribute;
    return p;
}

bool QuestXml::read(std::string_view text) {
    quests_.clear();
    children_.clear();
    attributes_.clear();
    decoded_.clear();
    // A quest file spends a few dozen characters on each attribute and
    // under a hundred on each child.
    attributes_.reserve(text.size() / 16);
    children_.reserve(text.size() / 64);
    quests_.reserve(text.size() / 256);
    // The scans inside a tag stop at the last '>' at the latest.
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    if (last == std::string_view::npos || text[last] != '>') return false;
    const char* p = text.data();
    const char* end = p + text.size();
    if (startsWith(p, end, "\xEF\xBB\xBF")) p += 3;
    if (startsWith(p, end, "<?xml")) {
        const char* stop =
            static_cast<const char*>(std::memchr(p, '>', static_cast<std::size_t>(end - p)));
        if (!stop || stop[-1] != '?') return false;
        // Another encoding is the general parser's.
        const std::string_view declaration(p, static_cast<std::size_t>(stop - p));
        const auto enc = declaration.find("encoding");
        if (enc != std::string_view::npos) {
            const std::string_view rest = declaration.substr(enc);
            if (rest.find("UTF-8") == std::string_view::npos &&
                rest.find("utf-8") == std::string_view::npos)
                return false;
        }
        p = stop + 1;
    }
    if (!skipMisc(p, end) || p >= end || *p != '<') return false;
    Element root;
    bool closed = false;
    if (!(p = element(p, end, root, closed)) || root.name != "quests") return false;
    if (!closed) {
        for (;;) {
            if (!skipMisc(p, end) || p >= end || *p != '<') return false;
            if (startsWith(p, end, "</")) {
                p += 2;
                if (!startsWith(p, end, "quests")) return false;
                p = skipSpace(p + 6, end);
                if (p >= end || *p != '>') return false;
                ++p;
                break;
            }
            QuestElement quest;
            if (!(p = element(p, end, quest.element, closed)) || quest.element.name != "quest")
                return false;
            quest.firstChild = static_cast<std::uint32_t>(children_.size());
            while (!closed) {
                if (!skipMisc(p, end) || p >= end || *p != '<') return false;
                if (startsWith(p, end, "</")) {
                    p += 2;
                    if (!startsWith(p, end, "quest")) return false;
                    p = skipSpace(p + 5, end);
                    if (p >= end || *p != '>') return false;
                    ++p;
                    break;
                }
                Element child;
                bool childClosed = false;
                // A child with children of its own is not of the plain shape.
                if (!(p = element(p, end, child, childClosed)) || !childClosed) return false;
                children_.push_back(child);
            }
            quest.childCount = static_cast<std::uint32_t>(children_.size()) - quest.firstChild;
            quests_.push_back(quest);
        }
    }
    return skipMisc(p, end) && p == end;
}

}  // namespace dvk
