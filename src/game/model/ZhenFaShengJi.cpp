/*
 * Sets up the column bindings of this row type once and returns the same table to each caller.
 */
#include "game/model/ZhenFaShengJi.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<ZhenFaShengJi>& ZhenFaShengJi::fields() {
    static const FieldTable<ZhenFaShengJi> table = [] {
        FieldTable<ZhenFaShengJi> t;
        t.custom("id", recordfields::number("id", &ZhenFaShengJi::id));
        t.custom("unlock_level",
                 recordfields::number("unlock_level", &ZhenFaShengJi::unlock_level));
        t.custom("coin_cost", recordfields::number("coin_cost", &ZhenFaShengJi::coin_cost));
        // Unlike coin_cost, this is a text column and is stored as it comes.
        t.field("cost", &ZhenFaShengJi::cost);
        return t;
    }();
    return table;
}

}  // namespace dvk
