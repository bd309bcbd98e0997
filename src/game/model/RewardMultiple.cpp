/*
 * Maps the attribute names "health" and "value" to their members, on top of the fields inherited
 * from AbstractGameObject.
 */
#include "game/model/RewardMultiple.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<RewardMultiple>& RewardMultiple::fields() {
    // Built once, on the first call.
    static const FieldTable<RewardMultiple> table = [] {
        FieldTable<RewardMultiple> t;
        t.inherit(AbstractGameObject::fields());
        t.custom("health", recordfields::number("health", &RewardMultiple::health));
        t.custom("value", recordfields::number("value", &RewardMultiple::value));
        return t;
    }();
    return table;
}

}  // namespace dvk
