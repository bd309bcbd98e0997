#pragma once
// One missing resource of a failed affordability check.

#include <cstdint>
#include <string>
#include <utility>

namespace dvk {

struct ResourceShortfall {
    ResourceShortfall() = default;
    ResourceShortfall(std::string field, std::int32_t missing, std::string text = {})
        : prop(std::move(field)), num(missing), customtext(std::move(text)) {}
    std::string prop;      // the player field name
    std::int32_t num = 0;  // how much is missing, above 0
    // What the offer says in place of its own words; empty: its own.
    std::string customtext;
    bool operator==(const ResourceShortfall&) const = default;
};

}  // namespace dvk
