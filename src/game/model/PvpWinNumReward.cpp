/*
 * Binds a win count as a checked number and its reward as text that is stored without being
 * parsed.
 */
#include "game/model/PvpWinNumReward.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<PvpWinNumReward>& PvpWinNumReward::fields() {
    static const FieldTable<PvpWinNumReward> table = [] {
        FieldTable<PvpWinNumReward> t;
        t.custom("num", recordfields::number("num", &PvpWinNumReward::num));
        t.field("reward", &PvpWinNumReward::reward);
        return t;
    }();
    return table;
}

}  // namespace dvk
