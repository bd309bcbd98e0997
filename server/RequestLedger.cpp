/*
 * Remembers the encoded result of commands so that a repeated key and index gets the stored value
 * back instead of a second run. runOnce looks the key up, runs the command on a miss, then records
 * the AMF3 bytes under both the record map and the player's queue. Those two structures and the
 * two byte sums change together under one mutex, and evictOldest takes a record out of all of them
 * at once.
 */
#include "server/RequestLedger.h"

#include <cstdio>

#include "runtime/amf/AMFPacket.h"

namespace dvk::gateway {

std::size_t recordBytes(const Value& v) {
    return amf::encodeAmf3(v).size();
}

std::string commandFingerprint(const Value& command) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::uint8_t b : amf::encodeAmf3(command)) {
        h ^= b;
        h *= 0x100000001b3ull;
    }
    char text[17];
    // Sixteen zero-padded hex digits and the terminator fill the 17 bytes exactly.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// "p7\n42" gives "p7"; a key without a newline gives "", so all such keys share one player's
// budget.
std::string ledgerPlayer(const std::string& key) {
    std::size_t end = key.find('\n');
    return end == std::string::npos ? std::string() : key.substr(0, end);
}

LedgerEntry MemoryLedger::runOnce(const std::string& key, std::size_t index,
                                  const std::string& fingerprint,
                                  const std::function<Value()>& run) {
    if (key.empty()) return {run(), false};
    Key k{key, index};
    {
        std::lock_guard lock(mutex_);
        auto it = records_.find(k);
        if (it != records_.end()) {
            if (!fingerprint.empty() && !it->second.fingerprint.empty() &&
                fingerprint != it->second.fingerprint)
                return {Value(), false, true};
            return {amf::decodeAmf3(it->second.bytes), true};
        }
    }
    // The mutex is not held here, so a slow command does not block other callers.
    Value v = run();
    std::vector<std::uint8_t> bytes = amf::encodeAmf3(v);
    std::lock_guard lock(mutex_);
    // A value above the player limit is returned unrecorded. A key already present keeps its
    // record, or its bytes would be counted twice.
    if (bytes.size() > maxPlayerBytes_ || records_.count(k)) return {std::move(v), false};
    std::string player = ledgerPlayer(key);
    Player& mine = players_[player];
    bytes_ += bytes.size();
    mine.bytes += bytes.size();
    mine.order.push_back(k);
    records_.emplace(k, Record{std::move(bytes), fingerprint});
    // The new record alone fits the limit, so this ends with it at the latest. The player is
    // looked up again each round because evictOldest may erase the entry.
    for (;;) {
        auto p = players_.find(player);
        if (p == players_.end() || p->second.bytes <= maxPlayerBytes_) break;
        evictOldest(player);
    }
    while (bytes_ > maxBytes_) {
        // The heaviest player pays first, which can cost the record just added.
        auto largest = std::max_element(
            players_.begin(), players_.end(),
            [](const auto& a, const auto& b) { return a.second.bytes < b.second.bytes; });
        evictOldest(largest->first);
    }
    return {std::move(v), false};
}

// The caller holds mutex_. An entry in players_ always has a queued key, so front() is valid.
void MemoryLedger::evictOldest(const std::string& player) {
    auto p = players_.find(player);
    if (p == players_.end()) return;
    auto old = records_.find(p->second.order.front());
    p->second.order.pop_front();
    if (old != records_.end()) {
        bytes_ -= old->second.bytes.size();
        p->second.bytes -= old->second.bytes.size();
        records_.erase(old);
    }
    // Must stay last: `player` may refer to the key inside the entry being erased, as it does when
    // runOnce passes largest->first.
    if (p->second.order.empty()) players_.erase(p);
}

std::size_t MemoryLedger::bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

std::size_t MemoryLedger::records() const {
    std::lock_guard lock(mutex_);
    return records_.size();
}

std::size_t MemoryLedger::playerBytes(const std::string& player) const {
    std::lock_guard lock(mutex_);
    auto p = players_.find(player);
    return p == players_.end() ? 0 : p->second.bytes;
}

}  // namespace dvk::gateway
