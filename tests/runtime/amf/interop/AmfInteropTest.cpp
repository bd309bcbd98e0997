// Our AMF 3 against bytearray-node, both ways, over a table that covers
// every marker that library writes in the published layout.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "JsonValue.h"
#include "runtime/amf/AMFPacket.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// The position of a row in the table is its identity: the files of row i are named i.theirs,
// i.ours and i.back.json, and cases.json lists the rows in the same order.
struct Case {
    const char* name;
    // Null only for the long string, whose text nodeJson() builds instead.
    const char* forNode;  // tagged JSON the other library encodes
    const char* expect;   // tagged JSON of what we must decode (null: same)
    // The first byte of the encoded value, checked on their bytes and, for reverse rows, on ours.
    std::uint8_t marker;
    bool reverse;  // we encode it and the other library decodes it
};

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"undefined", R"({"$undefined":true})", nullptr, 0x00, true},
        {"null", "null", nullptr, 0x01, true},
        {"false", "false", nullptr, 0x02, true},
        {"true", "true", nullptr, 0x03, true},
        {"integer 0", "0", nullptr, 0x04, true},
        {"integer 127", "127", nullptr, 0x04, true},
        {"integer 128", "128", nullptr, 0x04, true},
        {"integer 16384", "16384", nullptr, 0x04, true},
        {"integer 29-bit max", "268435455", nullptr, 0x04, true},
        {"integer -1", "-1", nullptr, 0x04, true},
        {"integer 29-bit min", "-268435456", nullptr, 0x04, true},
        {"beyond 29 bits", "268435456", nullptr, 0x05, true},
        {"double", "1.5", nullptr, 0x05, true},
        {"tiny double", "-1e-300", nullptr, 0x05, true},
        {"NaN", R"({"$number":"NaN"})", nullptr, 0x05, true},
        {"infinity", R"({"$number":"-Infinity"})", nullptr, 0x05, true},
        {"empty string", R"("")", nullptr, 0x06, true},
        {"string", R"("hello")", nullptr, 0x06, true},
        {"utf-8 string", R"("你好, мир")", nullptr, 0x06, true},
        {"long string", nullptr, nullptr, 0x06, true},
        {"date", R"({"$date":1767225600123})", nullptr, 0x08, true},
        // (bytearray-node reads a null list item back as a hole, so nulls
        // are checked as members instead)
        {"dense array", R"([1,"a",true,2.5,[]])", nullptr, 0x09, true},
        {"null member", R"({"a":null,"b":[null]})", nullptr, 0x0A, false},
        {"null member both ways", R"({"a":null})", nullptr, 0x0A, true},
        {"string references", R"(["abc","abc",{"abc":"abc"}])", nullptr, 0x09, true},
        {"mixed array", R"({"$mixed":{"named":{"k":"v"},"dense":[1,2]}})",
         R"({"k":"v","0":1,"1":2})", 0x09, false},
        {"object references", R"({"$twice":{"a":1}})", R"([{"a":1},{"a":1}])", 0x09, true},
        {"anonymous object", R"({"coin":5000,"uname":"p","pets":[{"itemid":10101,"iso_x":3}]})",
         nullptr, 0x0A, true},
        {"empty object", "{}", nullptr, 0x0A, true},
        {"nested objects", R"({"a":{"b":{"c":{"d":[[],[{}]]}}}})", nullptr, 0x0A, true},
        {"byte array", R"({"$bytes":"00ff10"})", nullptr, 0x0C, true},
        {"vector of int", R"({"$vectorInt":[0,1,2147483647]})", R"([0,1,2147483647])", 0x0D, false},
        {"vector of uint", R"({"$vectorUint":[0,4294967295]})", R"([0,4294967295])", 0x0E, false},
        {"vector of double", R"({"$vectorDouble":[1.5,-0.25]})", R"([1.5,-0.25])", 0x0F, false},
    };
    return table;
}

// 70000 characters do not fit a 16-bit length. In AMF 3 the length is written as 70000 * 2 + 1 =
// 140001, which takes three bytes of the variable-length integer.
std::string longText() {
    return std::string(70000, 'x');
}

// The long text is wrapped as a JSON string directly, since bare x's would not parse.
json nodeJson(const Case& c) {
    return c.forNode ? json::parse(c.forNode) : json(longText());
}
// Without an expect text, the value sent is also the value wanted back. Rows that have one lose
// something on the way, as typed vectors that are read as plain lists.
Value expected(const Case& c) {
    return c.expect ? amfjson::fromJson(json::parse(c.expect)) : amfjson::fromJson(nodeJson(c));
}

// A file that cannot be opened gives an empty vector, which the caller has to check before it
// looks at the first byte.
std::vector<std::uint8_t> readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// Each test gets a fresh directory through which it trades files with the node script. Without
// DVK_NODE the skip in SetUp keeps the test body from running.
struct InteropTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
#ifndef DVK_NODE
        GTEST_SKIP() << "node is not installed";
#endif
        // mkdtemp writes the final name over the X's, so this has to be a writable array.
        char tmpl[] = "/tmp/dvk-amf-interop-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        json list = json::array();
        for (const Case& c : cases()) list.push_back({{"name", c.name}, {"json", nodeJson(c)}});
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before node starts.
        std::ofstream(dir / "cases.json") << list.dump();
    }
    void TearDown() override {
        // The path is still empty after a skip or a failed mkdtemp, and then there is nothing to
        // remove.
        if (!dir.empty()) fs::remove_all(dir);
    }
    void node(const std::string& mode) {
#ifdef DVK_NODE
        // The macros are string literals joined at compile time. The single quotes keep paths with
        // spaces whole in the shell.
        std::string cmd = "NODE_PATH='" DVK_NODE_MODULES "' '" DVK_NODE "' '" DVK_INTEROP_SCRIPT
                          "' " +
                          mode + " '" + dir.string() + "'";
        // A failed assertion leaves only this helper; the calling test goes on and then stops at
        // the first output file it can't read.
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
#endif
    }
};

TEST_F(InteropTest, WeDecodeWhatTheyEncode) {
    node("encode");
    for (std::size_t i = 0; i < cases().size(); ++i) {
        const Case& c = cases()[i];
        SCOPED_TRACE(c.name);
        auto bytes = readFile(dir / (std::to_string(i) + ".theirs"));
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes[0], c.marker);
        Value v = amf::decodeAmf3(bytes);
        EXPECT_TRUE(v.deepEquals(expected(c))) << amfjson::toJson(v).dump();
    }
}

TEST_F(InteropTest, TheyDecodeWhatWeEncode) {
    for (std::size_t i = 0; i < cases().size(); ++i) {
        if (!cases()[i].reverse) continue;
        // Our input is the expected value, so for the object references row two separate equal
        // objects are encoded.
        auto bytes = amf::encodeAmf3(expected(cases()[i]));
        EXPECT_EQ(bytes[0], cases()[i].marker) << cases()[i].name;
        std::ofstream(dir / (std::to_string(i) + ".ours"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    node("decode");
    for (std::size_t i = 0; i < cases().size(); ++i) {
        const Case& c = cases()[i];
        if (!c.reverse) continue;
        SCOPED_TRACE(c.name);
        std::ifstream f(dir / (std::to_string(i) + ".back.json"));
        ASSERT_TRUE(f.good());
        // The answer comes back as tagged JSON, so values plain JSON lacks, such as NaN or a date,
        // can still be compared.
        Value back = amfjson::fromJson(json::parse(f));
        EXPECT_TRUE(back.deepEquals(expected(c))) << amfjson::toJson(back).dump();
    }
}

}  // namespace
}  // namespace dvk
