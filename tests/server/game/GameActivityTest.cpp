// The gateway's login activity: LoadNecessary counts a day further on the
// first load of each new UTC day (at most five), and "loginactivity" pays a
// reached day's entry of gift row 1 once; anything else is refused and
// changes nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "GameContext.h"
#include "GameService.h"

namespace dvk::gateway {
namespace {

constexpr std::int64_t kNoon = 1768478400;  // 2026-01-15 12:00 UTC
constexpr std::int64_t kDay = 86400;

// The service runs on the fixture's `now`, so a test moves through the days by assigning to it.
// Starting from noon, 11 hours more is still the same day and 13 hours more is the next.
class GameActivityTest : public ::testing::Test {
protected:
    // The C library takes up a changed TZ only through tzset. Login has to come first, since its
    // answer supplies the `gameuid` that the later calls send.
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
        GameSettings settings;
        settings.now = [this] { return now; };
        service = std::make_unique<GameService>(store, rules, settings);
        auto r = service->handle({uid, "", "Login", Value::array()});
        ASSERT_TRUE(r.ok) << r.errorMsg;
        gameuid = r.data["gameuid"].toString();
    }
    // The time zone belongs to the whole process, so it is taken back for the tests that follow.
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }
    // Reads the record afresh from the store on each call, so a comparison sees what the service
    // really saved. The player must exist, which the Login in SetUp provides.
    PlayerRecord player() { return *store.playerByUid(uid); }
    // Not a mere query: the first call on a new UTC day counts that day.
    Value load() {
        auto r = service->handle({uid, gameuid, "LoadNecessary", Value::array()});
        EXPECT_TRUE(r.ok) << r.errorMsg;
        return r.data["loginactivity"];
    }
    // The day is passed on as it is, which lets a test send text, null or an array in its place.
    GameResult claim(Value day) {
        return service->handle(
            {uid, gameuid, "ActivityGiftBag",
             Value::array({Value::object({{"act", "loginactivity"}, {"activityid", day}})})});
    }
    // Gives the count and then the steps: "2 1:1,2:0" means two days reached, the first paid and
    // the second not. It goes through `load` and so may itself count a day.
    std::string activity() {
        Value a = load();
        return a["loginday"].toString() + " " + a["step"].toString();
    }

    // The service is declared after the rules and the store it works on, so it is destroyed before
    // them.
    RuleData rules;
    GameStore store{""};
    std::unique_ptr<GameService> service;
    std::string uid = "gifted", gameuid;
    std::int64_t now = kNoon;
};

TEST_F(GameActivityTest, LoadNecessaryCountsOneDayForEachNewDayUpToFive) {
    EXPECT_EQ(activity(), "1 1:0");
    now = kNoon + 11 * 3600;  // 23:00 the same day
    EXPECT_EQ(activity(), "1 1:0");
    now = kNoon + 13 * 3600;  // 01:00 the next day
    EXPECT_EQ(activity(), "2 1:0,2:0");
    EXPECT_EQ(activity(), "2 1:0,2:0");
    // Days skipped count once: the count is of days logged in.
    now = kNoon + 10 * kDay;
    EXPECT_EQ(activity(), "3 1:0,2:0,3:0");
    // From 3, the four new days would lead to 7; the count reaches 5 on the second and stays
    // there.
    for (int i = 1; i <= 4; ++i) {
        now += kDay;
        load();
    }
    EXPECT_EQ(activity(), "5 1:0,2:0,3:0,4:0,5:0");
}

TEST_F(GameActivityTest, AReachedDayPaysItsEntryOfRowOneOnce) {
    load();
    now += kDay;
    load();
    // Taken after the loads, so the differences below come from the claims alone.
    const std::int64_t coin = player().coin, essence = player().essence;
    auto r = claim(1);
    ASSERT_TRUE(r.ok) << r.errorMsg;
    EXPECT_EQ(r.data["reward"]["Account"]["coin"].toInt32(), 100);
    EXPECT_EQ(player().coin, coin + 100);
    EXPECT_EQ(r.data["loginactivity"]["step"].toString(), "1:1,2:0");
    EXPECT_EQ(r.data["loginactivity"]["loginday"].toInt32(), 2);
    r = claim(2);
    ASSERT_TRUE(r.ok) << r.errorMsg;
    EXPECT_EQ(player().essence, essence + 50);
    EXPECT_EQ(activity(), "2 1:1,2:1");

    // Claimed already, or not reached: refused, nothing paid.
    for (int day : {1, 2, 3}) {
        // Days 1 and 2 are paid already and day 3 is not reached. All three are valid days, hence
        // a refusal for state and not for a bad request.
        SCOPED_TRACE(day);
        r = claim(day);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorCode, kErrInvalidState);
    }
    EXPECT_EQ(player().coin, coin + 100);
    EXPECT_EQ(activity(), "2 1:1,2:1");
    // The claims survive the next day's count.
    now += kDay;
    EXPECT_EQ(activity(), "3 1:1,2:1,3:0");
}

TEST_F(GameActivityTest, DamagedDaysAreRefusedAndChangeNothing) {
    load();
    const std::int64_t coin = player().coin;
    // 0, 6 and -1 lie outside the five days, 1.5 is no whole day, and 1e12 does not fit a 32-bit
    // integer, so a careless conversion could turn it into some other day.
    const std::vector<Value> damaged = {Value(0),     Value(6), Value(-1),      Value(1.5),
                                        Value("one"), Value(),  Value::array(), Value(1e12)};
    for (const Value& day : damaged) {
        SCOPED_TRACE(day.toString());
        auto r = claim(day);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorCode, kErrBadRequest);
        EXPECT_FALSE(r.errorMsg.empty());
    }
    auto r = service->handle(
        {uid, gameuid, "ActivityGiftBag", Value::array({Value::object({{"act", "nothing"}})})});
    EXPECT_EQ(r.errorCode, kErrBadRequest);
    EXPECT_EQ(player().coin, coin);
    EXPECT_EQ(activity(), "1 1:0");
}

// Row 100 waits for map 1010103: the bag pays its items once the campaign
// stands on a later map, and once only.
TEST_F(GameActivityTest, TheNewbieBagPaysOnceAfterItsMap) {
    auto bag = [&](Value id) {
        return service->handle(
            {uid, gameuid, "ActivityGiftBag",
             Value::array({Value::object({{"act", "xinshoulibao"}, {"activityid", id}})})});
    };
    // Writes the campaign position straight into the player's "pve" record, so no battles have to
    // be fought to get there.
    auto standOn = [&](int island, int map) {
        store.saveRecord(std::stoll(gameuid), "pve",
                         Value::object({{"nowislandid", island}, {"nowmapindex", map}}));
    };
    const std::int64_t coin = player().coin;
    // Standing on map 1010103 itself is not enough; the bag opens only from a later map.
    standOn(2000001, 1010103);
    auto r = bag(100);
    EXPECT_EQ(r.errorCode, kErrInvalidState);
    // The id must be the number 100: the text "100" is refused just like the unknown 99, and 100.5
    // is not rounded down.
    for (const Value& id : {Value(99), Value("100"), Value(), Value(100.5)}) {
        SCOPED_TRACE(id.toString());
        EXPECT_EQ(bag(id).errorCode, kErrBadRequest);
    }
    EXPECT_EQ(player().coin, coin);
    standOn(2000002, 1010201);
    r = bag(100);
    ASSERT_TRUE(r.ok) << r.errorMsg;
    EXPECT_EQ(r.data["reward"]["Account"]["coin"].toInt32(), 1000);
    EXPECT_EQ(player().coin, coin + 1000);
    EXPECT_EQ(bag(100).errorCode, kErrInvalidState);
    EXPECT_EQ(player().coin, coin + 1000);
    // A paid bag is also reported at the next load, by its id.
    auto load = service->handle({uid, gameuid, "LoadNecessary", Value::array()});
    ASSERT_EQ(load.data["activityids"].size(), 1u);
    EXPECT_EQ(load.data["activityids"][0]["activityid"].toInt32(), 100);
}

// "daily" once per UTC day, "level" once per row the level reaches (row 1
// at level 5, row 2 at level 10), the VIP acts refused.
TEST_F(GameActivityTest, DailyAndLevelRewardsPayOnceAndVipActsAreRefused) {
    auto daily = [&](const char* act, Value id = Value(0)) {
        return service->handle({uid, gameuid, "DailyLogin",
                                Value::array({Value::object({{"act", act}, {"rewardId", id}})})});
    };
    const std::int64_t coin = player().coin;
    auto r = daily("daily");
    ASSERT_TRUE(r.ok) << r.errorMsg;
    EXPECT_EQ(r.data["daily_record"]["updatetime"].toNumber(), static_cast<double>(now));
    EXPECT_EQ(player().coin, coin + 50);
    now += 11 * 3600;  // 23:00 the same UTC day
    EXPECT_EQ(daily("daily").errorCode, kErrInvalidState);
    // 01:00 the next day, only 13 hours after the first reward: the calendar day decides, not 24
    // hours gone by.
    now += 2 * 3600;
    EXPECT_TRUE(daily("daily").ok);
    EXPECT_EQ(player().coin, coin + 100);

    // The copy is read after the daily rewards were paid; saving an older one would undo their
    // coins. Level 9 lies between the two rows, reaching 5 but not 10.
    PlayerRecord p = player();
    p.level = 9;
    store.savePlayer(p);
    r = daily("level", 1);
    ASSERT_TRUE(r.ok) << r.errorMsg;
    // The record notes the level of the row, 5, and not the row's id, 1.
    EXPECT_EQ(r.data["daily_record"]["activity_reward"].toString(), "5");
    EXPECT_EQ(player().coin, coin + 1100);
    struct Refusal {
        const char* act;
        Value id;
        int code;
    };
    // The codes tell the reasons apart: a row already paid or not yet reached, a row that does not
    // exist (7), and an id that is no whole number.
    for (const Refusal& f : {Refusal{"level", Value(1), kErrInvalidState},
                             Refusal{"level", Value(2), kErrInvalidState},  // level 10
                             Refusal{"level", Value(7), kErrUnknownObject},
                             Refusal{"level", Value("x"), kErrBadRequest},
                             Refusal{"level", Value(1.5), kErrBadRequest},
                             Refusal{"vipdaily", Value(0), kErrInvalidState},
                             Refusal{"vipbegginer", Value(0), kErrInvalidState},
                             Refusal{"nothing", Value(0), kErrBadRequest}}) {
        SCOPED_TRACE(std::string(f.act) + " " + f.id.toString());
        EXPECT_EQ(daily(f.act, f.id).errorCode, f.code);
    }
    // 50 for each of two days and 1000 for the level; none of the refusals paid anything.
    EXPECT_EQ(player().coin, coin + 1100);
}

}  // namespace
}  // namespace dvk::gateway
