#pragma once
// The gateway's record of answered requests kept in the game state's SQLite
// file: each command's answer is written in the same transaction as the
// command's effects, so after a kill and a restart a re-sent request is
// answered from the record and applied once. The record is bounded by
// bytes as a whole and per player (RequestLedger.h); a player's oldest
// answers go first.
//
// On one connection, every use of the state goes through one lock held for
// one command's transaction, so other players' commands run between the
// commands of a long call. On a StatePool of several connections a command
// is first tried as a reader on the slot it leases, beside other readers:
// a command that writes nothing (a load) ends there, with no record (run
// again, it changes nothing either); one that writes is undone at its first
// write and runs again as a writer, one writer at a time, its answer
// recorded with its effects.

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "SqlDatabase.h"
#include "server/RequestLedger.h"

namespace dvk::gateway {

class SqliteLedger : public RequestLedger {
public:
    SqliteLedger(SqlDatabase& db, std::mutex& stateLock, std::size_t maxBytes = kLedgerBytes,
                 std::size_t maxBytesPerPlayer = kLedgerBytesPerPlayer);
    explicit SqliteLedger(class StatePool& pool, std::size_t maxBytes = kLedgerBytes,
                          std::size_t maxBytesPerPlayer = kLedgerBytesPerPlayer);
    using RequestLedger::runOnce;
    LedgerEntry runOnce(const std::string& key, std::size_t index, const std::string& fingerprint,
                        const std::function<Value()>& run) override;
    std::size_t bytes() const { return bytes_; }

private:
    void open();
    std::optional<LedgerEntry> tryReading(SqlDatabase& db, const std::string& key,
                                          std::size_t index, const std::string& fingerprint,
                                          const std::function<Value()>& run);
    LedgerEntry runWriting(SqlDatabase& db, const std::string& key, std::size_t index,
                           const std::string& fingerprint, const std::function<Value()>& run);
    // Deletes the player's oldest answers until he holds at most `keep`
    // bytes; `bytes` are the counts of this transaction.
    void trim(SqlDatabase& db, std::map<std::string, std::size_t>& bytes, const std::string& player,
              std::size_t keep);

    SqlDatabase* db_ = nullptr;        // the one connection, or
    class StatePool* pool_ = nullptr;  // the slots
    std::mutex* lock_ = nullptr;
    std::size_t maxBytes_, maxPlayerBytes_;
    std::size_t bytes_ = 0;                       // of the committed records
    std::map<std::string, std::size_t> players_;  // bytes of each player's committed records
};

}  // namespace dvk::gateway
