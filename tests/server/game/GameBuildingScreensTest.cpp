// The gateway's rules behind the building screens: "building/SpeedUp"
// charges the bracket of the time left minus tech 10, as the client prices
// it, and refuses a building with nothing to finish or no price;
// "building/Upgrade" checks the player level and the coins; offices are
// hired once each, and an office building's last "Build" needs them all.

#include <gtest/gtest.h>

#include "GameContext.h"
#include "GameService.h"

namespace dvk::gateway {
namespace {

// The clock starts here and no test in this file moves it, so an age written as `now - ago` stays
// exact to the second.
constexpr std::int64_t kNow = 1768478400;

// Each test gets a fresh fixture, with its own rules, store and service and one player logged in
// by SetUp. The tests write the starting state straight into the store, send a command through the
// service, and read the outcome back from the store.
class GameBuildingScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
        GameSettings settings;
        // The service asks for the time through this lambda, so the gateway and the records a test
        // inserts share one clock.
        settings.now = [this] { return now; };
        service = std::make_unique<GameService>(store, rules, settings);
        auto r = service->handle({uid, "", "Login", Value::array()});
        ASSERT_TRUE(r.ok) << r.errorMsg;
        // Login is sent with an empty gameuid; the one in its reply must accompany every later
        // command.
        gameuid = r.data["gameuid"].toString();
    }
    // Returns a copy, so a change to it counts only after savePlayer. The lookup is dereferenced
    // unchecked, which relies on SetUp having logged the player in.
    PlayerRecord player() { return *store.playerByUid(uid); }
    void setPoints(std::int64_t points) {
        PlayerRecord p = player();
        p.points = points;
        store.savePlayer(p);
    }
    // A farm producing 320004 (7200 s) that started `ago` seconds before now.
    std::int64_t producingFarm(std::int64_t ago, const std::string& product = "320004") {
        ObjectRecord o;
        o.gameuid = std::stoll(gameuid);
        o.kind = "building";
        o.itemid = "220001";
        o.iso_x = 10;
        o.iso_y = 10;
        o.construct_step = 3;
        o.product_id = product;
        // updatetime holds the start of the production, so 7200 - ago seconds are left: an `ago`
        // of 6900 leaves 300, and one of 7200 or more leaves nothing.
        o.updatetime = now - ago;
        return store.insertObject(o);
    }
    // The request names the building but carries no price, so what the points lose is the
    // gateway's own reckoning.
    GameResult speedUp(std::int64_t dataid) {
        return service->handle(
            {uid, gameuid, "building/SpeedUp",
             Value::array({Value::object(
                 {{"itemid", "220001"}, {"dataid", num(dataid)}, {"itemtype", "industry"}})})});
    }

    RuleData rules;
    GameStore store{""};
    std::unique_ptr<GameService> service;
    std::string uid = "builder", gameuid;
    std::int64_t now = kNow;
};

// SpeedUp rows: 300 s for 1, 1800 s for 3, 3600 s for 5, 86400 s for 20.
TEST_F(GameBuildingScreensTest, SpeedUpChargesTheBracketOfTheTimeLeft) {
    // Brackets include their upper end: 300 s still cost 1 while 301 s already cost 3. A time
    // between two rows takes the higher one, so 7200 s, past the 3600 row, cost the 20 of the
    // 86400 row.
    const struct {
        std::int64_t left;
        std::int64_t price;
    } cases[] = {{300, 1}, {10, 1}, {301, 3}, {1800, 3}, {3599, 5}, {7200, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        // Set again for each case, so that every price is measured from 100 and not from what the
        // case before left over.
        setPoints(100);
        const std::int64_t id = producingFarm(7200 - c.left);
        auto r = speedUp(id);
        ASSERT_TRUE(r.ok) << r.errorMsg;
        EXPECT_EQ(player().points, 100 - c.price);
        auto farm = store.object(std::stoll(gameuid), id);
        // The clock stands still, so a finished production shows only in its start: it is moved
        // back to a full 7200 s ago.
        EXPECT_EQ(farm->updatetime, now - 7200) << "the production reads as ended";
    }
}

TEST_F(GameBuildingScreensTest, TechTenLowersTheSpeedUpPrice) {
    store.saveRecord(std::stoll(gameuid), "tech", Value::object({{"10", 1}}));  // 0.1
    setPoints(100);
    auto r = speedUp(producingFarm(0));  // 7200 s: bracket 20
    ASSERT_TRUE(r.ok) << r.errorMsg;
    // Bracket 20 less a tenth is 18, and 100 - 18 = 82.
    EXPECT_EQ(player().points, 82);
}

TEST_F(GameBuildingScreensTest, NothingLeftTooFewPointsOrNoBuildingChangeNothing) {
    setPoints(100);
    // Started 100 s longer ago than the 7200 s the product takes.
    const std::int64_t done = producingFarm(7300);
    EXPECT_FALSE(speedUp(done).ok) << "a production already over";
    EXPECT_FALSE(speedUp(99999).ok) << "no such building";
    // One point short of the 20 that a full 7200 s cost.
    setPoints(19);
    const std::int64_t running = producingFarm(0);
    auto r = speedUp(running);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(player().points, 19);
    // The start is still `now`: a refusal for lack of points must not end the production either.
    EXPECT_EQ(store.object(std::stoll(gameuid), running)->updatetime, now);
}

// The main city (upgrade "100,101,102"): from level 1 row 101, 2000 coins
// from player level 4.
TEST_F(GameBuildingScreensTest, UpgradeChecksThePlayerLevelAndTheCoins) {
    // The first two rows miss one condition each and meet the other, so neither check can hide
    // behind the other. The last row meets both exactly, which shows that level 4 and 2000 coins
    // are enough.
    const struct {
        const char* name;
        std::int64_t level, coins;
        bool ok;
    } cases[] = {{"level short", 3, 5000, false},
                 {"coins short", 4, 1999, false},
                 {"both reached", 4, 2000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerRecord p = player();
        p.level = c.level;
        p.coin = c.coins;
        store.savePlayer(p);
        ObjectRecord o;
        o.gameuid = std::stoll(gameuid);
        o.kind = "building";
        o.itemid = "200001";
        o.construct_step = 1;
        // Every case inserts its own city. The record sets no level and is expected to read 1
        // until an upgrade raises it to 2.
        const std::int64_t id = store.insertObject(o);
        auto r = service->handle(
            {uid, gameuid, "building/Upgrade",
             Value::array({Value::object({{"dataid", num(id)}, {"itemtype", "government"}})})});
        EXPECT_EQ(r.ok, c.ok) << r.errorMsg;
        EXPECT_EQ(store.object(std::stoll(gameuid), id)->level, c.ok ? 2 : 1);
        EXPECT_EQ(player().coin, c.ok ? 0 : c.coins);
    }
}

// The office (201001): five offices at 5 points each, finished at step 4.
TEST_F(GameBuildingScreensTest, OfficesAreHiredOnceEachAndTheLastBuildNeedsThemAll) {
    // Five offices take 25 of these points, so 5 must remain at the end.
    setPoints(30);
    ObjectRecord o;
    o.gameuid = std::stoll(gameuid);
    o.kind = "building";
    o.itemid = "201001";
    o.construct_step = 3;
    const std::int64_t id = store.insertObject(o);
    auto hire = [&](Value job) {
        Value p =
            Value::object({{"itemid", "201001"}, {"dataid", num(id)}, {"npcindex", "government"}});
        // An undefined job leaves the field out of the request altogether, which is how the
        // missing jobindex is tested.
        if (!job.isUndefined()) p.set("jobindex", job);
        return service->handle({uid, gameuid, "JoinBuildingByCash", Value::array({p})});
    };
    auto build = [&] {
        return service->handle(
            {uid, gameuid, "Build", Value::array({Value::object({{"dataid", num(id)}})})});
    };
    // Kept to compare after the last Build, which must not use energy.
    const std::int64_t energy = player().power;
    EXPECT_FALSE(build().ok) << "the offices are empty";
    // Offices count from 0, so 0 to 4 exist and 5 is the first index out of range.
    ASSERT_TRUE(hire(Value(2)).ok);
    EXPECT_EQ(hire(Value(2)).errorCode, kErrInvalidState) << "a filled office";
    EXPECT_EQ(hire(Value(5)).errorCode, kErrInvalidState) << "no such office";
    EXPECT_EQ(hire(Value()).errorCode, kErrBadRequest) << "no jobindex";
    // Only the first hire was paid, 30 - 5 = 25; the three refusals after it cost nothing.
    EXPECT_EQ(player().points, 25);
    // Leaves exactly one office open, so the next Build shows that four of five are not enough.
    for (int job : {0, 1, 3}) ASSERT_TRUE(hire(Value(job)).ok);
    EXPECT_FALSE(build().ok) << "office 4 is still empty";
    ASSERT_TRUE(hire(Value(4)).ok);
    EXPECT_EQ(player().points, 5);
    auto r = build();
    ASSERT_TRUE(r.ok) << r.errorMsg;
    auto office = store.object(std::stoll(gameuid), id);
    EXPECT_EQ(office->construct_step, 4);
    // The record was inserted without a product; the Build that completes the office also sets
    // one.
    EXPECT_EQ(office->product_id, "320004");
    EXPECT_EQ(player().power, energy) << "staffing finished it, not energy";
}

// Tech 1: level 1 from player level 10; level 2 needs a main city of
// level 2 and the battle 1010103 won.
TEST_F(GameBuildingScreensTest, TechsCheckTheLevelTheMainCityAndTheBattle) {
    PlayerRecord p = player();
    p.level = 10;
    p.exp = 0;
    p.coin = 10000;
    store.savePlayer(p);
    auto learn = [&] {
        return service->handle(
            {uid, gameuid, "user/Tech", Value::array({Value::object({{"techid", "1"}})})});
    };
    ASSERT_TRUE(learn().ok);
    // Level 1 costs 500 of the 10000 coins.
    EXPECT_EQ(player().coin, 9500);
    ObjectRecord city;
    city.gameuid = std::stoll(gameuid);
    city.kind = "building";
    city.itemid = "200001";
    // With the city at level 2, only the battle is left to refuse the next attempt.
    city.level = 2;
    city.construct_step = 1;
    store.insertObject(city);
    EXPECT_EQ(learn().errorCode, kErrInvalidState) << "battle 1010103 not won";
    // Battles won are stored as one comma-separated string; 1010103 is its last entry.
    store.saveRecord(std::stoll(gameuid), "pve",
                     Value::object({{"nowislandid", 2000002},
                                    {"nowmapindex", 1010201},
                                    {"content", "1010101,1010102,1010103"}}));
    auto r = learn();
    EXPECT_TRUE(r.ok) << r.errorMsg;
    // Level 2 costs 1500: 9500 - 1500 = 8000. The refused attempt before it took no coins.
    EXPECT_EQ(player().coin, 8000);
}

}  // namespace
}  // namespace dvk::gateway
