#pragma once
// Price and duration of one pet upgrade, the product of an academy.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/model/Gem.h"
#include "game/model/RecordFormats.h"
#include "runtime/FieldTable.h"

namespace dvk {

struct PetUpgradeCost {
    static constexpr const char* kClassName = "PetUpgradeCost";

    std::string id;
    std::int32_t coin_cost = 0;
    std::int32_t wood_cost = 0;
    std::int32_t cash_cost = 0;
    std::int32_t essence_cost = 0;
    std::int32_t second_to_output = 0;
    std::string gem_cost;
    std::string PetUpgradeId;

    // The ore count of `gem_cost`; 0 when it is "0".
    std::int32_t gem_cost_Num() const;
    // The ore name of the slot of `gem_cost`, read through the Gem row of the
    // player's own ore; empty when the price has no ore.
    std::string gem_cost_Key(const Gem* ownOreRow) const;

    static const FieldTable<PetUpgradeCost>& fields();
};

}  // namespace dvk
