#pragma once
// Smelting of gear of the quality `id`: chances in 0 to 1.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct SmeltEquipment {
    static constexpr const char* kClassName = "SmeltEquipment";

    std::int32_t id = 0;
    std::int32_t coin_cost = 0;
    double chance = 0;
    std::int32_t cash_cost = 0;
    double cash_chance = 0;
    std::int32_t to_quality = 0;

    static const FieldTable<SmeltEquipment>& fields();
};

}  // namespace dvk
