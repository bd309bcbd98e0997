// The gateway's level reward: a command whose experience lifts the player's
// level pays the `Level` row reward of each level passed, once, as the
// client grants it on its side; a reward entry naming no item is skipped.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GameContext.h"
#include "GameService.h"

namespace dvk::gateway {
namespace {

class GameLevelRewardTest : public ::testing::Test {
protected:
    void start(const std::string& databaseText) {
        ASSERT_TRUE(rules.loadText(databaseText));
        GameSettings settings;
        settings.now = [] { return std::int64_t{1767225600}; };
        service = std::make_unique<GameService>(store, rules, settings);
        auto r = call("Login", Value::object({{"snsname", "Anna"}}));
        ASSERT_TRUE(r.ok);
        gameuid = r.data["gameuid"].toString();
        // A house whose first construction step pays 5 experience.
        auto bought = call("building/Buy",
                           Value::object({{"itemid", "700002"}, {"iso_x", 14}, {"iso_y", 10}}));
        ASSERT_TRUE(bought.ok);
        house = bought.data["dataid"];
    }
    static std::string sampleDatabase() {
        std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    GameResult call(const std::string& name, Value params = Value()) {
        Value list = params.isUndefined() ? Value::array() : Value::array({params});
        return service->handle({"device-9", gameuid, name, list});
    }
    PlayerRecord player() { return *store.playerByUid("device-9"); }
    // The player's experience and kept level, as between two sessions.
    void seed(std::int64_t exp, std::int64_t level) {
        PlayerRecord p = player();
        p.exp = exp;
        p.level = level;
        store.savePlayer(p);
    }

    RuleData rules;
    GameStore store{""};
    std::unique_ptr<GameService> service;
    std::string gameuid;
    Value house;
};

TEST_F(GameLevelRewardTest, EachLevelPassedPaysItsRowOnce) {
    start(sampleDatabase());
    struct Case {
        const char* what;
        std::int64_t exp, level;  // before the step, which adds 5
        std::int64_t levelAfter, coin, essence, points;
    };
    // Level rows: 2 pays 100 coins; 3 200 coins and 5 of ore slot gem0;
    // 4 300 coins and 10 essence; 5 400 coins and 2 points; 6 500 coins.
    const Case cases[] = {
        {"below the next level", 94, 1, 1, 0, 0, 0},
        {"one level", 95, 1, 2, 100, 0, 0},
        {"four levels at once", 999, 1, 5, 1000, 10, 2},
        {"from a level above 1", 1595, 5, 6, 500, 0, 0},
        {"a kept level above the experience's", 95, 4, 4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seed(c.exp, c.level);
        const PlayerRecord before = player();
        auto r = call("Build", Value::object({{"dataid", house}}));
        ASSERT_TRUE(r.ok) << r.errorMsg;
        const PlayerRecord after = player();
        EXPECT_EQ(after.exp, c.exp + 5);
        EXPECT_EQ(after.level, c.levelAfter);
        EXPECT_EQ(after.coin - before.coin, c.coin);
        EXPECT_EQ(after.essence - before.essence, c.essence);
        EXPECT_EQ(after.points - before.points, c.points);
        // The next command pays nothing more: the level is kept.
        ASSERT_TRUE(call("LoadWallRoad").ok);
        EXPECT_EQ(player().coin, after.coin);
        EXPECT_EQ(player().level, c.levelAfter);
        // The house again before its first step for the next case.
        store.saveObject([&] {
            auto objects = store.objects(after.gameuid, "building");
            for (auto& o : objects)
                if (o.dataid == house.toInt32()) {
                    o.construct_step = 0;
                    return o;
                }
            ADD_FAILURE() << "the house is gone";
            return ObjectRecord{};
        }());
    }
}

TEST_F(GameLevelRewardTest, AnEntryNamingNoItemIsSkippedAndTheRestPaid) {
    std::string text = sampleDatabase();
    const std::string row = "reward=\"100001:100\" maxinvadenum=\"3\"";
    const auto at = text.find(row);
    ASSERT_NE(at, std::string::npos) << "level 2's row in the sample database";
    text.replace(at, row.size(), "reward=\"999999:5,100001:100,junk\" maxinvadenum=\"3\"");
    start(text);
    seed(95, 1);
    const PlayerRecord before = player();
    ASSERT_TRUE(call("Build", Value::object({{"dataid", house}})).ok);
    EXPECT_EQ(player().level, 2);
    EXPECT_EQ(player().coin - before.coin, 100);
    EXPECT_EQ(player().points, before.points);
}

}  // namespace
}  // namespace dvk::gateway
