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
