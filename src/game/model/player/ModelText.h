#pragma once
// Small text helpers of the model's packed formats.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dvk {

// Splits at every separator; the empty text gives one empty part.
std::vector<std::string> splitText(std::string_view text, char separator);
// The integer a text denotes, as the scripting runtime converts (junk gives 0).
std::int32_t textToInt(std::string_view text);

}  // namespace dvk
