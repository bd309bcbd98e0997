/*
 * Checks the conversions between the device clock and server time, and the texts built from times
 * and durations. The offset is static state in DateUtil: setLocalTimeOffsetFromDatabase stores
 * device time minus server time and the conversions read it later, so the fixture resets it before
 * and after each test. The virtual runtime holds the device clock still until a test advances it,
 * which lets results be compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/util/DateUtil.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace dvk {
namespace {

class DateUtilTest : public ::testing::Test {
  protected:
    void SetUp() override { DateUtil::reset(); }
    void TearDown() override { DateUtil::reset(); }
    ScopedVirtualRuntime rt;  // device clock at 2026-01-01T00:00:00Z
};

TEST_F(DateUtilTest, ServerNowFollowsTheLoginOffset) {
    const double device = Runtime::nowMs();
    EXPECT_EQ(DateUtil::getDatabaseMillisForRightNow(), device);  // before login

    // The login reply carries a server time 500 s behind the device clock.
    DateUtil::server_time = std::floor((device - 500000) / 1000);
    // server_time is in seconds, hence the factor of 1000. The device clock starts on a whole
    // second, so the floor loses nothing. The offset is subtracted on the way to server time and
    // added on the way back: server 1000 is local 501000.
    DateUtil::setLocalTimeOffsetFromDatabase(DateUtil::server_time * 1000);
    EXPECT_EQ(DateUtil::offset(), 500000);
    EXPECT_EQ(DateUtil::getDatabaseMillisForRightNow(), device - 500000);
    rt.advance(1000);
    EXPECT_EQ(DateUtil::getDatabaseMillisForRightNow(), device + 1000 - 500000);
    EXPECT_EQ(DateUtil::convertDatabaseMillisToLocal(1000), 501000);
    EXPECT_EQ(DateUtil::convertDatabaseTimestampToLocalMillis(Value("1000")), 501000);
    EXPECT_EQ(DateUtil::convertLocalMillisToDatabase(501000), 1000);
    EXPECT_EQ(DateUtil::localDate().ms, device + 1000);
}

TEST_F(DateUtilTest, ServerTimeThatIsNotANumberKeepsTheOffset) {
    DateUtil::setLocalTimeOffsetFromDatabase(Runtime::nowMs() - 2000);
    // An empty value, NaN, text and infinity are each refused with a log line, and the 2000 ms set
    // above must survive.
    for (const Value& bad : {Value(), Value(std::nan("")), Value("soon"), Value(HUGE_VAL)}) {
        log::Capture cap;
        DateUtil::setLocalTimeOffsetFromDatabase(bad);
        EXPECT_TRUE(cap.contains("is not a number")) << bad.toString();
        EXPECT_EQ(DateUtil::offset(), 2000);
        EXPECT_EQ(DateUtil::getDatabaseMillisForRightNow(), Runtime::nowMs() - 2000);
        EXPECT_EQ(DateUtil::convertDatabaseMillisToLocal(0), 2000);
    }
}

TEST_F(DateUtilTest, ClockTextOfASignedDuration) {
    // Hours are not folded into days, part seconds are cut, and the sign stands before the whole
    // text: -61500 ms is 61.5 s, so "-0:01:01".
    const std::pair<double, const char*> cases[] = {
        {0, "0:00:00"},
        {5000, "0:00:05"},
        {5999, "0:00:05"},
        {(26 * 3600 + 3 * 60 + 4) * 1000.0, "26:03:04"},
        {-3600000, "-1:00:00"},
        {-61500, "-0:01:01"},
        {std::nan(""), "--:--:--"},
        {1000.0 * 3600 * 1000, "1000:00:00"},
    };
    for (const auto& [ms, want] : cases) EXPECT_EQ(DateUtil::convertMillisToHHMMSS(ms), want) << ms;
}

TEST_F(DateUtilTest, DateTextsInTheDeviceZone) {
    // Tests run with TZ=UTC. 2026-05-07 09:04:02 UTC is a Thursday.
    const double may7 = 1778144642000.0;
    EXPECT_EQ(DateUtil::convertMillisToDatabaseDateString(may7), "2026-05-07 09:04:02");
    DateUtil::setLocalTimeOffsetFromDatabase(Runtime::nowMs() - 60000);
    // The text is in server time, here one minute behind the device.
    EXPECT_EQ(DateUtil::convertMillisToDatabaseDateString(may7), "2026-05-07 09:03:02");
    EXPECT_EQ(DateUtil::getMonthName(Date{may7}), "May");
    EXPECT_EQ(DateUtil::getDayName(Date{may7}), "Thursday");
    EXPECT_EQ(DateUtil::getMonthName(Date{1767225600000.0}), "January");
    EXPECT_EQ(DateUtil::getDayName(Date{1767225600000.0 + 3 * 86400000.0}), "Sunday");
}

}  // namespace
}  // namespace dvk
