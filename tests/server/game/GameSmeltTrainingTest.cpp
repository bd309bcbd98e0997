// The gateway's smelting and training rules: three equal pieces fused by the
// documented draw, every damaged or unaffordable smelt refused with nothing
// changed, and a training refused for a pet at the player's level.

#include <gtest/gtest.h>

#include "GameContext.h"
#include "GameService.h"

namespace dvk::gateway {
namespace {

class GameSmeltTrainingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
        GameSettings settings;
        settings.now = [this] { return clock; };
        service = std::make_unique<GameService>(store, rules, settings);
    }
    void logIn(const std::string& name) {
        uid = name;
        auto r = service->handle({uid, "", "Login", Value::array()});
        ASSERT_TRUE(r.ok) << r.errorMsg;
        gameuid = r.data["gameuid"].toString();
    }
    GameResult call(const std::string& name, Value params) {
        return service->handle({uid, gameuid, name, Value::array({params})});
    }
    std::int64_t id() { return std::stoll(gameuid); }
    PlayerRecord player() { return *store.playerByUid(uid); }
    // Gear of (itemid, quality) pieces with server ids 1, 2, ...
    void gear(std::initializer_list<std::pair<const char*, int>> pieces) {
        Value all = Value::array();
        int dataid = 0;
        for (const auto& [item, quality] : pieces)
            all.push(Value::object({{"dataid", ++dataid},
                                    {"itemid", item},
                                    {"petitemid", "0"},
                                    {"strengthen", 2},
                                    {"quality", quality}}));
        store.saveRecord(id(), "equipment", all);
    }
    // "id:quality" of every piece, in order.
    std::string pieces() {
        std::string out;
        const Value all = store.record(id(), "equipment", Value::array());
        for (std::size_t i = 0; i < all.size(); ++i)
            out += (out.empty() ? "" : " ") + all[i]["dataid"].toString() + ":" +
                   all[i]["quality"].toString();
        return out;
    }
    static Value smelt(Value ids, Value points = Value(0)) {
        return Value::object({{"ids", std::move(ids)}, {"points", std::move(points)}});
    }

    std::int64_t clock = 1767225600;
    RuleData rules;
    GameStore store{""};
    std::unique_ptr<GameService> service;
    std::string uid, gameuid;
};

TEST_F(GameSmeltTrainingTest, ThreePiecesFuseByTheRunningLuckAndTwoOfThemGo) {
    logIn("smelter");
    gear({{"811001", 1},
          {"811001", 1},
          {"811001", 1},
          {"811001", 1},
          {"811001", 1},
          {"811001", 1},
          {"812001", 1}});
    const PlayerRecord before = player();
    // Luck 0.5 + 0.5 reaches 1: a success, the first piece at quality 2.
    auto first = call("user/SmeltEquipment", smelt(Value::array({1, 2, 3})));
    ASSERT_TRUE(first.ok) << first.errorMsg;
    EXPECT_EQ(first.data["suc"].toInt32(), 1);
    EXPECT_EQ(first.data["equipment"]["dataid"].toInt32(), 1);
    EXPECT_EQ(first.data["equipment"]["quality"].toInt32(), 2);
    EXPECT_EQ(first.data["equipment"]["strengthen"].toInt32(), 2);
    EXPECT_EQ(pieces(), "1:2 4:1 5:1 6:1 7:1");
    EXPECT_EQ(player().coin, before.coin - 200);
    EXPECT_EQ(player().points, before.points);
    // Luck 0 + 0.5: a failure; one piece stays at its quality, two go.
    auto second = call("user/SmeltEquipment", smelt(Value::array({6, 5, 4})));
    ASSERT_TRUE(second.ok) << second.errorMsg;
    EXPECT_EQ(second.data["suc"].toInt32(), 0);
    EXPECT_EQ(second.data["equipment"]["dataid"].toInt32(), 6);
    EXPECT_EQ(pieces(), "1:2 6:1 7:1");
    EXPECT_EQ(player().coin, before.coin - 400);
}

TEST_F(GameSmeltTrainingTest, ThePointsOptionChargesItsPriceAndDrawsFromItsChance) {
    logIn("points-smelter");
    gear({{"812001", 2}, {"812001", 2}, {"812001", 2}});
    const PlayerRecord before = player();
    auto r = call("user/SmeltEquipment", smelt(Value::array({3, 1, 2}), Value(1)));
    ASSERT_TRUE(r.ok) << r.errorMsg;
    EXPECT_EQ(r.data["suc"].toInt32(), 1) << "0.5 + 0.8 passes 1";
    EXPECT_EQ(pieces(), "3:3");
    EXPECT_EQ(player().coin, before.coin - 500);
    EXPECT_EQ(player().points, before.points - 10);
}

TEST_F(GameSmeltTrainingTest, DamagedOrUnaffordableSmeltsChangeNothing) {
    struct Case {
        const char* what;
        Value params;
        int code;
        std::int64_t coin = -1;  // the coin to set first; -1 keeps it
        std::int64_t points = -1;
    } cases[] = {
        {"two ids", smelt(Value::array({1, 2})), kErrBadRequest},
        {"no list", smelt(Value("1,2,3")), kErrBadRequest},
        {"a malformed id", smelt(Value::array({1, 2, Value::object()})), kErrBadRequest},
        {"a piece named twice", smelt(Value::array({1, 1, 2})), kErrBadRequest},
        {"an unknown piece", smelt(Value::array({1, 2, 99})), kErrUnknownObject},
        {"another kind", smelt(Value::array({1, 2, 4})), kErrInvalidState},
        {"another quality", smelt(Value::array({1, 2, 5})), kErrInvalidState},
        {"the highest quality with a row", smelt(Value::array({6, 7, 8})), kErrInvalidState},
        {"a quality without a row", smelt(Value::array({9, 10, 11})), kErrInvalidState},
        {"a points option of 2", smelt(Value::array({1, 2, 3}), Value(2)), kErrBadRequest},
        {"a points option that is no number", smelt(Value::array({1, 2, 3}), Value::object()),
         kErrBadRequest},
        {"too few coins", smelt(Value::array({1, 2, 3})), kErrNotEnough, 199},
        {"too few points for the option", smelt(Value::array({1, 2, 3}), Value(1)), kErrNotEnough,
         -1, 4},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logIn("refused-" + std::to_string(++n));
        gear({{"811001", 1},
              {"811001", 1},
              {"811001", 1},
              {"812001", 1},
              {"811001", 2},
              {"811001", 4},
              {"811001", 4},
              {"811001", 4},
              {"811001", 5},
              {"811001", 5},
              {"811001", 5}});
        PlayerRecord p = player();
        if (c.coin >= 0) p.coin = c.coin;
        if (c.points >= 0) p.points = c.points;
        store.savePlayer(p);
        const std::string gearBefore = pieces();
        auto r = call("user/SmeltEquipment", c.params);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorCode, c.code) << r.errorMsg;
        EXPECT_FALSE(r.errorMsg.empty());
        EXPECT_EQ(pieces(), gearBefore);
        EXPECT_EQ(player().coin, p.coin);
        EXPECT_EQ(player().points, p.points);
    }
}

TEST_F(GameSmeltTrainingTest, APetAtThePlayersLevelDoesNotStartATraining) {
    logIn("trainer");
    PlayerRecord p = player();
    p.reserve1 = 2;
    store.savePlayer(p);
    // 10 experience is PetLevel row 2's reach: level 1, the new player's.
    for (auto& o : store.objects(id(), "pet"))
        if (o.itemid == "910101") {
            o.exp = 10;
            store.saveObject(o);
            break;
        }
    const Value start =
        Value::object({{"act", "training"}, {"petid", "910101"}, {"training_id", 1}});
    auto refused = call("pet/Training", start);
    EXPECT_EQ(refused.errorCode, kErrInvalidState) << refused.errorMsg;
    EXPECT_EQ(player().coin, p.coin);
    PlayerRecord higher = player();
    higher.level = 2;
    store.savePlayer(higher);
    auto taken = call("pet/Training", start);
    ASSERT_TRUE(taken.ok) << taken.errorMsg;
    EXPECT_EQ(player().coin, p.coin - 100);
}

}  // namespace
}  // namespace dvk::gateway
