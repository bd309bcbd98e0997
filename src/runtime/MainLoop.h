#pragma once
// The program's one loop. Each turn runs the pumps (input, network polling,
// display frames: later areas add theirs) and then every timer that is due.
// On the system clock run() sleeps until the next due timer (at most
// `maxWaitMs`); on a virtual clock each turn moves time by `virtualStepMs`.

#include <cstdint>
#include <functional>
#include <map>

#include "runtime/Scheduler.h"

namespace dvk {

class MainLoop {
public:
    using Pump = std::function<void()>;
    using PumpId = std::uint64_t;

    explicit MainLoop(Scheduler& scheduler) : scheduler_(scheduler) {}

    PumpId addPump(Pump pump);
    void removePump(PumpId id);

    // One turn: pumps, then due timers.
    void turn();
    // Turns until quit() (or `until` returns true); returns the exit code.
    int run(const std::function<bool()>& until = {});
    void quit(int code = 0);
    bool quitting() const { return quit_; }

    double maxWaitMs = 5;
    double virtualStepMs = 1000.0 / 35.0;

private:
    Scheduler& scheduler_;
    std::map<PumpId, Pump> pumps_;
    PumpId nextId_ = 1;
    bool quit_ = false;
    int code_ = 0;
};

}  // namespace dvk
