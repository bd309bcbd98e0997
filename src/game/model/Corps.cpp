/*
 * Builds, on the first call, the one table that ties a troop class's field names to its members,
 * with `id` going through the number helper.
 */
#include "game/model/Corps.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Corps>& Corps::fields() {
    static const FieldTable<Corps> table = [] {
        FieldTable<Corps> t;
        t.custom("id", recordfields::number("id", &Corps::id));
        t.field("name", &Corps::name);
        t.field("perfectTarget", &Corps::perfectTarget);
        t.field("normalTarget", &Corps::normalTarget);
        t.field("badTarget", &Corps::badTarget);
        return t;
    }();
    return table;
}

}  // namespace dvk
