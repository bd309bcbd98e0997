// The JSON form dvk-amf prints and reads, including the tagged forms of the
// values JSON lacks.
#include <gtest/gtest.h>

#include <cmath>

#include "JsonValue.h"
#include "runtime/amf/AMFPacket.h"
#include "runtime/amf/AmfError.h"

namespace dvk {
namespace {

using json = nlohmann::ordered_json;

TEST(AmfJson, TaggedFormsSurviveBothWays) {
    Value typed = Value::object({{"z", 1}, {"a", Value::array({1.5, "s", nullptr, Value()})}});
    typed.asObject().className = "P";
    std::vector<Value> values = {typed,      Value::bytes({0, 255}), Value(Date{1767225600123.0}),
                                 Value(NAN), Value(-INFINITY),       Value(3000000000.0),
                                 Value(-7)};
    for (const Value& v : values) {
        SCOPED_TRACE(amfjson::toJson(v).dump());
        Value back = amfjson::fromJson(json::parse(amfjson::toJson(v).dump()));
        // compared through their AMF bytes: member order and class names count
        EXPECT_EQ(amf::encodeAmf3(back), amf::encodeAmf3(v));
    }
    EXPECT_EQ(amfjson::toJson(typed).dump(),
              R"({"$class":"P","z":1,"a":[1.5,"s",null,{"$undefined":true}]})");
}

std::vector<std::uint8_t> fromHex(const std::string& hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// Decoded, written as JSON text, read back and encoded: the same bytes.
TEST(AmfJson, MembersNamedLikeTagsAndDatesThatAreNotNumbersRoundTrip) {
    auto typedWith = [](const char* member) {
        Value o = Value::object({{member, "x"}, {"b", 1}});
        o.asObject().className = "T";
        return amf::encodeAmf3(o);
    };
    struct Row {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Row> rows = {
        {"{$class: A}", fromHex("0a0b010d24636c61737306034101")},
        {"typed T with a $class member", typedWith("$class")},
        {"typed T with a $$class member", typedWith("$$class")},
        {"{$bytes: 00ff}", amf::encodeAmf3(Value::object({{"$bytes", "00ff"}}))},
        {"{$date: 5}", amf::encodeAmf3(Value::object({{"$date", 5}}))},
        {"{$number: NaN}", amf::encodeAmf3(Value::object({{"$number", "NaN"}}))},
        {"{$undefined: true}", amf::encodeAmf3(Value::object({{"$undefined", true}}))},
        {"{$: 1, $$$x: 2}", amf::encodeAmf3(Value::object({{"$", 1}, {"$$$x", 2}}))},
        {"date NaN", amf::encodeAmf3(Value(Date{NAN}))},
        {"date Infinity", amf::encodeAmf3(Value(Date{INFINITY}))},
        {"date -Infinity", amf::encodeAmf3(Value(Date{-INFINITY}))},
        {"[date NaN, {$class: A}]",
         amf::encodeAmf3(Value::array({Value(Date{NAN}), Value::object({{"$class", "A"}})}))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string text = amfjson::toJson(amf::decodeAmf3(row.bytes)).dump();
        SCOPED_TRACE(text);
        Value back = amfjson::fromJson(json::parse(text));
        EXPECT_EQ(amf::encodeAmf3(back), row.bytes);
    }
    EXPECT_EQ(amfjson::toJson(amf::decodeAmf3(fromHex("0a0b010d24636c61737306034101"))).dump(),
              R"({"$$class":"A"})");
    EXPECT_EQ(amfjson::toJson(Value(Date{NAN})).dump(), R"({"$date":"NaN"})");
    EXPECT_THROW(amfjson::fromJson(json::parse(R"({"$date":"soon"})")), std::invalid_argument);
}

TEST(AmfJson, SharedListsThatExpandWithoutBoundAreRefused) {
    // Each list holds the one below twice: a few bytes on the wire, 2^40 items as a tree.
    Value inner = amf::decodeAmf3(amf::encodeAmf3(Value::array({1, 2})));
    Value v = inner;
    for (int i = 0; i < 40; ++i) v = Value::array({v, v});
    auto wire = amf::encodeAmf3(v);
    EXPECT_LT(wire.size(), 300u);
    // the decoder refuses it; built in the program, the JSON form does
    EXPECT_THROW(amf::decodeAmf3(wire), amf::AmfError);
    EXPECT_THROW(amfjson::toJson(v), std::length_error);
    EXPECT_THROW(amfjson::toJson(v, 1000), std::length_error);
    // and a list nested deeper than any decoded one
    Value deep = Value::array();
    for (int i = 0; i < 5000; ++i) deep = Value::array({deep});
    EXPECT_THROW(amfjson::toJson(deep), std::length_error);
    // a small shared tree is written out in full
    Value small = Value::array({inner, inner});
    EXPECT_EQ(amfjson::toJson(small, 7).dump(), "[[1,2],[1,2]]");
    EXPECT_THROW(amfjson::toJson(small, 6), std::length_error);
}

TEST(AmfJson, RefusesMalformedTags) {
    EXPECT_THROW(amfjson::fromJson(json::parse(R"({"$bytes":"abc"})")), std::invalid_argument);
    EXPECT_THROW(amfjson::fromJson(json::parse(R"({"$number":"many"})")), std::invalid_argument);
}

}  // namespace
}  // namespace dvk
