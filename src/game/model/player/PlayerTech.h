#pragma once
// One technology the player has researched.

#include <cstdint>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

class PlayerTech {
public:
    static constexpr const char* kClassName = "PlayerTech";
    static const FieldTable<PlayerTech>& fields();

    // The techs whose effects the client applies itself.
    static constexpr std::int32_t BUILDING_COIN_DISCOUNT = 1;
    static constexpr std::int32_t PRODUCTION_HEAD_START = 2;
    static constexpr std::int32_t COIN_OUTPUT = 3;
    static constexpr std::int32_t ESSENCE_OUTPUT = 4;
    static constexpr std::int32_t ENERGY_CAP = 5;
    static constexpr std::int32_t HOUSE_LIMIT = 6;
    static constexpr std::int32_t FARM_LIMIT = 7;
    static constexpr std::int32_t FINISH_NOW_DISCOUNT = 10;

    std::int32_t id = 0;
    std::int32_t level = 0;

    PlayerTech() = default;
    PlayerTech(std::int32_t techId, std::int32_t techLevel) : id(techId), level(techLevel) {}

    // Reads "id:level"; the empty text changes nothing.
    void setPlayerTech(std::string_view text = {});
    // Entry `level` (from 1) of the Tech record's comma list of values; 0
    // when the record or the entry is missing or not a number.
    double getTechValue() const;
};

}  // namespace dvk
