#pragma once
// The change notice of the active player and of the bag, sent on the
// registry.

#include <string>

#include "runtime/Event.h"

namespace dvk {

class ActivePlayerUpdateEvent : public Event {
public:
    static constexpr const char* UPDATE = "ActivePlayerUpdateEvent.UPDATE";
    static constexpr const char* PACKAGE_UPDATE = "ActivePlayerUpdateEvent.PACKAGE_UPDATE";
    static constexpr const char* PACKAGE_ITEM = "PACKAGE_ITEM";
    static constexpr const char* PACKAGE_SKILL = "PACKAGE_SKILL";
    static constexpr const char* PACKAGE_SOLDIER = "PACKAGE_SOLDIER";

    explicit ActivePlayerUpdateEvent(std::string type, std::string property = {})
        : Event(std::move(type)), updated_property(std::move(property)) {}

    std::string updated_property;
};

}  // namespace dvk
