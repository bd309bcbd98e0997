#pragma once
// Sent by the area controller whenever its interaction state changes; the
// listeners see the new state before the old state's sub-controller ends.

#include <optional>
#include <string>

#include "runtime/Event.h"

namespace dvk {

class AreaControllerStateChangeEvent : public Event {
public:
    static constexpr const char* STATE_CHANGE = "TownControllerStateChangeEvent.STATE_CHANGE";

    AreaControllerStateChangeEvent(std::optional<std::string> newState,
                                   std::optional<std::string> oldState, Event* triggerEvent)
        : Event(STATE_CHANGE),
          newState(std::move(newState)),
          oldState(std::move(oldState)),
          triggerEvent(triggerEvent) {}

    // Empty while the state is none (before the first state, after stop).
    std::optional<std::string> newState;
    std::optional<std::string> oldState;
    // The event that caused the change; not owned, valid during the dispatch.
    Event* triggerEvent = nullptr;

    std::string toString() const {
        return "new state = " + newState.value_or("null") +
               ", old state = " + oldState.value_or("null") +
               ", trigger = " + (triggerEvent ? triggerEvent->type() : std::string("null"));
    }
};

}  // namespace dvk
