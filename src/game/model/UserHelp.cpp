/*
 * Builds a help sequence from XML and files its steps by id, with both pushStep() overloads ending
 * in the same map.
 */
#include "game/model/UserHelp.h"

#include <cstring>

namespace dvk {

UserHelp::UserHelp(const pugi::xml_node& element) {
    id = element.attribute("id").as_int(0);
    for (const auto& child : element.children())
        if (std::strcmp(child.name(), "step") == 0) pushStep(child);
}

const UserHelpStep& UserHelp::pushStep(const pugi::xml_node& stepElement) {
    UserHelpStep step;
    // A step without an id attribute keeps id 0, so two such steps replace each other.
    applyAttributes(step, stepElement);
    return pushStep(std::move(step));
}

const UserHelpStep& UserHelp::pushStep(UserHelpStep step) {
    std::int32_t key = step.id;
    auto& slot = steps[key];
    slot = std::move(step);
    // Stays valid while other steps are added, since std::map does not move its nodes.
    return slot;
}

const UserHelpStep* UserHelp::getStepById(std::int32_t stepId) const {
    auto it = steps.find(stepId);
    return it == steps.end() ? nullptr : &it->second;
}

}  // namespace dvk
