/*
 * Checks the text and default values that a session supplies to requests: the request id, the
 * start parameters, the user id and the snapshot text. The clock, the random source and the
 * container user are replaced, so ids can be compared as exact strings. The static id functions
 * work on the active session, which the fixture sets to the same object that session() returns.
 */
#include <gtest/gtest.h>

#include "ProtocolTestSupport.h"
#include "proxy/GameSession.h"

namespace dvk {
namespace {

// Local wall time (tests run with TZ=UTC) as ms since 1970.
double utcMs(int year, int month, int day, int h, int m, int s, int ms) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so January 2026 is stored as 126 and 0.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    // timegm reads the fields as UTC whatever the local zone is. The milliseconds are added
    // afterwards because std::tm has no field for them.
    return static_cast<double>(timegm(&t)) * 1000.0 + ms;
}

struct SessionTest : ::testing::Test {
    prototest::ProtocolFixture fx;
    GameSession& session() { return *fx.session; }
};

TEST_F(SessionTest, RequestIdCarriesLocalDateUserAndRandomDigits) {
    struct Row {
        double wall;
        double random;
        const char* expected;
    };
    // Month and day have no leading zeros, while the time is padded to two digits and the
    // milliseconds to three: 45 becomes "045". The last part holds the digits after the decimal
    // point of the random number, at most ten here, so 0.5 gives "5" and 0.25 gives "25".
    std::vector<Row> rows = {
        {utcMs(2026, 1, 3, 9, 5, 7, 45), 0.123456789012345,
         "zelbin-1-3_09-05-07-045_42_1234567890"},
        {utcMs(2026, 12, 25, 23, 59, 59, 999), 0.5, "zelbin-12-25_23-59-59-999_42_5"},
        {utcMs(2026, 6, 1, 0, 0, 0, 7), 0.25, "zelbin-6-1_00-00-00-007_42_25"},
    };
    for (const Row& row : rows) {
        fx.rt.clock().setWall(row.wall);
        double r = row.random;
        // The source is static and outlives this pass of the loop, so the lambda holds a copy of
        // the number.
        GameSession::setRandomSource([r] { return r; });
        GameSession::generateUniqueRequestId();
        EXPECT_EQ(session().requestId(), row.expected);
        EXPECT_EQ(session().requestKey(), row.expected);
    }
}

TEST_F(SessionTest, HistoryElementsGrowTheIdButNotTheKey) {
    GameSession::generateUniqueRequestId();
    std::string first = session().requestId();
    // The arguments become ".1:0-1-0:10000", with the fraction of the last one dropped. The key
    // keeps its first value, so a request can be recognized after its id has grown.
    GameSession::appendHistoryToRequestId(1, 0, 1, 0, 10000.6);
    EXPECT_EQ(session().requestId(), first + ".1:0-1-0:10000");
    EXPECT_EQ(session().requestKey(), first);
}

TEST_F(SessionTest, StartParameters) {
    GameSession empty(Value::object({{"uid", "u"}, {"language", ""}}));
    EXPECT_EQ(empty.language, "cn");
    GameSession full(Value::object({{"uid", "u"},
                                    {"appId", "a"},
                                    {"appVersion", "1.2.3"},
                                    {"language", "en"},
                                    {"gateway", "http://g"},
                                    {"environment", "dev"},
                                    {"cache_buster", "cb"}}));
    EXPECT_EQ(full.language, "en");
    EXPECT_EQ(full.version(), "1.2.3");
    EXPECT_EQ(full.gateway, "http://g");
    EXPECT_EQ(full.sns_id, "mobile");
    EXPECT_EQ(full.authcode, 0);
    EXPECT_EQ(full.requestId(), "");
    EXPECT_EQ(full.toString(), "GameSession [session = , sns_uid = u, env = dev, cache = cb]");
    EXPECT_FALSE(full.openvip());
    EXPECT_EQ(full.vip_obj["level"].toInt32(), 0);
}

TEST_F(SessionTest, ContainerUserWinsOverTheStartParameter) {
    EXPECT_EQ(session().userId(), "42");
    GameSession::setContainerUserSource([] { return std::optional<std::string>("c7"); });
    EXPECT_EQ(session().userId(), "c7");
    // A source that returns no value falls back to the uid of the start parameters.
    GameSession::setContainerUserSource([] { return std::optional<std::string>(); });
    EXPECT_EQ(session().userId(), "42");
    // The source is static and the fixture's destructor doesn't clear it, so without this line it
    // would stay installed for later tests.
    GameSession::setContainerUserSource(nullptr);
}

TEST_F(SessionTest, SnapshotText) {
    session().setRequestId("rq");
    AmfGameSession snap(&session());
    EXPECT_EQ(snap.toString(), "[session = , uid = 42, api = , request = rq]");
    EXPECT_EQ(AmfGameSession(nullptr).toString(),
              "[session = none, uid = none, api = none, request = none]");
}

}  // namespace
}  // namespace dvk
