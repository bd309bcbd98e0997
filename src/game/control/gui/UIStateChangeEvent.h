#pragma once
// Sent from the HUD when its display state changes; carries the state just
// taken. Neither bubbles nor can be cancelled.

#include <string>

#include "runtime/Event.h"

namespace dvk {

class UIStateChangeEvent : public Event {
public:
    // The constant keeps its old spelling; its value is the bare word.
    static constexpr const char* CHNAGE = "change";

    explicit UIStateChangeEvent(std::string state) : Event(CHNAGE, Value(state)), state_(state) {}
    const std::string& state() const { return state_; }

private:
    std::string state_;
};

}  // namespace dvk
