#pragma once
// The command layer's request to reload the application, with its reason.

#include <string>

#include "runtime/Event.h"

namespace dvk {

class ReloadApplicationEvent : public Event {
public:
    static constexpr const char* RELOAD_APPLICATION = "ReloadApplicationEvent.RELOAD_APPLICATION";
    ReloadApplicationEvent(std::string type, std::string reason)
        : Event(std::move(type)), reason(std::move(reason)) {}
    std::string reason;
};

}  // namespace dvk
