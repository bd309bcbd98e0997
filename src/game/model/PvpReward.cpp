/*
 * Binds an arena rank reward: id and rank are read as checked numbers, while reward is kept as
 * text and not parsed here.
 */
#include "game/model/PvpReward.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<PvpReward>& PvpReward::fields() {
    static const FieldTable<PvpReward> table = [] {
        FieldTable<PvpReward> t;
        t.custom("id", recordfields::number("id", &PvpReward::id));
        t.custom("rank", recordfields::number("rank", &PvpReward::rank));
        t.field("reward", &PvpReward::reward);
        return t;
    }();
    return table;
}

}  // namespace dvk
