#include "runtime/MainLoop.h"

#include <chrono>
#include <thread>
#include <vector>

namespace dvk {

MainLoop::PumpId MainLoop::addPump(Pump pump) {
    PumpId id = nextId_++;
    pumps_.emplace(id, std::move(pump));
    return id;
}

void MainLoop::removePump(PumpId id) { pumps_.erase(id); }

PumpHandle MainLoop::pump(Pump p) { return PumpHandle(alive_, this, addPump(std::move(p))); }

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
    std::vector<PumpId> ids;
    for (auto& [id, p] : pumps_) ids.push_back(id);
    for (PumpId id : ids) {
        auto it = pumps_.find(id);
        if (it != pumps_.end()) {
            Pump p = it->second;  // a pump may remove itself
            p();
        }
    }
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
            double wait = maxWaitMs;
            double next = scheduler_.nextDue();
            if (next >= 0) {
                double d = next - scheduler_.now();
                if (d < wait) wait = d;
            }
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
        }
    }
    return code_;
}

void MainLoop::quit(int code) {
    quit_ = true;
    code_ = code;
}

}  // namespace dvk
