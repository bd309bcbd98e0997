#pragma once
// One gamble game: a play costs the plays made so far times `cash_cost`, at most `max_cost`.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct Gamble {
    static constexpr const char* kClassName = "Gamble";

    std::int32_t id = 0;
    std::int32_t cash_cost = 0;
    std::int32_t value = 0;
    std::int32_t type = 0;
    std::string chance;
    std::int32_t max_cost = 0;

    // The points price of the next play after `playsMade` plays.
    std::int32_t playPrice(std::int32_t playsMade) const;

    static const FieldTable<Gamble>& fields();
};

}  // namespace dvk
