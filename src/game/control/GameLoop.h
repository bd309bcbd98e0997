#pragma once
// The game loop: once started it sends GameTickEvent.TICK every 30 ms on the
// program's scheduler, and SlowGameTickEvent.SLOW_TICK after a tick when more
// than 50 ms have passed since the last slow one. Timed work (the command
// batcher, building states) listens to it.
//
// The loop's own timer is a scheduler callback, not an event source: a
// listener for the timer's event types would never run, so asking for one
// fails at once with GameLoopError.

#include <stdexcept>
#include <string_view>

#include "game/util/Singleton.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Scheduler.h"

namespace dvk {

class GameLoopError : public std::logic_error {
public:
    GameLoopError()
        : std::logic_error(
              "The game loop dispatches GameTickEvent.TICK events, not timer events!") {}
};

class GameLoop : public EventDispatcher, public Singleton<GameLoop, SingletonFailure::Plain> {
public:
    static constexpr double TICK_MILLIS = 30;
    static constexpr double SLOW_TICK_MILLIS = 50;
    // The event types of a repeating timer: its tick and its end.
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    explicit GameLoop(Guard g) : Singleton(g) {}

    // Milliseconds since the program started.
    static double getTime();

    // Starts the 30 ms timer; a running one is replaced, so there is never
    // more than one.
    void start();
    void stop();
    bool running() const { return timer_.pending(); }

    // As on any dispatcher, but the timer's event types are refused.
    ListenerId addEventListener(std::string_view type, Listener listener, int priority = 0);
    [[nodiscard]] ListenerHandle listen(std::string_view type, Listener listener, int priority = 0);
    // Removes the listener, then fails when `type` is a timer event type.
    void removeEventListener(std::string_view type, ListenerId id);
    using EventDispatcher::removeEventListener;

    static bool isTimerEventType(std::string_view type) {
        return type == TIMER || type == TIMER_COMPLETE;
    }

private:
    void tick();
    TimerHandle timer_;
    double lastSlowTick_ = 0;
};

}  // namespace dvk
