#pragma once
// A price bracket for clearing a time queue of one kind with points.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct TimeQueueSpeedUp {
    static constexpr const char* kClassName = "TimeQueueSpeedUp";

    std::int32_t id = 0;
    std::int32_t time_duration = 0;
    std::int32_t cash_cost = 0;
    std::int32_t type = 0;

    static const FieldTable<TimeQueueSpeedUp>& fields();
};

}  // namespace dvk
