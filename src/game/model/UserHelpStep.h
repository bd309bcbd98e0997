#pragma once
// One step of a guided help, filled by attribute name from a `step` element
// of the help file or from a tutorial step row of the game database.

#include <cstdint>
#include <string>

#include "runtime/FieldTable.h"

namespace dvk {

struct UserHelpStep {
    static constexpr const char* kClassName = "UserHelpStep";

    std::int32_t id = 0;
    std::string npc_teaching;
    std::string action_item;
    std::string action_type;
    std::int32_t trigger_quest = 0;
    std::string panel;
    std::string cursor;
    std::string enforcement;
    std::string map_display;

    static const FieldTable<UserHelpStep>& fields();
};

}  // namespace dvk
