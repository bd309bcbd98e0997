/*
 * Binds the stored columns of a skill to its members through one table, built on the first call of
 * fields() and shared by later calls. Numbers go through recordfields::number, while text members
 * are bound directly.
 */
#include "game/model/Skill.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Skill>& Skill::fields() {
    static const FieldTable<Skill> table = [] {
        FieldTable<Skill> t;
        // The base bindings join the same table, so one lookup by name serves inherited and own
        // columns.
        t.inherit(AbstractNamedGameObject::fields());
        t.field("base_cache_key", &Skill::base_cache_key);
        t.custom("animation_id", recordfields::number("animation_id", &Skill::animation_id));
        t.custom("rounds", recordfields::number("rounds", &Skill::rounds));
        t.custom("target_number", recordfields::number("target_number", &Skill::target_number));
        t.custom("unlock_level", recordfields::number("unlock_level", &Skill::unlock_level));
        t.custom("value", recordfields::number("value", &Skill::value));
        t.custom("weight", recordfields::number("weight", &Skill::weight));
        t.custom("property", recordfields::number("property", &Skill::property));
        t.custom("count", recordfields::number("count", &Skill::count));
        // The members that battle playback sets, such as attack, are left out of the table, so
        // loading a row by name does not touch them.
        t.field("side", &Skill::side);
        t.field("effectUnit", &Skill::effectUnit);
        return t;
    }();
    return table;
}

}  // namespace dvk
