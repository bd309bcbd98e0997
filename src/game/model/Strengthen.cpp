/*
 * Builds the single table through which strengthening rows are filled by column name. The lambda
 * runs on the first call only, and callers share the result by const reference.
 */
#include "game/model/Strengthen.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Strengthen>& Strengthen::fields() {
    static const FieldTable<Strengthen> table = [] {
        FieldTable<Strengthen> t;
        t.custom("id", recordfields::number("id", &Strengthen::id));
        t.custom("count", recordfields::number("count", &Strengthen::count));
        // The target is an int32, so unlike the chances of SmeltEquipment it cannot hold a
        // fraction.
        t.custom("chance", recordfields::number("chance", &Strengthen::chance));
        t.custom("coin_cost", recordfields::number("coin_cost", &Strengthen::coin_cost));
        t.custom("cash_cost", recordfields::number("cash_cost", &Strengthen::cash_cost));
        t.custom("v_cost", recordfields::number("v_cost", &Strengthen::v_cost));
        t.field("need_item", &Strengthen::need_item);
        t.custom("need_item_num",
                 recordfields::number("need_item_num", &Strengthen::need_item_num));
        return t;
    }();
    return table;
}

}  // namespace dvk
