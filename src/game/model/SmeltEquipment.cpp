/*
 * Gives smelting rows their name-to-member table, created once on first use and then returned by
 * reference. It has no base table to inherit, so id is bound here too.
 */
#include "game/model/SmeltEquipment.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<SmeltEquipment>& SmeltEquipment::fields() {
    static const FieldTable<SmeltEquipment> table = [] {
        FieldTable<SmeltEquipment> t;
        t.custom("id", recordfields::number("id", &SmeltEquipment::id));
        t.custom("coin_cost", recordfields::number("coin_cost", &SmeltEquipment::coin_cost));
        // Both chances bind to double members, since an integer could not hold a fraction such as
        // 0.35.
        t.custom("chance", recordfields::number("chance", &SmeltEquipment::chance));
        t.custom("cash_cost", recordfields::number("cash_cost", &SmeltEquipment::cash_cost));
        t.custom("cash_chance", recordfields::number("cash_chance", &SmeltEquipment::cash_chance));
        t.custom("to_quality", recordfields::number("to_quality", &SmeltEquipment::to_quality));
        return t;
    }();
    return table;
}

}  // namespace dvk
