/*
 * Binds the columns of an exchange row once and hands out the same table on each call.
 */
#include "game/model/SwapItem.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<SwapItem>& SwapItem::fields() {
    static const FieldTable<SwapItem> table = [] {
        FieldTable<SwapItem> t;
        t.custom("id", recordfields::number("id", &SwapItem::id));
        // Kept as raw text; nothing here splits it.
        t.field("reward", &SwapItem::reward);
        t.custom("star", recordfields::number("star", &SwapItem::star));
        return t;
    }();
    return table;
}

}  // namespace dvk
