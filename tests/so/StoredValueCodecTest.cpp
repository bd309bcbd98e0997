/*
 * Sends values through encode() and decode() and checks that type and content survive, then gives
 * the codec input it must refuse. Either call can fail with a result that tests false; roundTrip()
 * records that as a test failure and returns a default value, so the remaining cases still run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "so/StoredValueCodec.h"

namespace dvk {
namespace {

Value roundTrip(const Value& v) {
    const auto text = StoredValueCodec::encode(v);
    EXPECT_TRUE(text);
    if (!text) return {};
    const auto back = StoredValueCodec::decode(*text);
    EXPECT_TRUE(back) << *text;
    return back ? *back : Value();
}

TEST(StoredValueCodecTest, TypesSurvive) {
    Value obj = Value::object({{"z", 1}, {"a", "x"}, {"m", Value::array({1.5, nullptr})}});
    obj.asObject().className = "PackageCounts";
    // -2147483647 - 1 is the smallest 32-bit integer, spelled this way because 2147483648 does not
    // fit an int. The string with \xff is not valid UTF-8, and its explicit length of 11 takes in
    // the zero byte, which would otherwise end it.
    const Value cases[] = {
        Value(),
        Value(nullptr),
        Value(true),
        Value(0),
        Value(-2147483647 - 1),
        Value(3.0),  // a double that is whole stays a double
        Value(0.1),
        Value(-0.0),
        Value(1e300),
        Value("text with \"quotes\" and \xe4\xbd\xa0"),
        Value(std::string("bad \xff utf8\0x", 11)),
        Value(""),
        Value::array({}),
        Value::array({1, "1", 1.0, Value::array({true})}),
        obj,
        Value::bytes({0, 255, 16}),
        Value(Date{1767225600000.0}),
    };
    for (const Value& v : cases) {
        const Value back = roundTrip(v);
        EXPECT_EQ(back.type(), v.type()) << v.toString();
        EXPECT_TRUE(back.deepEquals(v)) << v.toString();
    }
    const Value back = roundTrip(obj);
    EXPECT_EQ(back.asObject().className, "PackageCounts");
    EXPECT_EQ(back.asObject().members()[0].first, "z");  // member order kept
    // -0.0 compares equal to 0.0, so only the sign bit shows whether the sign was kept.
    EXPECT_TRUE(std::signbit(roundTrip(Value(-0.0)).asDouble()));
}

TEST(StoredValueCodecTest, NonFiniteNumbers) {
    // NaN is not equal even to itself, so it can't be compared like the infinities below.
    EXPECT_TRUE(std::isnan(roundTrip(Value(std::nan(""))).asDouble()));
    EXPECT_EQ(roundTrip(Value(HUGE_VAL)).asDouble(), HUGE_VAL);
    EXPECT_EQ(roundTrip(Value(-HUGE_VAL)).asDouble(), -HUGE_VAL);
}

TEST(StoredValueCodecTest, SelfHoldingListIsRefused) {
    Value list = Value::array({1});
    list.push(list);
    // Following the list into itself would never end, so encode() has to give up with an empty
    // result.
    EXPECT_FALSE(StoredValueCodec::encode(list));
    list.asArray().clear();  // break the cycle
}

TEST(StoredValueCodecTest, DamagedTextIsRejected) {
    // Among these are an unknown tag, a number given as text, and 4294967296, which is 2^32 and
    // too big for a 32-bit integer.
    for (const char* bad : {"", "{", "[]", "[\"q\",1]", "[\"i\",\"1\"]", "[\"i\",4294967296]",
                            "[\"x\",\"abc\"]", "[\"x\",\"zz\"]", "[\"o\",[[1,2]]]",
                            "[\"a\",[[\"i\"]]]", "[\"d\",\"many\"]", "[\"b\"]", "null"}) {
        EXPECT_FALSE(StoredValueCodec::decode(bad)) << bad;
    }
}

}  // namespace
}  // namespace dvk
