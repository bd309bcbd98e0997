// The record of answered requests in the state file: kept with the
// command's effects, gone with them when the command fails, bounded by bytes.

#include <gtest/gtest.h>
#include <unistd.h>

#include "SqliteLedger.h"
#include "server/RequestLedger.h"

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

// Both records: a flood of one player evicts only his own answers, and a key
// sent again with another command is a conflict that runs nothing.
TEST_F(SqliteLedgerTest, EachPlayerHasHisOwnBoundAndAKeyAnswersOnlyItsCommand) {
    SqlDatabase db(path);
    SqliteLedger inState(db, lock, 6000, 2048);
    MemoryLedger inMemory(6000, 2048);
    struct Row {
        const char* name;
        RequestLedger* ledger;
    };
    for (const Row& row : {Row{"in the state", &inState}, Row{"in memory", &inMemory}}) {
        SCOPED_TRACE(row.name);
        RequestLedger& ledger = *row.ledger;
        int runs = 0;
        auto answer = [&] {
            ++runs;
            return Value::object({{"entry", std::string(500, 'a')}});
        };
        EXPECT_FALSE(ledger.runOnce("victim\nbuy", 0, "fp-buy", answer).replayed);
        // another player's flood, past his own bound and the whole record's
        for (int i = 0; i < 40; ++i)
            ledger.runOnce("flooder\nk" + std::to_string(i), 0, "fp", answer);
        // more players, so that together they pass the whole bound: the one
        // holding the most (the flooder) gives way
        for (int i = 0; i < 8; ++i)
            ledger.runOnce("crowd-" + std::to_string(i) + "\nk", 0, "fp", answer);
        runs = 0;
        EXPECT_TRUE(ledger.runOnce("victim\nbuy", 0, "fp-buy", answer).replayed);
        EXPECT_TRUE(ledger.runOnce("flooder\nk39", 0, "fp", answer).replayed) << "his newest";
        EXPECT_FALSE(ledger.runOnce("flooder\nk0", 0, "fp", answer).replayed) << "his oldest";
        EXPECT_EQ(runs, 1);
        LedgerEntry other = ledger.runOnce("victim\nbuy", 0, "fp-sell", answer);
        EXPECT_TRUE(other.conflict);
        EXPECT_FALSE(other.replayed);
        EXPECT_EQ(runs, 1) << "a conflict runs nothing";
        // a record without a fingerprint (an older state) is not compared
        EXPECT_TRUE(ledger.runOnce("victim\nbuy", 0, "", answer).replayed);
    }
    EXPECT_LE(inState.bytes(), 6000u);
    EXPECT_LE(inMemory.bytes(), 6000u);
    EXPECT_LE(inMemory.playerBytes("flooder"), 2048u);
}

}  // namespace
}  // namespace dvk::gateway
