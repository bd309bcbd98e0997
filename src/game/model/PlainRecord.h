#pragma once
// A record without a class of its own: every attribute becomes a text field
// of that name, in document order.

#include <string>
#include <string_view>

#include "runtime/Value.h"

namespace dvk {

struct PlainRecord {
    Value fields = Value::object();

    // The text of a field; the empty text when absent.
    std::string text(std::string_view name) const {
        const Value& v = fields[name];
        return v.isString() ? v.asString() : std::string();
    }
    bool has(std::string_view name) const { return fields.has(name); }
};

}  // namespace dvk
