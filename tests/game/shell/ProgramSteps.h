#pragma once
// Steps of an in-process program test: each runs once its condition holds,
// polled on the program's clock, so a check never depends on how many turns
// the replies and skins take to arrive.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "runtime/Runtime.h"

namespace dvk::test {

class ProgramSteps {
public:
    void then(std::function<bool()> ready, std::function<void()> act) {
        steps_.push_back({std::move(ready), std::move(act)});
    }
    // From the next turn of the loop on.
    void start() {
        timer_ = Runtime::scheduler().timeout(0, [this] { poll(); });
    }
    bool finished() const { return next_ == steps_.size(); }
    // The step that waits (0 before the first ran).
    std::size_t reached() const { return next_; }

private:
    void poll() {
        while (next_ < steps_.size() && steps_[next_].first()) steps_[next_++].second();
        if (!finished()) timer_ = Runtime::scheduler().timeout(20, [this] { poll(); });
    }
    std::vector<std::pair<std::function<bool()>, std::function<void()>>> steps_;
    std::size_t next_ = 0;
    TimerHandle timer_;
};

}  // namespace dvk::test
