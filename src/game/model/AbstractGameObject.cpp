/*
 * Compares records by identity and builds the base field table that derived records inherit.
 */
#include "game/model/AbstractGameObject.h"

#include <typeinfo>

namespace dvk {

bool AbstractGameObject::equals(const AbstractGameObject* other) const {
    // Dereferencing makes typeid report the dynamic type, so a derived record never equals a base
    // one, even with the same id.
    return other && other->id == id && typeid(*other) == typeid(*this);
}

const FieldTable<AbstractGameObject>& AbstractGameObject::fields() {
    static const FieldTable<AbstractGameObject> table = [] {
        FieldTable<AbstractGameObject> t;
        t.field("id", &AbstractGameObject::id);
        t.alias("itemid", "id");
        t.field("itemtype", &AbstractGameObject::itemtype);
        return t;
    }();
    return table;
}

}  // namespace dvk
