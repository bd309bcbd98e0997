#pragma once
// The price of raising a formation to the level `id`; `unlock_level` is a points price.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct ZhenFaShengJi {
    static constexpr const char* kClassName = "ZhenFaShengJi";

    std::int32_t id = 0;
    std::int32_t unlock_level = 0;
    std::int32_t coin_cost = 0;
    std::string cost;

    static const FieldTable<ZhenFaShengJi>& fields();
};

}  // namespace dvk
