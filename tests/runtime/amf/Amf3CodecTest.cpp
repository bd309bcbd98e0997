// AMF 3 against byte sequences worked out by hand from the published AMF 3
// format: one row per marker and per encoding rule.
#include <gtest/gtest.h>

#include <cmath>

#include "AmfTestBytes.h"
#include "runtime/amf/AMFPacket.h"
#include "runtime/amf/AmfError.h"

namespace dvk {
namespace {

using amftest::hx;
using amftest::toHex;

struct Golden {
    const char* name;
    Value value;
    const char* bytes;
};

Value nestedArrays(int depth) {
    // The innermost list is empty and each round wraps it once more, so depth 100 gives 101 lists.
    Value v = Value::array();
    for (int i = 0; i < depth; ++i) v = Value::array({v});
    return v;
}

// Both ways: our encoder writes exactly these bytes, and they decode back.
std::vector<Golden> roundTripRows() {
    // Used twice in the "object reference" row, so the encoder meets the same object again and
    // must write a reference, 0A 02.
    Value obj = Value::object();
    // Integers carry 7 bits per byte, with the high bit meaning that more follows, but a fourth
    // byte carries 8. So 128 is 81 00, and 2097152 (2^21) is 80 C0 80 00. Inline lengths are
    // shifted left by one with the low bit set, which makes the 5 bytes of "hello" 0B; a clear low
    // bit marks a reference.
    return {
        {"undefined", Value(), "00"},
        {"null", Value(nullptr), "01"},
        {"false", Value(false), "02"},
        {"true", Value(true), "03"},
        {"int zero", Value(0), "04 00"},
        {"int one byte max", Value(127), "04 7F"},
        {"int two bytes min", Value(128), "04 81 00"},
        {"int two bytes max", Value(16383), "04 FF 7F"},
        {"int three bytes min", Value(16384), "04 81 80 00"},
        {"int three bytes max", Value(2097151), "04 FF FF 7F"},
        {"int four bytes min", Value(2097152), "04 80 C0 80 00"},
        {"int 29-bit max", Value(268435455), "04 BF FF FF FF"},
        {"int minus one", Value(-1), "04 FF FF FF FF"},
        {"int 29-bit min", Value(-268435456), "04 C0 80 80 00"},
        {"int beyond 29 bits is a double", Value(268435456), "05 41 B0 00 00 00 00 00 00"},
        {"whole double is an int", Value(42.0), "04 2A"},
        {"fraction", Value(1.5), "05 3F F8 00 00 00 00 00 00"},
        {"negative zero stays a double", Value(-0.0), "05 80 00 00 00 00 00 00 00"},
        {"empty string", Value(""), "06 01"},
        {"string", Value("hello"), "06 0B 68 65 6C 6C 6F"},
        {"utf-8 string", Value("\xE4\xBD\xA0\xE5\xA5\xBD"), "06 0D E4 BD A0 E5 A5 BD"},
        {"string reference", Value::array({"a", "a"}), "09 05 01 06 03 61 06 00"},
        {"empty string is never a reference", Value::array({"", ""}), "09 05 01 06 01 06 01"},
        {"date", Value(Date{1000.0}), "08 01 40 8F 40 00 00 00 00 00"},
        {"dense array", Value::array({1, 2}), "09 05 01 04 01 04 02"},
        {"anonymous object", Value::object({{"a", 1}}), "0A 0B 01 03 61 04 01 01"},
        {"member name shares the string table", Value::object({{"a", "a"}}),
         "0A 0B 01 03 61 06 00 01"},
        {"object reference", Value::array({obj, obj}), "09 05 01 0A 0B 01 01 0A 02"},
        {"byte array", Value::bytes({1, 2, 3}), "0C 07 01 02 03"},
    };
}

TEST(Amf3Codec, EncodesAndDecodesGoldenBytes) {
    for (const Golden& row : roundTripRows()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(toHex(amf::encodeAmf3(row.value)), toHex(hx(row.bytes)));
        Value back = amf::decodeAmf3(hx(row.bytes));
        // Checks that numbers, and nothing else, come back as Int or Double. It does not ask for
        // the same one of the two, as a whole double such as 42.0 is written as an integer.
        EXPECT_EQ(back.type() == Value::Type::Int || back.type() == Value::Type::Double,
                  row.value.isNumber());
        EXPECT_TRUE(back.deepEquals(row.value)) << back.toString();
    }
}

TEST(Amf3Codec, DecodesWhatOnlyOtherWritersProduce) {
    struct Row {
        const char* name;
        const char* bytes;
        Value expected;
        const char* className = "";
    };
    // In the sealed rows, 23 is 2 << 4 | 3: two sealed names with inline traits. 1B is 1 << 4 | 8
    // | 3, where the 8 adds dynamic members up to an empty name. An array with named members turns
    // into an object whose dense items are keyed by position, hence "0".
    std::vector<Row> rows = {
        {"xml", "0B 09 3C 61 2F 3E", Value("<a/>")},
        {"xml document", "07 09 3C 62 2F 3E", Value("<b/>")},
        {"vector of int", "0D 05 00 00 00 00 01 FF FF FF FF", Value::array({1, -1})},
        {"vector of uint", "0E 03 00 FF FF FF FF", Value::array({4294967295.0})},
        {"vector of double", "0F 03 01 3F F8 00 00 00 00 00 00", Value::array({1.5})},
        {"vector of object", "10 05 00 01 04 01 06 03 61", Value::array({1, "a"})},
        {"dictionary", "11 03 00 06 03 6B 04 05", Value::object({{"k", 5}})},
        {"sealed members", "0A 23 03 50 03 78 03 79 04 01 04 02",
         Value::object({{"x", 1}, {"y", 2}}), "P"},
        {"sealed and dynamic members", "0A 1B 03 50 03 78 04 01 03 7A 04 03 01",
         Value::object({{"x", 1}, {"z", 3}}), "P"},
        {"traits reference", "09 05 01 0A 13 03 50 03 78 04 01 0A 01 04 02",
         Value::array({Value::object({{"x", 1}}), Value::object({{"x", 2}})})},
        {"array with named members", "09 03 03 6B 04 01 01 04 02",
         Value::object({{"k", 1}, {"0", 2}})},
        {"date reference", "09 05 01 08 01 00 00 00 00 00 00 00 00 08 02",
         Value::array({Value(Date{0}), Value(Date{0})})},
        {"string reference from a member name", "0A 0B 01 03 61 06 00 01",
         Value::object({{"a", "a"}})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Value v = amf::decodeAmf3(hx(row.bytes));
        EXPECT_TRUE(v.deepEquals(row.expected)) << v.toString();
        if (v.isObject()) {
            // deepEquals passes whatever the class name is, so the name needs a check of its own;
            // rows that give none expect it to be empty.
            EXPECT_EQ(v.asObject().className, row.className);
        }
    }
}

// Objects of one shape usually repeat the keys of the one before; a key given
// twice must still end as one member, whatever came before it.
TEST(Amf3Codec, DynamicKeysRepeatedAcrossObjectsStayOneMemberEach) {
    struct Row {
        const char* name;
        const char* bytes;  // the objects after the first
        Value last;         // the list's last object
        std::size_t items = 2;
    };
    // Reading this object fills the string table with "a" at 0 and "b" at 1, so the following
    // objects write these keys as 00 and 02.
    const char* ab = "0A 0B 01 03 61 04 01 03 62 04 02 01";  // {a:1, b:2}
    // The later value of a repeated key wins while the key keeps its place: the second row reads a
    // = 3, b = 4, a = 5 and must end as {a: 5, b: 4}. The nested row puts another object between
    // the first key and its repetition, so whatever is remembered about the previous object
    // changes in the middle of this one.
    std::vector<Row> rows = {
        {"same keys", "0A 0B 01 00 04 03 02 04 04 01", Value::object({{"a", 3}, {"b", 4}})},
        {"a key again after the same keys", "0A 0B 01 00 04 03 02 04 04 00 04 05 01",
         Value::object({{"a", 5}, {"b", 4}})},
        {"a key again after a nested object of the shape",
         "0A 0B 01 00 0A 0B 01 03 63 04 07 01 02 04 03 00 04 09 01",
         Value::object({{"a", 9}, {"b", 3}})},
        {"fewer keys, then a key again",
         "0A 0B 01 00 04 03 01 0A 0B 01 00 04 04 02 04 05 00 04 06 01",
         Value::object({{"a", 6}, {"b", 5}}), 3},
        {"other keys", "0A 0B 01 02 04 03 03 63 04 04 01", Value::object({{"b", 3}, {"c", 4}})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t items = row.items;
        // The list header holds the count as 2 << 1 | 1 = 05 or 3 << 1 | 1 = 07, and the 01 after
        // it ends the empty set of named members.
        std::string list =
            (items == 2 ? "09 05 01 " : "09 07 01 ") + std::string(ab) + " " + row.bytes;
        Value v = amf::decodeAmf3(hx(list));
        ASSERT_EQ(v.size(), items);
        // The first object must stay as it was read, whatever the later ones reuse from it.
        EXPECT_TRUE(v[0].deepEquals(Value::object({{"a", 1}, {"b", 2}}))) << v.toString();
        const Value& last = v[items - 1];
        ASSERT_TRUE(last.isObject());
        // Looking up keys alone would miss a key stored twice; the member count exposes it.
        EXPECT_EQ(last.size(), row.last.size());
        EXPECT_EQ(last.asObject().members().front().first,
                  row.last.asObject().members().front().first);
        for (const auto& [key, value] : row.last.asObject())
            EXPECT_TRUE(last[key].deepEquals(value)) << key;
    }
}

// Every member name, in order, of the objects in `v` and in its lists.
void collectNames(const Value& v, std::vector<const MemberName*>& out) {
    // The collected pointers lead into `v` itself, so they hold only while `v` is alive and
    // unchanged. A member's own name comes before the names inside its value.
    if (v.isArray())
        for (const Value& item : v.asArray()) collectNames(item, out);
    if (!v.isObject()) return;
    for (const auto& [name, member] : v.asObject()) {
        out.push_back(&name);
        collectNames(member, out);
    }
}

TEST(Amf3Codec, MemberNamesShareOneTextWhereverTheNameComesFrom) {
    struct Row {
        const char* name;
        const char* bytes;
        std::size_t names;  // members named "a"
    };
    // The rows reach the name by different routes: inline keys, string references, sealed traits,
    // array members and dictionary keys.
    const Row rows[] = {
        {"dynamic keys, then by reference", "09 05 01 0A 0B 01 03 61 04 01 01 0A 0B 01 00 04 02 01",
         2},
        {"a text first read as a value", "09 05 01 06 03 61 0A 0B 01 00 04 01 01", 1},
        {"sealed names, then traits by reference", "09 05 01 0A 13 03 43 03 61 04 01 0A 01 04 02",
         2},
        {"an array's named member", "09 01 03 61 04 01 01", 1},
        {"a dictionary key", "11 03 00 06 03 61 04 01", 1},
    };
    // The temporary MemberName ends with this statement; its text's address is kept only for
    // comparison and is not read through.
    const std::string* shared = &MemberName("a").str();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Value v = amf::decodeAmf3(hx(row.bytes));
        std::vector<const MemberName*> names;
        collectNames(v, names);
        // Without this count, a name that went missing would simply shorten the loop below and go
        // unnoticed.
        ASSERT_EQ(names.size(), row.names) << v.toString();
        for (const MemberName* name : names) {
            EXPECT_EQ(*name, "a");
            // Compares addresses, not letters: the members must use one stored text rather than
            // equal copies.
            EXPECT_EQ(&name->str(), shared);
        }
    }
}

TEST(Amf3Codec, LongMemberNamesAreTheirObjectsOwn) {
    // {<300 x "k">: 1} twice, the second naming the key by reference
    const std::string key(300, 'k');
    // 601 is 4 * 128 + 89, so the length takes the two bytes 84 (4 with the continuation bit) and
    // 59 (89).
    std::string hex = "09 05 01 0A 0B 01 84 59";  // 300 << 1 | 1 = 601 as a U29
    hex += " " + amftest::textHex(key) + " 04 01 01 0A 0B 01 00 04 02 01";
    Value v = amf::decodeAmf3(hx(hex));
    ASSERT_EQ(v.size(), 2u);
    const MemberName& first = v[0].asObject().members().front().first;
    const MemberName& second = v[1].asObject().members().front().first;
    // Unlike the short name in the test above, a name of this length is not placed in the shared
    // store.
    EXPECT_FALSE(first.shared());
    EXPECT_EQ(first, key);
    EXPECT_EQ(second, key);
    // The input refers back to the first key, yet each object ends up with its own copy of the
    // text.
    EXPECT_NE(&first.str(), &second.str());
    EXPECT_EQ(v[1][key].toInt32(), 2);
}

TEST(Amf3Codec, ReferencesShareTheDecodedObject) {
    Value v = amf::decodeAmf3(hx("09 05 01 0A 0B 01 01 0A 02"));
    ASSERT_EQ(v.size(), 2u);
    // The list takes reference 0 and the object 1, so 0A 02 (1 << 1) names the object. Strict
    // equality shows that both items are one object, not equal copies.
    EXPECT_TRUE(v[0].strictEquals(v[1]));
}

// A value the input replaces (a member named twice, a dictionary's key) is
// still the one a later reference names: [<first>, <reference to object 2>].
TEST(Amf3Codec, ValuesTheInputReplacesStayReferable) {
    struct Row {
        const char* name;
        // The outer list is object 0 and this value object 1, which makes the inner {} object 2.
        // The reference is then 2 << 1 = 04 in AMF 3 and 00 02 in AMF 0.
        const char* first;  // holds object 2, {}, which it then lets go of
        Value expected;
        bool amf0 = false;
    };
    // Each row drops the inner {} in its own way: a later value for the same name takes its place,
    // or, as a dictionary key, only its text "[object Object]" is kept. The decoder's reference
    // table must therefore hold the object by itself, not through the tree.
    const Row rows[] = {
        {"a dynamic key twice", "0A 0B 01 03 61 0A 0B 01 01 00 04 01 01",
         Value::object({{"a", 1}})},
        {"a sealed name twice", "0A 23 01 03 61 00 0A 0B 01 01 04 01", Value::object({{"a", 1}})},
        {"an array's named member twice", "09 01 03 61 0A 0B 01 01 00 04 01 01",
         Value::object({{"a", 1}})},
        {"an object as a dictionary's key", "11 03 00 0A 0B 01 01 04 01",
         Value::object({{"[object Object]", 1}})},
        {"a dictionary's key twice", "11 05 00 06 03 6B 0A 0B 01 01 06 00 04 01",
         Value::object({{"k", 1}})},
        {"an AMF0 key twice",
         "03 00 01 61 03 00 00 09 00 01 61 00 3F F0 00 00 00 00 00 00 00 00 09",
         Value::object({{"a", 1}}), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Value v =
            row.amf0 ? amf::decodeAmf0(hx(std::string("0A 00 00 00 02 ") + row.first + " 07 00 02"))
                     : amf::decodeAmf3(hx(std::string("09 05 01 ") + row.first + " 0A 04"));
        ASSERT_EQ(v.size(), 2u);
        EXPECT_TRUE(v[0].deepEquals(row.expected)) << v[0].toString();
        ASSERT_TRUE(v[1].isObject());
        // The referenced object is the empty one; a reference table that had slipped by an entry
        // would produce something else here.
        EXPECT_EQ(v[1].size(), 0u);
        // the tree is the only holder left of the shared part
        Value part = v[1];
        // Drops the list and everything only it held; `part` must keep its object alive on its
        // own.
        v = Value();
        EXPECT_TRUE(part.isObject());
    }
}

TEST(Amf3Codec, RefusesMalformedInputWithAClearError) {
    struct Row {
        const char* name;
        // Held as bytes rather than hex text because the deep nesting row is built in a loop.
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    std::vector<std::uint8_t> deep;
    // Each round opens a list with one item: 03 is 1 << 1 | 1 and 01 ends its named members.
    for (int i = 0; i < 200; ++i) {
        auto a = hx("09 03 01");
        deep.insert(deep.end(), a.begin(), a.end());
    }
    // A null fills the innermost list, so the input is complete and its depth is the only reason
    // left to refuse it.
    deep.push_back(0x01);
    // In the "cycle" row the list's only item refers to object 0, the list itself. The "bytes left
    // over" row holds a complete null and then another byte. The rows with huge counts have next
    // to nothing behind them, so they must fail as truncated.
    std::vector<Row> rows = {
        {"empty input", {}, "truncated"},
        {"externalizable object", hx("0A 07 03 50"), "externalizable"},
        {"string reference out of range", hx("06 02"), "string reference out of range"},
        {"object reference out of range", hx("0A 00"), "object reference out of range"},
        {"traits reference out of range", hx("0A 01"), "traits reference out of range"},
        {"cycle", hx("09 03 01 09 00"), "cyclic"},
        {"truncated string", hx("06 0B 68 65"), "truncated"},
        {"truncated double", hx("05 3F F8"), "truncated"},
        {"truncated integer", hx("04 81"), "truncated"},
        {"huge array count", hx("09 FF FF FF FF 01"), "truncated"},
        {"huge sealed count", hx("0A FF FF FF F3"), "truncated"},
        {"huge vector", hx("0F 9F FF FF 01 00"), "truncated"},
        {"unterminated dynamic object", hx("0A 0B 01 03 61 04 01"), "truncated"},
        {"unknown marker", hx("12"), "unknown AMF3 marker"},
        {"bytes left over", hx("01 01"), "bytes left"},
        {"nesting too deep", deep, "nested too deeply"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            amf::decodeAmf3(row.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const amf::AmfError& e) {
            // Only part of the message is compared, so it may carry further detail.
            EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << e.what();
        }
    }
}

// A long text, then `refs` references to it, in one list.
std::vector<std::uint8_t> textRepeated(std::size_t refs) {
    std::vector<std::uint8_t> b = {0x09};
    // For 20 references the list has 21 items, and 21 << 1 | 1 is 43.
    std::uint32_t count = static_cast<std::uint32_t>(refs + 1) << 1 | 1;
    // The count is always written in two bytes, so 43 becomes 80 2B. Two bytes carry 14 bits,
    // which limits `refs` to 8190.
    b.push_back(static_cast<std::uint8_t>(0x80 | count >> 7));
    b.push_back(static_cast<std::uint8_t>(count & 0x7F));
    b.push_back(0x01);
    // The length is 100 << 1 | 1 = 201, or 128 + 73, written as 81 49.
    auto text = hx("06 81 49");  // 100 bytes
    b.insert(b.end(), text.begin(), text.end());
    b.insert(b.end(), 100, 'a');
    for (std::size_t i = 0; i < refs; ++i) {
        // 06 00 is a string that refers to entry 0 of the string table, the long text. Two bytes
        // here stand for 100 after decoding.
        b.push_back(0x06);
        b.push_back(0x00);
    }
    return b;
}

TEST(Amf3Codec, TextRepeatedByReferenceIsBounded) {
    // These 147 bytes expand to 21 * 100 = 2100 bytes of text, which the default limits accept.
    auto bytes = textRepeated(20);
    Value v = amf::decodeAmf3(bytes);
    ASSERT_EQ(v.size(), 21u);
    EXPECT_EQ(v[20].asString(), std::string(100, 'a'));

    amf::Limits tight;
    // Lies between the 100 bytes of text actually present and the 2100 they expand to, so only
    // counting the repeated text can trigger the refusal.
    tight.maxTextBytes = 1000;
    try {
        amf::decodeAmf3(bytes.data(), bytes.size(), tight);
        ADD_FAILURE() << "decoded";
    } catch (const amf::AmfError& e) {
        EXPECT_NE(std::string(e.what()).find("text expands beyond the limit"), std::string::npos)
            << e.what();
    }
    // The limit holds for the whole packet, not for each message's fresh tables.
    amf::AMFPacket p;
    // Each body's 600 bytes fit under the limit of 1000, but the two together, 1200, do not.
    for (int i = 0; i < 2; ++i)
        p.messages.push_back({"/0/onResult", "null", Value(std::string(600, 'b'))});
    std::vector<std::uint8_t> packet = p.encode();
    // Shows that the packet itself is well formed, so the refusal after it can only come from the
    // tighter limit.
    EXPECT_NO_THROW(amf::AMFPacket::decode(packet));
    EXPECT_THROW(amf::AMFPacket::decode(packet, tight), amf::AmfError);
}

TEST(Amf3Codec, MemberNamesRepeatedByTraitsAreBounded) {
    // A sealed class whose one member has a 100-byte name, then objects that
    // refer to its traits: each copies the name.
    auto bytes = hx("09 29 01 0A 13 01 81 49");  // a list of 20, traits with 1 sealed name
    bytes.insert(bytes.end(), 100, 'n');
    // The first object's value for its one member, a null.
    bytes.push_back(0x01);
    // Starts at 1 because the first object is already written. Each further object takes three
    // bytes: the marker 0A, then 01 for traits entry 0, then a null.
    for (int i = 1; i < 20; ++i) bytes.insert(bytes.end(), {0x0A, 0x01, 0x01});
    Value v = amf::decodeAmf3(bytes);
    ASSERT_EQ(v.size(), 20u);
    EXPECT_TRUE(v[19].has(std::string(100, 'n')));
    amf::Limits tight;
    tight.maxTextBytes = 1000;
    // The 20 objects together carry 20 * 100 = 2000 bytes of names, twice the limit, though the
    // input spells the name once.
    EXPECT_THROW(amf::decodeAmf3(bytes.data(), bytes.size(), tight), amf::AmfError);
}

TEST(Amf3Codec, DictionaryKeysThatAreListsAreRefused) {
    // A list key would be turned into the text of all its items.
    EXPECT_THROW(amf::decodeAmf3(hx("11 03 00 09 01 01 01")), amf::AmfError);
    Value v = amf::decodeAmf3(hx("11 03 00 06 03 6B 04 05"));
    EXPECT_EQ(v["k"].toInt32(), 5);
}

TEST(Amf3Codec, DepthLimitAllowsWhatTheGameSends) {
    // Must decode under the default limits, while the 200 levels in the malformed input test are
    // refused; the permitted depth lies between the two.
    Value v = nestedArrays(100);
    EXPECT_TRUE(amf::decodeAmf3(amf::encodeAmf3(v)).deepEquals(v));
}

TEST(Amf3Codec, KeepsMemberOrderAndClassName) {
    // The names are deliberately out of alphabetical order, so a decoder that sorted them would be
    // caught, in the nested object as well.
    Value v = Value::object({{"z", 1}, {"a", 2}, {"m", Value::object({{"b", 1}, {"a", 2}})}});
    v.asObject().className = "Pt";
    Value back = amf::decodeAmf3(amf::encodeAmf3(v));
    EXPECT_EQ(back.asObject().className, "Pt");
    std::vector<std::string> names;
    for (const auto& [k, m] : back.asObject()) names.push_back(k);
    EXPECT_EQ(names, (std::vector<std::string>{"z", "a", "m"}));
    // Comparing the encoded bytes also covers the nested object's order, which the name list above
    // does not look at.
    EXPECT_EQ(amf::encodeAmf3(back), amf::encodeAmf3(v));
}

TEST(Amf3Codec, SpecialDoublesSurvive) {
    // INFINITY is a float constant; without the conversion to double, the braced list would mix
    // two types and the loop would not compile.
    for (double d : {double(INFINITY), -double(INFINITY), 1e300, -1e-300, 0.1}) {
        Value back = amf::decodeAmf3(amf::encodeAmf3(Value(d)));
        EXPECT_EQ(back.toNumber(), d);
    }
    // NaN stays out of the loop because EXPECT_EQ can never hold for it.
    EXPECT_TRUE(std::isnan(amf::decodeAmf3(amf::encodeAmf3(Value(NAN))).toNumber()));
}

}  // namespace
}  // namespace dvk
