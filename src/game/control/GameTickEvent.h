#pragma once
// One tick of the game loop, with its time in milliseconds since the program
// started.

#include "runtime/Event.h"

namespace dvk {

class GameTickEvent : public Event {
public:
    static constexpr const char* TICK = "GameTickEvent.TICK";
    explicit GameTickEvent(double tickTime) : Event(TICK), tickTime(tickTime) {}
    double tickTime;
};

}  // namespace dvk
