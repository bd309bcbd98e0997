/*
 * Builds, once, the table that ties a collection item's field names to its members, starting from
 * the fields of AbstractStaticGameObject; `drop_chance` goes through the number helper, the texts
 * are bound directly.
 */
#include "game/model/CollectionItem.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<CollectionItem>& CollectionItem::fields() {
    static const FieldTable<CollectionItem> table = [] {
        FieldTable<CollectionItem> t;
        t.inherit(AbstractStaticGameObject::fields());
        t.field("collection_id", &CollectionItem::collection_id);
        t.field("description", &CollectionItem::description);
        t.field("base_cache_key", &CollectionItem::base_cache_key);
        t.custom("drop_chance", recordfields::number("drop_chance", &CollectionItem::drop_chance));
        return t;
    }();
    return table;
}

}  // namespace dvk
