// Values made of references: a reference counts as deep as what it points
// at, and as large as a copy of it, so a few bytes cannot stand for a tree
// that walking or freeing would recurse or expand through without end.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HostileShapes.h"
#include "runtime/amf/AMFPacket.h"
#include "runtime/amf/AmfError.h"

namespace dvk {
namespace {

using amftest::doublingLists;
using amftest::packetOf;
using amftest::referenceChains;

struct HostileCase {
    const char* name;
    amftest::Bytes bytes;
    bool amf3;
    const char* fault;  // part of the error's text
};

// Decodes one value or packet; the fault must come early in the input: the
// decoder stops where the bounds are crossed instead of reading on.
void expectRefusedAtOnce(const HostileCase& c, bool asPacket) {
    SCOPED_TRACE(std::string(c.name) + " (" + std::to_string(c.bytes.size()) + " bytes)" +
                 (asPacket ? " in a packet" : ""));
    amftest::Bytes input = asPacket ? packetOf(c.bytes, c.amf3) : c.bytes;
    try {
        if (asPacket)
            amf::AMFPacket::decode(input);
        else if (c.amf3)
            amf::decodeAmf3(input);
        else
            amf::decodeAmf0(input);
        ADD_FAILURE() << "accepted";
    } catch (const amf::AmfError& e) {
        EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        EXPECT_LT(e.offset(), 4096u) << e.what();
    }
}

std::vector<HostileCase> hostileCases() {
    const char* deep = "nested too deeply through references";
    const char* large = "references expand the value beyond the limit";
    return {
        // 37 KB, 364 KB, 1.09 MB, 3.6 MB of chains
        {"AMF3 chains x100", referenceChains(true, 100), true, deep},
        {"AMF3 chains x1000", referenceChains(true, 1000), true, deep},
        {"AMF3 chains x3000", referenceChains(true, 3000), true, deep},
        {"AMF3 chains x10000", referenceChains(true, 10000), true, deep},
        {"AMF0 chains x60", referenceChains(false, 60), false, deep},
        {"AMF0 chains x500", referenceChains(false, 500), false, deep},
        // 592 bytes and more: 2^K items as a tree
        {"AMF3 doubling x80", doublingLists(true, 80), true, large},
        {"AMF3 doubling x127", doublingLists(true, 127), true, large},
        {"AMF0 doubling x60", doublingLists(false, 60), false, large},
        {"AMF0 doubling x127", doublingLists(false, 127), false, large},
    };
}

TEST(AmfReferenceBounds, ChainsAndDoublingListsAreRefusedAtOnce) {
    for (const HostileCase& c : hostileCases()) {
        expectRefusedAtOnce(c, false);
        expectRefusedAtOnce(c, true);
    }
}

// A long text or byte array repeated by reference is as large as its copies:
// 200,000 references to 64 KiB (0.47 MB of input) stand for 13 GB of text.
TEST(AmfReferenceBounds, RepeatedLongPartsCountTheirBytesAtEveryReference) {
    using amftest::RepeatedPart;
    using amftest::repeatedPart;
    struct Row {
        const char* name;
        bool amf3;
        RepeatedPart part;
    };
    const Row rows[] = {
        {"AMF3 byte array", true, RepeatedPart::Bytes},
        {"AMF3 list of a text", true, RepeatedPart::ListOfText},
        {"AMF0 list of a text", false, RepeatedPart::ListOfText},
    };
    const std::size_t kPart = 64 * 1024;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (bool asPacket : {false, true}) {
            SCOPED_TRACE(asPacket ? "in a packet" : "alone");
            auto bomb = repeatedPart(row.amf3, row.part, 200000);
            auto input = asPacket ? packetOf(bomb, row.amf3) : bomb;
            try {
                if (asPacket)
                    amf::AMFPacket::decode(input);
                else if (row.amf3)
                    amf::decodeAmf3(input);
                else
                    amf::decodeAmf0(input);
                ADD_FAILURE() << "accepted";
            } catch (const amf::AmfError& e) {
                EXPECT_NE(std::string(e.what()).find("references expand the text beyond the limit"),
                          std::string::npos)
                    << e.what();
                // stopped once the copies passed the default 64 MiB
                EXPECT_LT(e.offset(), kPart + 3 * 1100 + 64) << e.what();
            }
        }
        // the caller's bound: ten copies of 1 KiB pass 11 KiB and not 10 KiB
        auto ten = repeatedPart(row.amf3, row.part, 9, 1024);
        amf::Limits roomy, tight;
        roomy.maxTextBytes = 11 * 1024;
        tight.maxTextBytes = 10 * 1024 - 1;
        auto decode = [&](const amf::Limits& limits) {
            return row.amf3 ? amf::decodeAmf3(ten.data(), ten.size(), limits)
                            : amf::decodeAmf0(ten.data(), ten.size(), limits);
        };
        Value v = decode(roomy);
        ASSERT_EQ(v.size(), 10u);
        EXPECT_EQ(v[9].identity(), v[0].identity());
        EXPECT_THROW(decode(tight), amf::AmfError);
    }
}

TEST(AmfReferenceBounds, AReferenceWithinTheBoundsIsShared) {
    for (bool amf3 : {true, false}) {
        SCOPED_TRACE(amf3 ? "AMF3" : "AMF0");
        // two chains of 60: 120 levels through the reference, under the limit
        auto bytes = referenceChains(amf3, 2, 60);
        Value v = amf3 ? amf::decodeAmf3(bytes) : amf::decodeAmf0(bytes);
        const Value* inner = &v[1];
        for (int d = 0; d < 59; ++d) inner = &(*inner)[0];
        EXPECT_EQ((*inner)[0].identity(), v[0].identity());
        // 18 doublings: 2^18 items as a tree, under the limit, and walkable
        auto doubling = doublingLists(amf3, 18);
        Value d = amf3 ? amf::decodeAmf3(doubling) : amf::decodeAmf0(doubling);
        EXPECT_EQ(d[17][0].identity(), d[16].identity());
        EXPECT_EQ(d[17][1].identity(), d[16].identity());
        EXPECT_EQ(d[17].toString().size(), (std::size_t{1} << 17) - 1);  // commas only
    }
}

TEST(AmfReferenceBounds, TheLimitsAreThoseOfTheCallerAndCountPerInput) {
    // a deeper limit lets the chain of two through; a smaller size refuses it
    auto two = referenceChains(true, 2, 100);
    EXPECT_THROW(amf::decodeAmf3(two.data(), two.size()), amf::AmfError);
    amf::Limits deeper;
    deeper.maxDepth = 250;
    EXPECT_NO_THROW(amf::decodeAmf3(two.data(), two.size(), deeper));
    amf::Limits small;
    small.maxNodes = 150;
    auto one = referenceChains(true, 1, 100);
    EXPECT_NO_THROW(amf::decodeAmf3(one.data(), one.size(), small));
    // the size is per input: two messages of 101 values each pass 150
    auto body = amftest::Bytes(one);
    auto packet = packetOf(body, true);
    EXPECT_NO_THROW(amf::AMFPacket::decode(packet, small));
    auto twice = packet;
    twice[5] = 2;  // two messages
    auto tail = amftest::Bytes(packet.begin() + 6, packet.end());
    twice.insert(twice.end(), tail.begin(), tail.end());
    EXPECT_THROW(amf::AMFPacket::decode(twice, small), amf::AmfError);
}

TEST(AmfReferenceBounds, AnAmf3ValueInsideAmf0CountsFromItsDepth) {
    // AMF0 lists 100 deep, then the switch to AMF3 and 40 more levels
    amftest::Bytes deep;
    for (int i = 0; i < 100; ++i) amftest::list0(deep, 1);
    deep.push_back(0x11);
    for (int i = 0; i < 40; ++i) amftest::list3(deep, 1);
    amftest::list3(deep, 0);
    EXPECT_THROW(amf::decodeAmf0(deep), amf::AmfError);

    // [[AMF3 lists 100 deep], [30 lists deep, then a reference to the first]]:
    // the reference stands 31 deep for a list 101 levels high
    auto build = [](bool withReference) {
        amftest::Bytes b;
        amftest::list0(b, 2);
        amftest::list0(b, 1);
        b.push_back(0x11);
        for (int i = 0; i < 100; ++i) amftest::list3(b, 1);
        amftest::list3(b, 0);
        for (int i = 0; i < 30; ++i) amftest::list0(b, 1);
        if (withReference)
            amftest::ref0(b, 1);
        else
            b.push_back(0x05);  // null
        return b;
    };
    EXPECT_NO_THROW(amf::decodeAmf0(build(false)));
    try {
        amf::decodeAmf0(build(true));
        ADD_FAILURE() << "accepted";
    } catch (const amf::AmfError& e) {
        EXPECT_NE(std::string(e.what()).find("through references"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace dvk
