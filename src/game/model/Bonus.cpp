/*
 * Builds the field table of a combo tier, whose three columns are all numbers; it inherits no base
 * table.
 */
#include "game/model/Bonus.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Bonus>& Bonus::fields() {
    static const FieldTable<Bonus> table = [] {
        FieldTable<Bonus> t;
        t.custom("id", recordfields::number("id", &Bonus::id));
        t.custom("click_time", recordfields::number("click_time", &Bonus::click_time));
        t.custom("multiple", recordfields::number("multiple", &Bonus::multiple));
        return t;
    }();
    return table;
}

}  // namespace dvk
