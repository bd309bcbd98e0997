// The remoting packet: framing of headers and messages, and the per-message
// switch to AMF 3.
#include <gtest/gtest.h>

#include "AmfTestBytes.h"
#include "runtime/amf/AMFPacket.h"
#include "runtime/amf/AmfError.h"

namespace dvk {
namespace {

using amftest::hx;
using amftest::textHex;
using amftest::toHex;

// After the version come a count of 0 headers and 1 message. Each name follows its two-byte
// length, 00 18 being the 24 characters of the target. FF FF FF FF stands for a body length that
// is not given, and 11 switches the body to AMF 3.
TEST(AMFPacket, RequestFraming) {
    amf::AMFPacket p;
    p.version = 3;
    p.messages.push_back({"HeroBaseService.dispatch", "/0", Value::object({{"a", 1}})});
    std::string expected = "00 03 00 00 00 01 00 18 " + textHex("HeroBaseService.dispatch") +
                           " 00 02 " + textHex("/0") + " FF FF FF FF 11 0A 0B 01 03 61 04 01 01";
    EXPECT_EQ(toHex(p.encode()), toHex(hx(expected)));
}

TEST(AMFPacket, EachValueHasItsOwnReferenceTables) {
    amf::AMFPacket p;
    p.headers.push_back({"h", true, Value("s")});
    // The empty response URI is written as the four characters "null", and decoding returns that
    // text rather than an empty one.
    p.messages.push_back({"/0/onResult", "", Value("s")});
    // the body repeats "s" inline rather than as a reference to the header's
    std::string expected = "00 03 00 01 00 01 68 01 FF FF FF FF 11 06 03 73 00 01 00 0B " +
                           textHex("/0/onResult") + " 00 04 " + textHex("null") +
                           " FF FF FF FF 11 06 03 73";
    EXPECT_EQ(toHex(p.encode()), toHex(hx(expected)));
    amf::AMFPacket back = amf::AMFPacket::decode(p.encode());
    ASSERT_EQ(back.headers.size(), 1u);
    EXPECT_TRUE(back.headers[0].mustUnderstand);
    EXPECT_EQ(back.headers[0].data.toString(), "s");
    EXPECT_EQ(back.messages[0].responseURI, "null");
}

TEST(AMFPacket, BodyWithoutTheSwitchIsReadAsAmf0) {
    // version 3, no headers; one message whose body is the AMF0 string "ok"
    std::string bytes = "00 03 00 00 00 01 00 0B " + textHex("/0/onResult") + " 00 04 " +
                        textHex("null") + " FF FF FF FF 02 00 02 6F 6B";
    // Version 3 alone does not select AMF 3 for a body: without a leading 11, the marker 02 is the
    // AMF 0 string.
    amf::AMFPacket p = amf::AMFPacket::decode(hx(bytes));
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].targetURI, "/0/onResult");
    EXPECT_EQ(p.messages[0].body.toString(), "ok");
}

TEST(AMFPacket, Version0UsesAmf0AndStillHonoursTheSwitchInMessages) {
    amf::AMFPacket p;
    p.version = 0;
    p.headers.push_back({"h", false, Value(1)});
    p.messages.push_back({"/0/onResult", "null", Value::array({1})});
    auto bytes = p.encode();
    amf::AMFPacket back = amf::AMFPacket::decode(bytes);
    EXPECT_TRUE(back.headers[0].data.deepEquals(Value(1)));
    EXPECT_TRUE(back.messages[0].body.deepEquals(Value::array({1})));
    // a version-0 message with the switch byte is read as AMF3
    std::string switched =
        "00 00 00 00 00 01 00 03 " + textHex("/0/") + " 00 00 FF FF FF FF 11 04 07";
    EXPECT_TRUE(amf::AMFPacket::decode(hx(switched)).messages[0].body.deepEquals(Value(7)));
}

TEST(AMFPacket, RefusesTruncatedAndOverlongPackets) {
    // The cuts fall inside the version, the counts, a header name and a message. The last row is a
    // complete packet without headers or messages, followed by one byte too many.
    for (const char* bytes : {"", "00", "00 03 00", "00 03 00 01 00 05 68",
                              "00 03 00 00 00 01 00 02 2F 30", "00 03 00 00 00 00 00"}) {
        SCOPED_TRACE(bytes);
        EXPECT_THROW(amf::AMFPacket::decode(hx(bytes)), amf::AmfError);
    }
}

}  // namespace
}  // namespace dvk
