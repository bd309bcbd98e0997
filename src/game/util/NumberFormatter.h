#pragma once
// Whole-number texts for the currency bars.

#include <string>

namespace dvk {

class NumberFormatter {
  public:
    NumberFormatter() = delete;
    // The floor of the absolute value with thousands separated by ",", and a
    // "-" for a negative number that is not 0; "NaN" for not-a-number.
    static std::string formatAsIntWithCommas(double n);
    static std::string formatAsIntWithoutCommas(double n);
};

}  // namespace dvk
