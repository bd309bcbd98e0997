#pragma once
// The beat a loot drop makes before it picks itself up: its picture grows
// to `scale` and back, twice, then `done` runs. The owner stops it by
// killing the tweens of `target`.

#include <functional>
#include <memory>

#include "runtime/tween/Tweenable.h"

namespace dvk::loot {

void pulse(const std::shared_ptr<Tweenable>& target, double scale, double halfBeatSecs,
           std::function<void()> done);

}  // namespace dvk::loot
