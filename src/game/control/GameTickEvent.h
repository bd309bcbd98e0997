#pragma once
// One tick of the game loop, with its time in milliseconds since the program
// started; the slow tick follows a tick when more than 50 ms have passed since
// the last slow tick, with the same time.

#include "runtime/Event.h"

namespace dvk {

class GameTickEvent : public Event {
public:
    static constexpr const char* TICK = "GameTickEvent.TICK";
    explicit GameTickEvent(double tickTime) : GameTickEvent(TICK, tickTime) {}
    double tickTime;

protected:
    GameTickEvent(const char* type, double tickTime) : Event(type), tickTime(tickTime) {}
};

class SlowGameTickEvent : public GameTickEvent {
public:
    static constexpr const char* SLOW_TICK = "SlowGameTickEvent.SLOW_TICK";
    explicit SlowGameTickEvent(double tickTime) : GameTickEvent(SLOW_TICK, tickTime) {}
};

}  // namespace dvk
