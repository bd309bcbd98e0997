/*
 * Maps three wire names straight onto PlayerGamble's integers, in a table built on first use and
 * shared afterwards.
 */
#include "game/model/player/PlayerGamble.h"

namespace dvk {

const FieldTable<PlayerGamble>& PlayerGamble::fields() {
    static const FieldTable<PlayerGamble> table = [] {
        FieldTable<PlayerGamble> t;
        t.field("gambleid", &PlayerGamble::gambleid)
            .field("times", &PlayerGamble::times)
            .field("reward_num", &PlayerGamble::reward_num);
        return t;
    }();
    return table;
}

}  // namespace dvk
