// The record of answered requests in the state file: kept with the
// command's effects, gone with them when the command fails, bounded by bytes.

#include <gtest/gtest.h>
#include <unistd.h>

#include "SqliteLedger.h"

namespace dvk::gateway {
namespace {

class SqliteLedgerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/dvk-ledger-XXXXXX";
        int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        path = name;
    }
    void TearDown() override { unlink(path.c_str()); }
    static std::int64_t count(SqlDatabase& db, const std::string& sql) {
        SqlStatement st(db.handle(), sql);
        return st.step() ? st.integer(0) : -1;
    }
    std::string path;
    std::mutex lock;
};

TEST_F(SqliteLedgerTest, AnAnswerIsKeptWithItsEffectsAcrossAReopen) {
    int runs = 0;
    {
        SqlDatabase db(path);
        db.exec("CREATE TABLE effects (n INTEGER)");
        SqliteLedger ledger(db, lock);
        auto buy = [&] {
            ++runs;
            db.run("INSERT INTO effects VALUES (1)");
            return Value::object({{"entry", Value::object({{"dataid", 41}})}});
        };
        EXPECT_FALSE(ledger.runOnce("player\nkey", 0, buy).replayed);
        EXPECT_TRUE(ledger.runOnce("player\nkey", 0, buy).replayed);
        EXPECT_FALSE(ledger.runOnce("player\nkey", 1, buy).replayed) << "another command";
        // a command that fails leaves neither its effects nor a record
        EXPECT_THROW(ledger.runOnce("player\nkey", 2,
                                    [&]() -> Value {
                                        db.run("INSERT INTO effects VALUES (2)");
                                        throw SqlError("disk full");
                                    }),
                     SqlError);
        // no key, no record
        EXPECT_FALSE(ledger.runOnce("", 0, buy).replayed);
        EXPECT_FALSE(ledger.runOnce("", 0, buy).replayed);
        EXPECT_EQ(runs, 4);
    }
    SqlDatabase db(path);
    SqliteLedger ledger(db, lock);
    LedgerEntry again = ledger.runOnce("player\nkey", 0, [&] {
        ++runs;
        return Value();
    });
    EXPECT_TRUE(again.replayed);
    EXPECT_EQ(again.value["entry"]["dataid"].toInt32(), 41);
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM effects WHERE n = 1"), 4);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM effects WHERE n = 2"), 0);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM answered"), 2);
}

TEST_F(SqliteLedgerTest, TheRecordStaysWithinItsBytes) {
    SqlDatabase db(path);
    SqliteLedger ledger(db, lock, 4096);
    Value big = Value::object({{"entry", std::string(1000, 'z')}});
    for (int i = 0; i < 20; ++i) {
        ledger.runOnce("key-" + std::to_string(i), 0, [&] { return big; });
        EXPECT_LE(ledger.bytes(), 4096u);
        EXPECT_EQ(static_cast<std::int64_t>(ledger.bytes()),
                  count(db, "SELECT COALESCE(SUM(length(record)), 0) FROM answered"));
    }
    auto fresh = [] { return Value(1); };
    EXPECT_TRUE(ledger.runOnce("key-19", 0, fresh).replayed);
    EXPECT_FALSE(ledger.runOnce("key-0", 0, fresh).replayed);
    // an answer larger than the whole record is given but not kept
    Value huge = Value::object({{"entry", std::string(8000, 'z')}});
    EXPECT_FALSE(ledger.runOnce("huge", 0, [&] { return huge; }).replayed);
    EXPECT_FALSE(ledger.runOnce("huge", 0, [&] { return huge; }).replayed);
    SqliteLedger reopened(db, lock, 4096);
    EXPECT_EQ(reopened.bytes(), ledger.bytes());
}

}  // namespace
}  // namespace dvk::gateway
