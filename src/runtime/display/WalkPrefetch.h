#pragma once
// Asking the memory for a subtree a few siblings before a walk reaches it.
// An object's children are only known once the object itself has arrived,
// so each level is asked for one sibling later than the level above it: a
// walk over siblings asks for the object of the one `kWalkStages` ahead,
// for the child list of the next one, for the children of the next, and so
// on, each step reading only what an earlier step has already brought in.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "runtime/display/DisplayContainer.h"

namespace dvk {

// Object, child list, child, child list, grandchild: a leaf two levels down
// (an entity's picture in its sprite holder) arrives before it is drawn.
constexpr std::size_t kWalkStages = 5;
// Children asked for at each level (the first ones drawn).
constexpr std::size_t kWalkFanOut = 2;

inline void prefetchWalkStage(const DisplayObject& o, std::size_t stage) {
    if (stage == 0) {
        o.prefetchForWalk();
        return;
    }
    if (stage == 1) o.prefetchLookForWalk();
    if (!o.isContainer()) return;
    const auto& kids = static_cast<const DisplayContainer&>(o).children();
    if (kids.empty()) return;
    if (stage == 1) {
        __builtin_prefetch(kids.data());
        return;
    }
    const std::size_t n = std::min(kids.size(), kWalkFanOut);
    for (std::size_t i = 0; i < n; ++i) prefetchWalkStage(*kids[i], stage - 2);
}

// Called before the walk visits kids[i].
inline void prefetchWalkAhead(const std::vector<DisplayObjectPtr>& kids, std::size_t i) {
    const std::size_t n = kids.size();
    for (std::size_t stage = 0; stage < kWalkStages; ++stage) {
        const std::size_t at = i + kWalkStages - stage;
        if (at < n) prefetchWalkStage(*kids[at], stage);
    }
}

}  // namespace dvk
