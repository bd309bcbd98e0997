/*
 * Checks the texts made from a duration: clock forms, compact word forms and longhand. Some take
 * their unit words from AppConfig::text, so the fixture loads the four unit keys first and clears
 * them afterwards; others use fixed letters or units passed by the caller. Where NaN is tried, it
 * gives an empty text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/util/AppConfig.h"
#include "game/util/TimeFormatter.h"

namespace dvk {
namespace {

constexpr double kSec = 1000, kMin = 60 * kSec, kHour = 60 * kMin, kDay = 24 * kHour;

class TimeFormatterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AppConfig::clear();
        AppConfig::text.populate("timeDay=days\ntimeHour=hrs\ntimeMinute=min\ntimeSencond=sec");
    }
    void TearDown() override { AppConfig::clear(); }
};

TEST_F(TimeFormatterTest, ClockForm) {
    // Hours appear from one hour on, and from a day on the form changes to days and hours, with
    // zero hours left out. Part seconds are cut, not rounded, so one millisecond short of a day is
    // "23:59:59".
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"},
        {59.999 * kSec, "00:59"},
        {61 * kSec, "01:01"},
        {10 * kMin + 5 * kSec, "10:05"},
        {kHour, "01:00:00"},
        {kDay - 1, "23:59:59"},
        {kDay, "1 days"},
        {25 * kHour, "1 days 1 hrs"},
        {kDay + 59 * kMin, "1 days"},  // minutes and seconds drop from a day on
        {123 * kDay, "123 days"},
        {std::nan(""), ""},
    };
    for (const auto& [ms, want] : cases) {
        EXPECT_EQ(TimeFormatter::formatWithShorthandUnits(ms), want) << ms;
    }
    EXPECT_EQ(TimeFormatter::formatWithUnits(kHour + 2 * kMin + 3 * kSec), "01h02m03");
    // The units are given in the order day, hour, minute, second. The clock form ends in bare
    // digits, so the "S" does not show.
    EXPECT_EQ(TimeFormatter::formatWithUnits(2 * kMin + 3 * kSec, "D", "H", "M", "S"), "02M03");
}

TEST_F(TimeFormatterTest, HourClockForm) {
    // Hours run on past a day, 24 + 2 = 26, and all three fields are shown even when zero.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00:00"},
        {kDay + 2 * kHour + 3 * kMin + 4 * kSec, "26:03:04"},
        {100 * kHour, "100:00:00"},
        {59 * kSec, "00:00:59"},
        {std::nan(""), ""},
    };
    for (const auto& [ms, want] : cases) {
        EXPECT_EQ(TimeFormatter::formatWithShorthandUnitsInhrs(ms), want) << ms;
    }
    EXPECT_EQ(TimeFormatter::formatWithUnitsInhrs(kHour + kSec), "01h00m01");
}

TEST_F(TimeFormatterTest, WordForm) {
    // Parts that are zero are left out, so a zero duration gives an empty text. From a day on the
    // seconds are dropped: a day and 5 s is "1d", while "3h7s" keeps them.
    const std::pair<double, const char*> cases[] = {
        {kHour + 2 * kMin + 5 * kSec, "1h2m5s"},
        {kDay + kHour + kMin + kSec, "1d1h1m"},
        {kMin, "1m"},
        {0, ""},
        {kDay + 5 * kSec, "1d"},
        {3 * kHour + 7 * kSec, "3h7s"},
        {std::nan(""), ""},
    };
    for (const auto& [ms, want] : cases) {
        EXPECT_EQ(TimeFormatter::formatWithUnitsCustom(ms), want) << ms;
    }
    // The same rules, but with the words loaded in SetUp.
    EXPECT_EQ(TimeFormatter::formatWithCustom(kHour + 30 * kSec), "1hrs30sec");
    EXPECT_EQ(TimeFormatter::formatWithCustom(2 * kDay + 4 * kMin), "2days4min");
}

TEST_F(TimeFormatterTest, LonghandForms) {
    // A count of one takes the singular, and a zero duration still gets a text.
    const std::pair<double, const char*> cases[] = {
        {0, "0 seconds"},
        {kSec, "1 second"},
        {2 * kHour + 5 * kMin + kSec, "2 hours 5 minutes 1 second"},
        {kHour, "1 hour"},
        {25 * kHour, "1 days 1 hrs"},  // from a day on: the clock form
    };
    for (const auto& [ms, want] : cases) {
        EXPECT_EQ(TimeFormatter::formatWithLonghandUnits(ms), want) << ms;
    }
    // This one takes a count of hours, not milliseconds.
    EXPECT_EQ(TimeFormatter::formatUserFriendlyTime(2), "2 hours");
    // Seconds do not appear in these texts: 30 s reads as about a minute, and the 9 s below are
    // dropped.
    EXPECT_EQ(TimeFormatter::formatTimeAgoString(30 * kSec), "about a minute ago");
    EXPECT_EQ(TimeFormatter::formatTimeAgoString(3 * kHour + 2 * kMin + 9 * kSec),
              "3 hours 2 minutes ago");
    EXPECT_EQ(TimeFormatter::formatTimeAgoString(2 * kDay), "2 days ago");
}

TEST(TimeFormatterDigitsTest, TwoDigitWriting) {
    EXPECT_EQ(TimeFormatter::twoDigits(0), "00");
    EXPECT_EQ(TimeFormatter::twoDigits(7), "07");
    EXPECT_EQ(TimeFormatter::twoDigits(10), "10");
    // Padding only adds digits; longer numbers are not cut.
    EXPECT_EQ(TimeFormatter::twoDigits(123), "123");
}

}  // namespace
}  // namespace dvk
