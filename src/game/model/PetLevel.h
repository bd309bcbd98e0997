#pragma once
// One pet level: the cumulative experience at which it ends and the growth factors per level step.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct PetLevel {
    static constexpr const char* kClassName = "PetLevel";

    std::int32_t id = 0;
    double battleNum = 0;
    double health = 0;
    double damage = 0;
    double defense = 0;
    std::int32_t racing_cash = 0;
    double critical = 0;
    double critical_defense = 0;
    std::int32_t racing_exp = 0;

    static const FieldTable<PetLevel>& fields();
};

}  // namespace dvk
