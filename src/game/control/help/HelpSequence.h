#pragma once
// The order of help steps: the step after step n is n + 1 of the help whose
// id is n + 1 without its last two digits. Where there is none, a help of
// the help file ends; a tutorial help goes on with step 01 of the next help
// id, when that help exists.

#include <cstdint>

#include "game/model/UserHelpTable.h"

namespace dvk {

struct HelpPosition {
    const UserHelp* help = nullptr;
    const UserHelpStep* step = nullptr;  // nullptr: the help has ended
};

// The help a step id belongs to: the id without its last two digits.
std::int32_t helpIdOfStep(std::int32_t stepId);

// The first step (01) of a help; no step when the help has none.
HelpPosition helpStart(const UserHelpTable& helps, std::int32_t helpId);

HelpPosition helpStepAfter(const UserHelpTable& helps, std::int32_t stepId);

}  // namespace dvk
