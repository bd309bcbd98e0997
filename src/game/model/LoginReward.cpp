/*
 * Binds a reward row to its record fields in a table built on first use. The start and end of its
 * period stay text, so comparing them with a clock needs a conversion first.
 */
#include "game/model/LoginReward.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<LoginReward>& LoginReward::fields() {
    static const FieldTable<LoginReward> table = [] {
        FieldTable<LoginReward> t;
        t.custom("id", recordfields::number("id", &LoginReward::id));
        t.custom("day", recordfields::number("day", &LoginReward::day));
        t.field("reward", &LoginReward::reward);
        t.custom("level", recordfields::number("level", &LoginReward::level));
        t.field("start", &LoginReward::start);
        t.field("end", &LoginReward::end);
        return t;
    }();
    return table;
}

}  // namespace dvk
