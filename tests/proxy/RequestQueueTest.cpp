// The request queue on the virtual clock over a fake network.
#include <gtest/gtest.h>

#include <cmath>

#include "ProtocolTestSupport.h"
#include "proxy/BatchRequest.h"
#include "proxy/ProtocolEvent.h"
#include "proxy/RequestEnvelope.h"
#include "proxy/SpecialGameServerProxy.h"
#include "runtime/Log.h"
#include "runtime/net/FakeHttpTransport.h"

namespace dvk {
namespace {

using prototest::okEntry;
using prototest::RecordingCommand;

// The queue is the last member and so is destroyed first, while the listener, the fake transport
// and the runtime it works with still exist.
struct QueueTest : ::testing::Test {
    prototest::ProtocolFixture fx;
    net::FakeHttpTransport fake;
    net::HttpTransport::Scoped useFake{fake};
    prototest::RecordingListener listener;
    int popups = 0;
    std::unique_ptr<SpecialGameServerProxy> queue;

    void SetUp() override {
        // The statistics are static and shared by all queues, so they are reset before the queue
        // is made and again in TearDown().
        SpecialGameServerProxy::resetStatistics();
        fx.services.services().showServerErrorPopup = [this](const std::string&) { ++popups; };
        queue = std::make_unique<SpecialGameServerProxy>("http://gw/amf");
    }
    void TearDown() override { SpecialGameServerProxy::resetStatistics(); }

    // Sends a batch with one command, whose only parameter is an object naming it. The batch is
    // handed out through out before sendRequest(), which may post or even fail at once.
    std::shared_ptr<RecordingCommand> send(const std::string& name,
                                           std::shared_ptr<BatchRequest>* out = nullptr) {
        auto cmd =
            std::make_shared<RecordingCommand>(name, Value::array({Value::object({{"k", name}})}));
        auto req = std::make_shared<BatchRequest>(fx.session.get(), &listener);
        req->addCommand(cmd);
        if (out) *out = req;
        queue->sendRequest(req);
        return cmd;
    }
    Value envelopeOf(std::size_t i) {
        auto p = amf::AMFPacket::decode(fake.request(i).body);
        return p.messages.at(0).body["request"];
    }
    // The index counts all posts the fake has seen, re-sends included, not the requests given to
    // the queue.
    void answer(std::size_t i, const std::string& name) {
        fake.reply(i, prototest::replyPacket(
                          prototest::reply({okEntry(name, Value::object({{"ok", 1}}))})));
    }
    // Returns the text between "key=" and the next "&" or the end of the url. It takes the first
    // match anywhere, so "r" works because that parameter comes first: "?r=2&..." gives "2".
    std::string query(std::size_t i, const std::string& key) {
        const std::string& url = fake.request(i).url;
        auto at = url.find(key + "=");
        if (at == std::string::npos) return "<absent>";
        auto end = url.find('&', at);
        return url.substr(at + key.size() + 1,
                          end == std::string::npos ? std::string::npos : end - at - key.size() - 1);
    }
};

TEST_F(QueueTest, SendsASignedPacketAndDeliversTheReply) {
    auto cmd = send("LoadGame");
    ASSERT_EQ(fake.count(), 1u);
    const auto& post = fake.request(0);
    EXPECT_EQ(post.contentType, "application/x-amf");
    // The url is compared up to the rid, which is checked separately below. A first send carries
    // timeRequestSent=0, since there is no earlier send to name.
    EXPECT_EQ(post.url.substr(0, post.url.find("&rid=")), "http://gw/amf?r=1&timeRequestSent=0");
    EXPECT_EQ(query(0, "rid"), "zelbin-1-1_00-00-00-000_42_5");
    auto packet = amf::AMFPacket::decode(post.body);
    ASSERT_EQ(packet.messages.size(), 1u);
    EXPECT_EQ(packet.messages[0].targetURI, "HeroBaseService.dispatch");
    EXPECT_EQ(packet.messages[0].responseURI, "/0");
    Value env = envelopeOf(0);
    std::string key = DeploymentSettings::current().get(DeploymentSettings::SIGNING_KEY);
    // Computes the signature again from the decoded envelope, so it also shows that the signed
    // values come through the encoding unchanged.
    EXPECT_EQ(env["authkey"].asString(), RequestEnvelope::authkey(key, env));
    EXPECT_EQ(env["data"][0]["commandName"].asString(), "LoadGame");
    EXPECT_EQ(cmd->sendsStarted, 1);

    answer(0, "LoadGame");
    ASSERT_EQ(cmd->results.size(), 1u);
    EXPECT_EQ(cmd->results[0]["ok"].toInt32(), 1);
    EXPECT_EQ(queue->state(), SpecialGameServerProxy::SUCCESS);
    EXPECT_FALSE(queue->hasActiveRequest());
    EXPECT_EQ(SpecialGameServerProxy::numRequestSucceeds, 1);
}

TEST_F(QueueTest, AReSentRequestNamesItsFirstSendInWholeMilliseconds) {
    // Sends that start a quarter, a half and most of a millisecond past a
    // whole one.
    for (double fraction : {0.25, 0.5, 0.999}) {
        SCOPED_TRACE(fraction);
        // Moves to a chosen fraction of a millisecond: from a time ending in .25, advancing by
        // 1000 - 0.25 + 0.5 lands on .5.
        fx.rt.advance(1000 - std::fmod(Runtime::nowMs(), 1.0) + fraction);
        // An exact comparison would be too strict. At this size of time value, neighbouring
        // doubles are about 0.00024 ms apart.
        ASSERT_NEAR(std::fmod(Runtime::nowMs(), 1.0), fraction, 1e-3);
        const std::size_t first = fake.count();
        std::shared_ptr<BatchRequest> req;
        send("building/Buy", &req);
        EXPECT_EQ(req->timeRequestSent(), std::floor(Runtime::nowMs()));
        fake.drop(first);
        fx.rt.advance(10000);
        ASSERT_EQ(fake.count(), first + 2);
        const std::string sent = query(first + 1, "timeRequestSent");
        // Only digits may appear, so a decimal point or an exponent in the url would fail here.
        EXPECT_EQ(sent.find_first_not_of("0123456789"), std::string::npos) << sent;
        // Completes the request so that the next fraction finds the queue free.
        answer(first + 1, "building/Buy");
    }
}

TEST_F(QueueTest, DroppedConnectionIsSentAgainAtTenSeconds) {
    std::shared_ptr<BatchRequest> req;
    auto cmd = send("building/Buy", &req);
    double firstSent = req->timeRequestSent();
    fake.drop(0);
    // A dropped connection isn't sent again at once; the queue waits for the full ten seconds, so
    // nothing is posted at 9999 ms and the re-send leaves one millisecond later.
    fx.rt.advance(9999);
    EXPECT_EQ(fake.count(), 1u);
    fx.rt.advance(1);
    ASSERT_EQ(fake.count(), 2u);
    EXPECT_EQ(query(1, "r"), "2");
    EXPECT_EQ(query(1, "timeRequestSent"), numberToString(firstSent));
    // the same key, so the gateway can tell a re-send
    EXPECT_EQ(query(1, "rid"), query(0, "rid"));
    // The history element ends with the time waited, 10000 ms. The digits between differ from the
    // "1-0-0" of a live connection that is only given more time.
    EXPECT_NE(fx.session->requestId().find(".1:0-1-0:10000"), std::string::npos)
        << fx.session->requestId();
    // The command is told about each send, not once per request.
    EXPECT_EQ(cmd->sendsStarted, 2);
    // the retry has 20 s
    fx.rt.advance(19000);
    answer(1, "building/Buy");
    EXPECT_EQ(cmd->results.size(), 1u);
    EXPECT_TRUE(cmd->faults.empty());
    EXPECT_EQ(SpecialGameServerProxy::retryDetailsStr(), "[1,1,0,0,0,0,0] {0}");
}

TEST_F(QueueTest, LiveConnectionGetsTwentySecondsMoreThenGivesUp) {
    auto cmd = send("LoadGame");
    fx.rt.advance(10000);
    EXPECT_EQ(fake.count(), 1u);  // a sleep retry sends nothing
    EXPECT_NE(fx.session->requestId().find(".1:1-0-0:10000"), std::string::npos);
    // The limits add up to 30 s: at 29999 ms there is still no fault, and the next millisecond
    // brings it.
    fx.rt.advance(19999);
    EXPECT_TRUE(cmd->faults.empty());
    fx.rt.advance(1);
    ASSERT_EQ(cmd->faults.size(), 1u);
    EXPECT_EQ(cmd->faults[0]["type"].asString(), ProtocolEvent::TIMEOUT);
    // Giving up also ends the live connection, so a late reply can't arrive on it.
    EXPECT_FALSE(fake.running(0));
    EXPECT_EQ(SpecialGameServerProxy::numRequestFailures, 1);
    EXPECT_EQ(fake.count(), 1u);
}

TEST_F(QueueTest, ReplyDuringTheSleepRetryCompletes) {
    auto cmd = send("LoadGame");
    fx.rt.advance(15000);
    answer(0, "LoadGame");
    EXPECT_EQ(cmd->results.size(), 1u);
    // The time runs from the send to the reply, across the extra wait: 10 s plus 5 s.
    EXPECT_EQ(SpecialGameServerProxy::avgSuccessRequestTimeSecs(), 15);
}

TEST_F(QueueTest, ErrorDuringTheSleepRetryGivesUpAtOnce) {
    auto cmd = send("LoadGame");
    fx.rt.advance(10000);
    // An error on the first attempt would be answered with a second send. After the extra wait it
    // ends the request instead, and the command gets the error's own text.
    fake.fail(0, "reset by peer");
    ASSERT_EQ(cmd->faults.size(), 1u);
    EXPECT_EQ(cmd->faults[0]["text"].asString(), "reset by peer");
    EXPECT_EQ(fake.count(), 1u);
}

TEST_F(QueueTest, TwoIoErrorsSendTwiceShowTwoPopupsThenFaultEveryCommand) {
    auto a = std::make_shared<RecordingCommand>("A");
    auto b = std::make_shared<RecordingCommand>("B");
    auto req = std::make_shared<BatchRequest>(fx.session.get(), &listener);
    req->addCommand(a);
    req->addCommand(b);
    queue->sendRequest(req);
    auto next = send("Next");
    EXPECT_EQ(queue->requestQueueSize(), 1);
    // The first error sends the same batch again at once, ahead of the waiting request; the second
    // uses up the request. Each error shows a popup, and the commands are given only the second
    // error.
    fake.fail(0, "first");
    ASSERT_EQ(fake.count(), 2u);
    EXPECT_EQ(query(1, "r"), "2");
    fake.fail(1, "second");
    EXPECT_EQ(popups, 2);
    for (auto& c : {a, b}) {
        ASSERT_EQ(c->faults.size(), 1u);
        EXPECT_EQ(c->faults[0]["text"].asString(), "second");
    }
    // the queue goes on, numbering attempts across requests
    ASSERT_EQ(fake.count(), 3u);
    // The r parameter counts posts of the queue, so it goes on from 2 to 3. timeRequestSent
    // belongs to the request and is 0 again, as this is the first send of "Next".
    EXPECT_EQ(query(2, "r"), "3");
    EXPECT_EQ(query(2, "timeRequestSent"), "0");
    answer(2, "Next");
    EXPECT_EQ(next->results.size(), 1u);
}

TEST_F(QueueTest, RequestsLeaveOneAtATimeAndARetryGoesFirst) {
    auto first = send("First");
    auto second = send("Second");
    auto third = send("Third");
    EXPECT_EQ(fake.count(), 1u);
    EXPECT_EQ(queue->requestQueueSize(), 2);
    // "First" fails while two others wait, and its retry takes post 1. "Second" leaves as post 2
    // only after the retry has been answered, and "Third" as post 3.
    fake.fail(0, "x");
    ASSERT_EQ(fake.count(), 2u);
    EXPECT_EQ(envelopeOf(1)["data"][0]["commandName"].asString(), "First");
    answer(1, "First");
    EXPECT_EQ(envelopeOf(2)["data"][0]["commandName"].asString(), "Second");
    answer(2, "Second");
    answer(3, "Third");
    EXPECT_EQ(first->results.size() + second->results.size() + third->results.size(), 3u);
    EXPECT_EQ(queue->requestQueueSize(), 0);
}

TEST_F(QueueTest, UnusableRepliesFaultAtOnceWithoutResending) {
    struct Row {
        const char* name;
        std::vector<std::uint8_t> body;
        int status;
        const char* type;
    };
    // The body of the HTTP 500 row would be a good reply with status 200, so the HTTP status alone
    // makes it fail. The undecodable body stops in the middle of its header count. A status reply
    // is told apart from a bad one by its event type.
    std::vector<Row> rows = {
        {"HTTP 500", prototest::replyPacket(prototest::reply({okEntry("C")})), 500,
         ProtocolEvent::BAD_REPLY},
        {"undecodable", {0x00, 0x03, 0x00}, 200, ProtocolEvent::BAD_REPLY},
        {"unknown kind", prototest::replyPacket(prototest::reply({okEntry("C")}), "/0/onOther"),
         200, ProtocolEvent::BAD_REPLY},
        {"no message for the call",
         prototest::replyPacket(prototest::reply({okEntry("C")}), "/5/onResult"), 200,
         ProtocolEvent::BAD_REPLY},
        {"status reply", prototest::replyPacket(Value::object({{"code", "x"}}), "/0/onStatus"), 200,
         ProtocolEvent::STATUS},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one queue and one fake, so the post of this row is found by the count
        // before it was sent.
        std::size_t before = fake.count();
        auto cmd = send("C");
        fake.reply(before, row.body, row.status);
        ASSERT_EQ(cmd->faults.size(), 1u);
        EXPECT_EQ(cmd->faults[0]["type"].asString(), row.type);
        EXPECT_EQ(fake.count(), before + 1);
        EXPECT_FALSE(queue->hasActiveRequest());
    }
}

TEST_F(QueueTest, HttpStatusHistory) {
    std::shared_ptr<BatchRequest> req;
    send("C", &req);
    fake.reply(0, {0x01}, 503);
    EXPECT_EQ(req->httpStatusHistory(), "503");
}

TEST_F(QueueTest, DisabledTimeoutsWaitForTheReply) {
    SpecialGameServerProxy::isTimeoutEnabled = false;
    auto cmd = send("Login");
    // Two minutes is far beyond the 30 s after which a silent live connection is given up when
    // timeouts are on.
    fx.rt.advance(120000);
    EXPECT_EQ(fake.count(), 1u);
    EXPECT_TRUE(cmd->faults.empty());
    answer(0, "Login");
    EXPECT_EQ(cmd->results.size(), 1u);
}

TEST_F(QueueTest, SendErrorGivesUpAndGoesOn) {
    // The envelope is built inside sendRequest(), so the fault has already arrived when send()
    // returns. It carries undefined, since no connection event caused it, and nothing is posted.
    DeploymentSettings::install({});  // no signing key: building the envelope fails
    auto cmd = send("A");
    ASSERT_EQ(cmd->faults.size(), 1u);
    EXPECT_TRUE(cmd->faults[0].isUndefined());
    EXPECT_EQ(fake.count(), 0u);
    EXPECT_FALSE(queue->hasActiveRequest());
}

TEST_F(QueueTest, ResponderErrorsDoNotBlockTheQueue) {
    auto req = std::make_shared<BatchRequest>(fx.session.get(), &listener);
    auto cmd = std::make_shared<RecordingCommand>("A");
    req->addCommand(cmd);
    // The server time hook runs before the commands get their results, so its exception comes at
    // the earliest point of reply handling. The error is logged, the command still gets its
    // result, and the queue lets go of the request.
    fx.services.services().setServerTime = [](const Value&) { throw std::runtime_error("boom"); };
    queue->sendRequest(req);
    // Capturing starts after the send and before the reply, so it covers the message logged while
    // the reply is handled.
    log::Capture cap;
    answer(0, "A");
    EXPECT_TRUE(cap.contains("boom"));
    EXPECT_EQ(cmd->results.size(), 1u);
    EXPECT_FALSE(queue->hasActiveRequest());
    // The post count goes to 2 at once, which shows that the failed hook didn't leave the queue
    // waiting.
    send("B");
    EXPECT_EQ(fake.count(), 2u);
}

TEST(QueueStatistics, InitialTexts) {
    SpecialGameServerProxy::resetStatistics();
    EXPECT_EQ(SpecialGameServerProxy::retryDetailsStr(), "[0,0,0,0,0,0,0] {0}");
    // With no request counted yet, the average is 0 rather than the result of a division by zero.
    EXPECT_EQ(SpecialGameServerProxy::avgRequestTimeSecs(), 0);
}

}  // namespace
}  // namespace dvk
