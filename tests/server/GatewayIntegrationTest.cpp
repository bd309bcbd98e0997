// dvk-gateway on a free loopback port, reached through the real request
// queue and libcurl.
#include <gtest/gtest.h>

#include <string>

#include "../proxy/ProtocolTestSupport.h"
#include "../runtime/amf/HostileShapes.h"
#include "../server/game/RawHttp.h"
#include "../support/GatewayProcess.h"
#include "proxy/BatchRequest.h"
#include "proxy/ProtocolEvent.h"
#include "proxy/SpecialGameServerProxy.h"
#include "runtime/Runtime.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk {
namespace {

using prototest::RecordingCommand;

// Members are built in this order and destroyed in reverse: the gateway runs before any transport
// exists, and the scope that selects curl ends before the curl object it refers to. Reordering
// them would break that.
struct IntegrationTest : ::testing::Test {
    GatewayProcess gateway{{}};
    net::CurlHttpTransport curl{Runtime::loop()};
    net::HttpTransport::Scoped useCurl{curl};
    ScopedProtocolServices services;
    prototest::RecordingListener listener;
    std::shared_ptr<GameSession> session;

    // A missing port is a fatal assertion, so the body of the test is skipped instead of running
    // against no server. The fixture owns the session for the whole test, because the requests are
    // given only a raw pointer to it.
    void SetUp() override {
        ASSERT_GT(gateway.port(), 0) << "dvk-gateway did not report its port";
        DeploymentSettings::install(DeploymentSettings::load(prototest::testSettingsPath()));
        session = std::make_shared<GameSession>(Value::object({{"uid", "it-user"}}));
        GameSession::setActiveSession(session);
        SpecialGameServerProxy::resetStatistics();
    }
    // Session and settings are installed through static calls and would outlive this fixture, so
    // both are reset for the next test.
    void TearDown() override {
        GameSession::setActiveSession(nullptr);
        DeploymentSettings::install({});
    }
    std::string url() const {
        return "http://127.0.0.1:" + std::to_string(gateway.port()) +
               "/dvk/ipad_server/www/amf/gateway.php";
    }
    // Runs the program loop until every command has its answer (bounded, so
    // a fault cannot hang the suite).
    void runUntilAnswered(const std::vector<std::shared_ptr<RecordingCommand>>& cmds) {
        // Passing the 20-second deadline ends the wait without a failure of its own; the callers
        // notice it by the number of results or faults they then assert.
        double deadline = Runtime::nowMs() + 20000;
        Runtime::loop().run([&] {
            bool all = true;
            // A fault counts as an answer just as a result does, so a refused command ends the
            // wait at once. An empty list counts as answered.
            for (auto& c : cmds) all = all && (c->results.size() + c->faults.size()) > 0;
            return all || Runtime::nowMs() > deadline;
        });
    }
};

TEST_F(IntegrationTest, SignedRequestsTravelThroughTheQueueAndCurl) {
    SpecialGameServerProxy queue(url());
    // The argument mixes multi-byte UTF-8 text, a whole number and a fraction inside nested
    // containers, so a loss in either direction of the encoding shows up in the echo.
    auto echo = std::make_shared<RecordingCommand>(
        "Echo", Value::array({Value::object(
                    {{"name", "\xE4\xBD\xA0\xE5\xA5\xBD"}, {"n", Value::array({1, 2.5})}})}));
    auto count = std::make_shared<RecordingCommand>("Count");
    auto req = std::make_shared<BatchRequest>(session.get(), &listener);
    req->addCommand(echo);
    queue.sendRequest(req);
    auto req2 = std::make_shared<BatchRequest>(session.get(), &listener);
    req2->addCommand(count);
    queue.sendRequest(req2);
    runUntilAnswered({echo, count});
    // Fatal, since the lines below index the first result. The message describes the fault only
    // when there is one to describe.
    ASSERT_EQ(echo->results.size(), 1u)
        << (echo->faults.empty() ? "" : ProtocolEvent::describe(echo->faults[0]));
    EXPECT_EQ(echo->results[0]["name"].asString(), "\xE4\xBD\xA0\xE5\xA5\xBD");
    EXPECT_EQ(echo->results[0]["n"][1].toNumber(), 2.5);
    ASSERT_EQ(count->results.size(), 1u);
    EXPECT_EQ(count->results[0]["count"].toInt32(), 1);
    EXPECT_EQ(req->httpStatusHistory(), "200");
    // Two requests share one listener, and each answer adds one metadata entry to it.
    ASSERT_EQ(listener.metadatas.size(), 2u);
    EXPECT_TRUE(listener.metadatas[0]["server_time"].isNumber());
}

TEST_F(IntegrationTest, ABadSignatureGetsAFault) {
    // This replaces the settings from SetUp as a whole and must happen before the request is sent.
    // The key changes only on this side, so the gateway no longer agrees with the signature.
    DeploymentSettings wrong;
    wrong.set(DeploymentSettings::SIGNING_KEY, "WRONG-signing-key-0000000000000000");
    DeploymentSettings::install(wrong);
    SpecialGameServerProxy queue(url());
    auto echo = std::make_shared<RecordingCommand>("Echo");
    auto req = std::make_shared<BatchRequest>(session.get(), &listener);
    req->addCommand(echo);
    queue.sendRequest(req);
    runUntilAnswered({echo});
    ASSERT_EQ(echo->faults.size(), 1u);
    EXPECT_EQ(echo->faults[0]["type"].asString(), ProtocolEvent::STATUS);
    EXPECT_EQ(echo->faults[0]["body"]["description"].asString(), "bad authkey");
    EXPECT_TRUE(echo->results.empty());
}

// Requests made of references that stand for huge or deep trees: refused
// with a clear fault, and the gateway goes on serving signed requests.
TEST_F(IntegrationTest, ValuesMadeOfReferencesAreRefusedAndServiceGoesOn) {
    using amftest::doublingLists;
    using amftest::referenceChains;
    // `amf3` must match the flag the value was built with, because the packet is wrapped according
    // to it. `fault` is a part of the expected answer, not its full text.
    struct Row {
        const char* name;
        std::vector<std::uint8_t> value;
        bool amf3;
        const char* fault;
    };
    const char* deep = "nested too deeply through references";
    const char* large = "references expand the value beyond the limit";
    // Depth and expansion are separate limits, and the bytes sent do not decide between them: 611
    // bytes of doubling lists are refused for their expansion, 3.6 MB of chains for their depth.
    std::vector<Row> rows = {
        {"AMF3 chains, 37 KB", referenceChains(true, 100), true, deep},
        {"AMF3 chains, 364 KB", referenceChains(true, 1000), true, deep},
        {"AMF3 chains, 1.09 MB", referenceChains(true, 3000), true, deep},
        {"AMF3 chains, 3.6 MB", referenceChains(true, 10000), true, deep},
        {"AMF0 chains, 300 KB", referenceChains(false, 500), false, deep},
        {"AMF3 doubling lists, 611 bytes", doublingLists(true, 80), true, large},
        {"AMF3 doubling lists, 127", doublingLists(true, 127), true, large},
        {"AMF0 doubling lists", doublingLists(false, 100), false, large},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A plain socket, so that any bytes at all can be sent.
        std::vector<std::uint8_t> packet = amftest::packetOf(row.value, row.amf3, "dvk.gateway");
        // Each row opens its own connection, so whatever a refusal does to one cannot disturb the
        // next. A failed open ends the test, while a wrong answer is noted and the remaining rows
        // still run.
        test::RawConnection raw;
        ASSERT_TRUE(raw.open(gateway.port()));
        test::HttpAnswer r = raw.exchange(
            test::postText(test::kGatewayPath, std::string(packet.begin(), packet.end())), 20000);
        EXPECT_EQ(r.status, 400) << r.body;
        EXPECT_NE(r.body.find("bad AMF packet"), std::string::npos) << r.body;
        EXPECT_NE(r.body.find(row.fault), std::string::npos) << r.body;
    }
    SpecialGameServerProxy queue(url());
    auto echo =
        std::make_shared<RecordingCommand>("Echo", Value::array({Value::object({{"n", 5}})}));
    auto req = std::make_shared<BatchRequest>(session.get(), &listener);
    req->addCommand(echo);
    queue.sendRequest(req);
    runUntilAnswered({echo});
    ASSERT_EQ(echo->results.size(), 1u)
        << (echo->faults.empty() ? "" : ProtocolEvent::describe(echo->faults[0]));
    EXPECT_EQ(echo->results[0]["n"].toInt32(), 5);
}

// The first sending and the retry each raise a popup, which makes two, but the command hears of
// the failure only once, after the retry. The request's id stands at 2 by then.
TEST_F(IntegrationTest, NobodyListeningFaultsAfterTheRetry) {
    SpecialGameServerProxy queue("http://127.0.0.1:1/gateway");
    auto cmd = std::make_shared<RecordingCommand>("Echo");
    auto req = std::make_shared<BatchRequest>(session.get(), &listener);
    req->addCommand(cmd);
    int popups = 0;
    // The hook has to be in place before the request is sent, or the first popup could go
    // uncounted.
    services.services().showServerErrorPopup = [&](const std::string&) { ++popups; };
    queue.sendRequest(req);
    runUntilAnswered({cmd});
    ASSERT_EQ(cmd->faults.size(), 1u);
    EXPECT_EQ(cmd->faults[0]["type"].asString(), ProtocolEvent::IO_ERROR);
    EXPECT_EQ(popups, 2);
    EXPECT_EQ(req->id(), 2);
}

}  // namespace
}  // namespace dvk
