/*
 * Builds the shared field table of formation effects once: the percentages stay text, while `id`
 * and `skill` are registered as numbers through recordfields::number.
 */
#include "game/model/ZhenXingEffect.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<ZhenXingEffect>& ZhenXingEffect::fields() {
    static const FieldTable<ZhenXingEffect> table = [] {
        FieldTable<ZhenXingEffect> t;
        t.custom("id", recordfields::number("id", &ZhenXingEffect::id));
        t.field("damage", &ZhenXingEffect::damage);
        t.field("defense", &ZhenXingEffect::defense);
        t.field("regHp", &ZhenXingEffect::regHp);
        t.custom("skill", recordfields::number("skill", &ZhenXingEffect::skill));
        return t;
    }();
    return table;
}

}  // namespace dvk
