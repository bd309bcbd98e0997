/*
 * Holds the column bindings of a timer price bracket in one static table that lives until the
 * program ends.
 */
#include "game/model/SpeedUp.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<SpeedUp>& SpeedUp::fields() {
    static const FieldTable<SpeedUp> table = [] {
        FieldTable<SpeedUp> t;
        t.custom("id", recordfields::number("id", &SpeedUp::id));
        t.custom("time_duration", recordfields::number("time_duration", &SpeedUp::time_duration));
        // A column a row omits leaves its member at the default 0.
        t.custom("cash_cost", recordfields::number("cash_cost", &SpeedUp::cash_cost));
        return t;
    }();
    return table;
}

}  // namespace dvk
