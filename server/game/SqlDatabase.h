#pragma once
// A small SQLite wrapper: statements are always prepared and their values
// bound, so no outside text ever becomes part of the SQL.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dvk::gateway {

class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

class SqlDatabase;

// A statement of a database prepared for one use; made from the SqlDatabase
// it is one of that connection's statements, prepared once and kept for the
// next use of the same SQL.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, const std::string& sql);
    SqlStatement(SqlDatabase& db, const std::string& sql);
    // Takes a statement prepared elsewhere, finalized with this one; while
    // `checkedBy` is read only, a write is refused.
    SqlStatement(sqlite3* db, sqlite3_stmt* prepared, SqlDatabase* checkedBy);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    SqlStatement& bind(int index, const SqlValue& v);  // 1-based
    SqlStatement& bindAll(const std::vector<SqlValue>& values);
    // Steps once; true while a row is available.
    bool step();
    std::int64_t integer(int col) const;
    double real(int col) const;
    std::string text(int col) const;
    bool isNull(int col) const;
    sqlite3_stmt* raw() const { return stmt_; }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    SqlDatabase* owner_ = nullptr;  // takes the statement back
    SqlDatabase* checkedBy_ = nullptr;
    const std::string* sql_ = nullptr;
};

class SqlDatabase {
public:
    // ":memory:" or an empty path opens a database in memory. A file is
    // written ahead (WAL): readers on other connections do not wait for a
    // writer, and a commit reaches the file before it returns, so a killed
    // process loses none (only a crash of the machine may lose the last).
    explicit SqlDatabase(const std::string& path);
    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    void exec(const std::string& sql);  // fixed SQL only (schema, transactions)
    // Runs one fixed statement, kept for its next use.
    void runKept(const char* sql);
    // Runs a statement with bound values; returns the number of changed rows.
    int run(const std::string& sql, const std::vector<SqlValue>& values = {});
    std::int64_t lastInsertId() const;
    // Rows changed on this connection since it opened: equal before and
    // after a piece of work when that work wrote nothing.
    std::int64_t changes() const;
    // Throws SqlError with the reason when the database cannot be written
    // (a read-only file, a folder where no journal can be made, a full disk).
    void checkWritable();
    sqlite3* handle() const { return db_; }

    // While on, every statement that would change the database fails and
    // writeRefused() tells so: a command tried as a reader learns that it
    // writes.
    void setQueryOnly(bool on);
    bool queryOnly() const { return queryOnly_; }
    bool writeRefused() const { return writeRefused_; }

private:
    friend class SqlStatement;
    // A prepared statement of `sql` not in use (prepared when none is); the
    // key it is filed under, for the return.
    sqlite3_stmt* takeStatement(const std::string& sql, const std::string*& key);
    void returnStatement(const std::string& key, sqlite3_stmt* stmt);

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> idle_;
    bool queryOnly_ = false;
    bool writeRefused_ = false;
};

// Commits when committed explicitly, rolls back otherwise. Inside a
// transaction already open it is a savepoint of that transaction: its
// changes are undone alone, and kept only when the outer one commits.
// While the connection refuses writes a savepoint would have nothing to
// undo (each write is refused before it runs), so it runs no statement.
class SqlTransaction {
public:
    // A reader's transaction takes the write lock only at its first write;
    // otherwise the lock is taken at once.
    enum class Kind { Writer, Reader };
    explicit SqlTransaction(SqlDatabase& db, Kind kind = Kind::Writer);
    ~SqlTransaction();
    void commit();

private:
    SqlDatabase& db_;
    bool nested_ = false;
    bool done_ = false;
};

}  // namespace dvk::gateway
