// The gateway's "pet/UpdateEquipment" act "strengthen" and its "SellCommand"
// for gear and items: the level gate, the row and its needed items, coins
// and points charged, queue 1's cool-down and its limit, the outcome drawn
// from the row's chance without randomness, and every refusal changing
// nothing.

#include <gtest/gtest.h>

#include "GameContext.h"
#include "GameService.h"

namespace dvk::gateway {
namespace {

class GameStrengthenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
        GameSettings settings;
        settings.now = [this] { return clock; };
        service = std::make_unique<GameService>(store, rules, settings);
        auto r = service->handle({uid, "", "Login", Value::array()});
        ASSERT_TRUE(r.ok) << r.errorMsg;
        gameuid = r.data["gameuid"].toString();
        setPlayer(10, 10000, 100);
    }
    std::int64_t g() const { return std::stoll(gameuid); }
    void setPlayer(std::int64_t level, std::int64_t coin, std::int64_t points) {
        auto p = store.player(g());
        p->level = level;
        p->coin = coin;
        p->points = points;
        store.savePlayer(*p);
    }
    PlayerRecord player() { return *store.player(g()); }
    GameResult strengthen(Value id, Value cost = Value(0)) {
        return service->handle({uid, gameuid, "pet/UpdateEquipment",
                                Value::array({Value::object({{"act", "strengthen"},
                                                             {"oldArr", Value::array()},
                                                             {"newArr", Value::array()},
                                                             {"id", id},
                                                             {"cost", cost}})}),
                                clock});
    }
    GameResult sell(const char* type, int id, int count) {
        return service->handle(
            {uid, gameuid, "SellCommand",
             Value::array({Value::object({{"type", type}, {"id", id}, {"count", count}})}), clock});
    }
    std::int64_t level(int dataid) {
        Value list = store.record(g(), "equipment", Value::array());
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]["dataid"].toInt32() == dataid) return list[i]["strengthen"].toInt32();
        return -1;
    }
    void setLevel(int dataid, int value) {
        Value list = store.record(g(), "equipment", Value::array());
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]["dataid"].toInt32() == dataid) list.asArray()[i].set("strengthen", value);
        store.saveRecord(g(), "equipment", list);
    }
    std::int64_t held(const char* id) {
        Value bag = store.record(g(), "package", Value::object());
        for (std::size_t i = 0; i < bag["item"].size(); ++i)
            if (bag["item"][i]["id"].toString() == id) return bag["item"][i]["count"].toInt32();
        return 0;
    }
    void hold(const char* id, int count) {
        store.saveRecord(
            g(), "package",
            Value::object({{"item", Value::array({Value::object({{"id", id}, {"count", count}})})},
                           {"skill", Value::array()}}));
    }

    RuleData rules;
    GameStore store{""};
    std::unique_ptr<GameService> service;
    std::string uid = "u-strengthen", gameuid;
    std::int64_t clock = 1'700'000'000;
};

TEST_F(GameStrengthenTest, AnAttemptChargesTheRowAndAddsTheCooldown) {
    auto r = strengthen(Value("2"));
    ASSERT_TRUE(r.ok) << r.errorMsg;
    EXPECT_EQ(r.data["suc"].toInt32(), 1) << "row 1 has chance 100";
    EXPECT_EQ(level(2), 1);
    EXPECT_EQ(player().coin, 9900);
    EXPECT_EQ(player().points, 100);
    const Value q = r.data["usertimequeueone"];
    EXPECT_EQ(q["activatetime"].toInt32(), 60);
    EXPECT_EQ(q["updatetime"].toInt32(), clock);
    // With the points option the row's cash_cost is charged too.
    ASSERT_TRUE(strengthen(Value(2), Value(1)).ok);
    EXPECT_EQ(player().points, 98);
    EXPECT_EQ(store.timeQueue(g(), 1).activatetime, 120);
}

TEST_F(GameStrengthenTest, TheOutcomeFollowsTheChanceByAttemptCount) {
    // Row 2 (levels 6 to 10): chance 70, one item 100020 each.
    setLevel(2, 5);
    hold("100020", 10);
    std::string outcomes;
    for (int k = 1; k <= 10; ++k) {
        setLevel(2, 5);
        auto r = strengthen(Value("2"));
        ASSERT_TRUE(r.ok) << r.errorMsg;
        outcomes += r.data["suc"].toInt32() ? "+" : "-";
    }
    // floor(k * 70 / 100) rises at k = 2, 3, 5, 6, 8, 9, 10: seven of ten.
    EXPECT_EQ(outcomes, "-++-++-+++");
    EXPECT_EQ(held("100020"), 0);
}

TEST_F(GameStrengthenTest, RefusalsChangeNothing) {
    setLevel(1, 10);  // 811001 at the player's level
    hold("100020", 0);
    setLevel(2, 5);  // 812001 needs an item it lacks
    struct Case {
        const char* label;
        Value id, cost;
        int code;
    };
    const Case cases[] = {
        {"a piece not owned", Value("9"), Value(0), 202},
        {"no id", Value(Null{}), Value(0), 103},
        {"a damaged cost", Value("2"), Value(5), 103},
        {"a piece at the player's level", Value("1"), Value(0), 203},
        {"items short", Value("2"), Value(0), 201},
    };
    const auto before = player();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto r = strengthen(c.id, c.cost);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorCode, c.code);
        EXPECT_EQ(player().coin, before.coin);
        EXPECT_EQ(level(1), 10);
        EXPECT_EQ(level(2), 5);
        EXPECT_EQ(store.timeQueue(g(), 1).activatetime, 0);
    }
    setLevel(2, 0);
    setPlayer(10, 50, 0);
    auto r = strengthen(Value("2"));
    EXPECT_EQ(r.errorCode, 201) << "coins short";
    setPlayer(10, 1000, 0);
    r = strengthen(Value("2"), Value(1));
    EXPECT_EQ(r.errorCode, 201) << "points short";
    EXPECT_EQ(player().coin, 1000);
    setPlayer(40, 1000, 0);
    setLevel(2, 20);
    r = strengthen(Value("2"));
    EXPECT_EQ(r.errorCode, 203) << "no row above the top one";
}

TEST_F(GameStrengthenTest, AFullQueueRefusesUntilItRunsDown) {
    store.saveTimeQueue(g(), {1, 0, 3600, clock - 10});
    auto r = strengthen(Value("2"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorCode, 204);
    store.saveTimeQueue(g(), {1, 0, 3599, clock - 10});
    EXPECT_TRUE(strengthen(Value("2")).ok) << "one second below the most";
    store.saveTimeQueue(g(), {1, 0, 3600, clock - 3601});
    r = strengthen(Value("2"));
    ASSERT_TRUE(r.ok) << "a queue that has run down starts afresh";
    EXPECT_EQ(r.data["usertimequeueone"]["activatetime"].toInt32(), 60);
}

TEST_F(GameStrengthenTest, SellingPaysFiveForAWeaponTwoForGearAndOneAnItem) {
    const auto coins = player().coin;
    ASSERT_TRUE(sell("equipment", 1, 1).ok);  // 811001, a weapon
    EXPECT_EQ(player().coin, coins + 5);
    ASSERT_TRUE(sell("equipment", 2, 1).ok);  // 812001, an armour
    EXPECT_EQ(player().coin, coins + 7);
    EXPECT_EQ(store.record(g(), "equipment", Value::array()).size(), 0u);
    hold("100110", 5);
    ASSERT_TRUE(sell("item", 100110, 4).ok);
    EXPECT_EQ(player().coin, coins + 11);
    EXPECT_EQ(held("100110"), 1);
    auto r = sell("item", 100110, 2);
    EXPECT_EQ(r.errorCode, 201);
    EXPECT_EQ(sell("equipment", 1, 1).errorCode, 202) << "sold already";
    EXPECT_EQ(player().coin, coins + 11);
}

}  // namespace
}  // namespace dvk::gateway
