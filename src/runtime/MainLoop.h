#pragma once
// The program's one loop. Each turn runs the pumps (input, network polling,
// display frames: later areas add theirs) and then every timer that is due.
// On the system clock run() sleeps until the next due timer (at most
// `maxWaitMs`); on a virtual clock each turn moves time by `virtualStepMs`.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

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

class MainLoop {
public:
    using Pump = std::function<void()>;
    using PumpId = std::uint64_t;

    explicit MainLoop(Scheduler& scheduler) : scheduler_(scheduler) {}

    PumpId addPump(Pump pump);
    void removePump(PumpId id);
    [[nodiscard]] PumpHandle pump(Pump pump);

    // One turn: pumps, then due timers.
    void turn();
    // Turns until quit() (or `until` returns true); returns the exit code.
    int run(const std::function<bool()>& until = {});
    void quit(int code = 0);
    bool quitting() const { return quit_; }

    double maxWaitMs = 5;
    double virtualStepMs = 1000.0 / 35.0;

private:
    Scheduler& scheduler_;
    std::map<PumpId, Pump> pumps_;
    PumpId nextId_ = 1;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool quit_ = false;
    int code_ = 0;
};

}  // namespace dvk
