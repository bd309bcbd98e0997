#pragma once
// The game loop: once started it sends GameTickEvent.TICK every 30 ms on the
// program's scheduler. Timed work (the command batcher, building states)
// listens to it.

#include "game/util/Singleton.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Scheduler.h"

namespace dvk {

class GameLoop : public EventDispatcher, public Singleton<GameLoop, SingletonFailure::Plain> {
public:
    static constexpr double TICK_MILLIS = 30;

    explicit GameLoop(Guard g) : Singleton(g) {}

    // Milliseconds since the program started.
    static double getTime();

    void start();
    void stop();
    bool running() const { return timer_.pending(); }

private:
    void tick();
    TimerHandle timer_;
};

}  // namespace dvk
