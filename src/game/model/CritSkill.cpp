/*
 * Builds the table that ties a skill's field names to its members, and maps a skill id to its
 * target shape, which depends on the id alone and not on the loaded fields.
 */
#include "game/model/CritSkill.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<CritSkill>& CritSkill::fields() {
    static const FieldTable<CritSkill> table = [] {
        FieldTable<CritSkill> t;
        t.custom("id", recordfields::number("id", &CritSkill::id));
        t.field("name", &CritSkill::name);
        t.custom("round", recordfields::number("round", &CritSkill::round));
        t.custom("effect_unit", recordfields::number("effect_unit", &CritSkill::effect_unit));
        t.custom("ratio", recordfields::number("ratio", &CritSkill::ratio));
        t.custom("animation_id", recordfields::number("animation_id", &CritSkill::animation_id));
        t.custom("energy", recordfields::number("energy", &CritSkill::energy));
        return t;
    }();
    return table;
}

CritSkill::Range CritSkill::rangeOf(std::int32_t skillId) {
    switch (skillId) {
        case 3:
        case 7:
        case 17:
            return {ALL, FRONT};
        case 8:
        case 14:
            return {ROW, FRONT};
        case 19:
            return {RANK, FRONT};
        case 6:
            return {ONE, BEHIND};
        default:
            // Ids 1 to 18 without a case above hit one in front, so 5 gives {one, front}. Id 19
            // has its own case; 0 or 20 gives two empty texts.
            if (skillId >= 1 && skillId <= 18) return {ONE, FRONT};
            return {};
    }
}

}  // namespace dvk
