// AMF 0 against byte sequences worked out by hand from the published AMF 0
// format, including the switch to AMF 3.
#include <gtest/gtest.h>

#include "AmfTestBytes.h"
#include "runtime/amf/AMFPacket.h"
#include "runtime/amf/AmfError.h"

namespace dvk {
namespace {

using amftest::hx;
using amftest::toHex;

TEST(Amf0Codec, EncodesAndDecodesGoldenBytes) {
    struct Row {
        const char* name;
        Value value;
        const char* bytes;
    };
    // The same object is placed twice in the "reference" row. The outer array takes reference 0
    // and this object 1, so its second use is written as 07 00 01.
    Value obj = Value::object();
    Value typed = Value::object({{"x", 1}});
    // A class name changes the encoding from marker 03 to marker 10 followed by the name.
    typed.asObject().className = "P";
    std::vector<Row> rows = {
        {"number", Value(1.0), "00 3F F0 00 00 00 00 00 00"},
        {"boolean", Value(true), "01 01"},
        {"string", Value("hi"), "02 00 02 68 69"},
        {"object", Value::object({{"a", 1}}), "03 00 01 61 00 3F F0 00 00 00 00 00 00 00 00 09"},
        {"null", Value(nullptr), "05"},
        {"undefined", Value(), "06"},
        {"reference", Value::array({obj, obj}), "0A 00 00 00 02 03 00 00 09 07 00 01"},
        {"strict array", Value::array({true}), "0A 00 00 00 01 01 01"},
        {"date", Value(Date{0}), "0B 00 00 00 00 00 00 00 00 00 00"},
        {"typed object", typed, "10 00 01 50 00 01 78 00 3F F0 00 00 00 00 00 00 00 00 09"},
        {"byte array through AMF3", Value::bytes({7}), "11 0C 03 07"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Bytes are compared as hex text, so a failure shows both sequences in readable form.
        EXPECT_EQ(toHex(amf::encodeAmf0(row.value)), toHex(hx(row.bytes)));
        EXPECT_TRUE(amf::decodeAmf0(hx(row.bytes)).deepEquals(row.value));
    }
}

TEST(Amf0Codec, DecodesTheOtherMarkers) {
    struct Row {
        const char* name;
        const char* bytes;
        Value expected;
    };
    // After a value switched to AMF 3, reading returns to AMF 0: in the last row, 06 03 62 is the
    // AMF 3 string and 00 00 09 ends the AMF 0 object.
    std::vector<Row> rows = {
        {"ecma array", "08 00 00 00 01 00 01 6B 01 00 00 00 09", Value::object({{"k", false}})},
        {"long string", "0C 00 00 00 02 68 69", Value("hi")},
        {"xml document", "0F 00 00 00 04 3C 61 2F 3E", Value("<a/>")},
        {"unsupported", "0D", Value()},
        {"switch to AMF3", "11 04 05", Value(5)},
        {"AMF3 inside an object", "03 00 01 61 11 06 03 62 00 00 09", Value::object({{"a", "b"}})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(amf::decodeAmf0(hx(row.bytes)).deepEquals(row.expected));
    }
    Value typed = amf::decodeAmf0(hx("10 00 01 50 00 00 09"));
    EXPECT_EQ(typed.asObject().className, "P");
}

TEST(Amf0Codec, RefusesMalformedInput) {
    struct Row {
        const char* name;
        const char* bytes;
        const char* message;
    };
    // In the "cycle" row, member "a" refers to object 0, the one still being read. The huge counts
    // have almost no data behind them and must be refused as truncated.
    std::vector<Row> rows = {
        {"movie clip", "04", "reserved"},
        {"record set", "0E", "reserved"},
        {"object end alone", "09", "object end"},
        {"reference out of range", "07 00 00", "out of range"},
        {"cycle", "03 00 01 61 07 00 00 00 00 09", "cyclic"},
        {"truncated string", "02 00 05 68", "truncated"},
        {"huge strict array", "0A FF FF FF FF", "truncated"},
        {"huge long string", "0C FF FF FF FF 00", "truncated"},
        {"unterminated object", "03 00 01 61 05", "truncated"},
        {"unknown marker", "12", "unknown AMF0 marker"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Caught by hand because the message matters too; EXPECT_THROW would check only the type.
        try {
            amf::decodeAmf0(hx(row.bytes));
            // Reached only if the malformed bytes were accepted. The failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "decoded";
        } catch (const amf::AmfError& e) {
            EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace dvk
