// The state file's connection: writes refused while it is read only, kept
// statements that stay compiled across commands, transactions and their
// savepoints.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include "SqlDatabase.h"

namespace dvk::gateway {
namespace {

// Tests the database wrapper on a real SQLite file whose table t starts with one row, n = 1. The
// tests switch the connection between read only and writable, open transactions of both kinds, and
// then check by row counts and values what was kept. Transactions are scoped objects: one that is
// destroyed without commit takes its changes back, and one opened inside another acts as a
// savepoint. Where row counts cannot tell, the tests ask SQLite itself, through its statement
// counters and its trace hook.
class SqlDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/dvk-sqldb-XXXXXX";
        int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        path = name;
        db = std::make_unique<SqlDatabase>(path);
        db->exec("CREATE TABLE t (n INTEGER)");
        db->run("INSERT INTO t VALUES (1)");
    }
    void TearDown() override {
        // Closes the connection before its files are unlinked.
        db.reset();
        for (const char* tail : {"", "-wal", "-shm"}) unlink((path + tail).c_str());
    }
    std::int64_t rows() {
        SqlStatement st(*db, "SELECT COUNT(*) FROM t");
        // The -1 for a missing row matches no count the tests expect.
        return st.step() ? st.integer(0) : -1;
    }
    std::string path;
    std::unique_ptr<SqlDatabase> db;
};

TEST_F(SqlDatabaseTest, WhileReadOnlyEveryWriteIsRefusedAndReadsGoOn) {
    struct Case {
        const char* name;
        std::function<void(SqlDatabase&)> write;
    };
    // The last case puts a harmless read before the write, so the refusal must also reach the
    // second statement of one text.
    const std::vector<Case> writes = {
        {"run", [](SqlDatabase& d) { d.run("INSERT INTO t VALUES (?)", {std::int64_t{2}}); }},
        {"statement", [](SqlDatabase& d) { SqlStatement(d, "DELETE FROM t").step(); }},
        {"exec", [](SqlDatabase& d) { d.exec("UPDATE t SET n = 5"); }},
        {"exec after a read", [](SqlDatabase& d) { d.exec("SELECT 1; DROP TABLE t"); }},
    };
    for (const auto& c : writes) {
        SCOPED_TRACE(c.name);
        // Set before the transaction opens and lifted only after it has ended.
        db->setQueryOnly(true);
        {
            SqlTransaction tx(*db, SqlTransaction::Kind::Reader);
            EXPECT_EQ(rows(), 1);
            // Reading must leave the flag down; only the refused write below raises it, and
            // turning read only off clears it.
            EXPECT_FALSE(db->writeRefused());
            EXPECT_THROW(c.write(*db), SqlError);
            EXPECT_TRUE(db->writeRefused());
        }
        db->setQueryOnly(false);
        EXPECT_FALSE(db->writeRefused());
        EXPECT_EQ(rows(), 1);
        SqlStatement st(*db, "SELECT n FROM t");
        ASSERT_TRUE(st.step());
        // The row count alone would miss the UPDATE case, which changes the value but not the
        // number of rows.
        EXPECT_EQ(st.integer(0), 1);
    }
    // writable again: the same write goes through
    db->run("INSERT INTO t VALUES (?)", {std::int64_t{2}});
    EXPECT_EQ(rows(), 2);
}

TEST_F(SqlDatabaseTest, KeptStatementsStayCompiledAcrossCommands) {
    sqlite3_stmt* first = nullptr;
    // Even commands read and odd ones write, so a kept statement has to survive every change of
    // mode. The ten writers each add 1, which takes n from 1 to 11.
    for (int command = 0; command < 20; ++command) {
        const bool reader = command % 2 == 0;
        db->setQueryOnly(reader);
        SqlTransaction tx(*db,
                          reader ? SqlTransaction::Kind::Reader : SqlTransaction::Kind::Writer);
        {
            // Ends with this block, before the update and the commit.
            SqlStatement st(*db, "SELECT COUNT(*) FROM t WHERE n >= ?");
            st.bind(1, std::int64_t{0});
            ASSERT_TRUE(st.step());
            if (!first) first = st.raw();
            EXPECT_EQ(st.raw(), first) << "command " << command;
            // The same pointer is not proof enough, because SQLite can recompile a statement in
            // place. This counter shows that, and the final 0 leaves it unreset, so it sums up
            // over all rounds.
            EXPECT_EQ(sqlite3_stmt_status(st.raw(), SQLITE_STMTSTATUS_REPREPARE, 0), 0)
                << "compiled again at command " << command;
        }
        if (!reader) db->run("UPDATE t SET n = n + 1");
        tx.commit();
        db->setQueryOnly(false);
    }
    SqlStatement st(*db, "SELECT n FROM t");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.integer(0), 11);
}

TEST_F(SqlDatabaseTest, ASavepointUndoesOnlyItsOwnChanges) {
    {
        SqlTransaction outer(*db);
        db->run("INSERT INTO t VALUES (2)");
        {
            SqlTransaction inner(*db);
            db->run("INSERT INTO t VALUES (3)");
        }  // rolled back
        {
            SqlTransaction inner(*db);
            db->run("INSERT INTO t VALUES (4)");
            inner.commit();
        }
        // The rows are 1, 2 and 4: the 3 went with its savepoint, while the outer insert before it
        // stayed.
        EXPECT_EQ(rows(), 3);
        outer.commit();
    }
    EXPECT_EQ(rows(), 3);
    {
        // Here the outermost transaction is dropped, so the DELETE is undone as a whole.
        SqlTransaction dropped(*db);
        db->run("DELETE FROM t");
    }
    EXPECT_EQ(rows(), 3);
    // Lists the values, since a count of 3 does not say which insert was undone.
    SqlStatement st(*db, "SELECT group_concat(n) FROM (SELECT n FROM t ORDER BY n)");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), "1,2,4");
}

TEST_F(SqlDatabaseTest, AReadersSavepointRunsNothingAndItsRefusedWriteChangesNothing) {
    int statements = 0;
    // Captures nothing, so it converts to the plain function pointer SQLite takes; the counter
    // comes in through the context pointer.
    auto count = [](unsigned, void* n, void*, void*) {
        ++*static_cast<int*>(n);
        return 0;
    };
    db->setQueryOnly(true);
    {
        SqlTransaction reader(*db, SqlTransaction::Kind::Reader);
        // Installed after the reader has begun and removed before rows() runs, so neither of them
        // is counted. The 0 therefore covers both savepoints, committed and dropped, and the
        // refused inserts too.
        sqlite3_trace_v2(db->handle(), SQLITE_TRACE_STMT, count, &statements);
        for (bool commit : {true, false}) {
            SCOPED_TRACE(commit ? "committed" : "dropped");
            SqlTransaction inner(*db);
            EXPECT_THROW(db->run("INSERT INTO t VALUES (7)"), SqlError);
            if (commit) inner.commit();
        }
        EXPECT_EQ(statements, 0) << "the savepoints ran statements";
        sqlite3_trace_v2(db->handle(), 0, nullptr, nullptr);
        EXPECT_EQ(rows(), 1);
        reader.commit();
    }
    db->setQueryOnly(false);
    // a writer's savepoint still undoes its own changes
    {
        SqlTransaction outer(*db);
        {
            SqlTransaction inner(*db);
            db->run("INSERT INTO t VALUES (8)");
        }
        EXPECT_EQ(rows(), 1);
        outer.commit();
    }
    EXPECT_EQ(rows(), 1);
}

}  // namespace
}  // namespace dvk::gateway
