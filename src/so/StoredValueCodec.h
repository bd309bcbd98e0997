#pragma once
// Values as the local store writes them: JSON with a type tag per value, so
// that an integer stays an integer, a double a double (NaN and the infinities
// included), and lists, objects (member order and class name), bytes and
// dates come back as they went in.

#include <optional>
#include <string>
#include <string_view>

#include "runtime/Value.h"

namespace dvk {

class StoredValueCodec {
  public:
    // Lists and objects nest at most this deep (a list that holds itself
    // cannot be stored).
    static constexpr int kMaxDepth = 64;
    // nullopt when the value nests too deep.
    static std::optional<std::string> encode(const Value& value);
    // nullopt when the text is not an encoded value.
    static std::optional<Value> decode(std::string_view text);
};

}  // namespace dvk
