#include "runtime/MainLoop.h"

#include "runtime/SleepReadiness.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

namespace dvk {

MainLoop::MainLoop(Scheduler& scheduler)
    : scheduler_(scheduler), wakeFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

MainLoop::~MainLoop() {
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

void MainLoop::wake() {
    if (wakeFd_ < 0) return;
    std::uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

MainLoop::PumpId MainLoop::addPump(Pump pump) {
    PumpId id = nextId_++;
    pumps_.emplace(id, std::move(pump));
    return id;
}

void MainLoop::removePump(PumpId id) {
    pumps_.erase(id);
    waiters_.erase(id);
}

PumpHandle MainLoop::pump(Pump p) { return PumpHandle(alive_, this, addPump(std::move(p))); }

PumpHandle MainLoop::waiter(Waiter w) {
    PumpId id = nextId_++;
    waiters_.emplace(id, std::move(w));
    return PumpHandle(alive_, this, id);
}

PumpHandle& PumpHandle::operator=(PumpHandle&& o) noexcept {
    if (this != &o) {
        dispose();
        alive_ = std::move(o.alive_);
        loop_ = o.loop_;
        id_ = o.id_;
        o.loop_ = nullptr;
        o.id_ = 0;
    }
    return *this;
}

void PumpHandle::dispose() {
    if (loop_ && !alive_.expired()) loop_->removePump(id_);
    loop_ = nullptr;
    id_ = 0;
}

void MainLoop::turn() {
    // The ids are taken first, as a pump may add or remove pumps; the list
    // keeps its storage from turn to turn. A pump that turns the loop inside
    // itself takes its own list.
    std::vector<PumpId> ids = std::move(turnIds_);
    ids.clear();
    for (auto& [id, p] : pumps_) ids.push_back(id);
    for (PumpId id : ids) {
        auto it = pumps_.find(id);
        if (it != pumps_.end()) {
            Pump p = it->second;  // a pump may remove itself
            p();
        }
    }
    turnIds_ = std::move(ids);
    scheduler_.runDue();
}

int MainLoop::run(const std::function<bool()>& until) {
    quit_ = false;
    const bool virt = scheduler_.clock().isVirtual();
    while (!quit_) {
        turn();
        if (quit_ || (until && until())) break;
        if (virt) {
            scheduler_.advance(virtualStepMs);
        } else {
            sleepUntilWork();
        }
    }
    return code_;
}

namespace {
thread_local SleepReadiness lastSleep;
thread_local std::uint64_t sleepsBegun = 0;
}  // namespace

const SleepReadiness& lastSleepReadiness() { return lastSleep; }
std::uint64_t sleepBeingPrepared() { return sleepsBegun; }

void MainLoop::sleepUntilWork() {
    // what the waiters are told before a sleep belongs to this number; the
    // record is left unpolled unless the sleep below runs to its end
    const std::uint64_t number = ++sleepsBegun;
    lastSleep.polled = false;
    WaitSet& set = waits_;
    set.fds.clear();
    set.timeoutMs = maxWaitMs;
    double next = scheduler_.nextDue();
    if (next >= 0) set.within(next - scheduler_.now());
    for (auto& [id, w] : waiters_) w(set);
    if (set.timeoutMs <= 0) return;
    if (wakeFd_ < 0) {
        // no descriptor to sleep on: a plain sleep bounded like the rest
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(set.timeoutMs));
        return;
    }
    std::vector<pollfd>& fds = lastSleep.fds;  // kept for its storage
    fds.clear();
    fds.push_back(pollfd{wakeFd_, POLLIN, 0});
    for (auto& f : set.fds) fds.push_back(pollfd{f.fd, f.events, 0});
    double whole = std::floor(set.timeoutMs / 1000.0);
    timespec ts{static_cast<time_t>(whole),
                static_cast<long>((set.timeoutMs - whole * 1000.0) * 1e6)};
    int n = ::ppoll(fds.data(), fds.size(), &ts, nullptr);
    lastSleep.loop = this;
    lastSleep.sleep = number;
    lastSleep.polled = n >= 0;
    if (n > 0 && (fds[0].revents & POLLIN)) {
        std::uint64_t count = 0;
        [[maybe_unused]] ssize_t r = ::read(wakeFd_, &count, sizeof count);
    }
}

void MainLoop::quit(int code) {
    quit_ = true;
    code_ = code;
}

}  // namespace dvk
