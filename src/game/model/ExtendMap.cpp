/*
 * Builds the field table that ties the three numeric attributes of a land expansion record to its
 * members, once on the first call, and shares it afterwards.
 */
#include "game/model/ExtendMap.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<ExtendMap>& ExtendMap::fields() {
    static const FieldTable<ExtendMap> table = [] {
        FieldTable<ExtendMap> t;
        t.custom("id", recordfields::number("id", &ExtendMap::id));
        t.custom("coin_cost", recordfields::number("coin_cost", &ExtendMap::coin_cost));
        t.custom("level", recordfields::number("level", &ExtendMap::level));
        return t;
    }();
    return table;
}

}  // namespace dvk
