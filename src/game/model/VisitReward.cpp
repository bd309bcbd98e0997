/*
 * Binds the four amounts a visit pays to their columns, in one table created on the first call and
 * reused afterwards.
 */
#include "game/model/VisitReward.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<VisitReward>& VisitReward::fields() {
    static const FieldTable<VisitReward> table = [] {
        FieldTable<VisitReward> t;
        // Each amount is independent, so a row may name just some of them.
        t.custom("energy", recordfields::number("energy", &VisitReward::energy));
        t.custom("experience", recordfields::number("experience", &VisitReward::experience));
        t.custom("money", recordfields::number("money", &VisitReward::money));
        t.custom("steel", recordfields::number("steel", &VisitReward::steel));
        return t;
    }();
    return table;
}

}  // namespace dvk
