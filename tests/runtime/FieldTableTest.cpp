#include "runtime/FieldTable.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dvk;

namespace {

struct BaseRecord {
    std::int32_t id = 0;
    std::string name;
    static const FieldTable<BaseRecord>& fields() {
        static const FieldTable<BaseRecord> t = [] {
            FieldTable<BaseRecord> t;
            t.field("id", &BaseRecord::id).alias("itemid", "id").field("name", &BaseRecord::name);
            return t;
        }();
        return t;
    }
};

struct Record : BaseRecord {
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
                    r.footprint = g;
                    auto us = g.find('_');
                    r.w = static_cast<std::int32_t>(stringToNumber(g.substr(0, us)));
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
        r.id = 99;
        applyPropertiesFromAttributes(r, Value::object({{c.field, c.text}}));
        std::string f = c.field;
        if (f == "id") {
            EXPECT_EQ(r.id, c.number) << c.text;
        }
        if (f == "price") {
            if (std::isnan(c.number))
                EXPECT_TRUE(std::isnan(r.price));
            else
                EXPECT_EQ(r.price, c.number) << c.text;
        }
        if (f == "flag") {
            EXPECT_EQ(r.flag, c.flag) << c.text;
        }
    }
}

TEST(FieldTableXml, ListRefusesTextAndUnknownIsLoggedAndSkipped) {
    log::Capture cap;
    Record r;
    applyPropertiesFromAttributes(
        r, Value::object({{"list", "1,2"}, {"nosuch", "1"}, {"name", "hut"}, {"grid", "2_3"}, {"itemid", "7"}}));
    EXPECT_EQ(r.list.value.size(), 0u);
    EXPECT_TRUE(cap.contains("Failed to apply property = list on Record"));
    EXPECT_TRUE(cap.contains("Failed to apply property = nosuch on Record"));
    EXPECT_EQ(r.name, "hut");
    EXPECT_EQ(r.w, 2);
    EXPECT_EQ(r.l, 3);
    EXPECT_EQ(r.id, 7);  // alias of the base table
}

TEST(FieldTableServer, CoercesLikeAssignment) {
    log::Capture cap;
    Record r;
    Value list = Value::array({1, 2});
    applyProperties(r, Value::object({{"id", 3.7},
                                      {"name", 12.5},
                                      {"price", "4"},
                                      {"flag", 0},
                                      {"list", list},
                                      {"any", Value::object({{"k", 1}})},
                                      {"unknownKey", 1}}));
    EXPECT_EQ(r.id, 3);
    EXPECT_EQ(r.name, "12.5");
    EXPECT_EQ(r.price, 4);
    EXPECT_FALSE(r.flag);
    EXPECT_TRUE(r.list.value.strictEquals(list));  // unchanged, same list
    EXPECT_EQ(r.any["k"].toInt32(), 1);
    EXPECT_TRUE(cap.contains("Failed to find property = unknownKey on Record"));

    Record s;
    applyProperties(s, Value::object({{"id", "junk"}, {"list", "text"}, {"id2", Value()}}));
    EXPECT_EQ(s.id, 0);
    EXPECT_EQ(s.list.value.size(), 0u);
    EXPECT_TRUE(cap.contains("Failed to find property = list on Record"));
    Record t;
    applyProperties(t, Value::object({{"id", 4294967297.0}}));
    EXPECT_EQ(t.id, 1);
}
