/*
 * Keeps text styles in a map under lower-cased selectors; setting and looking up fold case the
 * same way, so ".Title" and ".title" are one entry, and the later setStyle wins.
 */
#include "runtime/display/StyleSheet.h"

#include <algorithm>
#include <cctype>

namespace dvk {

namespace {
std::string lower(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
    return r;
}
}  // namespace

void StyleSheet::setStyle(std::string_view selector, TextStyle style) {
    styles_[lower(selector)] = std::move(style);
}

const TextStyle* StyleSheet::getStyle(std::string_view selector) const {
    auto it = styles_.find(lower(selector));
    return it == styles_.end() ? nullptr : &it->second;
}

}  // namespace dvk
