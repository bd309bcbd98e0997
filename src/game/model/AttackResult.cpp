/*
 * Builds the result record's field table. Experience and energy are plain text fields, while the
 * coin and gem counts take the numeric route.
 */
#include "game/model/AttackResult.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<AttackResult>& AttackResult::fields() {
    static const FieldTable<AttackResult> table = [] {
        FieldTable<AttackResult> t;
        // Brings in id, itemid and itemtype, which this record does not list itself.
        t.inherit(AbstractGameObject::fields());
        t.field("exp1", &AttackResult::exp1);
        t.field("exp2", &AttackResult::exp2);
        t.field("exp3", &AttackResult::exp3);
        t.field("energy1", &AttackResult::energy1);
        t.field("energy2", &AttackResult::energy2);
        t.custom("coin_num", recordfields::number("coin_num", &AttackResult::coin_num));
        t.custom("gem_num", recordfields::number("gem_num", &AttackResult::gem_num));
        return t;
    }();
    return table;
}

}  // namespace dvk
