#pragma once
// The price of the next land expansion.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct ExtendMap {
    static constexpr const char* kClassName = "ExtendMap";

    std::int32_t id = 0;
    std::int32_t coin_cost = 0;
    std::int32_t level = 0;

    static const FieldTable<ExtendMap>& fields();
};

}  // namespace dvk
