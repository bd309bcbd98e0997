/*
 * Binds the attributes of a campaign region; island_ids stays one text, and splitting it into ids
 * is left to its readers.
 */
#include "game/model/PveWorldMap.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<PveWorldMap>& PveWorldMap::fields() {
    static const FieldTable<PveWorldMap> table = [] {
        FieldTable<PveWorldMap> t;
        t.custom("id", recordfields::number("id", &PveWorldMap::id));
        t.field("name", &PveWorldMap::name);
        t.field("island_ids", &PveWorldMap::island_ids);
        return t;
    }();
    return table;
}

}  // namespace dvk
