#pragma once
// What the gateway keeps of answered requests, so that a re-sent request
// (the same request key) runs none of its commands again. Each command is
// one unit of work: its record is kept together with its effects, so a
// gateway that stops between two commands answers the re-send from the
// records it has and runs only the commands that never ran.

#include <algorithm>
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
    bool conflict = false;  // the record answers another command; nothing ran
};

class RequestLedger {
public:
    virtual ~RequestLedger() = default;
    // Runs command `index` of the request `key` once: when the record holds
    // its value that value is returned and `run` is not called; otherwise
    // `run` runs and its value is recorded with its effects. An empty key
    // runs the command without a record.
    // `fingerprint` names the command (Fingerprint below); an empty one on
    // either side is not compared.
    virtual LedgerEntry runOnce(const std::string& key, std::size_t index,
                                const std::string& fingerprint,
                                const std::function<Value()>& run) = 0;
    LedgerEntry runOnce(const std::string& key, std::size_t index,
                        const std::function<Value()>& run) {
        return runOnce(key, index, std::string(), run);
    }
};

// A short text naming a command value (its encoding's 64-bit FNV-1a hash).
std::string commandFingerprint(const Value& command);
// The player a record key belongs to: its part before the first newline.
std::string ledgerPlayer(const std::string& key);

constexpr std::size_t kLedgerBytes = 64u << 20;
constexpr std::size_t kLedgerBytesPerPlayer = 4u << 20;

// Encoded size of a recorded value, as the records count it.
std::size_t recordBytes(const Value& v);

// The record in memory, bounded by bytes as a whole and per player.
class MemoryLedger : public RequestLedger {
public:
    explicit MemoryLedger(std::size_t maxBytes = kLedgerBytes,
                          std::size_t maxBytesPerPlayer = kLedgerBytesPerPlayer)
        : maxBytes_(maxBytes), maxPlayerBytes_(std::min(maxBytes, maxBytesPerPlayer)) {}
    using RequestLedger::runOnce;
    LedgerEntry runOnce(const std::string& key, std::size_t index, const std::string& fingerprint,
                        const std::function<Value()>& run) override;
    std::size_t bytes() const;
    std::size_t records() const;
    std::size_t playerBytes(const std::string& player) const;

private:
    using Key = std::pair<std::string, std::size_t>;
    struct Record {
        std::vector<std::uint8_t> bytes;
        std::string fingerprint;
    };
    struct Player {
        std::deque<Key> order;  // oldest first
        std::size_t bytes = 0;
    };
    void evictOldest(const std::string& player);
    std::size_t maxBytes_, maxPlayerBytes_;
    mutable std::mutex mutex_;
    std::map<Key, Record> records_;
    std::map<std::string, Player> players_;
    std::size_t bytes_ = 0;
};

}  // namespace dvk::gateway
