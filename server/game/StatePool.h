#pragma once
// The game state's connections: one GameStore (an SQLite connection with
// its prepared statements) and one GameService per slot. A state file gets
// several slots, so that commands of different players read side by side;
// a state in memory lives on one connection, and so has one slot. A thread
// leases a slot for a command; the command's handler finds it as current().
// Commands that write take writeLock(), one at a time.

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GameService.h"

namespace dvk::gateway {

class StatePool {
public:
    struct Slot {
        std::unique_ptr<GameStore> store;
        std::unique_ptr<GameService> service;
    };

    // Opens `connections` slots on the state file (one when `path` is empty).
    StatePool(const std::string& path, const RuleData& rules, std::size_t connections,
              GameSettings settings = {});

    class Lease {
    public:
        Lease(Lease&& o) noexcept : pool_(o.pool_), slot_(o.slot_), owner_(o.owner_) {
            o.owner_ = false;
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease();
        Slot& slot() const { return *slot_; }
        SqlDatabase& db() const { return slot_->store->db(); }

    private:
        friend class StatePool;
        Lease(StatePool& pool, Slot* slot, bool owner) : pool_(pool), slot_(slot), owner_(owner) {}
        StatePool& pool_;
        Slot* slot_;
        bool owner_;  // false for the slot this thread already holds
    };

    // A free slot (waiting for one when all are leased), or the one this
    // thread holds already.
    Lease lease();
    // The slot this thread holds, or null.
    static Slot* current();

    bool concurrent() const { return slots_.size() > 1; }
    std::mutex& writeLock() { return writeLock_; }
    Slot& first() { return *slots_.front(); }

private:
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<Slot*> free_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::mutex writeLock_;
};

}  // namespace dvk::gateway
