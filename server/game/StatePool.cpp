#include "StatePool.h"

#include <sqlite3.h>

namespace dvk::gateway {

namespace {
thread_local StatePool::Slot* leased = nullptr;
}  // namespace

StatePool::StatePool(const std::string& path, const RuleData& rules, std::size_t connections,
                     GameSettings settings) {
    // SQLite's count of its memory takes one lock for the whole process on
    // every allocation, which would line up the connections' readers
    // (refused, and harmless, once SQLite has started)
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    std::size_t n = path.empty() ? 1 : std::max<std::size_t>(1, connections);
    for (std::size_t i = 0; i < n; ++i) {
        auto slot = std::make_unique<Slot>();
        slot->store = std::make_unique<GameStore>(path);
        if (i == 0 && !path.empty()) slot->store->db().checkWritable();
        slot->service = std::make_unique<GameService>(*slot->store, rules, settings);
        free_.push_back(slot.get());
        slots_.push_back(std::move(slot));
    }
}

StatePool::Lease StatePool::lease() {
    if (leased) return Lease(*this, leased, false);
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [this] { return !free_.empty(); });
    Slot* slot = free_.back();
    free_.pop_back();
    leased = slot;
    return Lease(*this, slot, true);
}

StatePool::Lease::~Lease() {
    if (!owner_) return;
    leased = nullptr;
    {
        std::lock_guard lock(pool_.mutex_);
        pool_.free_.push_back(slot_);
    }
    pool_.freed_.notify_one();
}

StatePool::Slot* StatePool::current() {
    return leased;
}

}  // namespace dvk::gateway
