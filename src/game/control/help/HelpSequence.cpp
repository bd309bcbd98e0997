/*
 * Finds the first and the following step of a help by arithmetic on ids, with help id times 100
 * plus step number as the step id.
 */
#include "game/control/help/HelpSequence.h"

namespace dvk {

std::int32_t helpIdOfStep(std::int32_t stepId) {
    return stepId / 100;
}

// Help 3 starts at step 301. An unknown help leaves both pointers null.
HelpPosition helpStart(const UserHelpTable& helps, std::int32_t helpId) {
    const UserHelp* help = helps.find(helpId);
    if (!help) return {};
    return {help, help->getStepById(helpId * 100 + 1)};
}

// If 304 is the last step of tutorial help 3, 305 is not found and the walk goes on at 401.
HelpPosition helpStepAfter(const UserHelpTable& helps, std::int32_t stepId) {
    std::int32_t next = stepId + 1;
    if (const UserHelp* help = helps.find(helpIdOfStep(next)))
        if (const UserHelpStep* step = help->getStepById(next)) return {help, step};
    const UserHelp* current = helps.find(helpIdOfStep(stepId));
    if (!current || !current->isTutorial) return {};
    std::int32_t nextHelpId = helpIdOfStep(stepId) + 1;
    if (const UserHelp* help = helps.find(nextHelpId))
        if (const UserHelpStep* step = help->getStepById(nextHelpId * 100 + 1)) return {help, step};
    return {};
}

}  // namespace dvk
