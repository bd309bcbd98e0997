#pragma once
// A list where the protocol reads one. Writers that have no dense lists send
// an AMF0 ECMA array, or an AMF3 array of named items only, with the keys
// "0" to "n-1": such an object reads as that list. Anything else is no list.

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/Value.h"

namespace dvk {

// The list `v` stands for: itself when it is one, the items of an object
// without class name whose keys are exactly "0" .. "n-1" (in any order) in
// index order; nothing otherwise.
inline std::optional<Value> asProtocolList(const Value& v) {
    if (v.isArray()) return v;
    if (!v.isObject() || !v.asObject().className.empty()) return std::nullopt;
    const Object& o = v.asObject();
    std::vector<const Value*> items(o.size(), nullptr);
    for (const auto& [key, item] : o) {
        // plain decimal digits, no leading zero but in "0" itself
        if (key.empty() || key.size() > 9 || (key.size() > 1 && key[0] == '0')) return std::nullopt;
        std::size_t index = 0;
        for (char c : key) {
            if (c < '0' || c > '9') return std::nullopt;
            index = index * 10 + static_cast<std::size_t>(c - '0');
        }
        if (index >= items.size() || items[index]) return std::nullopt;
        items[index] = &item;
    }
    Value list = Value::array();
    Array& out = list.asArray();
    out.reserve(items.size());
    for (const Value* item : items) out.push_back(*item);
    return list;
}

}  // namespace dvk
