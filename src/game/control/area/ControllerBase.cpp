/*
 * Lets a controller end once per opening and not in the middle of its own outcome: while depth_ is
 * above zero, end only notes the request, and the outermost dispatchOutcome carries it out. enter
 * and dispose throw unless a subclass overrides them.
 */
#include "game/control/area/ControllerBase.h"

namespace dvk {

void ControllerBase::enter(Event*) {
    throw std::logic_error("ControllerBase.enter should be overridden by a subclass");
}

void ControllerBase::dispose() {
    throw std::logic_error("ControllerBase.dispose should be overridden by a subclass");
}

void ControllerBase::exit() {
    removeAllListeners();
    dispose();
}

void ControllerBase::end() {
    if (ended_) return;
    if (dispatching()) {
        endAsked_ = true;
        return;
    }
    ended_ = true;
    exit();
}

void ControllerBase::dispatchOutcome(Event& event) {
    ++depth_;
    try {
        dispatchEvent(event);
    } catch (...) {
        // Without this a throwing listener would leave the depth raised, and each later end would
        // only be noted.
        --depth_;
        throw;
    }
    if (--depth_ == 0 && endAsked_) {
        endAsked_ = false;
        end();
    }
}

}  // namespace dvk
