/*
 * Binds the attributes of a raid. The ids and the unlock level are numbers that log junk, whereas
 * enter_need, level_ids and reward stay unparsed text for their readers to take apart.
 */
#include "game/model/Raid.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Raid>& Raid::fields() {
    static const FieldTable<Raid> table = [] {
        FieldTable<Raid> t;
        t.custom("id", recordfields::number("id", &Raid::id));
        t.field("name", &Raid::name);
        t.custom("itemid", recordfields::number("itemid", &Raid::itemid));
        t.custom("unlock_level", recordfields::number("unlock_level", &Raid::unlock_level));
        t.field("enter_need", &Raid::enter_need);
        t.field("level_ids", &Raid::level_ids);
        t.field("reward", &Raid::reward);
        return t;
    }();
    return table;
}

}  // namespace dvk
