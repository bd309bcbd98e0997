// dvk-gateway on a free loopback port, reached through the real request
// queue and libcurl.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "../proxy/ProtocolTestSupport.h"
#include "../runtime/amf/HostileShapes.h"
#include "../support/GatewayProcess.h"
#include "proxy/BatchRequest.h"
#include "proxy/ProtocolEvent.h"
#include "proxy/SpecialGameServerProxy.h"
#include "runtime/Runtime.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk {
namespace {

using prototest::RecordingCommand;

struct IntegrationTest : ::testing::Test {
    GatewayProcess gateway{{}};
    net::CurlHttpTransport curl{Runtime::loop()};
    net::HttpTransport::Scoped useCurl{curl};
    ScopedProtocolServices services;
    prototest::RecordingListener listener;
    std::shared_ptr<GameSession> session;

    void SetUp() override {
        ASSERT_GT(gateway.port(), 0) << "dvk-gateway did not report its port";
        DeploymentSettings::install(DeploymentSettings::load(prototest::testSettingsPath()));
        session = std::make_shared<GameSession>(Value::object({{"uid", "it-user"}}));
        GameSession::setActiveSession(session);
        SpecialGameServerProxy::resetStatistics();
    }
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
        double deadline = Runtime::nowMs() + 20000;
        Runtime::loop().run([&] {
            bool all = true;
            for (auto& c : cmds) all = all && (c->results.size() + c->faults.size()) > 0;
            return all || Runtime::nowMs() > deadline;
        });
    }
};

TEST_F(IntegrationTest, SignedRequestsTravelThroughTheQueueAndCurl) {
    SpecialGameServerProxy queue(url());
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
    ASSERT_EQ(echo->results.size(), 1u)
        << (echo->faults.empty() ? "" : ProtocolEvent::describe(echo->faults[0]));
    EXPECT_EQ(echo->results[0]["name"].asString(), "\xE4\xBD\xA0\xE5\xA5\xBD");
    EXPECT_EQ(echo->results[0]["n"][1].toNumber(), 2.5);
    ASSERT_EQ(count->results.size(), 1u);
    EXPECT_EQ(count->results[0]["count"].toInt32(), 1);
    EXPECT_EQ(req->httpStatusHistory(), "200");
    ASSERT_EQ(listener.metadatas.size(), 2u);
    EXPECT_TRUE(listener.metadatas[0]["server_time"].isNumber());
}

TEST_F(IntegrationTest, ABadSignatureGetsAFault) {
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

struct RawReply {
    int status = 0;
    std::string body;
};

// One POST over a plain socket, so that any bytes at all can be sent.
RawReply rawPost(int port, const std::vector<std::uint8_t>& body) {
    RawReply reply;
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return reply;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval limit{20, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        return reply;
    }
    std::string head =
        "POST /dvk/ipad_server/www/amf/gateway.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Content-Type: application/x-amf\r\nConnection: close\r\nContent-Length: " +
        std::to_string(body.size()) + "\r\n\r\n";
    std::string out = head + std::string(body.begin(), body.end());
    for (std::size_t sent = 0; sent < out.size();) {
        ssize_t n = send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    std::string in;
    char buf[4096];
    for (ssize_t n; (n = recv(fd, buf, sizeof buf, 0)) > 0;)
        in.append(buf, static_cast<std::size_t>(n));
    close(fd);
    if (in.rfind("HTTP/1.1 ", 0) == 0) reply.status = std::stoi(in.substr(9, 3));
    std::size_t split = in.find("\r\n\r\n");
    if (split != std::string::npos) reply.body = in.substr(split + 4);
    return reply;
}

// Requests made of references that stand for huge or deep trees: refused
// with a clear fault, and the gateway goes on serving signed requests.
TEST_F(IntegrationTest, ValuesMadeOfReferencesAreRefusedAndServiceGoesOn) {
    using amftest::doublingLists;
    using amftest::referenceChains;
    struct Row {
        const char* name;
        std::vector<std::uint8_t> value;
        bool amf3;
        const char* fault;
    };
    const char* deep = "nested too deeply through references";
    const char* large = "references expand the value beyond the limit";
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
        RawReply r = rawPost(gateway.port(), amftest::packetOf(row.value, row.amf3, "dvk.gateway"));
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

TEST_F(IntegrationTest, NobodyListeningFaultsAfterTheRetry) {
    SpecialGameServerProxy queue("http://127.0.0.1:1/gateway");
    auto cmd = std::make_shared<RecordingCommand>("Echo");
    auto req = std::make_shared<BatchRequest>(session.get(), &listener);
    req->addCommand(cmd);
    int popups = 0;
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
