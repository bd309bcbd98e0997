#include "game/control/GameLoop.h"

#include "game/control/GameTickEvent.h"
#include "runtime/Runtime.h"

namespace dvk {

double GameLoop::getTime() {
    return Runtime::clock().monotonicMs();
}

void GameLoop::start() {
    if (running()) return;
    timer_ = Runtime::scheduler().interval(TICK_MILLIS, [this] { tick(); });
}

void GameLoop::stop() {
    timer_.dispose();
}

void GameLoop::tick() {
    GameTickEvent e(getTime());
    dispatchEvent(e);
}

}  // namespace dvk
