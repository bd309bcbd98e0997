/*
 * Holds one formation skill as plain data with zero or empty defaults, and names its fields
 * through one shared table.
 */
#pragma once
// The battle skill of a formation.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct ZhenFaSkill {
    static constexpr const char* kClassName = "ZhenFaSkill";

    std::int32_t id = 0;
    std::string base_cache_key;
    std::int32_t last_round = 0;
    std::string formula;
    // Kept as text, and registered without the number reader.
    std::string total_damage;
    std::string activate_total_health;
    std::int32_t activate_round = 0;
    std::int32_t target_num = 0;

    static const FieldTable<ZhenFaSkill>& fields();
};

}  // namespace dvk
