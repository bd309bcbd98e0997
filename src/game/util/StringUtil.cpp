/*
 * Small text helpers that return new strings and compare plain ASCII characters, whatever the
 * locale. The optional overloads pass an absent value through and otherwise hand over to the
 * string_view ones.
 */
#include "game/util/StringUtil.h"

namespace dvk {
namespace {

// Line breaks are not blank here, so trim leaves them at the ends.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::string StringUtil::trim(std::string_view s) {
    std::size_t start = 0;
    std::size_t end = s.size();
    while (start < end && isBlank(s[start])) ++start;
    while (end > start && isBlank(s[end - 1])) --end;
    return std::string(s.substr(start, end - start));
}

std::optional<std::string> StringUtil::trim(const std::optional<std::string>& s) {
    if (!s) return s;
    return trim(std::string_view(*s));
}

std::string StringUtil::trimQuotes(std::string_view s) {
    // The size check keeps a lone quote from counting as both ends. Only one pair is removed.
    if (s.size() >= 2) {
        const char first = s.front();
        if ((first == '\'' || first == '"') && s.back() == first) {
            return std::string(s.substr(1, s.size() - 2));
        }
    }
    return std::string(s);
}

std::optional<std::string> StringUtil::trimQuotes(const std::optional<std::string>& s) {
    if (!s) return s;
    return trimQuotes(std::string_view(*s));
}

std::string StringUtil::toTitleCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    bool atWordStart = true;
    for (char& c : out) {
        const bool word = isWordChar(c);
        // Any non-word byte lets the next letter start a word: "don't STOP" becomes "Don'T Stop",
        // while "a_b" becomes "A_b".
        if (word && atWordStart && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        atWordStart = !word;
    }
    return out;
}

}  // namespace dvk
