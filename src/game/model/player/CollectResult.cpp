/*
 * Builds the table that fills a harvest outcome from its reply keys. It is made once, on the first
 * call, and shared by all later fills.
 */
#include "game/model/player/CollectResult.h"

namespace dvk {

const FieldTable<CollectResult>& CollectResult::fields() {
    static const FieldTable<CollectResult> table = [] {
        FieldTable<CollectResult> t;
        t.field("success", &CollectResult::success)
            .field("player_id", &CollectResult::player_id)
            .field("player_building_id", &CollectResult::player_building_id)
            .field("dropped_item_key", &CollectResult::dropped_item_key)
            .field("collection_loot_item_id", &CollectResult::collection_loot_item_id);
        return t;
    }();
    return table;
}

}  // namespace dvk
