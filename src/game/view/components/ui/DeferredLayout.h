#pragma once
// One layout of a view for the next display frame: further requests before
// that frame fold into it. On a stage the layout runs in the stage's next
// frame; off stage it runs on the next turn of the program loop, so that a
// view built before it is shown is laid out all the same. Cancelled by
// cancel() and by the end of this object.

#include <functional>

#include "runtime/EventDispatcher.h"
#include "runtime/Scheduler.h"

namespace dvk {

class DisplayObject;

class DeferredLayout {
public:
    DeferredLayout(const DisplayObject& owner, std::function<void()> layout);
    DeferredLayout(const DeferredLayout&) = delete;
    DeferredLayout& operator=(const DeferredLayout&) = delete;

    void schedule();
    void cancel();
    bool pending() const { return pending_; }

private:
    const DisplayObject& owner_;
    std::function<void()> layout_;
    bool pending_ = false;
    ListenerHandle frame_;
    TimerHandle timer_;
    void run();
};

}  // namespace dvk
