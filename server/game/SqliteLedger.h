#pragma once
// The gateway's record of answered requests kept in the game state's SQLite
// file: each command's answer is written in the same transaction as the
// command's effects, so after a kill and a restart a re-sent request is
// answered from the record and applied once. The record is bounded by
// bytes as a whole and per player (RequestLedger.h); a player's oldest
// answers go first.
//
// Every use of the state goes through one lock held for one command's
// transaction, so other players' commands run between the commands of a
// long call.

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

#include "SqlDatabase.h"
#include "server/RequestLedger.h"

namespace dvk::gateway {

class SqliteLedger : public RequestLedger {
public:
    SqliteLedger(SqlDatabase& db, std::mutex& stateLock, std::size_t maxBytes = kLedgerBytes,
                 std::size_t maxBytesPerPlayer = kLedgerBytesPerPlayer);
    using RequestLedger::runOnce;
    LedgerEntry runOnce(const std::string& key, std::size_t index, const std::string& fingerprint,
                        const std::function<Value()>& run) override;
    std::size_t bytes() const { return bytes_; }

private:
    // Deletes the player's oldest answers until he holds at most `keep`
    // bytes; `bytes` are the counts of this transaction.
    void trim(std::map<std::string, std::size_t>& bytes, const std::string& player,
              std::size_t keep);

    SqlDatabase& db_;
    std::mutex& lock_;
    std::size_t maxBytes_, maxPlayerBytes_;
    std::size_t bytes_ = 0;                       // of the committed records
    std::map<std::string, std::size_t> players_;  // bytes of each player's committed records
};

}  // namespace dvk::gateway
