#pragma once
// One kind of player time queue (1 strengthening lock, 2 energy purchases, 3 training, 4 PVE
// lock).

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct TimeQueue {
    static constexpr const char* kClassName = "TimeQueue";

    std::int32_t id = 0;
    std::int32_t max_time = 0;
    std::int32_t max_times = 0;
    std::int32_t gap_time = 0;

    static const FieldTable<TimeQueue>& fields();
};

}  // namespace dvk
