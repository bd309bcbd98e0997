/*
 * Checks how FieldTable fills a C++ record, both from XML attribute texts and from the values of a
 * Value object. BaseRecord and Record supply the tables: Record's inherits the base one, then adds
 * typed fields and a setter that derives several members from one text. The first cases pin single
 * conversions, and the later ones run a shared list of edge texts through the text setters and the
 * Value setters and demand the same outcome from both.
 */
#include "runtime/FieldTable.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dvk;

namespace {

struct BaseRecord {
    std::int32_t id = 0;
    std::string name;
    static const FieldTable<BaseRecord>& fields() {
        // The lambda builds the table once, on the first call; later calls return the same object
        // by reference.
        static const FieldTable<BaseRecord> t = [] {
            FieldTable<BaseRecord> t;
            // The alias takes the new name first and the existing field second, so "itemid" writes
            // to id.
            t.field("id", &BaseRecord::id).alias("itemid", "id").field("name", &BaseRecord::name);
            return t;
        }();
        return t;
    }
};

struct Record : BaseRecord {
    // The log messages that the tests look for name the record by this text.
    static constexpr const char* kClassName = "Record";
    double price = 0;
    bool flag = false;
    ValueList list;
    Value any;
    std::int32_t w = 0, l = 0;
    std::string footprint;
    static const FieldTable<Record>& fields() {
        static const FieldTable<Record> t = [] {
            FieldTable<Record> t;
            t.inherit(BaseRecord::fields())
                .field("price", &Record::price)
                .field("flag", &Record::flag)
                .field("list", &Record::list)
                .field("any", &Record::any)
                .setter<std::string>("grid", [](Record& r, std::string g) {
                    // The raw text is kept beside the two numbers read from it: "2_3" gives w = 2
                    // and l = 3.
                    r.footprint = g;
                    auto us = g.find('_');
                    r.w = static_cast<std::int32_t>(stringToNumber(g.substr(0, us)));
                    // Without an underscore the whole text goes to w and l is 0. The npos check
                    // matters because npos + 1 wraps to 0, which would read the whole text into l
                    // as well.
                    r.l = us == std::string::npos ? 0 : static_cast<std::int32_t>(stringToNumber(g.substr(us + 1)));
                });
            return t;
        }();
        return t;
    }
};

}  // namespace

TEST(FieldTableXml, ConversionRules) {
    struct Case {
        const char* field;
        const char* text;
        double number;  // expected id/price; NAN for NaN
        bool flag;
    } cases[] = {
        {"id", " 12 ", 12, false}, {"id", "3.9", 3, false},    {"id", "-3.9", -3, false},
        {"id", "", 0, false},      {"id", "abc", 0, false},    {"price", "", 0, false},
        {"price", "2.5", 2.5, false}, {"price", "x", NAN, false},
        {"flag", "false", 0, true}, {"flag", "0", 0, true},     {"flag", "", 0, false},
    };
    for (const auto& c : cases) {
        Record r;
        // Starts away from 0, so that a text converted to 0 can be told from one that left the
        // field alone.
        r.id = 99;
        applyPropertiesFromAttributes(r, Value::object({{c.field, c.text}}));
        std::string f = c.field;
        if (f == "id") {
            EXPECT_EQ(r.id, c.number) << c.text;
        }
        if (f == "price") {
            // NaN is unequal even to itself, so it needs a check of its own.
            if (std::isnan(c.number))
                EXPECT_TRUE(std::isnan(r.price));
            else
                EXPECT_EQ(r.price, c.number) << c.text;
        }
        if (f == "flag") {
            // A text flag goes by whether there is any text: "false" and "0" both give true, and
            // an empty text gives false.
            EXPECT_EQ(r.flag, c.flag) << c.text;
        }
    }
}

TEST(FieldTableXml, ListRefusesTextAndUnknownIsLoggedAndSkipped) {
    // Opened before the fill so that it catches what the fill logs.
    log::Capture cap;
    Record r;
    applyPropertiesFromAttributes(
        r, Value::object({{"list", "1,2"}, {"nosuch", "1"}, {"name", "hut"}, {"grid", "2_3"}, {"itemid", "7"}}));
    EXPECT_EQ(r.list.value.size(), 0u);
    EXPECT_TRUE(cap.contains("Failed to apply property = list on Record"));
    EXPECT_TRUE(cap.contains("Failed to apply property = nosuch on Record"));
    // The two refused attributes do not stop the fill; the remaining ones still arrive.
    EXPECT_EQ(r.name, "hut");
    EXPECT_EQ(r.w, 2);
    EXPECT_EQ(r.l, 3);
    EXPECT_EQ(r.id, 7);  // alias of the base table
}

TEST(FieldTableServer, CoercesLikeAssignment) {
    log::Capture cap;
    Record r;
    // Kept in a variable so that the identity of the stored list can be checked after the fill.
    Value list = Value::array({1, 2});
    applyProperties(r, Value::object({{"id", 3.7},
                                      {"name", 12.5},
                                      {"price", "4"},
                                      {"flag", 0},
                                      {"list", list},
                                      {"any", Value::object({{"k", 1}})},
                                      {"unknownKey", 1}}));
    // Fractions are cut off, the number 12.5 becomes a text, the text "4" becomes a number, and a
    // numeric 0 is false, unlike the attribute text "0".
    EXPECT_EQ(r.id, 3);
    EXPECT_EQ(r.name, "12.5");
    EXPECT_EQ(r.price, 4);
    EXPECT_FALSE(r.flag);
    EXPECT_TRUE(r.list.value.strictEquals(list));  // unchanged, same list
    EXPECT_EQ(r.any["k"].toInt32(), 1);
    // This path logs "Failed to find", where the attribute path logs "Failed to apply".
    EXPECT_TRUE(cap.contains("Failed to find property = unknownKey on Record"));

    Record s;
    applyProperties(s, Value::object({{"id", "junk"}, {"list", "text"}, {"id2", Value()}}));
    // A text that is no number still counts as a value for an integer field and gives 0, while a
    // list refuses text and stays empty.
    EXPECT_EQ(s.id, 0);
    EXPECT_EQ(s.list.value.size(), 0u);
    EXPECT_TRUE(cap.contains("Failed to find property = list on Record"));
    Record t;
    // 4294967297 is 2^32 + 1. The conversion wraps modulo 2^32 and gives 1; it does not clamp to
    // the largest integer.
    applyProperties(t, Value::object({{"id", 4294967297.0}}));
    EXPECT_EQ(t.id, 1);
}

namespace {

// Texts at the edges of number reading: blanks, lone signs, cut-off exponents, hex, plain words,
// values around the 32-bit and 64-bit limits, and exponents beyond a double's range. Both path
// comparisons below walk this list.
const char* const kEdgeTexts[] = {
    "",
    " ",
    "\t7\n",
    "  12  ",
    "0",
    "-0",
    "007",
    "+5",
    "-",
    "1.5",
    "-1.5",
    ".5",
    "1e3",
    "1e",
    "0x1F",
    "abc",
    "12abc",
    "true",
    "1",
    "NaN",
    "Infinity",
    "-Infinity",
    "123456789",
    "-123456789",
    "1234567890",
    "-2147483648",
    "2147483647",
    "2147483648",
    "4294967296",
    "4294967297",
    "-4294967297",
    "9223372036854775807",
    "99999999999999999999",
    "1e400",
    "-1e400",
};

// Stricter and looser than ==: two NaNs count as the same, while 0 and -0 count as different
// because their sign bits differ.
bool sameReal(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

// The text setters convert attribute text exactly as a text Value is converted.
TEST(FieldTableXml, TextPathMatchesTheValuePath) {
    using namespace fieldconv;
    for (const char* text : kEdgeTexts) {
        Value v(text);
        // Both targets of a pair start out equal, so the comparison also holds for a conversion
        // that leaves its target untouched, provided that both paths do so.
        std::int32_t i1 = 5, i2 = 5;
        std::uint32_t u1 = 5, u2 = 5;
        std::int64_t l1 = 5, l2 = 5;
        double d1 = 5, d2 = 5;
        bool b1 = false, b2 = false;
        std::string s1, s2;
        // The return values are compared as well as the results, since the two paths must also
        // agree on whether a text is taken.
        EXPECT_EQ(textToInt(text, i1), toInt(v, FillSource::Xml, i2)) << text;
        EXPECT_EQ(i1, i2) << '"' << text << '"';
        EXPECT_EQ(textToUint(text, u1), toUint(v, FillSource::Xml, u2)) << text;
        EXPECT_EQ(u1, u2) << '"' << text << '"';
        EXPECT_EQ(textToInt64(text, l1), toInt64(v, FillSource::Xml, l2)) << text;
        EXPECT_EQ(l1, l2) << '"' << text << '"';
        EXPECT_EQ(textToReal(text, d1), toReal(v, FillSource::Xml, d2)) << text;
        EXPECT_TRUE(sameReal(d1, d2)) << '"' << text << "\": " << d1 << " vs " << d2;
        EXPECT_EQ(textToBool(text, b1), toBool(v, FillSource::Xml, b2)) << text;
        EXPECT_EQ(b1, b2) << '"' << text << '"';
        EXPECT_EQ(textToText(text, s1), toText(v, FillSource::Xml, s2)) << text;
        EXPECT_EQ(s1, s2) << '"' << text << '"';
    }
    // A few pinned outright, so that both paths cannot drift together.
    std::int32_t i = 9;
    textToInt("1.5", i);
    EXPECT_EQ(i, 1);
    textToInt("-0", i);
    EXPECT_EQ(i, 0);
    // Wraps as in the server case: 2^32 + 1 leaves 1.
    textToInt("4294967297", i);
    EXPECT_EQ(i, 1);
    textToInt("abc", i);
    EXPECT_EQ(i, 0);
    textToInt(" ", i);
    EXPECT_EQ(i, 0);
    double d = 9;
    // A real keeps the sign of a negative zero, which the integer conversion above loses.
    textToReal("-0", d);
    EXPECT_TRUE(std::signbit(d));
    // Words are not read as truth values here; a text that is no number gives NaN.
    textToReal("true", d);
    EXPECT_TRUE(std::isnan(d));
    bool b = false;
    textToBool("0", b);
    EXPECT_TRUE(b);
}

// Through a table: every field kind, inherited, aliased and derived ones too.
TEST(FieldTableXml, TextSettersOfATableMatchItsValueSetters) {
    const auto& table = Record::fields();
    // The list field is left out because it refuses text; it is checked after the loops.
    for (const char* field : {"id", "itemid", "name", "price", "flag", "any", "grid"}) {
        const auto* text = table.findText(field);
        ASSERT_NE(text, nullptr) << field;
        for (const char* edge : kEdgeTexts) {
            // Fresh records on each pass keep an earlier text from hiding a difference. Every
            // field except list is compared, whichever one was set, so a setter that writes to the
            // wrong member shows up too.
            Record a, b;
            EXPECT_EQ((*text)(a, edge), table.apply(b, field, Value(edge), FillSource::Xml));
            EXPECT_EQ(a.id, b.id) << field << " " << edge;
            EXPECT_EQ(a.name, b.name) << field << " " << edge;
            EXPECT_TRUE(sameReal(a.price, b.price)) << field << " " << edge;
            EXPECT_EQ(a.flag, b.flag) << field << " " << edge;
            EXPECT_TRUE(a.any.strictEquals(b.any)) << field << " " << edge;
            EXPECT_EQ(a.footprint, b.footprint) << field << " " << edge;
            EXPECT_EQ(a.w, b.w) << field << " " << edge;
            EXPECT_EQ(a.l, b.l) << field << " " << edge;
        }
    }
    // Lists refuse text on both paths; a custom setter has no text form.
    Record r;
    // The text setter of a list exists and returns false, whereas a custom setter leaves findText
    // with nothing to return.
    EXPECT_FALSE((*table.findText("list"))(r, "1,2"));
    FieldTable<Record> own;
    // Replacing an inherited field also drops its inherited text setter; otherwise attribute text
    // would bypass the custom one. Other inherited fields, such as name, keep theirs.
    own.inherit(Record::fields()).custom("id", [](Record& t, const Value&, FillSource) {
        t.id = 42;
        return true;
    });
    EXPECT_EQ(own.findText("id"), nullptr);
    EXPECT_NE(own.findText("name"), nullptr);
}
