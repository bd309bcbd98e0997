#pragma once
// Strength of the ordinary enemies of a battle map.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct PvePetLevel {
    static constexpr const char* kClassName = "PvePetLevel";

    std::int32_t id = 0;
    double health = 0;

    static const FieldTable<PvePetLevel>& fields();
};

}  // namespace dvk
