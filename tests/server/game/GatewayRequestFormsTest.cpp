// dvk-gateway reads its calls without httplib's parsing when they come in
// the client's plain form; every other form still goes through httplib.
// Both must agree: the request key read from the query the same way
// (encoded names and values, '+'), the connection closed when the client
// asks, and the forms the quick reading leaves alone still answered.

#include <gtest/gtest.h>

#include <thread>

#include "GatewayProcess.h"
#include "RawHttp.h"

namespace dvk::test {
namespace {

// A Login of `uid`: `isnew` tells whether it ran (1 the first time) or
// was answered from the record of its request key (1 again).
std::string loginRequest(const std::string& uid, const std::string& requestLine,
                         const std::string& extraHeaders = "") {
    GameSession session{Value::object({{"uid", uid}})};
    std::string body = signedCall(session, {{"Login", Value::object()}});
    return requestLine + "\r\nHost: 127.0.0.1\r\nContent-Type: application/x-amf\r\n" +
           extraHeaders + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

int isNew(const HttpAnswer& a) {
    Value reply = callReply(a);
    if (reply["target"].toString() != "/0/onResult") return -1;
    return reply["body"]["response"][0]["data"]["isnew"].toInt32();
}

class GatewayRequestFormsTest : public ::testing::Test {
protected:
    void SetUp() override { port = gateway.start("", {"--head-timeout", "1000"}); }
    GatewayProcess gateway;
    int port = 0;
};

TEST_F(GatewayRequestFormsTest, TheRequestKeyReadsAsHttplibReadsIt) {
    const std::string path = kGatewayPath;
    struct Row {
        const char* name;
        std::string first, again;  // two queries naming the same key
    };
    const std::vector<Row> rows = {
        {"plain", "?rid=k1", "?rid=k1"},
        {"an encoded name", "?rid=k2", "?r%69d=k2"},
        {"an encoded value", "?rid=k%203", "?rid=k+3"},
        {"among other parameters", "?a=1&rid=k4", "?rid=k4&b=2"},
        {"the first of two", "?rid=k5&rid=other", "?rid=k5"},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string uid = "forms-" + std::to_string(n++);
        RawConnection c;
        ASSERT_TRUE(c.open(port));
        EXPECT_EQ(isNew(c.exchange(loginRequest(uid, "POST " + path + row.first + " HTTP/1.1"))),
                  1);
        EXPECT_EQ(isNew(c.exchange(loginRequest(uid, "POST " + path + row.again + " HTTP/1.1"))), 1)
            << "the same key ran the log-in again";
        EXPECT_EQ(isNew(c.exchange(loginRequest(uid, "POST " + path + "?rid=fresh HTTP/1.1"))), 0);
        EXPECT_EQ(isNew(c.exchange(loginRequest(uid, "POST " + path + " HTTP/1.1"))), 0)
            << "a call without a key";
    }
    RawConnection c;
    ASSERT_TRUE(c.open(port));
    HttpAnswer tooLong = c.exchange(
        loginRequest("forms-long", "POST " + path + "?rid=" + std::string(257, 'k') + " HTTP/1.1"));
    EXPECT_EQ(tooLong.status, 400);
    EXPECT_EQ(tooLong.body, "request key too long");
}

TEST_F(GatewayRequestFormsTest, EveryFormIsAnsweredAndClosesWhenAsked) {
    const std::string path = kGatewayPath;
    struct Row {
        const char* name;
        std::string requestLine, headers;
        int status;
        bool closes;
    };
    const std::vector<Row> rows = {
        {"kept alive", "POST " + path + " HTTP/1.1", "", 200, false},
        {"asked to close", "POST " + path + " HTTP/1.1", "Connection: close\r\n", 200, true},
        {"asked to close, other case", "POST " + path + " HTTP/1.1", "connection: Close\r\n", 200,
         true},
        {"asked to keep alive", "POST " + path + " HTTP/1.1", "Connection: keep-alive\r\n", 200,
         false},
        {"HTTP/1.0", "POST " + path + " HTTP/1.0", "", 200, true},
        {"HTTP/1.0 kept alive", "POST " + path + " HTTP/1.0", "Connection: Keep-Alive\r\n", 200,
         false},
        {"an encoded path", "POST /dvk/ipad_server/www/amf/gateway%2Ephp HTTP/1.1", "", 200, false},
        {"another path", "POST /dvk/ipad_server/www/amf/gateway.ph HTTP/1.1", "", 404, false},
        {"a longer path", "POST " + path + "/x HTTP/1.1", "", 404, false},
        {"another method", "PUT " + path + " HTTP/1.1", "", 404, false},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RawConnection c;
        ASSERT_TRUE(c.open(port));
        const std::string uid = "closing-" + std::to_string(n++);
        HttpAnswer a = c.exchange(loginRequest(uid, row.requestLine, row.headers));
        EXPECT_EQ(a.status, row.status);
        if (row.status == 200) {
            EXPECT_EQ(isNew(a), 1);
        }
        EXPECT_EQ(c.closedByPeer(row.closes ? 2000 : 200), row.closes);
        if (!row.closes) {
            // the connection serves the next call (the first to log in when
            // the refused one did not)
            HttpAnswer next = c.exchange(loginRequest(uid, "POST " + path + " HTTP/1.1"));
            EXPECT_EQ(isNew(next), row.status == 200 ? 0 : 1);
        }
    }
}

// A worker that has answered a call waits a moment for the connection's
// next request: what it finds there is served, or kept to the reader's
// deadlines, and a connection the client closes is let go.
TEST_F(GatewayRequestFormsTest, TheConnectionAfterAnAnswerKeepsItsDeadlinesAndIsLetGo) {
    const std::string line = std::string("POST ") + kGatewayPath + " HTTP/1.1";
    {
        SCOPED_TRACE("the next head sent in part");
        RawConnection c;
        ASSERT_TRUE(c.open(port));
        ASSERT_EQ(isNew(c.exchange(loginRequest("after-1", line))), 1);
        const std::string next = loginRequest("after-1", line);
        ASSERT_TRUE(c.send(next.substr(0, 20)));
        HttpAnswer cut = c.read(4000);
        EXPECT_EQ(cut.status, 408) << "the head time-out of a second was not kept";
    }
    {
        SCOPED_TRACE("the next request in two parts");
        RawConnection c;
        ASSERT_TRUE(c.open(port));
        ASSERT_EQ(isNew(c.exchange(loginRequest("after-2", line))), 1);
        const std::string next = loginRequest("after-2", line);
        ASSERT_TRUE(c.send(next.substr(0, next.size() / 2)));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(isNew(c.exchange(next.substr(next.size() / 2))), 0);
    }
    {
        // requests sent before their predecessors' replies are read are
        // answered at once, not at the reader's next look at its deadlines
        SCOPED_TRACE("three requests sent together");
        RawConnection c;
        ASSERT_TRUE(c.open(port));
        ASSERT_EQ(isNew(c.exchange(loginRequest("after-4", line))), 1);
        const std::string next = loginRequest("after-4", line);
        ASSERT_TRUE(c.send(next + next + next));
        auto started = std::chrono::steady_clock::now();
        for (int k = 0; k < 3; ++k) EXPECT_EQ(isNew(c.read(4000)), 0) << k;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(800))
            << "a request waited for the reader's second";
    }
    {
        // more connections than an address may hold at once, one after the
        // other, each closed by the client after its answer
        SCOPED_TRACE("connections closed after their answers");
        for (int k = 0; k < 48; ++k) {
            RawConnection c;
            ASSERT_TRUE(c.open(port, "127.0.9.1"));
            HttpAnswer a = c.exchange(loginRequest("after-3", line));
            ASSERT_EQ(a.status, 200) << "connection " << k << " refused: one held too many";
            c.close();
            // the gateway lets it go within its linger and the reader's next look
            std::this_thread::sleep_for(std::chrono::milliseconds(k % 8 == 0 ? 20 : 0));
        }
    }
}

// The log-in code is checked at every call, also once a right one was seen.
TEST_F(GatewayRequestFormsTest, EveryCallOfAPlayerCarriesHisCode) {
    GameSession anna{Value::object({{"uid", "codes-anna"}})};
    RawConnection c;
    ASSERT_TRUE(c.open(port));
    auto load = [&](const GameSession& s) {
        std::string body = signedCall(s, {{"LoadGame", Value::object()}});
        return callReply(c.exchange(postText(kGatewayPath, body)));
    };
    Value login = callReply(
        c.exchange(postText(kGatewayPath, signedCall(anna, {{"Login", Value::object()}}))));
    anna.gameuid = login["body"]["response"][0]["data"]["gameuid"].toString();
    anna.authcode = login["body"]["response"][0]["data"]["authcode"].toInt32();
    ASSERT_FALSE(anna.gameuid.empty());
    GameSession wrong = anna, nobody = anna;
    wrong.authcode = anna.authcode + 1;
    nobody.gameuid = "9999";
    struct Row {
        const char* name;
        const GameSession& session;
        const char* refusal;  // empty: served
    };
    const std::vector<Row> rows = {
        {"his code", anna, ""},
        {"his code again", anna, ""},
        {"another code", wrong, "wrong authcode"},
        {"his code after it", anna, ""},
        {"another code again", wrong, "wrong authcode"},
        {"nobody's game uid", nobody, "unknown game user"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Value reply = load(row.session);
        if (*row.refusal) {
            EXPECT_EQ(reply["target"].toString(), "/0/onStatus");
            EXPECT_EQ(reply["body"]["description"].toString(), row.refusal);
        } else {
            EXPECT_EQ(reply["target"].toString(), "/0/onResult");
            EXPECT_EQ(reply["body"]["response"][0]["status"].toInt32(), 1);
        }
    }
}

}  // namespace
}  // namespace dvk::test
