/*
 * Binds gem and weight on top of the fields inherited from AbstractGameObject, in a table built on
 * the first call.
 */
#include "game/model/GemWeight.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<GemWeight>& GemWeight::fields() {
    static const FieldTable<GemWeight> table = [] {
        FieldTable<GemWeight> t;
        t.inherit(AbstractGameObject::fields());
        t.field("gem", &GemWeight::gem);
        t.custom("weight", recordfields::number("weight", &GemWeight::weight));
        return t;
    }();
    return table;
}

}  // namespace dvk
