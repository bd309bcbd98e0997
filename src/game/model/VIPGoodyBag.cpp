/*
 * Binds the two columns of a gift row in a shared table built on first use.
 */
#include "game/model/VIPGoodyBag.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<VIPGoodyBag>& VIPGoodyBag::fields() {
    static const FieldTable<VIPGoodyBag> table = [] {
        FieldTable<VIPGoodyBag> t;
        t.custom("id", recordfields::number("id", &VIPGoodyBag::id));
        // Stored as unparsed text.
        t.field("reward", &VIPGoodyBag::reward);
        return t;
    }();
    return table;
}

}  // namespace dvk
