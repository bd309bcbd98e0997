#include "SqlDatabase.h"

#include <sqlite3.h>

#include "runtime/Log.h"

namespace dvk::gateway {

SqlStatement::SqlStatement(sqlite3* db, const std::string& sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK)
        throw SqlError(std::string("SQL prepare failed: ") + sqlite3_errmsg(db));
}

SqlStatement::SqlStatement(sqlite3* db, sqlite3_stmt* prepared, SqlDatabase* checkedBy)
    : db_(db), stmt_(prepared), checkedBy_(checkedBy) {}

SqlStatement::SqlStatement(SqlDatabase& db, const std::string& sql)
    : db_(db.handle()), owner_(&db) {
    stmt_ = db.takeStatement(sql, sql_);
}

SqlStatement::~SqlStatement() {
    if (owner_ && stmt_)
        owner_->returnStatement(*sql_, stmt_);
    else
        sqlite3_finalize(stmt_);
}

sqlite3_stmt* SqlDatabase::takeStatement(const std::string& sql, const std::string*& key) {
    auto it = idle_.try_emplace(sql).first;
    key = &it->first;  // node-based: stays valid while the map holds it
    if (!it->second.empty()) {
        sqlite3_stmt* stmt = it->second.back();
        it->second.pop_back();
        return stmt;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
        SQLITE_OK)
        throw SqlError(std::string("SQL prepare failed: ") + sqlite3_errmsg(db_));
    return stmt;
}

void SqlDatabase::returnStatement(const std::string& key, sqlite3_stmt* stmt) {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    auto it = idle_.find(key);
    if (it == idle_.end() || it->second.size() >= 4)
        sqlite3_finalize(stmt);
    else
        it->second.push_back(stmt);
}

SqlStatement& SqlStatement::bind(int index, const SqlValue& v) {
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(v)) {
        rc = sqlite3_bind_null(stmt_, index);
    } else if (auto* i = std::get_if<std::int64_t>(&v)) {
        rc = sqlite3_bind_int64(stmt_, index, *i);
    } else if (auto* d = std::get_if<double>(&v)) {
        rc = sqlite3_bind_double(stmt_, index, *d);
    } else {
        const auto& s = std::get<std::string>(v);
        rc =
            sqlite3_bind_text(stmt_, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) throw SqlError(std::string("SQL bind failed: ") + sqlite3_errmsg(db_));
    return *this;
}

SqlStatement& SqlStatement::bindAll(const std::vector<SqlValue>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) bind(static_cast<int>(i + 1), values[i]);
    return *this;
}

bool SqlStatement::step() {
    SqlDatabase* checker = owner_ ? owner_ : checkedBy_;
    if (checker && checker->queryOnly_ && !sqlite3_stmt_readonly(stmt_)) {
        checker->writeRefused_ = true;
        throw SqlError("SQL step failed: a write while the database is read only");
    }
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    if (rc == SQLITE_READONLY && checker && checker->queryOnly_) checker->writeRefused_ = true;
    throw SqlError(std::string("SQL step failed: ") + sqlite3_errmsg(db_));
}

std::int64_t SqlStatement::integer(int col) const {
    return sqlite3_column_int64(stmt_, col);
}
double SqlStatement::real(int col) const {
    return sqlite3_column_double(stmt_, col);
}
std::string SqlStatement::text(int col) const {
    const unsigned char* t = sqlite3_column_text(stmt_, col);
    return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(stmt_, col)) : "";
}
bool SqlStatement::isNull(int col) const {
    return sqlite3_column_type(stmt_, col) == SQLITE_NULL;
}

SqlDatabase::SqlDatabase(const std::string& path) {
    std::string p = path.empty() ? ":memory:" : path;
    if (sqlite3_open(p.c_str(), &db_) != SQLITE_OK) {
        std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqlError("Cannot open game state " + p + ": " + msg);
    }
    sqlite3_busy_timeout(db_, 2000);
    if (p != ":memory:") {
        // best effort: a file that cannot take it (read-only) keeps its journal
        sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    }
}

SqlDatabase::~SqlDatabase() {
    for (auto& [sql, statements] : idle_)
        for (sqlite3_stmt* stmt : statements) sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

// Checked by the statements themselves rather than by SQLite's query_only
// flag: changing a flag expires every prepared statement of the connection,
// so each use of a kept statement would compile it again.
void SqlDatabase::setQueryOnly(bool on) {
    if (on == queryOnly_) return;
    queryOnly_ = on;
    writeRefused_ = false;
}

void SqlDatabase::runKept(const char* sql) {
    SqlStatement st(*this, sql);
    while (st.step()) {
    }
}

void SqlDatabase::exec(const std::string& sql) {
    if (queryOnly_) {
        // statement by statement, so that a write is refused before it runs
        const char* rest = sql.c_str();
        while (rest && *rest) {
            sqlite3_stmt* stmt = nullptr;
            const char* tail = nullptr;
            if (sqlite3_prepare_v2(db_, rest, -1, &stmt, &tail) != SQLITE_OK)
                throw SqlError(std::string("SQL failed: ") + sqlite3_errmsg(db_));
            rest = tail;
            if (!stmt) continue;  // blanks or a comment
            SqlStatement owned(db_, stmt, this);
            while (owned.step()) {
            }
        }
        return;
    }
    char* err = nullptr;
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
    if (rc == SQLITE_READONLY && queryOnly_) writeRefused_ = true;
    if (rc != SQLITE_OK) {
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        throw SqlError("SQL failed: " + msg);
    }
}

int SqlDatabase::run(const std::string& sql, const std::vector<SqlValue>& values) {
    SqlStatement st(*this, sql);
    st.bindAll(values);
    while (st.step()) {
    }
    return sqlite3_changes(db_);
}

void SqlDatabase::checkWritable() {
    if (sqlite3_db_readonly(db_, "main") == 1) throw SqlError("the file is read-only");
    // a write that changes nothing: it needs the file, its journal and a lock
    std::int64_t version = 0;
    {
        SqlStatement st(db_, "PRAGMA user_version");
        if (st.step()) version = st.integer(0);
    }
    SqlTransaction tx(*this);
    exec("PRAGMA user_version = " + std::to_string(version));
    tx.commit();
}

std::int64_t SqlDatabase::lastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

std::int64_t SqlDatabase::changes() const {
    return sqlite3_total_changes64(db_);
}

SqlTransaction::SqlTransaction(SqlDatabase& db, Kind kind)
    : db_(db), nested_(sqlite3_get_autocommit(db.handle()) == 0) {
    if (nested_ && db_.queryOnly()) {
        done_ = true;
        return;
    }
    // kept statements: a command's two transaction statements are compiled once
    db_.runKept(nested_ ? "SAVEPOINT step" : kind == Kind::Reader ? "BEGIN" : "BEGIN IMMEDIATE");
}

SqlTransaction::~SqlTransaction() {
    if (done_) return;
    try {
        if (nested_) {
            db_.runKept("ROLLBACK TO step");
            db_.runKept("RELEASE step");
        } else {
            db_.runKept("ROLLBACK");
        }
    } catch (const SqlError& e) {
        log::error(e.what());
    }
}

void SqlTransaction::commit() {
    if (done_) return;  // a savepoint of a connection refusing writes
    db_.runKept(nested_ ? "RELEASE step" : "COMMIT");
    done_ = true;
}

}  // namespace dvk::gateway
