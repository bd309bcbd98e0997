#pragma once
// Values to JSON and back, for looking at what crosses the wire. JSON has no
// place for some AMF values, so they take a tagged object form:
//   undefined   {"$undefined": true}
//   byte array  {"$bytes": "0a0b"}        (hex)
//   date        {"$date": 1767225600000}  (ms since 1970; "NaN", "Infinity"
//               or "-Infinity" for a date that is not a number)
//   NaN, ±Inf   {"$number": "NaN"} / "Infinity" / "-Infinity"
//   class name  a "$class" member first in the object
// A member whose name begins with "$" is written with one "$" more
// ("$class" as "$$class"), so that no member reads back as a tag.

#include <nlohmann/json.hpp>

#include "runtime/Value.h"

namespace dvk::amfjson {

// A list or object shared by reference is written out at every place it
// occurs, so a few bytes of references can stand for a huge tree: past
// `maxNodes` JSON values, or nested deeper than kMaxValueDepth, this throws
// std::length_error.
inline constexpr std::size_t kMaxJsonNodes = kMaxValueNodes;
nlohmann::ordered_json toJson(const Value& v, std::size_t maxNodes = kMaxJsonNodes);
// Throws std::invalid_argument on a malformed tagged form.
Value fromJson(const nlohmann::ordered_json& j);

}  // namespace dvk::amfjson
