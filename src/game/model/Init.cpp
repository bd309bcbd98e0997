/*
 * Binds the fields of a starting object to a table built on first use; the id and position are
 * read as numbers, while item_id stays text.
 */
#include "game/model/Init.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Init>& Init::fields() {
    static const FieldTable<Init> table = [] {
        FieldTable<Init> t;
        t.custom("id", recordfields::number("id", &Init::id));
        t.field("item_id", &Init::item_id);
        t.custom("iso_x", recordfields::number("iso_x", &Init::iso_x));
        t.custom("iso_y", recordfields::number("iso_y", &Init::iso_y));
        t.field("type", &Init::type);
        return t;
    }();
    return table;
}

}  // namespace dvk
