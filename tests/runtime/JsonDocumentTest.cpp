// The document reader checked against nlohmann's parser on the same texts:
// what it accepts, what it reads, and where it places a fault.

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

#include "JsonCanon.h"
#include "runtime/JsonDocument.h"

namespace dvk {
namespace {

// The text with its bytes outside printable ASCII in hex, for messages.
std::string shown(const std::string& text) {
    std::string out;
    // Unsigned, so that bytes from 0x80 up stay positive: 0xC3 prints as \xC3 and not as a
    // sign-extended FFFFFFC3.
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

TEST(JsonDocument, ReadsAndRefusesWhatAMapBasedParserDoes) {
    // The two groups only help the reader; whether a text is accepted is decided by nlohmann's
    // parser at run time. Texts with a zero byte inside are given an explicit length, as a plain
    // literal would end at that byte.
    const std::string cases[] = {
        // accepted
        "{}",
        "[]",
        " \t\r\n{ } ",
        "null",
        "true",
        "false",
        "\"\"",
        "0",
        "-0",
        "1.5",
        "-1e3",
        "1E+2",
        "2.5e-3",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "-9223372036854775809",
        "1e-400",
        "2e-324",
        "4.9e-324",
        R"({"b": 1, "a": [true, null, {"c": "d"}], "": 0})",
        R"({"a": 1, "a": 2, "b": {"x": 1, "x": [3]}})",
        R"(["\u00e9\ud83d\ude00\n\"\\\/\b\f\r\t", "\u0000x"])",
        "[\"\xC3\xA9\xE6\xBC\xA2\xF0\x9F\x98\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF\"]",
        "\xEF\xBB\xBF{\"bom\": 1}",
        std::string("[1] \0 anything", 15),
        R"({"k0":0,"k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9,"k10":10})",
        R"([[[[[[[[[[1]]]]]]]]]])",
        // an object past the small-object sort, keys out of order and repeated
        [] {
            std::string s = "{";
            // 17 and 23 share no factor, so the first 23 steps give each key once, starting k0,
            // k17, k11. The last 17 steps repeat keys with new values: i = 23 gives k0 again.
            for (int i = 0; i < 40; ++i)
                s += (i ? ",\"k" : "\"k") + std::to_string((i * 17) % 23) +
                     "\":" + std::to_string(i);
            return s + "}";
        }(),
        // refused
        "",
        "   ",
        "{ not json",
        R"({"a" 1})",
        R"({"a": 1,})",
        "[1,]",
        "[1 2]",
        "01",
        "1.",
        ".5",
        "-",
        "+1",
        "1e",
        "1e+",
        "\"abc",
        "\"a\x01\"",
        R"("\q")",
        R"("\ud800")",
        R"("\udc00")",
        R"("\ud800\u0041")",
        R"("\u12g4")",
        "\"\xC0\x80\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xE6\xBC\"",
        "\"\x80\"",
        R"({"a":1}})",
        "[",
        R"({"a":)",
        "1e400",
        "[-1e400]",
        "\xEF\xBB",
        "\xEF\xBBx{}",
        "{,}",
        "[1]x",
        "nul",
        "tru",
        "falsy",
        "[null,nulL]",
        "{null: 1}",
        R"({"a" "b"})",
        "[\"a\" \"b\"]",
        "{\"a\":1 2}",
        "[1}",
        "{\"a\":1]",
        std::string("[1\0]", 4),
        std::string("{\"a\0\": 1}", 9),
    };
    for (const std::string& text : cases) {
        JsonDocument ours(text);
        std::string theirs;
        std::size_t byte = 0;
        bool accepted = true;
        try {
            testing::canon(nlohmann::json::parse(text), theirs);
        } catch (const nlohmann::json::parse_error& e) {
            accepted = false;
            byte = e.byte;
        } catch (const nlohmann::json::out_of_range&) {
            accepted = false;  // a number beyond a double's range: no place given
            // Taking the reader's own position makes the place check below hold by itself, so for
            // these texts only the refusal is compared.
            byte = ours.errorByte();
        }
        // Fatal, because neither a dump nor a position can be compared once the two parsers
        // disagree on acceptance.
        ASSERT_EQ(ours.ok(), accepted) << shown(text);
        if (accepted)
            EXPECT_EQ(ours.root().dump(), theirs) << shown(text);
        else
            EXPECT_EQ(ours.errorByte(), byte) << shown(text);
    }
}

TEST(JsonDocument, LooksUpMembersAndReadsNumbers) {
    JsonDocument doc(
        R"({"small": {"b": 2, "a": 1}, "n": [-3, 4, 2.9, -2.9, 1e300, 9223372036854775808],
        "big": {"k9": 9, "k3": 3, "k11": 11, "k0": 0, "k5": 5, "k7": 7, "k1": 1, "k8": 8, "k2": 2,
                "k10": 10, "k4": 4, "k6": 6}, "t": "x\ty"})");
    ASSERT_TRUE(doc.ok());
    const JsonNode& root = doc.root();
    ASSERT_NE(root.find("small"), nullptr);
    EXPECT_EQ(root.find("small")->find("a")->integer(), 1);
    EXPECT_EQ(root.find("small")->begin()->key(), "a");  // sorted
    EXPECT_EQ(root.find("absent"), nullptr);
    // Twelve members written out of order. In text order k10 and k11 come before k2, so numeric
    // order is no guide to where a member lies.
    const JsonNode& big = *root.find("big");
    for (int k = 0; k < 12; ++k) {
        const JsonNode* m = big.find("k" + std::to_string(k));
        ASSERT_NE(m, nullptr) << k;
        EXPECT_EQ(m->integer(), k);
    }
    EXPECT_EQ(big.find("k12"), nullptr);
    // An empty key is an ordinary key that this object does not have.
    EXPECT_EQ(big.find(""), nullptr);
    const JsonNode& n = *root.find("n");
    ASSERT_EQ(n.size(), 6u);
    EXPECT_EQ(n.find("x"), nullptr) << "a list has no members";
    // The sign decides the kind: -3 is an integer but not unsigned, while the plain 4 is unsigned.
    EXPECT_TRUE(n[0].isInteger() && !n[0].isUnsigned());
    EXPECT_EQ(n[0].integer(), -3);
    EXPECT_TRUE(n[1].isUnsigned());
    EXPECT_EQ(n[1].number(), 4.0);
    EXPECT_TRUE(n[2].isNumber() && !n[2].isInteger());
    // Fractions are cut towards zero, so 2.9 gives 2 and -2.9 gives -2, not -3.
    EXPECT_EQ(n[2].integer(), 2);
    EXPECT_EQ(n[3].integer(), -2);
    // 1e300 is far beyond 64 bits and is clamped to the largest value; a plain cast of it would be
    // undefined.
    EXPECT_EQ(n[4].integer(), std::numeric_limits<std::int64_t>::max());
    // 9223372036854775808 is 2^63, one more than a signed 64-bit integer holds, yet it is still
    // read as an integer and not as a double.
    EXPECT_TRUE(n[5].isUnsigned());
    EXPECT_EQ(root.find("t")->text(), "x\ty");
    // A text has no children, so its size is 0 although it holds three characters.
    EXPECT_EQ(root.find("t")->size(), 0u);
}

TEST(JsonDocument, NestingIsBoundedWithoutRecursion) {
    // A depth of 2 gives "[[]]".
    auto nested = [](std::size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    EXPECT_TRUE(JsonDocument(nested(JsonDocument::kMaxDepth)).ok());
    JsonDocument deeper(nested(JsonDocument::kMaxDepth + 1));
    EXPECT_FALSE(deeper.ok());
    // Positions count from 1, so this is the first bracket past the limit.
    EXPECT_EQ(deeper.errorByte(), JsonDocument::kMaxDepth + 1);
    // A text far deeper than any stack would allow is refused, not a crash.
    EXPECT_FALSE(JsonDocument(std::string(1'000'000, '[')).ok());
    // Writing must cope with the full depth too. The temporary document lives until the end of the
    // whole expression, so the root stays valid while dump runs.
    EXPECT_TRUE(JsonDocument(nested(JsonDocument::kMaxDepth)).root().dump().size() > 0);
}

}  // namespace
}  // namespace dvk
