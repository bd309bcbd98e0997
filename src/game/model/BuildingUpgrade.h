#pragma once
// A building upgrade (price and level lock), or, for the building-maximum rows, how many of each
// building kind the player may own at a main-city level.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "game/model/RecordFormats.h"
#include "runtime/FieldTable.h"

namespace dvk {

struct BuildingUpgrade {
    static constexpr const char* kClassName = "BuildingUpgrade";

    std::int32_t id = 0;
    std::int32_t coin_cost = 0;
    std::int32_t unlock_level = 0;
    std::string num;

    // The count that `num` gives a building kind; 0 when not listed.
    std::int32_t getNumByItemId(std::string_view kindId) const;

  private:
    mutable bool numParsed_ = false;
    mutable std::map<std::string, std::int32_t, std::less<>> numByKind_;

  public:
    static const FieldTable<BuildingUpgrade>& fields();
};

}  // namespace dvk
