#pragma once
// Timers and delayed calls on the one program thread. Everything due runs in
// order of its due time (then of scheduling). With a VirtualClock, advance()
// moves time forward and runs each timer at its own moment.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "runtime/Clock.h"

namespace dvk {

using TimerId = std::uint64_t;

class Scheduler;

// Cancels its timer on dispose() or destruction.
class TimerHandle {
public:
    TimerHandle() = default;
    ~TimerHandle() { dispose(); }
    TimerHandle(TimerHandle&& o) noexcept { *this = std::move(o); }
    TimerHandle& operator=(TimerHandle&& o) noexcept;
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;
    void dispose();
    bool pending() const;
    TimerId id() const { return id_; }

private:
    friend class Scheduler;
    TimerHandle(std::weak_ptr<void> alive, Scheduler* s, TimerId id) : alive_(std::move(alive)), scheduler_(s), id_(id) {}
    std::weak_ptr<void> alive_;
    Scheduler* scheduler_ = nullptr;
    TimerId id_ = 0;
};

class Scheduler {
public:
    explicit Scheduler(Clock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Clock& clock() const { return clock_; }
    double now() const { return clock_.monotonicMs(); }

    TimerId setTimeout(double delayMs, std::function<void()> fn);
    // Runs every `periodMs` until cancelled; a late run does not pile up calls.
    TimerId setInterval(double periodMs, std::function<void()> fn);
    // Runs on the next turn of the loop (after what is running now).
    TimerId callLater(std::function<void()> fn) { return setTimeout(0, std::move(fn)); }
    [[nodiscard]] TimerHandle timeout(double delayMs, std::function<void()> fn);
    [[nodiscard]] TimerHandle interval(double periodMs, std::function<void()> fn);
    bool cancel(TimerId id);
    bool pending(TimerId id) const { return timers_.count(id) > 0; }
    std::size_t pendingCount() const { return timers_.size(); }

    // Runs everything due now; returns how many ran.
    int runDue();
    // Monotonic ms of the next due timer, or a negative number when none.
    double nextDue() const;
    // Virtual clock only: moves time forward by `ms`, running each timer at
    // its due time along the way.
    void advance(double ms);

private:
    struct Timer {
        double due;
        std::uint64_t seq;
        double period;  // 0 for one-shot
        std::function<void()> fn;
    };
    Clock& clock_;
    std::map<TimerId, Timer> timers_;
    std::uint64_t nextId_ = 1;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool findNext(TimerId& id, double limit) const;
};

}  // namespace dvk
