/*
 * Builds the table that links an arena map's attribute names to members, starting from the
 * inherited entries and adding two.
 */
#include "game/model/PVPMap.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<PVPMap>& PVPMap::fields() {
    static const FieldTable<PVPMap> table = [] {
        FieldTable<PVPMap> t;
        t.inherit(AbstractNamedGameObject::fields());
        t.field("base_cache_key", &PVPMap::base_cache_key);
        t.custom("pet_type", recordfields::number("pet_type", &PVPMap::pet_type));
        return t;
    }();
    return table;
}

}  // namespace dvk
