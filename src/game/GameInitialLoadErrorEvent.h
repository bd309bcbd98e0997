#pragma once
// Sent by the game root when the start-up has to be abandoned; carries why.

#include <string>

#include "runtime/Event.h"

namespace dvk {

class GameInitialLoadErrorEvent : public Event {
public:
    static constexpr const char* INITIAL_LOAD_FAILURE =
        "ZelbinInitialLoadErrorEvent.INITIAL_LOAD_FAILURE";

    explicit GameInitialLoadErrorEvent(std::string reason)
        : Event(INITIAL_LOAD_FAILURE), errorMsg(std::move(reason)) {}

    std::string errorMsg;
};

}  // namespace dvk
