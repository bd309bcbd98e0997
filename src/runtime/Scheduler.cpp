/*
 * Keeps timers by id and runs the due ones in order of due time, then of sequence. runDue makes
 * one pass at the clock's present time, while advance moves a virtual clock from one due time to
 * the next and makes a pass at each. Handles cancel their timer when disposed, unless the
 * scheduler has gone first.
 */
#include "runtime/Scheduler.h"

#include <stdexcept>

namespace dvk {

TimerHandle& TimerHandle::operator=(TimerHandle&& o) noexcept {
    if (this != &o) {
        dispose();
        alive_ = std::move(o.alive_);
        scheduler_ = o.scheduler_;
        id_ = o.id_;
        o.scheduler_ = nullptr;
        o.id_ = 0;
    }
    return *this;
}

void TimerHandle::dispose() {
    if (scheduler_ && !alive_.expired()) scheduler_->cancel(id_);
    scheduler_ = nullptr;
    id_ = 0;
}

bool TimerHandle::pending() const { return scheduler_ && !alive_.expired() && scheduler_->pending(id_); }

Scheduler::Scheduler(Clock& clock) : clock_(clock) {}
Scheduler::~Scheduler() = default;

TimerId Scheduler::setTimeout(double delayMs, std::function<void()> fn) {
    TimerId id = nextId_++;
    timers_.emplace(id, Timer{now() + (delayMs > 0 ? delayMs : 0), id, 0, std::move(fn)});
    return id;
}

TimerId Scheduler::setInterval(double periodMs, std::function<void()> fn) {
    // A period of 0 marks a one-shot timer in runDue, so an interval gets at least 1 ms.
    if (periodMs < 1) periodMs = 1;
    TimerId id = nextId_++;
    timers_.emplace(id, Timer{now() + periodMs, id, periodMs, std::move(fn)});
    return id;
}

TimerHandle Scheduler::timeout(double delayMs, std::function<void()> fn) {
    return TimerHandle(alive_, this, setTimeout(delayMs, std::move(fn)));
}

TimerHandle Scheduler::interval(double periodMs, std::function<void()> fn) {
    return TimerHandle(alive_, this, setInterval(periodMs, std::move(fn)));
}

bool Scheduler::cancel(TimerId id) { return timers_.erase(id) > 0; }

// Leaves `id` untouched when it returns false.
bool Scheduler::findNext(TimerId& id, double limit) const {
    const Timer* best = nullptr;
    for (const auto& [tid, t] : timers_) {
        if (t.due > limit) continue;
        if (!best || t.due < best->due || (t.due == best->due && t.seq < best->seq)) {
            best = &t;
            id = tid;
        }
    }
    return best != nullptr;
}

int Scheduler::runDue() {
    int ran = 0;
    // Read once, so time that passes during callbacks does not widen this pass.
    const double limit = now();
    // Timers scheduled while running get a later sequence and, when due now,
    // run in this same pass; a bound keeps a zero-delay loop from spinning.
    for (int guard = 0; guard < 100000; ++guard) {
        TimerId id;
        if (!findNext(id, limit)) break;
        auto it = timers_.find(id);
        // The function is copied and the timer rescheduled or erased before the call, so a
        // callback may cancel its own timer or add others.
        std::function<void()> fn = it->second.fn;
        if (it->second.period > 0) {
            Timer& t = it->second;
            t.due += t.period;
            // With period 10, due 100 and limit 135, the next due is 145, not 110: missed runs
            // collapse into one.
            if (t.due <= limit) t.due = limit + t.period;  // no pile-up after a stall
            t.seq = nextId_++;
        } else {
            timers_.erase(it);
        }
        fn();
        ++ran;
    }
    return ran;
}

double Scheduler::nextDue() const {
    // -1 means that there is no timer.
    double best = -1;
    for (const auto& [id, t] : timers_)
        if (best < 0 || t.due < best) best = t.due;
    return best;
}

void Scheduler::advance(double ms) {
    auto* vc = dynamic_cast<VirtualClock*>(&clock_);
    if (!vc) throw std::logic_error("Scheduler::advance needs a VirtualClock");
    const double target = now() + ms;
    runDue();
    for (;;) {
        double next = nextDue();
        if (next < 0 || next > target) break;
        // Timers due at 10 and 30, advanced by 20 from 0: the clock stops at 10 for the first,
        // then ends at 20 with the second still waiting.
        if (next > now()) vc->advance(next - now());
        runDue();
    }
    if (target > now()) vc->advance(target - now());
    runDue();
}

}  // namespace dvk
