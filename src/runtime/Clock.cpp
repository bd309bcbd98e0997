/*
 * Backs both times with the standard clocks, as fractional milliseconds.
 */
#include "runtime/Clock.h"

#include <chrono>

namespace dvk {

double SystemClock::nowMs() const {
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

double SystemClock::monotonicMs() const {
    using namespace std::chrono;
    // Set at the first call and shared by all instances, so readings count from there.
    static const auto start = steady_clock::now();
    return duration<double, std::milli>(steady_clock::now() - start).count();
}

}  // namespace dvk
