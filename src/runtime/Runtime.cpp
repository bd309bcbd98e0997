/*
 * Keeps the installed runtime in one global pointer, each runtime remembering the one it replaced.
 */
#include "runtime/Runtime.h"

namespace dvk {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)),
      scheduler_(std::make_unique<Scheduler>(*clock_)),
      loop_(std::make_unique<MainLoop>(*scheduler_)),
      previous_(g_current) {
    g_current = this;
}

Runtime::~Runtime() {
    if (g_current == this) g_current = previous_;
}

Runtime& Runtime::current() {
    if (!g_current) {
        // The constructor installs the fallback as current, so later calls skip this branch.
        static Runtime fallback(std::make_unique<SystemClock>());
        return fallback;
    }
    return *g_current;
}

namespace {
std::unique_ptr<VirtualClock> makeVirtual(double start, VirtualClock** out) {
    auto c = std::make_unique<VirtualClock>(start);
    *out = c.get();
    return c;
}
}  // namespace

// clock_ must be declared before runtime_: it is nulled first, then filled by makeVirtual while
// runtime_ is built.
ScopedVirtualRuntime::ScopedVirtualRuntime(double startWallMs)
    : clock_(nullptr), runtime_(makeVirtual(startWallMs, &clock_)) {}

}  // namespace dvk
