/*
 * Builds, on first use, the table that ties three wire names to the campaign members, so a record
 * can be filled by name.
 */
#include "game/model/player/PlayerPVEStatus.h"

namespace dvk {

const FieldTable<PlayerPVEStatus>& PlayerPVEStatus::fields() {
    static const FieldTable<PlayerPVEStatus> table = [] {
        FieldTable<PlayerPVEStatus> t;
        t.field("nowislandid", &PlayerPVEStatus::nowislandid)
            .field("nowmapindex", &PlayerPVEStatus::nowmapindex)
            .field("content", &PlayerPVEStatus::content);
        return t;
    }();
    return table;
}

}  // namespace dvk
