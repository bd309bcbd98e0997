// dvk-gateway on a free loopback port, reached through the real request
// queue and libcurl.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "../proxy/ProtocolTestSupport.h"
#include "proxy/BatchRequest.h"
#include "proxy/ProtocolEvent.h"
#include "proxy/SpecialGameServerProxy.h"
#include "runtime/Runtime.h"
#include "runtime/net/CurlHttpTransport.h"

extern char** environ;

namespace dvk {
namespace {

using prototest::RecordingCommand;

// Starts the gateway and reads the port it prints.
class GatewayProcess {
public:
    GatewayProcess() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string settings = prototest::testSettingsPath();
        const char* argv[] = {DVK_GATEWAY_EXE, "--host",         "127.0.0.1", "--port", "0",
                              "--settings",    settings.c_str(), nullptr};
        if (posix_spawn(&pid_, DVK_GATEWAY_EXE, &actions, nullptr, const_cast<char**>(argv),
                        environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string line;
        pollfd p{fds[0], POLLIN, 0};
        while (pid_ > 0 && line.find('\n') == std::string::npos && poll(&p, 1, 15000) > 0) {
            char buf[128];
            ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            line.append(buf, static_cast<std::size_t>(n));
        }
        close(fds[0]);
        const std::string prefix = "listening 127.0.0.1:";
        if (line.rfind(prefix, 0) == 0) port_ = std::stoi(line.substr(prefix.size()));
    }
    ~GatewayProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

struct IntegrationTest : ::testing::Test {
    GatewayProcess gateway;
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
