/*
 * Names the attributes a help step accepts; applyAttributes() looks each one up in this table,
 * built once, and logs those it cannot apply.
 */
#include "game/model/UserHelpStep.h"

namespace dvk {

const FieldTable<UserHelpStep>& UserHelpStep::fields() {
    using T = UserHelpStep;
    static const FieldTable<T> table = [] {
        FieldTable<T> t;
        // Integers here are bound directly, without recordfields::number.
        t.field("id", &T::id);
        t.field("npc_teaching", &T::npc_teaching);
        t.field("action_item", &T::action_item);
        t.field("action_type", &T::action_type);
        t.field("trigger_quest", &T::trigger_quest);
        t.field("panel", &T::panel);
        t.field("cursor", &T::cursor);
        t.field("enforcement", &T::enforcement);
        t.field("map_display", &T::map_display);
        return t;
    }();
    return table;
}

}  // namespace dvk
