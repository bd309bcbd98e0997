#pragma once
// The battle screen's pending drops: a drop handed over waits 400 ms divided
// by the number pending (itself included) before it joins the loot layer,
// so drops handed over together all show within 400 ms, the later first.

#include <functional>
#include <vector>

#include "runtime/Scheduler.h"

namespace dvk {

class BattleLootHandOff {
public:
    static constexpr double APPEAR_WITHIN_MS = 400;

    // `appear` runs once, when the drop joins the loot layer.
    BattleLootHandOff() = default;
    BattleLootHandOff(const BattleLootHandOff&) = delete;
    BattleLootHandOff& operator=(const BattleLootHandOff&) = delete;
    // Drops still waiting never appear.
    ~BattleLootHandOff();

    void handOver(std::function<void()> appear);
    // Drops still waiting never appear.
    void cancelAll();
    int pending() const { return pending_; }

private:
    int pending_ = 0;
    std::vector<TimerId> timers_;
};

}  // namespace dvk
