#pragma once
// The program's one loop. Each turn runs the pumps (input, network polling,
// display frames: later areas add theirs) and then every timer that is due.
// On the system clock run() then sleeps until there is work: the next due
// timer, a descriptor a waiter watches (a transfer's socket, the display
// connection), or a wake() from another thread; `maxWaitMs` only bounds a
// sleep nothing else bounds. On a virtual clock each turn moves time by
// `virtualStepMs`.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "runtime/Scheduler.h"

namespace dvk {

class MainLoop;

// Removes its pump on dispose() or destruction; harmless when the loop is
// gone already.
class PumpHandle {
public:
    PumpHandle() = default;
    ~PumpHandle() { dispose(); }
    PumpHandle(PumpHandle&& o) noexcept { *this = std::move(o); }
    PumpHandle& operator=(PumpHandle&& o) noexcept;
    PumpHandle(const PumpHandle&) = delete;
    PumpHandle& operator=(const PumpHandle&) = delete;
    void dispose();
    bool active() const { return loop_ && !alive_.expired(); }

private:
    friend class MainLoop;
    PumpHandle(std::weak_ptr<void> alive, MainLoop* loop, std::uint64_t id)
        : alive_(std::move(alive)), loop_(loop), id_(id) {}
    std::weak_ptr<void> alive_;
    MainLoop* loop_ = nullptr;
    std::uint64_t id_ = 0;
};

// What the loop sleeps on after a turn, filled in by its waiters.
struct WaitSet {
    struct Watch {
        int fd;
        short events;  // poll(2) events
    };
    std::vector<Watch> fds;
    double timeoutMs = 0;
    void watch(int fd, short events) { fds.push_back({fd, events}); }
    // Wakes no later than `ms` from now (0: do not sleep at all).
    void within(double ms) {
        if (ms < timeoutMs) timeoutMs = ms < 0 ? 0 : ms;
    }
};

class MainLoop {
public:
    using Pump = std::function<void()>;
    using PumpId = std::uint64_t;

    explicit MainLoop(Scheduler& scheduler);

    PumpId addPump(Pump pump);
    void removePump(PumpId id);
    [[nodiscard]] PumpHandle pump(Pump pump);
    // A waiter tells the loop, before each sleep, what ends it; removed
    // like a pump.
    using Waiter = std::function<void(WaitSet&)>;
    [[nodiscard]] PumpHandle waiter(Waiter waiter);
    // Ends the current or the next sleep; safe from any thread.
    void wake();

    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // One turn: pumps, then due timers.
    void turn();
    // Turns until quit() (or `until` returns true); returns the exit code.
    int run(const std::function<bool()>& until = {});
    void quit(int code = 0);
    bool quitting() const { return quit_; }

    double maxWaitMs = 100;
    double virtualStepMs = 1000.0 / 35.0;

private:
    void sleepUntilWork();
    Scheduler& scheduler_;
    std::map<PumpId, Pump> pumps_;
    std::map<PumpId, Waiter> waiters_;
    int wakeFd_ = -1;
    WaitSet waits_;  // kept between sleeps for its storage
    std::vector<PumpId> turnIds_;  // kept between turns for its storage
    PumpId nextId_ = 1;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool quit_ = false;
    int code_ = 0;
};

}  // namespace dvk
