/*
 * Builds the key table that fills a bag entry, once on the first call. It starts from the base
 * class's table, so the inherited keys fill through it as well as the ones added here.
 */
#include "game/model/player/BagItem.h"

namespace dvk {

const FieldTable<BagItem>& BagItem::fields() {
    static const FieldTable<BagItem> table = [] {
        FieldTable<BagItem> t;
        t.inherit(AbstractStaticGameObject::fields())
            .field("item_id", &BagItem::item_id)
            .field("corps_id", &BagItem::corps_id)
            .field("petitemid", &BagItem::petitemid)
            .field("PlaceNum", &BagItem::PlaceNum)
            .field("NoPlaceNum", &BagItem::NoPlaceNum)
            .field("dataid", &BagItem::dataid)
            .field("strengthen", &BagItem::strengthen)
            .field("objectMode", &BagItem::objectMode);
        return t;
    }();
    return table;
}

}  // namespace dvk
