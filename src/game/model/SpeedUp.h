#pragma once
// A price bracket for finishing a running timer with points.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct SpeedUp {
    static constexpr const char* kClassName = "SpeedUp";

    std::int32_t id = 0;
    std::int32_t time_duration = 0;
    std::int32_t cash_cost = 0;

    static const FieldTable<SpeedUp>& fields();
};

}  // namespace dvk
