/*
 * Turns a double into whole-number text, dropping the fraction toward zero, through one helper
 * that both public formatters share.
 */
#include "game/util/NumberFormatter.h"

#include <cmath>

#include "runtime/Value.h"

namespace dvk {
namespace {

std::string wholeNumber(double n, bool commas) {
    if (std::isnan(n)) return "NaN";
    const bool negative = n < 0;
    std::string digits = numberToString(std::floor(std::fabs(n)));
    // Text with other characters, such as an exponent or infinity, is left ungrouped. 1234567
    // becomes "1" plus ",234,567".
    if (commas && digits.find_first_not_of("0123456789") == std::string::npos) {
        std::string out;
        while (digits.size() > 3) {
            out = "," + digits.substr(digits.size() - 3) + out;
            digits.erase(digits.size() - 3);
        }
        digits += out;
    }
    // For -0.5 the digits are "0", so no sign is added.
    if (negative && digits != "0") digits.insert(0, "-");
    return digits;
}

}  // namespace

std::string NumberFormatter::formatAsIntWithCommas(double n) {
    return wholeNumber(n, true);
}
std::string NumberFormatter::formatAsIntWithoutCommas(double n) {
    return wholeNumber(n, false);
}

}  // namespace dvk
