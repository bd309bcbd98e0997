#pragma once
// One missing resource of a failed affordability check.

#include <cstdint>
#include <string>

namespace dvk {

struct ResourceShortfall {
    std::string prop;      // the player field name
    std::int32_t num = 0;  // how much is missing, above 0
    bool operator==(const ResourceShortfall&) const = default;
};

}  // namespace dvk
