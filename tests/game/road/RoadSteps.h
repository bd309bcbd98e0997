#pragma once
// Runs a user's road through the running program as named steps: each step
// waits until its condition holds on the program's clock, then acts and
// checks. A step that never gets ready, or whose checks fail fatally, ends
// the road and the program's loop with the step named.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "runtime/Runtime.h"

namespace dvk::testing {

class RoadSteps {
public:
    // Virtual time a step may wait for its condition.
    static constexpr double kStepWaitMs = 10 * 60 * 1000;
    // Real time the whole road may take.
    static constexpr auto kRoadLimit = std::chrono::seconds(240);

    void step(std::string name, std::function<bool()> ready, std::function<void()> act) {
        steps_.push_back({std::move(name), std::move(ready), std::move(act)});
    }
    void start() {
        began_ = std::chrono::steady_clock::now();
        waitFrom_ = Runtime::scheduler().now();
        timer_ = Runtime::scheduler().timeout(0, [this] { poll(); });
    }
    bool finished() const { return next_ == steps_.size(); }
    const std::vector<std::string>& done() const { return done_; }

private:
    struct Step {
        std::string name;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    void poll() {
        while (next_ < steps_.size()) {
            Step& s = steps_[next_];
            if (!s.ready()) {
                const bool late = Runtime::scheduler().now() - waitFrom_ > kStepWaitMs ||
                                  std::chrono::steady_clock::now() - began_ > kRoadLimit;
                if (late) return stop("never got ready: " + s.name);
                timer_ = Runtime::scheduler().timeout(10, [this] { poll(); });
                return;
            }
            {
                SCOPED_TRACE("road step: " + s.name);
                s.act();
            }
            if (::testing::Test::HasFatalFailure()) return stop("failed: " + s.name);
            done_.push_back(s.name);
            ++next_;
            waitFrom_ = Runtime::scheduler().now();
        }
        Runtime::loop().quit(0);
    }
    void stop(const std::string& why) {
        ADD_FAILURE() << "the road stopped; " << why;
        Runtime::loop().quit(1);
    }

    std::vector<Step> steps_;
    std::vector<std::string> done_;
    std::size_t next_ = 0;
    double waitFrom_ = 0;
    std::chrono::steady_clock::time_point began_;
    TimerHandle timer_;
};

}  // namespace dvk::testing
