#include "SqliteLedger.h"

#include <sqlite3.h>

#include "runtime/amf/AMFPacket.h"

namespace dvk::gateway {

SqliteLedger::SqliteLedger(SqlDatabase& db, std::mutex& stateLock, std::size_t maxBytes)
    : db_(db), lock_(stateLock), maxBytes_(maxBytes) {
    std::lock_guard lock(lock_);
    db_.exec(
        "CREATE TABLE IF NOT EXISTS answered (request TEXT NOT NULL, command INTEGER NOT NULL, "
        "record BLOB NOT NULL, PRIMARY KEY (request, command))");
    SqlStatement st(db_.handle(), "SELECT COALESCE(SUM(length(record)), 0) FROM answered");
    if (st.step()) bytes_ = static_cast<std::size_t>(st.integer(0));
}

LedgerEntry SqliteLedger::runOnce(const std::string& key, std::size_t index,
                                  const std::function<Value()>& run) {
    std::lock_guard lock(lock_);
    SqlTransaction tx(db_);
    if (key.empty()) {
        Value v = run();
        tx.commit();
        return {std::move(v), false};
    }
    auto command = static_cast<std::int64_t>(index);
    {
        SqlStatement st(db_.handle(),
                        "SELECT record FROM answered WHERE request = ? AND command = ?");
        st.bind(1, key).bind(2, command);
        if (st.step()) {
            std::string blob = st.text(0);
            return {
                amf::decodeAmf3(reinterpret_cast<const std::uint8_t*>(blob.data()), blob.size()),
                true};
        }
    }
    Value v = run();
    std::vector<std::uint8_t> bytes = amf::encodeAmf3(v);
    std::size_t total = bytes_;
    if (bytes.size() <= maxBytes_) {
        SqlStatement insert(db_.handle(),
                            "INSERT INTO answered (request, command, record) VALUES (?, ?, ?)");
        insert.bind(1, key).bind(2, command);
        if (sqlite3_bind_blob(insert.raw(), 3, bytes.data(), static_cast<int>(bytes.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK)
            throw SqlError("SQL bind failed");
        insert.step();
        total += bytes.size();
    }
    if (total > maxBytes_) {
        // The oldest answers go until the record fits again.
        std::int64_t last = 0;
        {
            SqlStatement oldest(db_.handle(),
                                "SELECT rowid, length(record) FROM answered ORDER BY rowid");
            while (total > maxBytes_ && oldest.step()) {
                last = oldest.integer(0);
                total -= static_cast<std::size_t>(oldest.integer(1));
            }
        }
        db_.run("DELETE FROM answered WHERE rowid <= ?", {last});
    }
    tx.commit();
    bytes_ = total;
    return {std::move(v), false};
}

}  // namespace dvk::gateway
