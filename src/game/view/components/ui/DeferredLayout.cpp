/*
 * Folds layout requests into one call: schedule sets pending_ and waits for a stage frame or a
 * zero timeout, and run ends that wait before it calls the layout.
 */
#include "game/view/components/ui/DeferredLayout.h"

#include "runtime/Runtime.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"

namespace dvk {

DeferredLayout::DeferredLayout(const DisplayObject& owner, std::function<void()> layout)
    : owner_(owner), layout_(std::move(layout)) {}

void DeferredLayout::schedule() {
    if (pending_) return;
    pending_ = true;
    if (Stage* s = owner_.stage()) {
        frame_ = s->listen(display_event::ENTER_FRAME, [this](Event&) { run(); });
    } else {
        timer_ = Runtime::scheduler().timeout(0, [this] { run(); });
    }
}

void DeferredLayout::cancel() {
    pending_ = false;
    frame_.dispose();
    timer_.dispose();
}

void DeferredLayout::run() {
    if (!pending_) return;
    // Cancelling first lets the layout schedule another pass; done afterwards, it would wipe out
    // that new request.
    cancel();
    layout_();
}

}  // namespace dvk
