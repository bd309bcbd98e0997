/*
 * Checks a period between two server times in milliseconds. The length and its parts are fixed at
 * construction, while timeLeft, timePassed and progress ask DateUtil for the server's now on each
 * call, so one object gives new answers as the clock moves. Tests that depend on now therefore use
 * a virtual clock and reset the shared offset first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/util/DateUtil.h"
#include "game/util/TimeFormatter.h"
#include "game/util/TimePeriod.h"
#include "runtime/Runtime.h"

namespace dvk {
namespace {

constexpr double kSec = 1000, kMin = 60 * kSec, kHour = 60 * kMin, kDay = 24 * kHour;

TEST(TimePeriodTest, LengthAndItsParts) {
    struct Case {
        double length;
        double days, hours, minutes, seconds;
        const char* text;
    };
    // daysLeft and the others split the length and do not look at the clock. secondsLeft rounds up
    // on its own and can reach 60, while toString rounds the whole length first. The text starts
    // at the largest unit in use and keeps the zeros after it.
    const Case cases[] = {
        {0, 0, 0, 0, 0, "0s"},
        {500, 0, 0, 0, 1, "1s"},
        {59.5 * kSec, 0, 0, 0, 60, "1m 0s"},   // rounded up whole, not "60s"
        {119.5 * kSec, 0, 0, 1, 60, "2m 0s"},  // not "1m 60s"
        {kHour + 2 * kMin + 5 * kSec, 0, 1, 2, 5, "1h 2m 5s"},
        {kDay + 5 * kSec, 1, 0, 0, 5, "1d 0h 0m 5s"},
        {2 * kDay + 3 * kHour, 2, 3, 0, 0, "2d 3h 0m 0s"},
        {kHour, 0, 1, 0, 0, "1h 0m 0s"},
    };
    for (const Case& c : cases) {
        const TimePeriod p(1000, 1000 + c.length);
        EXPECT_EQ(p.length(), c.length);
        EXPECT_EQ(p.daysLeft(), c.days) << c.length;
        EXPECT_EQ(p.hoursLeft(), c.hours) << c.length;
        EXPECT_EQ(p.minutesLeft(), c.minutes) << c.length;
        EXPECT_EQ(p.secondsLeft(), c.seconds) << c.length;
        EXPECT_EQ(p.toString(), c.text) << c.length;
    }
    const TimePeriod p(0, 90 * kMin);
    EXPECT_EQ(p.toMilliseconds(), 90 * kMin);
    // These give the whole length in one unit, fractions included: 90 minutes are 1.5 hours.
    EXPECT_EQ(p.toSeconds(), 5400);
    EXPECT_EQ(p.toMinutes(), 90);
    EXPECT_EQ(p.toHours(), 1.5);
    EXPECT_EQ(p.toDays(), 1.5 / 24);
}

TEST(TimePeriodTest, BackwardsPeriodIsEmpty) {
    ScopedVirtualRuntime rt;
    DateUtil::reset();
    const double now = DateUtil::getDatabaseMillisForRightNow();
    // The end lies 10 s before the start; the length becomes 0, not -10000.
    const TimePeriod p(now + 5000, now - 5000);
    EXPECT_EQ(p.length(), 0);
    EXPECT_EQ(p.timeLeft(), 0);
    EXPECT_EQ(p.toString(), "0s");
}

TEST(TimePeriodTest, LeftAndPassedFollowServerNow) {
    ScopedVirtualRuntime rt;
    DateUtil::reset();
    const double now = DateUtil::getDatabaseMillisForRightNow();
    const TimePeriod p(now + 10 * kSec, now + 70 * kSec);
    EXPECT_EQ(p.timePassed(), 0);  // not started
    // Time left counts to the end even before the start, so it can exceed the 60 s length.
    EXPECT_EQ(p.timeLeft(), 70 * kSec);
    EXPECT_EQ(p.progress(), 0);

    // Now 30 s into the 60 s period.
    rt.advance(40 * kSec);
    EXPECT_EQ(p.timePassed(), 30 * kSec);
    EXPECT_EQ(p.timeLeft(), 30 * kSec);
    EXPECT_EQ(p.progress(), 0.5);
    EXPECT_EQ(p.timePeriodLeft().length(), 30 * kSec);
    EXPECT_EQ(p.timePeriodPassed().length(), 30 * kSec);
    EXPECT_EQ(p.secondsPassed(), 30);
    EXPECT_EQ(p.minutesPassed(), 0);

    EXPECT_EQ(TimeFormatter::formatWithShorthandUnits(p.timePeriodLeft().length()), "00:30");

    // Time left stops at 0 but time passed runs on: 3630 s have gone by, which is one whole hour
    // and a progress of 60.5.
    rt.advance(kHour);
    EXPECT_EQ(p.timeLeft(), 0);
    EXPECT_EQ(p.timePeriodLeft().length(), 0);
    EXPECT_EQ(TimeFormatter::formatWithShorthandUnits(p.timePeriodLeft().length()), "00:00");
    EXPECT_EQ(p.hoursPassed(), 1);
    EXPECT_GT(p.progress(), 1);
}

TEST(TimePeriodTest, ServerOffsetMovesNow) {
    ScopedVirtualRuntime rt;
    DateUtil::reset();
    const double device = Runtime::nowMs();
    // Server now equals the start of the period. Without the offset, now would be its end and
    // nothing would be left.
    DateUtil::setLocalTimeOffsetFromDatabase(device - 500 * kSec);
    const TimePeriod p(device - 500 * kSec, device);
    EXPECT_EQ(p.timeLeft(), 500 * kSec);
    DateUtil::reset();
}

TEST(TimePeriodTest, ZeroLengthProgressIsNeverNaN) {
    ScopedVirtualRuntime rt;
    DateUtil::reset();
    const double now = DateUtil::getDatabaseMillisForRightNow();
    // Dividing by a zero length is avoided: progress is 0 before the start and 1 from the start
    // on. A backwards period that starts later also counts as not begun.
    EXPECT_EQ(TimePeriod(now + 1000, now + 1000).progress(), 0);  // not begun
    EXPECT_EQ(TimePeriod(now, now).progress(), 1);
    EXPECT_EQ(TimePeriod(now - 1000, now - 1000).progress(), 1);
    EXPECT_EQ(TimePeriod(now + 1000, now - 1000).progress(), 0);
}

}  // namespace
}  // namespace dvk
