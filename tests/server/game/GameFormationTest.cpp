// The gateway's "battle/UpdateZhenFa": the upgrade price of the next row,
// the checked cell list, one default, and damaged requests refused with
// nothing changed.

#include <gtest/gtest.h>

#include "GameContext.h"
#include "GameService.h"

namespace dvk::gateway {
namespace {

// Sends the formation command through GameService::handle and judges the outcome by the records
// left in the store, not by the reply alone. Each test starts with logIn, which sets the uid and
// gameuid that the other helpers read, so nothing else may run before it. The set helpers then
// write a starting state straight into the store, call() sends one request, and summary() folds
// the stored formations into one string. One comparison thus covers ids, default flag, levels and
// cells, and also shows a record that should not have appeared.
class GameFormationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against rules
        // that did not load.
        ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
        service = std::make_unique<GameService>(store, rules, GameSettings{});
    }
    void logIn(const std::string& newUid) {
        uid = newUid;
        // Login goes out with an empty gameuid because the reply is what supplies it.
        auto r = service->handle({uid, "", "Login", Value::array()});
        ASSERT_TRUE(r.ok) << r.errorMsg;
        gameuid = r.data["gameuid"].toString();
    }
    GameResult call(Value params) {
        return service->handle({uid, gameuid, "battle/UpdateZhenFa", Value::array({params})});
    }
    // Returns a copy and dereferences the lookup unchecked, so the uid must have logged in before.
    // Changes to the copy count only after savePlayer.
    PlayerRecord player() { return *store.playerByUid(uid); }
    std::int64_t id() { return std::stoll(gameuid); }
    Value formations() { return store.record(id(), "zhenfa", Value::array()); }
    // Each record as "id:status:level:cells", in order.
    std::string summary() {
        // Every record adds a trailing space, the last one too, so the expected strings below end
        // in a space.
        std::string out;
        Value list = formations();
        for (std::size_t i = 0; i < list.size(); ++i)
            out += list[i]["zhenfaid"].toString() + ":" + list[i]["status"].toString() + ":" +
                   list[i]["level"].toString() + ":" + list[i]["positioninfo"].toString() + " ";
        return out;
    }
    void setMoney(std::int64_t coin, std::int64_t points) {
        PlayerRecord p = player();
        p.coin = coin;
        p.points = points;
        store.savePlayer(p);
    }
    // Changes only a formation that already has a record; for any other id the list is saved back
    // as it was.
    void setLevel(std::int64_t formation, std::int64_t level) {
        Value list = formations();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]["zhenfaid"].toInt32() == formation) list.asArray()[i].set("level", level);
        store.saveRecord(id(), "zhenfa", list);
    }

    RuleData rules;
    GameStore store{""};
    std::unique_ptr<GameService> service;
    std::string uid, gameuid;
};

TEST_F(GameFormationTest, AnUpgradeChargesTheNextRow) {
    logIn("u-upgrade");
    // A new player's pets stand on formation 1, his default.
    setMoney(600, 15);
    // Row 2: 500 coins and 5 points.
    ASSERT_TRUE(call(Value::object({{"zhenfaid", 1}, {"act", "upgrade"}})).ok);
    // 600 - 500 = 100 coins and 15 - 5 = 10 points: the price comes from the row of the level
    // being reached, 2, not from the current one.
    EXPECT_EQ(player().coin, 100);
    EXPECT_EQ(player().points, 10);
    EXPECT_EQ(summary(), "1:1:2:940101,0,0,0,910101,0,0,0,0 ");
    // A formation without record gets one at the new level, not the default.
    setMoney(500, 5);
    // The id is sent as text here and as a number above; both forms must be accepted.
    ASSERT_TRUE(call(Value::object({{"zhenfaid", "3"}, {"act", "upgrade"}})).ok);
    // A missing record counts as level 1: the same row 2 price is taken and the new record starts
    // at level 2, with status 0 and nine empty cells.
    EXPECT_EQ(summary(), "1:1:2:940101,0,0,0,910101,0,0,0,0 3:0:2:0,0,0,0,0,0,0,0,0 ");
    EXPECT_EQ(player().coin, 0);
    EXPECT_EQ(player().points, 0);
}

TEST_F(GameFormationTest, RefusalsChangeNothing) {
    // The level is given to formation 1 before the call; coin and points are both the starting
    // balance and the balance expected afterwards.
    struct Case {
        const char* label;
        std::int64_t level, coin, points;
        Value params;
        int code;
    };
    const Value upgrade1 = Value::object({{"zhenfaid", 1}, {"act", "upgrade"}});
    // Takes a Value rather than a string so that a case can send a real list. It targets formation
    // 2, which a new player has no record of, so a refused save that still created one would show
    // in summary().
    auto save = [](Value position) {
        return Value::object({{"zhenfaid", 2}, {"act", "updatepetinfo"}, {"position", position}});
    };
    // The two price cases are one short of row 2, 4 points of 5 and 499 coins of 500, with plenty
    // of the other currency, so just one shortage can cause the refusal. The highest level case
    // has money enough, which shows that the missing next row is what refuses it.
    const std::vector<Case> cases = {
        {"too few points", 1, 9999, 4, upgrade1, kErrNotEnough},
        {"too few coins", 1, 499, 9999, upgrade1, kErrNotEnough},
        {"the highest level", 4, 99999, 9999, upgrade1, kErrInvalidState},
        {"an empty list", 1, 0, 0, save("0,0,0,0,0,0,0,0,0"), kErrBadRequest},
        {"an empty text", 1, 0, 0, save(""), kErrBadRequest},
        {"eight entries", 1, 0, 0, save("910101,0,0,0,0,0,0,0"), kErrBadRequest},
        {"ten entries", 1, 0, 0, save("910101,0,0,0,0,0,0,0,0,0"), kErrBadRequest},
        {"no pet kind", 1, 0, 0, save("123456,0,0,0,0,0,0,0,0"), kErrBadRequest},
        {"junk entry", 1, 0, 0, save("910101,x,0,0,0,0,0,0,0"), kErrBadRequest},
        {"a list, not a text", 1, 0, 0, save(Value::array({910101, 0, 0, 0, 0, 0, 0, 0, 0})),
         kErrBadRequest},
        {"no position", 1, 0, 0, Value::object({{"zhenfaid", 2}, {"act", "enabled"}}),
         kErrBadRequest},
        {"no zhenfaid", 1, 0, 0, Value::object({{"act", "upgrade"}}), kErrBadRequest},
        {"junk zhenfaid", 1, 0, 0, Value::object({{"zhenfaid", "two"}, {"act", "upgrade"}}),
         kErrBadRequest},
        {"fractional zhenfaid", 1, 0, 0, Value::object({{"zhenfaid", 1.5}, {"act", "upgrade"}}),
         kErrBadRequest},
        {"unknown formation", 1, 99999, 9999, Value::object({{"zhenfaid", 99}, {"act", "upgrade"}}),
         kErrUnknownObject},
        {"unknown act", 1, 0, 0, Value::object({{"zhenfaid", 1}, {"act", "delete"}}),
         kErrBadRequest},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new uid for each case gives it a new player, so no state carries over from the case
        // before.
        logIn("u-refused-" + std::to_string(n++));
        setMoney(c.coin, c.points);
        setLevel(1, c.level);
        // Taken after setMoney and setLevel, so the comparison below covers the request alone.
        const std::string before = summary();
        GameResult r = call(c.params);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorCode, c.code);
        EXPECT_FALSE(r.errorMsg.empty());
        EXPECT_EQ(summary(), before);
        EXPECT_EQ(player().coin, c.coin);
        EXPECT_EQ(player().points, c.points);
    }
}

TEST_F(GameFormationTest, SavingAndEnablingKeepExactlyOneDefault) {
    logIn("u-enable");
    // A kind the player does not own may stand in a list.
    ASSERT_TRUE(call(Value::object({{"zhenfaid", 2},
                                    {"act", "updatepetinfo"},
                                    {"position", "0,910101,0,0,0,0,0,0,0"}}))
                    .ok);
    // Saving cells creates the record at level 1 with status 0; the default stays on formation 1.
    EXPECT_EQ(summary(), "1:1:1:940101,0,0,0,910101,0,0,0,0 2:0:1:0,910101,0,0,0,0,0,0,0 ");
    ASSERT_TRUE(call(Value::object({{"zhenfaid", "2"},
                                    {"act", "enabled"},
                                    {"position", "0,910101,0,920101,0,0,0,0,0"}}))
                    .ok);
    // Enabling stores the cells and moves the default in one call, clearing the status of
    // formation 1.
    EXPECT_EQ(summary(), "1:0:1:940101,0,0,0,910101,0,0,0,0 2:1:1:0,910101,0,920101,0,0,0,0,0 ");
    ASSERT_TRUE(
        call(Value::object(
                 {{"zhenfaid", 4}, {"act", "enabled"}, {"position", "0,0,930102,0,0,0,0,0,0"}}))
            .ok);
    // Formation 4 had no record, so enabling it creates one that is the default from the start.
    EXPECT_EQ(summary(),
              "1:0:1:940101,0,0,0,910101,0,0,0,0 2:0:1:0,910101,0,920101,0,0,0,0,0 "
              "4:1:1:0,0,930102,0,0,0,0,0,0 ");

    // A state holding two defaults, or none, is mended by the next change.
    Value list = formations();
    // Index 0 is formation 1; formation 4 already has status 1, so two defaults are now stored.
    list.asArray()[0].set("status", 1);
    store.saveRecord(id(), "zhenfa", list);
    ASSERT_TRUE(call(Value::object({{"zhenfaid", 2},
                                    {"act", "updatepetinfo"},
                                    {"position", "920101,0,0,0,0,0,0,0,0"}}))
                    .ok);
    // The first default in the list is kept and the one on formation 4 is cleared. Formation 2,
    // whose cells were saved, does not become the default.
    EXPECT_EQ(summary(),
              "1:1:1:940101,0,0,0,910101,0,0,0,0 2:0:1:920101,0,0,0,0,0,0,0,0 "
              "4:0:1:0,0,930102,0,0,0,0,0,0 ");
    for (std::size_t i = 0; i < list.size(); ++i) list.asArray()[i].set("status", 0);
    store.saveRecord(id(), "zhenfa", list);
    ASSERT_TRUE(call(Value::object({{"zhenfaid", 1},
                                    {"act", "updatepetinfo"},
                                    {"position", "910101,0,0,0,0,0,0,0,0"}}))
                    .ok);
    // Six characters cover id, status and level of the first record: formation 1 is the default
    // again although no record had status 1.
    EXPECT_EQ(summary().substr(0, 6), "1:1:1:");
}

}  // namespace
}  // namespace dvk::gateway

namespace dvk::gateway {
namespace {

// A kind may stand in several cells of a formation, and a fight's troops
// hold it as often as the player owns pets of it.
TEST_F(GameFormationTest, AKindInSeveralCellsIsSavedAndFightsAsOftenAsItIsOwned) {
    logIn("u-twice");
    const char* twice = "910101,0,0,0,910101,0,0,0,0";
    ASSERT_TRUE(call(Value::object({{"zhenfaid", 1}, {"act", "enabled"}, {"position", twice}})).ok);
    EXPECT_EQ(summary(), std::string("1:1:1:") + twice + " ");
    // Counts the stored pets of this kind, so the test does not depend on how many a new player
    // starts with.
    auto owned = [&] {
        int n = 0;
        for (const auto& pet : store.objects(id(), "pet")) n += pet.itemid == "910101" ? 1 : 0;
        return n;
    };
    auto addPet = [&] {
        ObjectRecord pet;
        pet.gameuid = id();
        pet.kind = "pet";
        pet.itemid = "910101";
        store.insertObject(pet);
    };
    while (owned() < 1) addPet();
    // The troops go out as a list of nine numbers, whereas a saved formation is a comma-separated
    // text.
    auto fight = [&] {
        return service->handle(
            {uid, gameuid, "battle/PVE",
             Value::array({Value::object(
                 {{"mapindex", 1010101},
                  {"mytroops", Value::array({910101, 0, 0, 0, 910101, 0, 0, 0, 0})}})})});
    };
    // One pet of the kind: twice in the troops is beyond what is owned.
    if (owned() == 1) {
        // Two cells against one owned pet must be refused; addPet then raises the count to two,
        // and the same request has to pass below.
        GameResult refused = fight();
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.errorCode, kErrUnknownObject);
        addPet();
    }
    GameResult r = fight();
    EXPECT_TRUE(r.ok) << r.errorMsg;
}

}  // namespace
}  // namespace dvk::gateway
