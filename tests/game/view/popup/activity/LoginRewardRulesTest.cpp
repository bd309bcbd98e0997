// The rules the login reward boards read: a login activity's day states,
// the gift entries, the level-taken test and the same-calendar-day test
// (year, month and day in the device's zone) that the daily reward, the
// daily-login reply's VIP icon and the raid and arena entry days share.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "game/util/DateUtil.h"
#include "game/view/popup/activity/LoginRewardRules.h"

namespace dvk::test {
namespace {

using loginrules::DayState;

// Only the calendar-date test needs a fixed zone. The other rules do no date arithmetic and use
// plain TEST.
class ZoneUtcPlus10 : public ::testing::Test {
protected:
    void SetUp() override {
        // The sign in a POSIX zone string is reversed, so -10 means ten hours ahead of UTC.
        setenv("TZ", "XYZ-10", 1);
        tzset();
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }
    // Reads the fields as local time, so it must run after SetUp has set the zone. The tm fields
    // count from 1900 and from month 0, and the result is in milliseconds.
    static double localMs(int year, int month, int day, int hour, int minute) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        tm.tm_isdst = -1;
        return static_cast<double>(std::mktime(&tm)) * 1000;
    }
};

// loginday is tested before the step list, so a day past it is ahead even if the list marks it:
// with loginday 0, "1:1" does not make day 1 claimed.
TEST(LoginRewardRules, DayStatesOfALoginActivity) {
    struct Case {
        int loginday;
        const char* step;
        std::vector<DayState> days;  // days 1 to 5
    };
    const auto C = DayState::Claimed, O = DayState::Claimable, A = DayState::Ahead;
    // In the last row "12:1" must not be taken for day 1, and "junk" and the bare "1" have no
    // state, so day 1 stays claimable. "2:x" does name day 2, and since x is not 0 that day counts
    // as claimed.
    const std::vector<Case> cases = {
        {3, "1:1,2:0,3:0", {C, O, O, A, A}},
        {5, "1:1,2:2,3:0,4:1", {C, C, O, C, O}},  // any state but 0 is claimed
        {1, "", {O, A, A, A, A}},                 // an absent entry is not claimed
        {0, "1:1", {A, A, A, A, A}},
        {2, "12:1,2:x,junk,1", {O, C, A, A, A}},  // malformed entries are skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " day " + std::to_string(c.loginday));
        for (int day = 1; day <= 5; ++day)
            EXPECT_EQ(loginrules::dayState(day, c.loginday, c.step), c.days[day - 1]) << day;
    }
}

// Entries read as type:id:count. For equipment the last part holds two numbers, and the one after
// the underscore is the quality, so "1_3" gives 3.
TEST(LoginRewardRules, GiftEntriesAndTheirPictureKeys) {
    const auto gifts = loginrules::gifts("Item:100001:100,Equipment:811001:1_3,Pet:910101:1,bad");
    ASSERT_EQ(gifts.size(), 4u);
    EXPECT_EQ(gifts[0]->type, "Item");
    EXPECT_EQ(gifts[0]->count, "100");
    EXPECT_EQ(gifts[1]->type, "Equipment");
    EXPECT_EQ(gifts[1]->quality, 3);
    EXPECT_EQ(gifts[2]->id, "910101");
    // An unreadable entry stays in the list as null, so the entries around it keep their
    // positions. Callers must test each pointer before using it.
    EXPECT_FALSE(gifts[3]);
    EXPECT_TRUE(loginrules::gifts("").empty());
    const std::vector<std::pair<const char*, const char*>> keys = {
        {"100003", "essence2"}, {"100001", "coin2"}, {"100000", "points"}, {"100100", ""}};
    for (const auto& [item, key] : keys) EXPECT_EQ(loginrules::giftPictureKey(item), key) << item;
}

// The level is compared with whole list entries: 1 is not found in "5,10", nor 5 in "15". A record
// that holds a single number instead of a string works too, and a missing record means nothing is
// taken.
TEST(LoginRewardRules, ALevelIsTakenWhenTheListHoldsIt) {
    struct Case {
        Value record;
        int level;
        bool taken;
    };
    const std::vector<Case> cases = {
        {Value::object({{"activity_reward", "5,10"}}), 10, true},
        {Value::object({{"activity_reward", "5,10"}}), 1, false},  // not a text search
        {Value::object({{"activity_reward", "15"}}), 5, false},
        {Value::object({{"activity_reward", 10}}), 10, true},
        {Value::object({{"activity_reward", ""}}), 0, false},
        {Value::object(), 10, false},
        {Value(), 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loginrules::levelTaken(c.record, c.level), c.taken)
            << c.record["activity_reward"].toString() << " " << c.level;
}

// The record holds seconds and both functions take now in milliseconds, so the claim time is
// divided for the record but passed unchanged to sameCalendarDay. The two must agree in each case.
TEST_F(ZoneUtcPlus10, TheDailyRewardIsClaimedOnTheWholeCalendarDateOfTheDevice) {
    const double claimed = localMs(2027, 3, 3, 23, 30);
    const Value record = Value::object({{"updatetime", claimed / 1000}});
    struct Case {
        const char* when;
        double now;
        bool today;
    };
    // 00:00 on 3 March is earlier than the claim at 23:30 and still counts as claimed: the test is
    // for the same date, not for time passed since. The last two rows differ from the claim only
    // in month or only in year.
    const std::vector<Case> cases = {
        {"3 March 23:59", localMs(2027, 3, 3, 23, 59), true},
        {"3 March 00:00", localMs(2027, 3, 3, 0, 0), true},
        // 00:10 on 4 March here is still 3 March in UTC.
        {"4 March 00:10", localMs(2027, 3, 4, 0, 10), false},
        {"3 April", localMs(2027, 4, 3, 23, 30), false},
        {"3 March a year on", localMs(2028, 3, 3, 23, 30), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        EXPECT_EQ(loginrules::claimedToday(record, c.now), c.today);
        EXPECT_EQ(DateUtil::sameCalendarDay(claimed, c.now), c.today);
    }
    // A missing, zero or non-numeric updatetime, or a null record, means the reward was never
    // claimed.
    const double now = localMs(2027, 3, 3, 23, 40);
    for (const Value& never : {Value::object(), Value::object({{"updatetime", 0}}),
                               Value::object({{"updatetime", "junk"}}), Value()})
        EXPECT_FALSE(loginrules::claimedToday(never, now)) << never.toString();
    // The date is packed as year * 10000 + month * 100 + day: 20270000 + 300 + 3.
    EXPECT_EQ(DateUtil::calendarDay(claimed), 20270303);
    EXPECT_EQ(DateUtil::calendarDay(std::nan("")), 0);
    // Both times would give day 0, so comparing the packed days alone would call them equal; an
    // invalid time must match nothing, itself included.
    EXPECT_FALSE(DateUtil::sameCalendarDay(std::nan(""), std::nan("")));
}

}  // namespace
}  // namespace dvk::test
