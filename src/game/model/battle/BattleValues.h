#pragma once
// The lenient readers of battle records: the server and the stored tutorial
// scripts give integers as numbers or as texts of digits.

#include <cstdint>

#include "runtime/Value.h"

namespace dvk::battlevalues {

// A number (cut toward zero) or a text of digits with an optional sign; any
// other value, a text with anything else in it included, is 0.
std::int32_t integer(const Value& v);

}  // namespace dvk::battlevalues
