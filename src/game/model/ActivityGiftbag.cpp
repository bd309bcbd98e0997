/*
 * Builds the field table of gift records, with id and conditionid handled as numbers and the rest
 * kept as text.
 */
#include "game/model/ActivityGiftbag.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<ActivityGiftbag>& ActivityGiftbag::fields() {
    static const FieldTable<ActivityGiftbag> table = [] {
        FieldTable<ActivityGiftbag> t;
        // The id is an integer here, and no base table is inherited, so the itemid alias does not
        // exist.
        t.custom("id", recordfields::number("id", &ActivityGiftbag::id));
        t.field("reward", &ActivityGiftbag::reward);
        t.custom("conditionid", recordfields::number("conditionid", &ActivityGiftbag::conditionid));
        t.field("start", &ActivityGiftbag::start);
        t.field("end", &ActivityGiftbag::end);
        return t;
    }();
    return table;
}

}  // namespace dvk
