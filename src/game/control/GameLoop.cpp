/*
 * Turns a repeating scheduler callback into tick events stamped with the monotonic clock. The slow
 * tick has no timer of its own: it is derived inside tick(), so its spacing is a multiple of the
 * normal tick.
 */
#include "game/control/GameLoop.h"

#include "game/control/GameTickEvent.h"
#include "runtime/Runtime.h"

namespace dvk {

double GameLoop::getTime() {
    return Runtime::clock().monotonicMs();
}

void GameLoop::start() {
    timer_.dispose();
    timer_ = Runtime::scheduler().interval(TICK_MILLIS, [this] { tick(); });
}

void GameLoop::stop() {
    timer_.dispose();
}

ListenerId GameLoop::addEventListener(std::string_view type, Listener listener, int priority) {
    if (isTimerEventType(type)) throw GameLoopError();
    return EventDispatcher::addEventListener(type, std::move(listener), priority);
}

ListenerHandle GameLoop::listen(std::string_view type, Listener listener, int priority) {
    if (isTimerEventType(type)) throw GameLoopError();
    return EventDispatcher::listen(type, std::move(listener), priority);
}

void GameLoop::removeEventListener(std::string_view type, ListenerId id) {
    EventDispatcher::removeEventListener(id);
    if (isTimerEventType(type)) throw GameLoopError();
}

// Both events carry the one time read at the top. With ticks at 30, 60, 90 and 120 ms, the slow
// event follows those at 60 and 120.
void GameLoop::tick() {
    const double time = getTime();
    GameTickEvent e(time);
    dispatchEvent(e);
    if (time - lastSlowTick_ > SLOW_TICK_MILLIS) {
        lastSlowTick_ = time;
        SlowGameTickEvent slow(time);
        dispatchEvent(slow);
    }
}

}  // namespace dvk
