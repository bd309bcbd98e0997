#include "SqliteLedger.h"

#include <sqlite3.h>

#include <algorithm>

#include "StatePool.h"
#include "runtime/amf/AMFPacket.h"

namespace dvk::gateway {

namespace {

bool hasColumn(SqlDatabase& db, const std::string& table, const std::string& column) {
    SqlStatement st(db, "SELECT name FROM pragma_table_info(?)");
    st.bind(1, table);
    while (st.step())
        if (st.text(0) == column) return true;
    return false;
}

}  // namespace

SqliteLedger::SqliteLedger(SqlDatabase& db, std::mutex& stateLock, std::size_t maxBytes,
                           std::size_t maxBytesPerPlayer)
    : db_(&db),
      lock_(&stateLock),
      maxBytes_(maxBytes),
      maxPlayerBytes_(std::min(maxBytes, maxBytesPerPlayer)) {
    std::lock_guard lock(*lock_);
    open();
}

SqliteLedger::SqliteLedger(StatePool& pool, std::size_t maxBytes, std::size_t maxBytesPerPlayer)
    : pool_(&pool),
      lock_(&pool.writeLock()),
      maxBytes_(maxBytes),
      maxPlayerBytes_(std::min(maxBytes, maxBytesPerPlayer)) {
    auto lease = pool.lease();
    std::lock_guard lock(*lock_);
    db_ = &lease.db();
    open();
    db_ = nullptr;
}

void SqliteLedger::open() {
    SqlDatabase& db = *db_;
    db.exec(
        "CREATE TABLE IF NOT EXISTS answered (request TEXT NOT NULL, command INTEGER NOT NULL, "
        "record BLOB NOT NULL, PRIMARY KEY (request, command))");
    // an older state file: its records get their player, and no fingerprint
    if (!hasColumn(db, "answered", "player")) {
        SqlTransaction tx(db);
        db.exec("ALTER TABLE answered ADD COLUMN player TEXT NOT NULL DEFAULT ''");
        db.exec(
            "UPDATE answered SET player = substr(request, 1, instr(request, char(10)) - 1) "
            "WHERE instr(request, char(10)) > 0");
        tx.commit();
    }
    if (!hasColumn(db, "answered", "fingerprint"))
        db.exec("ALTER TABLE answered ADD COLUMN fingerprint TEXT NOT NULL DEFAULT ''");
    db.exec("CREATE INDEX IF NOT EXISTS answered_by_player ON answered (player)");
    SqlStatement st(db, "SELECT player, SUM(length(record)) FROM answered GROUP BY player");
    while (st.step()) {
        auto n = static_cast<std::size_t>(st.integer(1));
        players_[st.text(0)] = n;
        bytes_ += n;
    }
}

void SqliteLedger::trim(SqlDatabase& db, std::map<std::string, std::size_t>& bytes,
                        const std::string& player, std::size_t keep) {
    std::size_t& held = bytes[player];
    std::int64_t last = -1;
    {
        SqlStatement oldest(db,
                            "SELECT rowid, length(record) FROM answered WHERE player = ? "
                            "ORDER BY rowid");
        oldest.bind(1, player);
        while (held > keep && oldest.step()) {
            last = oldest.integer(0);
            held -= std::min(held, static_cast<std::size_t>(oldest.integer(1)));
        }
    }
    if (last >= 0) db.run("DELETE FROM answered WHERE player = ? AND rowid <= ?", {player, last});
}

LedgerEntry SqliteLedger::runOnce(const std::string& key, std::size_t index,
                                  const std::string& fingerprint,
                                  const std::function<Value()>& run) {
    if (!pool_) {
        std::lock_guard lock(*lock_);
        return runWriting(*db_, key, index, fingerprint, run);
    }
    auto lease = pool_->lease();
    if (pool_->concurrent()) {
        if (auto done = tryReading(lease.db(), key, index, fingerprint, run)) return *done;
    }
    std::lock_guard lock(*lock_);
    return runWriting(lease.db(), key, index, fingerprint, run);
}

std::optional<LedgerEntry> SqliteLedger::tryReading(SqlDatabase& db, const std::string& key,
                                                    std::size_t index,
                                                    const std::string& fingerprint,
                                                    const std::function<Value()>& run) {
    db.setQueryOnly(true);
    struct Writable {
        SqlDatabase& db;
        ~Writable() {
            try {
                db.setQueryOnly(false);
            } catch (const SqlError&) {
            }
        }
    } writable{db};
    SqlTransaction tx(db, SqlTransaction::Kind::Reader);
    if (!key.empty()) {
        SqlStatement st(
            db, "SELECT record, fingerprint FROM answered WHERE request = ? AND command = ?");
        st.bind(1, key).bind(2, static_cast<std::int64_t>(index));
        if (st.step()) {
            std::string recorded = st.text(1);
            if (!fingerprint.empty() && !recorded.empty() && recorded != fingerprint)
                return LedgerEntry{Value(), false, true};
            std::string blob = st.text(0);
            return LedgerEntry{
                amf::decodeAmf3(reinterpret_cast<const std::uint8_t*>(blob.data()), blob.size()),
                true};
        }
    }
    Value v = run();
    if (db.writeRefused()) return std::nullopt;  // undone: it runs again as a writer
    tx.commit();
    return LedgerEntry{std::move(v), false};
}

LedgerEntry SqliteLedger::runWriting(SqlDatabase& db, const std::string& key, std::size_t index,
                                     const std::string& fingerprint,
                                     const std::function<Value()>& run) {
    SqlTransaction tx(db);
    if (key.empty()) {
        Value v = run();
        tx.commit();
        return {std::move(v), false};
    }
    auto command = static_cast<std::int64_t>(index);
    {
        SqlStatement st(
            db, "SELECT record, fingerprint FROM answered WHERE request = ? AND command = ?");
        st.bind(1, key).bind(2, command);
        if (st.step()) {
            std::string recorded = st.text(1);
            if (!fingerprint.empty() && !recorded.empty() && recorded != fingerprint)
                return {Value(), false, true};
            std::string blob = st.text(0);
            return {
                amf::decodeAmf3(reinterpret_cast<const std::uint8_t*>(blob.data()), blob.size()),
                true};
        }
    }
    Value v = run();
    std::vector<std::uint8_t> bytes = amf::encodeAmf3(v);
    std::string player = ledgerPlayer(key);
    std::map<std::string, std::size_t> counts;  // of the players this transaction changes
    counts[player] = players_.count(player) ? players_[player] : 0;
    std::size_t total = bytes_;
    if (bytes.size() <= maxPlayerBytes_) {
        SqlStatement insert(db,
                            "INSERT INTO answered (request, command, record, player, fingerprint) "
                            "VALUES (?, ?, ?, ?, ?)");
        insert.bind(1, key).bind(2, command).bind(4, player).bind(5, fingerprint);
        if (sqlite3_bind_blob(insert.raw(), 3, bytes.data(), static_cast<int>(bytes.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK)
            throw SqlError("SQL bind failed");
        insert.step();
        total += bytes.size();
        counts[player] += bytes.size();
    }
    if (counts[player] > maxPlayerBytes_) {
        std::size_t before = counts[player];
        trim(db, counts, player, maxPlayerBytes_);
        total -= before - counts[player];
    }
    while (total > maxBytes_) {
        // the player holding the most gives up his oldest answers
        std::string largest = player;
        std::size_t most = counts[player];
        for (const auto& [who, n] : players_) {
            std::size_t held = counts.count(who) ? counts[who] : n;
            if (held > most) {
                most = held;
                largest = who;
            }
        }
        if (!counts.count(largest)) counts[largest] = players_[largest];
        std::size_t before = counts[largest];
        trim(db, counts, largest, before - std::min(before, total - maxBytes_));
        if (counts[largest] == before) break;  // nothing left to take
        total -= before - counts[largest];
    }
    tx.commit();
    bytes_ = total;
    for (const auto& [who, n] : counts) {
        if (n == 0)
            players_.erase(who);
        else
            players_[who] = n;
    }
    return {std::move(v), false};
}

}  // namespace dvk::gateway
