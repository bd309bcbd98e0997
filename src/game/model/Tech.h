#pragma once
// One technology with its per-level values, prices and locks. Technologies 1 to 5 act in the
// client: 1 building coin prices, 2 production time, 3 coin yields, 4 essence yields, 5 maximum
// energy.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/model/RecordFormats.h"
#include "runtime/FieldTable.h"

namespace dvk {

struct Tech {
    static constexpr const char* kClassName = "Tech";

    std::int32_t id = 0;
    std::int32_t type = 0;
    std::int32_t unlock_level = 0;
    std::string values;
    std::string coin_cost;
    std::string main_city_levels;
    std::string unlock_battleids;

    static constexpr std::int32_t BUILDING_DISCOUNT = 1;
    static constexpr std::int32_t PRODUCTION_TIME = 2;
    static constexpr std::int32_t COIN_YIELD = 3;
    static constexpr std::int32_t ESSENCE_YIELD = 4;
    static constexpr std::int32_t MAX_ENERGY = 5;

    // The highest level: the number of entries of `values`.
    std::int32_t maxLevel() const;
    // Entries of the per-level lists for a level (1 = first); 0 when the level is not listed.
    double valueAt(std::int32_t level) const;
    std::int32_t coinCostAt(std::int32_t level) const;
    std::int32_t mainCityLevelAt(std::int32_t level) const;
    std::string unlockBattleIdAt(std::int32_t level) const;

    static const FieldTable<Tech>& fields();
};

}  // namespace dvk
