/*
 * Turns a Value into a 32-bit integer by its type, falling to 0 whenever a text cannot be read
 * whole.
 */
#include "game/model/battle/BattleValues.h"

#include <limits>

namespace dvk::battlevalues {

std::int32_t integer(const Value& v) {
    if (v.isInt()) return v.asInt();
    if (v.isDouble()) return toInt32(v.asDouble());
    if (!v.isString()) return 0;
    const std::string& s = v.asString();
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    if (i == s.size()) return 0;
    std::int64_t n = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return 0;
        n = n * 10 + (s[i] - '0');
        // Checked after each digit, so n stays far below the 64-bit limit however long the text
        // is.
        if (n > std::numeric_limits<std::int32_t>::max()) return 0;
    }
    return static_cast<std::int32_t>(negative ? -n : n);
}

}  // namespace dvk::battlevalues
