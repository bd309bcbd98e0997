#pragma once
// What the gateway keeps of answered requests, so that a re-sent request
// (the same request key) runs none of its commands again. Each command is
// one unit of work: its record is kept together with its effects, so a
// gateway that stops between two commands answers the re-send from the
// records it has and runs only the commands that never ran.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Value.h"

namespace dvk::gateway {

struct LedgerEntry {
    Value value;
    bool replayed = false;  // taken from the record; the command did not run
};

class RequestLedger {
public:
    virtual ~RequestLedger() = default;
    // Runs command `index` of the request `key` once: when the record holds
    // its value that value is returned and `run` is not called; otherwise
    // `run` runs and its value is recorded with its effects. An empty key
    // runs the command without a record.
    virtual LedgerEntry runOnce(const std::string& key, std::size_t index,
                                const std::function<Value()>& run) = 0;
};

// Encoded size of a recorded value, as the records count it.
std::size_t recordBytes(const Value& v);

// The record in memory, bounded by bytes: the oldest records go first.
class MemoryLedger : public RequestLedger {
public:
    explicit MemoryLedger(std::size_t maxBytes = 64u << 20) : maxBytes_(maxBytes) {}
    LedgerEntry runOnce(const std::string& key, std::size_t index,
                        const std::function<Value()>& run) override;
    std::size_t bytes() const;
    std::size_t records() const;

private:
    using Key = std::pair<std::string, std::size_t>;
    std::size_t maxBytes_;
    mutable std::mutex mutex_;
    std::map<Key, std::vector<std::uint8_t>> records_;
    std::deque<Key> order_;
    std::size_t bytes_ = 0;
};

}  // namespace dvk::gateway
