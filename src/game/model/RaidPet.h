/*
 * Keeps the enemy lists as ten separate text members, each bound by name in the field table; a
 * list that is not filled stays empty.
 */
#pragma once
// Enemy lists of a raid.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct RaidPet {
    static constexpr const char* kClassName = "RaidPet";

    std::int32_t id = 0;
    std::string pet_ids1;
    std::string pet_ids2;
    std::string pet_ids3;
    std::string pet_ids4;
    std::string pet_ids5;
    std::string pet_ids6;
    std::string pet_ids7;
    std::string pet_ids8;
    std::string pet_ids9;
    std::string pet_ids10;

    static const FieldTable<RaidPet>& fields();
};

}  // namespace dvk
