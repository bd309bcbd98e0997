/*
 * Cuts packed texts into parts and reads numbers from them.
 */
#include "game/model/player/ModelText.h"

#include <cmath>

#include "runtime/Value.h"

namespace dvk {

std::vector<std::string> splitText(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest is kept even when empty: "5:0," split at ',' gives "5:0" and "".
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::int32_t textToInt(std::string_view text) {
    double d = stringToNumber(text);
    // NaN is caught before the integer conversion.
    return std::isnan(d) ? 0 : toInt32(d);
}

}  // namespace dvk
