#pragma once
// Strengthening of gear for pieces whose strengthening count is at most `count`.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct Strengthen {
    static constexpr const char* kClassName = "Strengthen";

    std::int32_t id = 0;
    std::int32_t count = 0;
    std::int32_t chance = 0;
    std::int32_t coin_cost = 0;
    std::int32_t cash_cost = 0;
    std::int32_t v_cost = 0;
    std::string need_item;
    std::int32_t need_item_num = 0;

    static const FieldTable<Strengthen>& fields();
};

}  // namespace dvk
