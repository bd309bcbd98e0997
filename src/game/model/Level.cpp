/*
 * Binds a player level row to its record fields in a table built on the first call of fields().
 * Thresholds and counts are read as numbers, while reward is kept as unparsed text.
 */
#include "game/model/Level.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Level>& Level::fields() {
    static const FieldTable<Level> table = [] {
        FieldTable<Level> t;
        t.custom("id", recordfields::number("id", &Level::id));
        t.custom("levelupexp", recordfields::number("levelupexp", &Level::levelupexp));
        t.custom("power", recordfields::number("power", &Level::power));
        t.custom("petnum", recordfields::number("petnum", &Level::petnum));
        t.field("reward", &Level::reward);
        t.custom("maxinvadenum", recordfields::number("maxinvadenum", &Level::maxinvadenum));
        return t;
    }();
    return table;
}

}  // namespace dvk
