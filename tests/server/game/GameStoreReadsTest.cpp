// The statements a load and a log-in run on the state's connection: one
// read of the player's row, of his objects and of his offices' staff,
// however many buildings he holds, and no write when nothing changed.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>

#include "GameService.h"

namespace dvk::gateway {
namespace {

class GameStoreReadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
        service = std::make_unique<GameService>(store, rules, GameSettings{});
        GameResult r = call("Login");
        ASSERT_TRUE(r.ok);
        gameuid = r.data["gameuid"].toString();
        sqlite3_trace_v2(store.db().handle(), SQLITE_TRACE_STMT, &GameStoreReadsTest::trace, this);
    }
    void TearDown() override { sqlite3_trace_v2(store.db().handle(), 0, nullptr, nullptr); }

    GameResult call(const std::string& name) {
        return service->handle({"reads-1", gameuid, name, Value::array()});
    }
    static int trace(unsigned, void* self, void*, void* sql) {
        static_cast<GameStoreReadsTest*>(self)->statements.emplace_back(static_cast<char*>(sql));
        return 0;
    }
    // The statements run since the last look that hold `part`.
    int count(const std::string& part) const {
        int n = 0;
        for (const auto& s : statements) n += s.find(part) != std::string::npos;
        return n;
    }
    std::int64_t id() const { return std::stoll(gameuid); }
    std::int64_t addBuilding(int x) {
        ObjectRecord o;
        o.gameuid = id();
        o.kind = "building";
        o.itemid = "201001";
        o.iso_x = x;
        o.iso_y = 30;
        return store.insertObject(o);
    }

    RuleData rules;
    GameStore store{""};
    std::unique_ptr<GameService> service;
    std::string gameuid;
    std::vector<std::string> statements;
};

TEST_F(GameStoreReadsTest, ALoadReadsEachTableOnceHoweverManyBuildings) {
    const std::int64_t staffed = addBuilding(20);
    const Value staff = Value::array({Value::object({{"id", 1}, {"status", 1}})});
    store.saveRecord(id(), "office_" + std::to_string(staffed), staff);
    // names beside the offices' range, which must stay out of it
    store.saveRecord(id(), "office", Value::array({1}));
    store.saveRecord(id(), "officer", Value::array({2}));
    std::map<int, std::size_t> statementsByBuildings;
    for (int extra : {0, 3}) {
        for (int k = 0; k < extra; ++k) addBuilding(22 + 2 * k);
        statements.clear();
        GameResult r = call("LoadGame");
        ASSERT_TRUE(r.ok) << r.errorMsg;
        SCOPED_TRACE(std::to_string(extra) + " more buildings");
        EXPECT_EQ(count("FROM players"), 1);
        EXPECT_EQ(count("FROM objects"), 1);
        EXPECT_EQ(count("INSERT") + count("UPDATE") + count("DELETE"), 0);
        statementsByBuildings[extra] = statements.size();
        int withStaff = 0;
        const Value& buildings = r.data["buildings"];
        for (std::size_t i = 0; i < buildings.size(); ++i) {
            const Value& b = buildings[i];
            if (b["dataid"].toInt32() == staffed) {
                ++withStaff;
                ASSERT_TRUE(b["office"].isArray());
                ASSERT_EQ(b["office"].size(), 1u);
                EXPECT_EQ(b["office"][0]["status"].toInt32(), 1);
            } else {
                EXPECT_TRUE(b["office"].isUndefined()) << b["dataid"].toInt32();
            }
        }
        EXPECT_EQ(withStaff, 1);
    }
    EXPECT_EQ(statementsByBuildings[3], statementsByBuildings[0])
        << "a building more costs a statement more";
}

TEST_F(GameStoreReadsTest, ALogInOfAKnownPlayerReadsHimOnceAndWritesNothing) {
    statements.clear();
    GameResult r = call("Login");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.data["isnew"].toInt32(), 0);
    EXPECT_EQ(count("FROM players"), 1);
    EXPECT_EQ(count("INSERT") + count("UPDATE") + count("DELETE"), 0);
    // a command that changes only the player's row saves it, read once
    const std::int64_t step = store.player(id())->tutorialStepid + 1;
    statements.clear();
    GameResult tutorial =
        service->handle({"reads-1", gameuid, "UpdateUserTutorial",
                         Value::array({Value::object({{"stepid", static_cast<int>(step)}})})});
    ASSERT_TRUE(tutorial.ok) << tutorial.errorMsg;
    EXPECT_EQ(count("FROM players"), 1);
    EXPECT_EQ(count("UPDATE players"), 1);
    EXPECT_EQ(store.player(id())->tutorialStepid, step);
}

}  // namespace
}  // namespace dvk::gateway
