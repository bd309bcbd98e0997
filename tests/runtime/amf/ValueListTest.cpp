// Lists where the protocol reads one: a list, or an object keyed "0".."n-1"
// as AMF0 ECMA arrays and AMF3 arrays of named items carry them.
#include <gtest/gtest.h>

#include "runtime/ValueList.h"
#include "runtime/amf/AMFPacket.h"

namespace dvk {
namespace {

TEST(ValueList, IndexKeyedObjectsReadAsTheirListsAndNothingElseDoes) {
    Value typed = Value::object({{"0", "a"}});
    typed.asObject().className = "T";
    struct Row {
        const char* name;
        Value value;
        const char* list;  // the list's text form, or nullptr for no list
    };
    const std::vector<Row> rows = {
        {"a list", Value::array({"a", "b"}), "a,b"},
        {"keys in order", Value::object({{"0", "a"}, {"1", "b"}}), "a,b"},
        {"keys in another order", Value::object({{"2", "c"}, {"0", "a"}, {"1", "b"}}), "a,b,c"},
        {"no keys", Value::object(), ""},
        {"a gap", Value::object({{"0", "a"}, {"2", "c"}}), nullptr},
        {"a leading zero", Value::object({{"00", "a"}}), nullptr},
        {"a sign", Value::object({{"-1", "a"}}), nullptr},
        {"a named key", Value::object({{"0", "a"}, {"x", "b"}}), nullptr},
        {"a class name", typed, nullptr},
        {"a text", Value("0"), nullptr},
        {"null", Value(nullptr), nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto list = asProtocolList(row.value);
        ASSERT_EQ(list.has_value(), row.list != nullptr);
        if (!list) continue;
        EXPECT_TRUE(list->isArray());
        EXPECT_EQ(list->toString(), row.list);
    }
}

TEST(ValueList, DecodedEcmaArraysAndNamedAmf3ArraysReadAsLists) {
    // AMF0 ECMA array of two texts, its keys "1" then "0"
    const std::vector<std::uint8_t> ecma = {0x08, 0, 0, 0,   2,    0, 1, '1', 0x02, 0, 1,
                                            'b',  0, 1, '0', 0x02, 0, 1, 'a', 0,    0, 0x09};
    auto fromEcma = asProtocolList(amf::decodeAmf0(ecma));
    ASSERT_TRUE(fromEcma.has_value());
    EXPECT_EQ(fromEcma->toString(), "a,b");
    // AMF3 array without dense items, named items "0" and "1"
    const std::vector<std::uint8_t> named = {0x09, 0x01, 0x03, '0',  0x06, 0x03, 'a',
                                             0x03, '1',  0x06, 0x03, 'b',  0x01};
    auto fromNamed = asProtocolList(amf::decodeAmf3(named));
    ASSERT_TRUE(fromNamed.has_value());
    EXPECT_EQ(fromNamed->toString(), "a,b");
}

}  // namespace
}  // namespace dvk
