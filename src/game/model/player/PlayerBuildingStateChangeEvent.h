#pragma once
// Sent by an owned building whose state changes.

#include <string>

#include "runtime/Event.h"

namespace dvk {

class PlayerBuildingStateChangeEvent : public Event {
public:
    static constexpr const char* CHANGE = "PlayerBuildingStateChangeEvent.CHANGE";
    PlayerBuildingStateChangeEvent(std::string before, std::string after)
        : Event(CHANGE), oldState(std::move(before)), newState(std::move(after)) {}
    std::string oldState;
    std::string newState;
};

}  // namespace dvk
