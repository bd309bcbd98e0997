/*
 * Binds the attributes of an academy upgrade: id, name and nextid stay text, while value is read
 * as a number that logs junk.
 */
#include "game/model/PetUpgrade.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<PetUpgrade>& PetUpgrade::fields() {
    static const FieldTable<PetUpgrade> table = [] {
        FieldTable<PetUpgrade> t;
        t.field("id", &PetUpgrade::id);
        t.field("name", &PetUpgrade::name);
        t.field("nextid", &PetUpgrade::nextid);
        t.custom("value", recordfields::number("value", &PetUpgrade::value));
        return t;
    }();
    return table;
}

}  // namespace dvk
