#pragma once
// The timed close of a popup or dialog: a one-shot timer that a second start
// does not restart. Whoever owns it stops it when the window is deactivated,
// however it closed, so that a timer of an earlier showing never closes the
// window when it is shown again.

#include <functional>

#include "runtime/Scheduler.h"

namespace dvk {

class CloseTimer {
public:
    // Starts when `ms` is above 0 and no timer runs; when it fires the timer
    // is forgotten first, then `onClose` runs.
    void start(double ms, std::function<void()> onClose);
    void stop() { timer_.dispose(); }
    bool running() const { return timer_.pending(); }

private:
    TimerHandle timer_;
};

}  // namespace dvk
