#pragma once
// The gateway's record of answered requests kept in the game state's SQLite
// file: each command's answer is written in the same transaction as the
// command's effects, so after a kill and a restart a re-sent request is
// answered from the record and applied once. The record is bounded by
// bytes; the oldest answers go first.
//
// Every use of the state goes through one lock held for one command's
// transaction, so other players' commands run between the commands of a
// long call.

#include <cstddef>
#include <mutex>

#include "SqlDatabase.h"
#include "server/RequestLedger.h"

namespace dvk::gateway {

class SqliteLedger : public RequestLedger {
public:
    SqliteLedger(SqlDatabase& db, std::mutex& stateLock, std::size_t maxBytes = 64u << 20);
    LedgerEntry runOnce(const std::string& key, std::size_t index,
                        const std::function<Value()>& run) override;
    std::size_t bytes() const { return bytes_; }

private:
    SqlDatabase& db_;
    std::mutex& lock_;
    std::size_t maxBytes_;
    std::size_t bytes_ = 0;  // of the committed records
};

}  // namespace dvk::gateway
