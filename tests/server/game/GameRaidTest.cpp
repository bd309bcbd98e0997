// The gateway's raids: LoadGame sends a record for each raid the level
// opened, "FightByCash" "raid" ends the cooldown for its SpeedUp price or
// adds an entry for 5 points, and damaged requests change nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "GameContext.h"
#include "GameService.h"

namespace dvk::gateway {
namespace {

// Noon leaves room on both sides: ten hours back is 02:00 and four hours ahead is 16:00, both
// still on the same UTC date.
constexpr std::int64_t kNoon = 1768478400;  // 2026-01-15 12:00 UTC

class GameRaidTest : public ::testing::Test {
protected:
    // The entry day depends on the process's time zone, so it is pinned to UTC before the first
    // request; tzset makes the C library read the changed variable.
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
        GameSettings settings;
        // The lambda reads the member at each call, so a test can move time by assigning now after
        // the service is built.
        settings.now = [this] { return now; };
        service = std::make_unique<GameService>(store, rules, settings);
        auto r = service->handle({uid, "", "Login", Value::array()});
        ASSERT_TRUE(r.ok) << r.errorMsg;
        gameuid = r.data["gameuid"].toString();
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }
    // Reads the store afresh at each call, so a test sees the balance after the request; the
    // dereference needs the login done in SetUp.
    PlayerRecord player() { return *store.playerByUid(uid); }
    // Reads, changes and saves the whole record, so the fields other than level and points keep
    // their values.
    void set(std::int64_t level, std::int64_t points) {
        PlayerRecord p = player();
        p.level = level;
        p.points = points;
        store.savePlayer(p);
    }
    // Uses EXPECT because ASSERT can only stand in a function that returns void.
    Value raids() {
        auto r = service->handle({uid, gameuid, "LoadGame", Value::array()});
        EXPECT_TRUE(r.ok) << r.errorMsg;
        return r.data["raidInfo"];
    }
    GameResult buy(Value params) {
        return service->handle({uid, gameuid, "FightByCash", Value::array({params})});
    }
    // Writes the record straight into the store, so a test can pick an entry time and a used count
    // that would otherwise take real entries and waiting. Three entries are allowed, so a used
    // count of 2 leaves one.
    void entered(std::int64_t at, int used) {
        store.saveRecord(std::stoll(gameuid), "raid_1",
                         Value::object({{"raid_id", 1},
                                        {"allow_enter_count", 3},
                                        {"today_enter_count", used},
                                        {"last_enter_time", at}}));
    }

    // The rules and the store are declared ahead of the service that is built on them, so they are
    // also destroyed after it.
    RuleData rules;
    GameStore store{""};
    std::unique_ptr<GameService> service;
    std::string uid = "raider", gameuid;
    std::int64_t now = kNoon;
};

TEST_F(GameRaidTest, LoadGameSendsTheRaidsTheLevelOpened) {
    set(2, 0);
    // Level 2 and level 3 sit on the two sides of the raid's opening level, which pins the exact
    // threshold.
    EXPECT_EQ(raids().size(), 0u);
    set(3, 0);
    Value list = raids();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["raid_id"].toInt32(), 1);
    EXPECT_EQ(list[0]["allow_enter_count"].toInt32(), 3);
    // Yesterday's entries are not today's.
    entered(kNoon - 86400, 3);
    EXPECT_EQ(raids()[0]["today_enter_count"].toInt32(), 0);
    // A minute before noon is the same date, so the stored count comes back unchanged.
    entered(kNoon - 60, 2);
    EXPECT_EQ(raids()[0]["today_enter_count"].toInt32(), 2);
}

// SpeedUp rows: 300 s for 1, 1800 s for 3, 3600 s for 5, 86400 s for 20.
TEST_F(GameRaidTest, FightNowPaysTheSpeedUpPriceOfTheWaitLeft) {
    // The cooldown is three hours, 10800 s, and the price is that of the shortest row that covers
    // what is left. Entered 10600 s ago leaves 200 s, which the 300 s row covers for 1; 1000 s
    // left needs the 1800 s row for 3; 3000 s left needs the 3600 s row for 5; entered 60 s ago
    // leaves 10740 s, so the 86400 s row for 20 applies.
    struct Case {
        std::int64_t enteredAgo;
        std::int64_t price;
    } cases[] = {{3 * 3600 - 200, 1}, {3 * 3600 - 1000, 3}, {3 * 3600 - 3000, 5}, {60, 20}};
    for (const auto& c : cases) {
        set(3, 50);
        entered(kNoon - c.enteredAgo, 1);
        auto r = buy(Value::object({{"raid_id", 1}, {"act", "fightnow"}, {"mod", "raid"}}));
        ASSERT_TRUE(r.ok) << r.errorMsg;
        EXPECT_EQ(player().points, 50 - c.price) << c.enteredAgo;
        // The cooldown ends by moving the last entry back at least three hours, while the used
        // count below stays at 1: paying is not an entry.
        EXPECT_LE(r.data["raidInfo"]["last_enter_time"].toNumber(), kNoon - 3 * 3600);
        EXPECT_EQ(r.data["raidInfo"]["today_enter_count"].toInt32(), 1);
    }
    set(3, 50);
    // The id is sent as text here and as a number above; both must find the raid. The entry added
    // raises the allowed count from 3 to 4 and takes 5 of the 50 points.
    auto more = buy(Value::object({{"raid_id", "1"}, {"act", "morecount"}, {"mod", "raid"}}));
    ASSERT_TRUE(more.ok) << more.errorMsg;
    EXPECT_EQ(more.data["raidInfo"]["allow_enter_count"].toInt32(), 4);
    EXPECT_EQ(player().points, 45);
}

TEST_F(GameRaidTest, DamagedRequestsChangeNothing) {
    struct Case {
        const char* label;
        std::int64_t level, points;
        Value params;
        int code;
    } cases[] = {
        {"unknown act", 3, 50, Value::object({{"raid_id", 1}, {"act", "x"}, {"mod", "raid"}}),
         kErrBadRequest},
        {"unknown raid", 3, 50,
         Value::object({{"raid_id", 99}, {"act", "morecount"}, {"mod", "raid"}}),
         kErrUnknownObject},
        {"no raid id", 3, 50, Value::object({{"act", "morecount"}, {"mod", "raid"}}),
         kErrUnknownObject},
        {"raid not open", 2, 50,
         Value::object({{"raid_id", 1}, {"act", "morecount"}, {"mod", "raid"}}), kErrInvalidState},
        {"no cooldown", 3, 50,
         Value::object({{"raid_id", 1}, {"act", "fightnow"}, {"mod", "raid"}}), kErrInvalidState},
        {"a raid id that is no number", 3, 50,
         Value::object({{"raid_id", "abc"}, {"act", "morecount"}, {"mod", "raid"}}),
         kErrUnknownObject},
        {"a negative raid id", 3, 50,
         Value::object({{"raid_id", -1}, {"act", "morecount"}, {"mod", "raid"}}),
         kErrUnknownObject},
        {"a raid id that is an object", 3, 50,
         Value::object({{"raid_id", Value::object()}, {"act", "morecount"}, {"mod", "raid"}}),
         kErrUnknownObject},
        {"no act", 3, 50, Value::object({{"raid_id", 1}, {"mod", "raid"}}), kErrBadRequest},
        {"too few points", 3, 4,
         Value::object({{"raid_id", 1}, {"act", "morecount"}, {"mod", "raid"}}), kErrNotEnough},
    };
    for (const auto& c : cases) {
        set(c.level, c.points);
        // Four hours ago is past the three-hour cooldown. That is what makes "no cooldown" a
        // refusal, and it keeps a running cooldown from being the cause in the other cases.
        entered(kNoon - 4 * 3600, 1);
        auto r = buy(c.params);
        EXPECT_EQ(r.errorCode, c.code) << c.label;
        EXPECT_EQ(player().points, c.points) << c.label;
        // Looks in the store itself, since a refusal could still have written the record.
        EXPECT_EQ(store.record(std::stoll(gameuid), "raid_1")["allow_enter_count"].toInt32(), 3)
            << c.label;
    }
}

// The days are calendar dates in the gateway's zone: the same day number a
// month later is another day, and the boundary is local midnight.
TEST_F(GameRaidTest, EntryDaysAreCalendarDatesInTheGatewaysZone) {
    struct Case {
        const char* label;
        const char* zone;
        std::int64_t enteredAt, now;
        int used;
    } cases[] = {
        {"same day", "UTC", kNoon - 3600, kNoon, 2},
        {"same day number, a month later", "UTC", kNoon - 31 * 86400, kNoon, 0},
        {"next day", "UTC", kNoon - 86400, kNoon, 0},
        // 21:00 and 01:00 the next day at UTC+9, the same UTC date.
        {"past midnight in the zone", "UTC-9", kNoon, kNoon + 4 * 3600, 0},
        {"before midnight in the zone", "UTC-9", kNoon, kNoon + 2 * 3600, 2},
    };
    set(3, 0);
    for (const auto& c : cases) {
        // The sign in a POSIX zone string is reversed: UTC-9 is nine hours ahead of UTC. Noon UTC
        // is then 21:00, two hours later 23:00 on the same date, and four hours later 01:00 on the
        // next.
        setenv("TZ", c.zone, 1);
        tzset();
        entered(c.enteredAt, 2);
        now = c.now;
        EXPECT_EQ(raids()[0]["today_enter_count"].toInt32(), c.used) << c.label;
        // The reply must not carry a count_day field.
        EXPECT_FALSE(raids()[0].has("count_day")) << c.label;
    }
}

// Ending the cooldown before 03:00 moves the last entry into yesterday; the
// entries left stay what they were, read the client's way, and the count is
// not reset when the day is read again.
TEST_F(GameRaidTest, FightNowBeforeThreeKeepsTheDaysEntries) {
    const std::int64_t twoAm = kNoon - 10 * 3600;
    struct Case {
        const char* label;
        std::int64_t now;
    } cases[] = {{"02:00", twoAm}, {"noon", kNoon}};
    for (const auto& c : cases) {
        // Set again in each round, because the round before leaves the clock a day ahead.
        now = c.now;
        set(3, 50);
        entered(c.now - 3600, 2);
        auto r = buy(Value::object({{"raid_id", 1}, {"act", "fightnow"}, {"mod", "raid"}}));
        ASSERT_TRUE(r.ok) << r.errorMsg;
        const Value info = r.data["raidInfo"];
        EXPECT_FALSE(info.has("count_day")) << c.label;
        // As the client counts: the used count holds only on the last entry's date.
        auto left = [&](const Value& record) {
            std::time_t last = static_cast<std::time_t>(record["last_enter_time"].toNumber());
            std::time_t at = static_cast<std::time_t>(now);
            std::tm a{}, b{};
            gmtime_r(&last, &a);
            gmtime_r(&at, &b);
            // Compares the year and the day of the year, so equal day numbers in different months
            // or years do not match. UTC is right here because SetUp set that zone.
            const bool sameDay = a.tm_year == b.tm_year && a.tm_yday == b.tm_yday;
            return record["allow_enter_count"].toInt32() -
                   (sameDay ? record["today_enter_count"].toInt32() : 0);
        };
        // At 02:00 the last entry moves to 23:00 or earlier the day before, so the client ignores
        // the used count and the allowed count alone must read 1. At noon it stays on the same
        // date, and 3 - 2 gives the same 1.
        EXPECT_EQ(left(info), 1) << c.label;
        EXPECT_EQ(left(raids()[0]), 1) << c.label;
        // A later entry popup sees no cooldown.
        EXPECT_LE(info["last_enter_time"].toNumber(), now - 3 * 3600) << c.label;
        // The next day starts afresh.
        now = c.now + 86400;
        // The lower allowance holds for that day only: with the clock a day on, all three entries
        // are back.
        EXPECT_EQ(left(raids()[0]), 3) << c.label;
    }
}

}  // namespace
}  // namespace dvk::gateway
