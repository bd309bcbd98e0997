/*
 * Binds the reward texts of a Help row to record fields and picks one of them by help kind.
 */
#include "game/model/Help.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Help>& Help::fields() {
    static const FieldTable<Help> table = [] {
        FieldTable<Help> t;
        t.custom("id", recordfields::number("id", &Help::id));
        t.field("build", &Help::build);
        t.field("speedup", &Help::speedup);
        t.field("harvest", &Help::harvest);
        t.field("revive", &Help::revive);
        t.field("clean", &Help::clean);
        return t;
    }();
    return table;
}

// BUY_IN_MARKET and JOIN_OFFICE have no branch here, so they give the empty text just as an
// unknown kind does.
const std::string& Help::rewardFor(std::string_view kind) const {
    static const std::string none;
    if (kind == BUILD) return build;
    if (kind == SPEEDUP) return speedup;
    if (kind == HARVEST) return harvest;
    if (kind == REVIVE) return revive;
    if (kind == CLEAN) return clean;
    return none;
}

}  // namespace dvk
