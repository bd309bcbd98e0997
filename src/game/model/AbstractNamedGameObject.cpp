/*
 * Extends the base record's field table with the name and a second key for the kind.
 */
#include "game/model/AbstractNamedGameObject.h"

namespace dvk {

const FieldTable<AbstractNamedGameObject>& AbstractNamedGameObject::fields() {
    static const FieldTable<AbstractNamedGameObject> table = [] {
        FieldTable<AbstractNamedGameObject> t;
        t.inherit(AbstractGameObject::fields());
        t.field("name", &AbstractNamedGameObject::name);
        // The target itemtype comes from the inherited table, not from a field added here.
        t.alias("type", "itemtype");
        return t;
    }();
    return table;
}

}  // namespace dvk
