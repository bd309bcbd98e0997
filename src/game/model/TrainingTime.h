#pragma once
// A pet training row (duration and prices), or, for the training-slot rows, the points price of
// opening slot `id`.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct TrainingTime {
    static constexpr const char* kClassName = "TrainingTime";

    std::int32_t id = 0;
    std::int32_t time_limit = 0;
    std::int32_t coin_cost = 0;
    std::int32_t cash_cost = 0;
    std::int32_t essence_cost = 0;

    static const FieldTable<TrainingTime>& fields();
};

}  // namespace dvk
