#pragma once
// The program's clock, scheduler and loop, reached from anywhere on the one
// program thread. The program installs the system clock at start; tests
// install a virtual one with ScopedVirtualRuntime and advance it.

#include <memory>

#include "runtime/Clock.h"
#include "runtime/MainLoop.h"
#include "runtime/Scheduler.h"

namespace dvk {

class Runtime {
public:
    // Installs a runtime on the given clock (owned) for as long as the
    // returned object lives; the previous one comes back afterwards.
    explicit Runtime(std::unique_ptr<Clock> clock);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The installed runtime; a system-clock one is made on first use when
    // none is installed.
    static Runtime& current();
    static Clock& clock() { return *current().clock_; }
    static Scheduler& scheduler() { return *current().scheduler_; }
    static MainLoop& loop() { return *current().loop_; }
    // Wall-clock ms since 1970 (the device clock).
    static double nowMs() { return clock().nowMs(); }

private:
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<MainLoop> loop_;
    Runtime* previous_ = nullptr;
};

// For tests: a runtime on a VirtualClock.
class ScopedVirtualRuntime {
public:
    explicit ScopedVirtualRuntime(double startWallMs = 1767225600000.0);
    VirtualClock& clock() { return *clock_; }
    Scheduler& scheduler() { return Runtime::scheduler(); }
    void advance(double ms) { Runtime::scheduler().advance(ms); }

private:
    VirtualClock* clock_;
    Runtime runtime_;
};

}  // namespace dvk
