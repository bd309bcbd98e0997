// Reply handling of one connection: which responder function each reply
// message reaches, reply headers, and the events passed on.
#include <gtest/gtest.h>

#include "ProtocolTestSupport.h"
#include "proxy/AMFConnection.h"
#include "proxy/ProtocolEvent.h"
#include "runtime/amf/Amf0Writer.h"
#include "runtime/net/FakeHttpTransport.h"

namespace dvk {
namespace {

// The member order matters: useFake holds the installation of fake, so it is declared after fake
// and ends before the transport it refers to is destroyed.
struct ConnectionTest : ::testing::Test {
    prototest::ProtocolFixture fx;
    net::FakeHttpTransport fake;
    net::HttpTransport::Scoped useFake{fake};
    std::vector<std::string> calls;
    std::vector<std::string> events;

    // The listeners are attached before call() runs, so an event raised while the request starts
    // is recorded too. They append in dispatch order, which lets a test read the first and last
    // event from the two ends of the vector. They capture the fixture, so the returned connection
    // must not raise events after the fixture is gone.
    std::shared_ptr<AMFConnection> callOnce() {
        auto c = AMFConnection::create("http://gw/amf?r=1");
        for (const char* type :
             {ProtocolEvent::OPEN, ProtocolEvent::HTTP_STATUS, ProtocolEvent::COMPLETE,
              ProtocolEvent::IO_ERROR, ProtocolEvent::BAD_REPLY})
            c->addEventListener(type, [this](Event& e) { events.push_back(e.type()); });
        auto responder = std::make_shared<AMFResponder>(
            [this](const Value& b) { calls.push_back("result " + b.toString()); },
            [this](const Value& b) { calls.push_back("status " + b.toString()); });
        c->call("HeroBaseService.dispatch", responder, AmfGameSession(fx.session.get()),
                Value::array({Value::array()}));
        return c;
    }
};

TEST_F(ConnectionTest, ReplyMessagesReachTheirResponder) {
    struct Row {
        const char* name;
        std::vector<amf::AMFMessage> messages;
        std::vector<std::string> calls;
        const char* lastEvent;
    };
    // A target such as "/0/onResult" has two parts: "/0" must be the uri of this call, and the
    // text after the second slash picks the responder function. When no message reaches a
    // responder, the last event is BAD_REPLY. In the row with two messages, "b" is not delivered,
    // yet the reply still completes.
    std::vector<Row> rows = {
        {"result", {{"/0/onResult", "null", Value("a")}}, {"result a"}, ProtocolEvent::COMPLETE},
        {"status", {{"/0/onStatus", "null", Value("s")}}, {"status s"}, ProtocolEvent::COMPLETE},
        {"other kind", {{"/0/onOther", "null", Value("x")}}, {}, ProtocolEvent::BAD_REPLY},
        {"no second slash", {{"/0", "null", Value("x")}}, {}, ProtocolEvent::BAD_REPLY},
        {"another call's uri", {{"/1/onResult", "null", Value("x")}}, {}, ProtocolEvent::BAD_REPLY},
        {"answered once only",
         {{"/0/onResult", "null", Value("a")}, {"/0/onResult", "null", Value("b")}},
         {"result a"},
         ProtocolEvent::COMPLETE},
        {"no message", {}, {}, ProtocolEvent::BAD_REPLY},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calls.clear();
        events.clear();
        auto c = callOnce();
        amf::AMFPacket p;
        p.messages = row.messages;
        // Each row posts through the same fake, so the request of this row is the newest one:
        // index 0 for the first row, 1 for the second, and so on.
        fake.reply(fake.count() - 1, p.encode());
        EXPECT_EQ(calls, row.calls);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), ProtocolEvent::OPEN);
        EXPECT_EQ(events.back(), row.lastEvent);
    }
}

TEST_F(ConnectionTest, Amf0BodyAndReplyHeaders) {
    auto c = callOnce();
    Value seen;
    // The connection finds the handler for a reply header in client, under the name of the header.
    c->client["AppendToGatewayUrl"] = [&](const Value& v) { seen = v; };
    // The throwing header is written first in the packet, so the later header and the body arrive
    // only if its exception is contained.
    c->client["Throws"] = [](const Value&) { throw std::runtime_error("ignored"); };
    // version 3 packet; the header value and the body without the switch (AMF0)
    std::vector<std::uint8_t> bytes = {0x00, 0x03, 0x00, 0x02};
    // Writes a string as AMF packets do, with a two-byte length, high byte first, before the text:
    // "/0/onResult" has 11 bytes and starts with 0x00 0x0B.
    auto utf = [&](const std::string& s) {
        bytes.push_back(static_cast<std::uint8_t>(s.size() >> 8));
        bytes.push_back(static_cast<std::uint8_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    };
    auto amf0 = [&](const Value& v) {
        // In an AMF packet this length means unknown, so the decoder has to find the end of the
        // value from the value itself.
        bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF, 0xFF});
        amf::Amf0Writer(bytes).write(v);
    };
    utf("Throws");
    bytes.push_back(1);
    amf0(Value(1));
    utf("AppendToGatewayUrl");
    bytes.push_back(0);
    amf0(Value("?x=1"));
    // The message count, 1, follows the two headers; target, response uri and body come after it
    // in that order.
    bytes.insert(bytes.end(), {0x00, 0x01});
    utf("/0/onResult");
    utf("null");
    amf0(Value::object({{"k", "v"}}));
    fake.reply(0, bytes);
    EXPECT_EQ(seen.toString(), "?x=1");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(events.back(), ProtocolEvent::COMPLETE);
}

TEST_F(ConnectionTest, CloseTellsALiveStreamFromAFinishedOne) {
    auto live = callOnce();
    EXPECT_TRUE(live->connected());
    EXPECT_NO_THROW(live->close());
    EXPECT_FALSE(live->connected());
    EXPECT_THROW(live->close(), std::logic_error);
    auto dropped = callOnce();
    // Index 1 is the post of the second callOnce(). Here the network ends the stream, not close(),
    // and close() still throws.
    fake.drop(1);
    EXPECT_FALSE(dropped->connected());
    EXPECT_THROW(dropped->close(), std::logic_error);
}

TEST_F(ConnectionTest, PacketOfTheCall) {
    auto c = callOnce();
    EXPECT_EQ(c->responseCounter(), 1u);
    auto p = amf::AMFPacket::decode(fake.request(0).body);
    EXPECT_EQ(p.version, 3);
    EXPECT_TRUE(p.headers.empty());
    EXPECT_EQ(p.messages[0].responseURI, "/0");
    EXPECT_TRUE(p.messages[0].body["request"]["metadata"]["UpdateQuest"].isArray());
    c->close();
    c->addHeader("h", true, Value(1));
    EXPECT_TRUE(c->removeHeader("h"));
    EXPECT_FALSE(c->removeHeader("h"));
}

}  // namespace
}  // namespace dvk
