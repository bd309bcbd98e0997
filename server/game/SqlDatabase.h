#pragma once
// A small SQLite wrapper: statements are always prepared and their values
// bound, so no outside text ever becomes part of the SQL.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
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

class SqlStatement {
public:
    SqlStatement(sqlite3* db, const std::string& sql);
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
};

class SqlDatabase {
public:
    // ":memory:" or an empty path opens a database in memory.
    explicit SqlDatabase(const std::string& path);
    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    void exec(const std::string& sql);  // fixed SQL only (schema, transactions)
    // Runs a statement with bound values; returns the number of changed rows.
    int run(const std::string& sql, const std::vector<SqlValue>& values = {});
    std::int64_t lastInsertId() const;
    // Throws SqlError with the reason when the database cannot be written
    // (a read-only file, a folder where no journal can be made, a full disk).
    void checkWritable();
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// Commits when committed explicitly, rolls back otherwise. Inside a
// transaction already open it is a savepoint of that transaction: its
// changes are undone alone, and kept only when the outer one commits.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlDatabase& db);
    ~SqlTransaction();
    void commit();

private:
    SqlDatabase& db_;
    bool nested_ = false;
    bool done_ = false;
};

}  // namespace dvk::gateway
