/*
 * Binds record field names to the members of Garbage in one table, built on the first call of
 * fields() and shared by later calls.
 */
#include "game/model/Garbage.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Garbage>& Garbage::fields() {
    static const FieldTable<Garbage> table = [] {
        FieldTable<Garbage> t;
        // Starts from the fields of the base record, so the entries below add just what Garbage
        // itself declares.
        t.inherit(AbstractStaticMapObject::fields());
        t.field("base_cache_key", &Garbage::base_cache_key);
        t.custom("clean_energy_cost",
                 recordfields::number("clean_energy_cost", &Garbage::clean_energy_cost));
        t.field("clean_output", &Garbage::clean_output);
        t.custom("be_help_id", recordfields::number("be_help_id", &Garbage::be_help_id));
        t.field("invade_reward", &Garbage::invade_reward);
        return t;
    }();
    return table;
}

}  // namespace dvk
