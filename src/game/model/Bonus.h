#pragma once
// A tier of the loot pick-up combo.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct Bonus {
    static constexpr const char* kClassName = "Bonus";

    std::int32_t id = 0;
    std::int32_t click_time = 0;
    std::int32_t multiple = 0;

    static const FieldTable<Bonus>& fields();
};

}  // namespace dvk
