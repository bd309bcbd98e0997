// dvk-gateway, in 256 MB of address space (unless sanitized), against requests whose values
// expand when their references are followed: an unsigned call of 0.47 MB
// whose `uid` or signed metadata repeats a 64 KiB byte array or list 200,000
// times is refused at once with 400, and the next good call is answered.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "../../runtime/amf/HostileShapes.h"
#include "GatewayProcess.h"
#include "RawHttp.h"
#include "runtime/Sanitizer.h"

namespace dvk::test {
namespace {

using amftest::Bytes;
using amftest::RepeatedPart;

void text3(Bytes& out, const std::string& s) {
    amftest::u29(out, static_cast<std::uint32_t>(s.size()) << 1 | 1);
    out.insert(out.end(), s.begin(), s.end());
}
void text0(Bytes& out, const std::string& s) {
    amftest::be(out, static_cast<std::uint32_t>(s.size()), 2);
    out.insert(out.end(), s.begin(), s.end());
}

// A request packet whose envelope carries `bomb` under `uid`, or under
// `metadata.UpdateQuest`, with an authkey to check and no commands.
std::string bombCall(bool amf3, RepeatedPart part, bool inMetadata) {
    // the body and the envelope come first in the object table, then the
    // metadata object when there is one, then the repeating list
    const std::uint32_t partIndex = inMetadata ? 4 : 3;
    Bytes bomb = amftest::repeatedPart(amf3, part, 200000, 64 * 1024, partIndex);
    Bytes out;
    amftest::be(out, 3, 2);  // version
    amftest::be(out, 0, 2);  // headers
    amftest::be(out, 1, 2);  // messages
    text0(out, "HeroBaseService.dispatch");
    text0(out, "/0");
    amftest::be(out, 0xFFFFFFFF, 4);
    if (amf3) {
        auto object = [&] { out.insert(out.end(), {0x0A, 0x0B, 0x01}); };
        out.push_back(0x11);
        object();
        text3(out, "request");
        object();
        text3(out, "sns_id");
        out.push_back(0x06);
        text3(out, "mobile");
        text3(out, inMetadata ? "metadata" : "uid");
        if (inMetadata) {
            object();
            text3(out, "UpdateQuest");
        }
        out.insert(out.end(), bomb.begin(), bomb.end());
        if (inMetadata) out.push_back(0x01);
        text3(out, "authkey");
        out.push_back(0x06);
        text3(out, "0123456789abcdef0123456789abcdef");
        text3(out, "data");
        out.insert(out.end(), {0x09, 0x01, 0x01});
        out.insert(out.end(), {0x01, 0x01});
    } else {
        const Bytes end = {0x00, 0x00, 0x09};
        out.push_back(0x03);
        text0(out, "request");
        out.push_back(0x03);
        text0(out, "sns_id");
        out.push_back(0x02);
        text0(out, "mobile");
        text0(out, inMetadata ? "metadata" : "uid");
        if (inMetadata) {
            out.push_back(0x03);
            text0(out, "UpdateQuest");
        }
        out.insert(out.end(), bomb.begin(), bomb.end());
        if (inMetadata) out.insert(out.end(), end.begin(), end.end());
        text0(out, "authkey");
        out.push_back(0x02);
        text0(out, "0123456789abcdef0123456789abcdef");
        text0(out, "data");
        amftest::list0(out, 0);
        out.insert(out.end(), end.begin(), end.end());
        out.insert(out.end(), end.begin(), end.end());
    }
    return std::string(out.begin(), out.end());
}

TEST(GatewayBomb, RequestsThatExpandThroughReferencesAreRefusedAtOnce) {
    struct Row {
        const char* name;
        bool amf3;
        RepeatedPart part;
        bool inMetadata;
    };
    const Row rows[] = {
        {"AMF3 uid repeating a byte array", true, RepeatedPart::Bytes, false},
        {"AMF3 uid repeating a list", true, RepeatedPart::ListOfText, false},
        {"AMF3 metadata repeating a byte array", true, RepeatedPart::Bytes, true},
        {"AMF3 metadata repeating a list", true, RepeatedPart::ListOfText, true},
        {"AMF0 uid repeating a list", false, RepeatedPart::ListOfText, false},
        {"AMF0 metadata repeating a list", false, RepeatedPart::ListOfText, true},
    };
    GatewayProcess gateway;
    // AddressSanitizer reserves its shadow memory up front: no limit there
    if (!kUnderAddressSanitizer) gateway.limitAddressSpace(rlim_t{256} << 20);
    int port = gateway.start("");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string body = bombCall(row.amf3, row.part, row.inMetadata);
        EXPECT_LT(body.size(), 700u * 1024);
        RawConnection c;
        ASSERT_TRUE(c.open(port));
        auto start = std::chrono::steady_clock::now();
        HttpAnswer a = c.exchange(postText(kGatewayPath, body), 5000);
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        EXPECT_EQ(a.status, 400) << a.body;
        EXPECT_NE(a.body.find("beyond the limit"), std::string::npos) << a.body;
        EXPECT_LT(ms, 1000.0);
        // the next good call, on a new connection, is answered
        RawConnection next;
        ASSERT_TRUE(next.open(port));
        GameSession session{Value::object({{"uid", "after-the-bomb"}})};
        Value reply = callReply(next.exchange(
            postText(kGatewayPath, signedCall(session, {{"Echo", Value::object({{"who", 1}})}})),
            5000));
        EXPECT_EQ(reply["body"]["response"][0]["data"]["who"].toInt32(), 1);
    }
    EXPECT_EQ(kill(gateway.pid(), 0), 0) << "the gateway ended";
}

}  // namespace
}  // namespace dvk::test
