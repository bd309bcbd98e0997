/*
 * Spaces out waiting drops with one scheduler timer each, whose callback uses this object, so the
 * destructor has to cancel those still running.
 */
#include "game/view/loot/BattleLootHandOff.h"

#include <memory>

#include "runtime/Runtime.h"

namespace dvk {

BattleLootHandOff::~BattleLootHandOff() {
    cancelAll();
}

void BattleLootHandOff::cancelAll() {
    for (TimerId id : timers_) Runtime::scheduler().cancel(id);
    timers_.clear();
    pending_ = 0;
}

void BattleLootHandOff::handOver(std::function<void()> appear) {
    ++pending_;
    // Three handed over together wait 400, 200 and about 133 ms.
    const double delay = APPEAR_WITHIN_MS / pending_;
    auto id = std::make_shared<TimerId>();
    *id = Runtime::scheduler().setTimeout(delay, [this, id, appear = std::move(appear)] {
        std::erase(timers_, *id);
        --pending_;
        if (appear) appear();
    });
    timers_.push_back(*id);
}

}  // namespace dvk
