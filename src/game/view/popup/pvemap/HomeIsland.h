#pragma once
// Region 1's home marker ("island0"): its second frame, the hand cursor and
// the hover text "Island_tips_5"; a click on it does nothing.

#include "runtime/EventDispatcher.h"
#include "runtime/display/Clip.h"

namespace dvk {

class HomeIsland {
public:
    explicit HomeIsland(ClipPtr clip);
    const ClipPtr& mc() const { return mc_; }

private:
    ClipPtr mc_;
    ListenerGroup listeners_;
};

}  // namespace dvk
