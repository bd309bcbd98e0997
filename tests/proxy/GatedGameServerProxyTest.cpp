/*
 * Drives the gated queue on virtual time and checks how it treats a silent connection. One that
 * hasn't opened is sent again at three-second steps and fails after its third send, while one that
 * has opened is left waiting. The tests move the clock and the fake network by hand, then read the
 * answers kept by the recording commands.
 */
#include <gtest/gtest.h>

#include "ProtocolTestSupport.h"
#include "proxy/BatchRequest.h"
#include "proxy/GatedGameServerProxy.h"
#include "proxy/ProtocolEvent.h"
#include "runtime/net/FakeHttpTransport.h"

namespace dvk {
namespace {

using prototest::RecordingCommand;

struct GatedTest : ::testing::Test {
    prototest::ProtocolFixture fx;
    net::FakeHttpTransport fake;
    net::HttpTransport::Scoped useFake{fake};
    prototest::RecordingListener listener;
    GatedGameServerProxy queue{"http://gw/amf"};

    std::shared_ptr<RecordingCommand> send(const std::string& name) {
        auto cmd = std::make_shared<RecordingCommand>(name);
        auto req = std::make_shared<BatchRequest>(fx.session.get(), &listener);
        req->addCommand(cmd);
        queue.sendRequest(req);
        return cmd;
    }
};

TEST_F(GatedTest, UnopenedConnectionIsSentAgainTwiceThenFails) {
    auto cmd = send("A");
    auto next = send("B");
    // A is posted at 0, 3000 and 6000 ms and fails at 9000 ms. B has waited behind it and leaves
    // as the fourth post, index 3.
    fx.rt.advance(3000);
    EXPECT_EQ(fake.count(), 2u);
    fx.rt.advance(3000);
    EXPECT_EQ(fake.count(), 3u);
    EXPECT_TRUE(cmd->faults.empty());
    fx.rt.advance(3000);
    ASSERT_EQ(cmd->faults.size(), 1u);
    EXPECT_EQ(cmd->faults[0]["type"].asString(), ProtocolEvent::TIMEOUT);
    // then the next request leaves
    ASSERT_EQ(fake.count(), 4u);
    fake.reply(3, prototest::replyPacket(prototest::reply({prototest::okEntry("B")})));
    EXPECT_EQ(next->results.size(), 1u);
}

TEST_F(GatedTest, OpenedConnectionWaitsAndAnErrorFailsAtOnce) {
    auto cmd = send("A");
    fake.open(0);
    fx.rt.advance(60000);
    EXPECT_EQ(fake.count(), 1u);
    // Once the connection has opened, an error isn't followed by another send: the command faults
    // at once and the queue is free.
    fake.fail(0, "reset");
    ASSERT_EQ(cmd->faults.size(), 1u);
    EXPECT_EQ(cmd->faults[0]["text"].asString(), "reset");
    EXPECT_FALSE(queue.hasActiveRequest());
}

}  // namespace
}  // namespace dvk
