/*
 * Runs a close function once after a delay, unless stopped first.
 */
#include "game/view/components/ui/CloseTimer.h"

#include "runtime/Runtime.h"

namespace dvk {

void CloseTimer::start(double ms, std::function<void()> onClose) {
    // Written as !(ms > 0) so that NaN is turned away too.
    if (!(ms > 0) || running()) return;
    timer_ = Runtime::scheduler().timeout(ms, [this, fn = std::move(onClose)] {
        stop();
        if (fn) fn();
    });
}

}  // namespace dvk
