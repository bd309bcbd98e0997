#pragma once
// What the loop's last sleep on descriptors found ready, so that a pump whose
// waiter watched sockets can act on them without looking at them again.

#include <poll.h>

#include <cstdint>
#include <vector>

namespace dvk {

class MainLoop;

struct SleepReadiness {
    const MainLoop* loop = nullptr;
    // counts the loop's sleeps in this thread; a waiter notes the number of the
    // sleep it fills (sleepBeingPrepared()) and compares it with `sleep` afterwards
    std::uint64_t sleep = 0;
    bool polled = false;  // the sleep ran to its end (a time-out, a descriptor or a wake)
    std::vector<pollfd> fds;
};

// The record of the latest sleep in this thread.
const SleepReadiness& lastSleepReadiness();
// The number of the sleep whose waiters are being asked now (for a waiter).
std::uint64_t sleepBeingPrepared();

}  // namespace dvk
