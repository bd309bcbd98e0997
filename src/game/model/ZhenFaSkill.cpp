/*
 * Builds, once on first call, the table that ties the key names of a formation skill record to the
 * members of ZhenFaSkill, and hands out the same table afterwards.
 */
#include "game/model/ZhenFaSkill.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<ZhenFaSkill>& ZhenFaSkill::fields() {
    static const FieldTable<ZhenFaSkill> table = [] {
        FieldTable<ZhenFaSkill> t;
        // The four integer members are registered through recordfields::number, the text members
        // directly.
        t.custom("id", recordfields::number("id", &ZhenFaSkill::id));
        t.field("base_cache_key", &ZhenFaSkill::base_cache_key);
        t.custom("last_round", recordfields::number("last_round", &ZhenFaSkill::last_round));
        t.field("formula", &ZhenFaSkill::formula);
        t.field("total_damage", &ZhenFaSkill::total_damage);
        t.field("activate_total_health", &ZhenFaSkill::activate_total_health);
        t.custom("activate_round",
                 recordfields::number("activate_round", &ZhenFaSkill::activate_round));
        t.custom("target_num", recordfields::number("target_num", &ZhenFaSkill::target_num));
        return t;
    }();
    return table;
}

}  // namespace dvk
