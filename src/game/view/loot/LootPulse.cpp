/*
 * Builds the beat as a chain of tweens, each starting the next when it completes, until the step
 * count is reached and done runs.
 */
#include "game/view/loot/LootPulse.h"

#include "runtime/tween/Ease.h"
#include "runtime/tween/Tween.h"

namespace dvk::loot {

namespace {

constexpr int kHalfBeats = 4;  // up, down, up, down

// Even steps go to the given scale and odd ones back to 1: with 1.2 the steps are 1.2, 1, 1.2, 1.
// The callback holds the target weakly, so if it is gone the chain stops and done never runs.
void halfBeat(const std::shared_ptr<Tweenable>& target, double scale, double secs, int step,
              std::function<void()> done) {
    if (step == kHalfBeats) {
        if (done) done();
        return;
    }
    const double to = step % 2 == 0 ? scale : 1;
    std::weak_ptr<Tweenable> weak = target;
    Tween::to(target, secs,
              TweenVars()
                  .to("scaleX", to)
                  .to("scaleY", to)
                  .ease(ease::sineInOut)
                  .onComplete([weak, scale, secs, step, done = std::move(done)]() mutable {
                      if (auto t = weak.lock()) halfBeat(t, scale, secs, step + 1, std::move(done));
                  }));
}

}  // namespace

void pulse(const std::shared_ptr<Tweenable>& target, double scale, double halfBeatSecs,
           std::function<void()> done) {
    halfBeat(target, scale, halfBeatSecs, 0, std::move(done));
}

}  // namespace dvk::loot
