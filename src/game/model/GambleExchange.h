#pragma once
// An exchange offer of the gamble game.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct GambleExchange {
    static constexpr const char* kClassName = "GambleExchange";

    std::int32_t id = 0;
    std::string exchange;
    std::string cost;

    static const FieldTable<GambleExchange>& fields();
};

}  // namespace dvk
