/*
 * Binds the attributes of a price row and takes the text of gem_cost apart on demand. Both
 * accessors parse the same pair; the count comes straight from it, while the ore name needs the
 * caller's Gem row.
 */
#include "game/model/PetUpgradeCost.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<PetUpgradeCost>& PetUpgradeCost::fields() {
    static const FieldTable<PetUpgradeCost> table = [] {
        FieldTable<PetUpgradeCost> t;
        t.field("id", &PetUpgradeCost::id);
        t.custom("coin_cost", recordfields::number("coin_cost", &PetUpgradeCost::coin_cost));
        t.custom("wood_cost", recordfields::number("wood_cost", &PetUpgradeCost::wood_cost));
        t.custom("cash_cost", recordfields::number("cash_cost", &PetUpgradeCost::cash_cost));
        t.custom("essence_cost",
                 recordfields::number("essence_cost", &PetUpgradeCost::essence_cost));
        t.custom("second_to_output",
                 recordfields::number("second_to_output", &PetUpgradeCost::second_to_output));
        t.field("gem_cost", &PetUpgradeCost::gem_cost);
        t.field("PetUpgradeId", &PetUpgradeCost::PetUpgradeId);
        return t;
    }();
    return table;
}

std::int32_t PetUpgradeCost::gem_cost_Num() const {
    auto price = recordformats::parseOrePrice(gem_cost);
    // Text that does not split at ':' into exactly two parts, such as "0", has no price and counts
    // as 0; "2:15" gives 15.
    return price ? price->count : 0;
}

std::string PetUpgradeCost::gem_cost_Key(const Gem* ownOreRow) const {
    auto price = recordformats::parseOrePrice(gem_cost);
    if (!price || !ownOreRow) return {};
    return ownOreRow->oreInSlot(price->slot);
}

}  // namespace dvk
