// Filling records from database attributes and from server objects.
#include <gtest/gtest.h>

#include <cmath>

#include "game/model/Building.h"
#include "game/model/Item.h"
#include "game/model/Level.h"
#include "game/model/Pet.h"
#include "game/model/Prop.h"
#include "game/model/RecordFields.h"
#include "game/model/ScannedAttributes.h"
#include "game/model/ShopItem.h"
#include "game/model/UserHelp.h"
#include "runtime/Log.h"

namespace dvk {
namespace {

// A record with a field of every type the tables use.
struct Sample {
    static constexpr const char* kClassName = "Sample";
    // The defaults of 7 and "x" differ from what empty text converts to, so a field that was
    // skipped can be told from one that was set to 0 or "".
    std::int32_t count = 7;
    double ratio = 7;
    bool flag = false;
    std::string text = "x";
    ValueList list;
    Value any;
    static const FieldTable<Sample>& fields() {
        // The table is built once, on the first call, and lives until the program ends, so the
        // returned reference stays valid. The inner t is a separate local that hides the outer one
        // while it is being filled.
        static const FieldTable<Sample> t = [] {
            FieldTable<Sample> t;
            t.field("count", &Sample::count)
                .field("ratio", &Sample::ratio)
                .field("flag", &Sample::flag);
            t.field("text", &Sample::text).field("list", &Sample::list).field("any", &Sample::any);
            return t;
        }();
        return t;
    }
};

template <class T>
T fromXml(const char* xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml));
    T record;
    applyAttributes(record, doc.document_element());
    return record;
}

// Names of every length up to past the in-place compare's, each against
// itself at another place and against a copy differing in one byte.
TEST(RecordFill, AttributeNamesCompareByEveryByte) {
    // Length 0 is included: two empty names are equal. The letters run from 'a' to at most 'x', so
    // no byte repeats within a name.
    for (std::size_t n = 0; n <= 24; ++n) {
        SCOPED_TRACE(n);
        std::string base;
        for (std::size_t i = 0; i < n; ++i) base += static_cast<char>('a' + i);
        // For n = 3 the text is "<abc=abc>", with the views starting at 1 and 5. The bytes around
        // the two copies differ, so a comparison that reads past the end of the name would report
        // them as unequal.
        const std::string text = "<" + base + "=" + base + ">";
        const std::string_view first(text.data() + 1, n), second(text.data() + 2 + n, n);
        EXPECT_TRUE(scannedfill::sameName(first, second));
        if (n > 0) {
            // Names of different length must not match.
            EXPECT_FALSE(scannedfill::sameName(first, second.substr(1)));
        }
        for (std::size_t at = 0; at < n; ++at) {
            std::string other = base;
            // The uppercase letter never occurs in the base name, so every replacement is a real
            // difference.
            other[at] = 'Z';
            EXPECT_FALSE(scannedfill::sameName(first, other)) << "differs at " << at;
        }
    }
}

TEST(RecordFill, AttributeTextConvertsToTheFieldType) {
    struct Case {
        const char* value;
        std::int32_t count;
        double ratio;  // NaN stands for "not a number"
        bool flag;
    };
    // Integers truncate toward zero: 3.9 gives 3 and -3.9 gives -3. Text that is not a number
    // becomes 0 in an integer but NaN in a double. A flag is false only for the empty text here,
    // so "0" and "false" both set it to true.
    const Case cases[] = {
        {"12", 12, 12, true},     {" 12 ", 12, 12, true},  {"3.9", 3, 3.9, true},
        {"-3.9", -3, -3.9, true}, {"", 0, 0, false},       {"abc", 0, NAN, true},
        {"0", 0, 0, true},        {"false", 0, NAN, true}, {"1e3", 1000, 1000, true},
    };
    for (const auto& c : cases) {
        std::string xml = std::string("<r count=\"") + c.value + "\" ratio=\"" + c.value +
                          "\" flag=\"" + c.value + "\" text=\"" + c.value + "\" any=\"" + c.value +
                          "\"/>";
        auto s = fromXml<Sample>(xml.c_str());
        EXPECT_EQ(s.count, c.count) << c.value;
        // NaN never compares equal, even to itself, so it needs its own check.
        if (std::isnan(c.ratio))
            EXPECT_TRUE(std::isnan(s.ratio)) << c.value;
        else
            EXPECT_DOUBLE_EQ(s.ratio, c.ratio) << c.value;
        EXPECT_EQ(s.flag, c.flag) << c.value;
        // Text and Value fields keep the attribute unchanged, including the spaces in " 12 ".
        EXPECT_EQ(s.text, c.value);
        EXPECT_EQ(s.any.toString(), c.value);
    }
}

TEST(RecordFill, RefusedAndUnknownAttributesAreLoggedAndSkipped) {
    log::Capture cap;
    // The refused attributes come before the valid count, which shows that a failure does not end
    // the loop over the row.
    auto s = fromXml<Sample>(R"(<r list="1,2" nothing="5" xsi:count="9" count="4"/>)");
    EXPECT_EQ(s.count, 4);               // the rest of the row still applies
    EXPECT_EQ(s.list.value.size(), 0u);  // a list refuses text
    EXPECT_TRUE(cap.contains("Failed to apply property = list on Sample"));
    EXPECT_TRUE(cap.contains("Failed to apply property = nothing on Sample"));
    EXPECT_TRUE(cap.contains("Failed to apply property = xsi:count on Sample"));
}

TEST(RecordFill, BadNumbersInRecordsAreConvertedAndLogged) {
    log::Capture cap;
    auto level = fromXml<Level>(R"(<Level id="2" levelupexp="lots" power="23"/>)");
    EXPECT_EQ(level.levelupexp, 0);
    EXPECT_EQ(level.power, 23);
    EXPECT_TRUE(cap.contains("Bad number = lots for property = levelupexp on Level"));
    cap.clear();
    // Empty text and a number with spaces around it are both acceptable, so neither is logged as
    // bad.
    fromXml<Level>(R"(<Level id="3" levelupexp="" power=" 5 "/>)");
    EXPECT_FALSE(cap.contains("Bad number"));
}

TEST(RecordFill, IdAndItemidShareOneFieldAndTheLaterWins) {
    // Attributes are applied in document order and both names write the same field, so the last
    // one in the row decides. The second record swaps them and gets the other value.
    auto a = fromXml<Building>(R"(<Building id="1" itemid="2"/>)");
    EXPECT_EQ(a.id, "2");
    EXPECT_EQ(a.itemid(), "2");
    auto b = fromXml<Building>(R"(<Building itemid="2" id="1"/>)");
    EXPECT_EQ(b.itemid(), "1");
    auto c = fromXml<Building>(R"(<Building itemtype="x" type="house"/>)");
    EXPECT_EQ(c.itemtype, "house");
    EXPECT_EQ(c.type(), "house");
}

TEST(RecordFill, AliasesReachTheSameFields) {
    auto shop = fromXml<ShopItem>(R"(<ShopItem unlockLevel="4" minClanSize="3"/>)");
    EXPECT_EQ(shop.unlock_level, 4);
    EXPECT_EQ(shop.min_clan_size, 3);
    auto prop = fromXml<Prop>(R"(<Prop inStore="1" isLimited="1" maxOwnable="6"/>)");
    EXPECT_EQ(prop.in_Store, 1);
    EXPECT_EQ(prop.is_Limited, 1);
    EXPECT_EQ(prop.max_ownable, 6);
    auto item = fromXml<Item>(
        R"(<Item baseCacheKey="k" inStore="1" isConsumable="1" isLoot="1" isStreamable="1" startDate="9" effectiveLevel="2"/>)");
    EXPECT_EQ(item.base_cache_key, "k");
    EXPECT_EQ(item.in_store, 1);
    EXPECT_EQ(item.is_consumable, 1);
    EXPECT_EQ(item.is_loot, 1);
    EXPECT_EQ(item.is_streamable, 1);
    EXPECT_EQ(item.start_date, "9");
    EXPECT_EQ(item.effective_level, 2);
    auto pet = fromXml<Pet>(R"(<Pet baseHealth="480"/>)");
    EXPECT_EQ(pet.health, 480);
    // Names are case-sensitive: the prop's field is in_Store.
    log::Capture cap;
    auto lower = fromXml<Prop>(R"(<Prop in_store="1"/>)");
    // The misspelled attribute is logged and the field keeps its default of 0.
    EXPECT_EQ(lower.in_Store, 0);
    EXPECT_TRUE(cap.contains("Failed to apply property = in_store on Prop"));
}

TEST(RecordFill, FootprintAndFacings) {
    auto one = fromXml<Building>(R"(<Building grid="1_1" angles="SW,SE"/>)");
    EXPECT_EQ(one.iso_width, 1);
    EXPECT_EQ(one.iso_length, 1);
    EXPECT_TRUE(one.hasAngleSW());
    EXPECT_TRUE(one.hasAngleSE());
    EXPECT_FALSE(one.hasAngleNE());
    EXPECT_FALSE(one.hasAngleNW());
    // The directions are listed as "SW" and then "SE", and the comparison depends on that order.
    EXPECT_EQ(one.availableDirections(), (std::vector<std::string>{"SW", "SE"}));
    // The grid text gives width first and then length, which only an uneven footprint such as 3_2
    // can show. The unknown facing "XX" does not stop "NE" from being recognised.
    auto wide = fromXml<Building>(R"(<Building grid="3_2" angles="NE,XX"/>)");
    EXPECT_EQ(wide.iso_width, 3);
    EXPECT_EQ(wide.iso_length, 2);
    EXPECT_TRUE(wide.hasAngleNE());
    auto none = fromXml<Building>(R"(<Building grid="2_2"/>)");
    EXPECT_FALSE(none.hasAngleNE() || none.hasAngleNW() || none.hasAngleSE() || none.hasAngleSW());
    EXPECT_TRUE(none.availableDirections().empty());
}

TEST(RecordFill, ServerObjectsFillByMemberName) {
    log::Capture cap;
    ShopItem offer;
    // Values convert to the type of the field: the numeric id becomes text, 12.7 truncates to 12,
    // and in_store becomes "3" because this record stores it as text. An unknown member is logged
    // with different wording from that used for attributes.
    applyProperties(
        offer, Value::object({{"id", 700001}, {"coin_cost", 12.7}, {"in_store", 3}, {"nope", 1}}));
    EXPECT_EQ(offer.id, "700001");
    EXPECT_EQ(offer.coin_cost, 12);
    EXPECT_EQ(offer.in_store, "3");
    EXPECT_TRUE(cap.contains("Failed to find property = nope on ShopItem"));
}

// Checked numbers of records: the text setter gives what the text Value gives,
// and logs bad numbers the same way.
struct Checked {
    static constexpr const char* kClassName = "Checked";
    std::int32_t count = 7;
    double ratio = 7;
    static const FieldTable<Checked>& fields() {
        static const FieldTable<Checked> t = [] {
            FieldTable<Checked> t;
            // The name is passed a second time so that the setter itself can name the property
            // when it logs a bad number.
            t.custom("count", recordfields::number("count", &Checked::count));
            t.custom("ratio", recordfields::number("ratio", &Checked::ratio));
            return t;
        }();
        return t;
    }
};

TEST(RecordFill, CheckedNumberTextMatchesTheValuePath) {
    const auto& table = Checked::fields();
    // The list covers blanks, signs, a leading zero, other notations and values beyond 32 bits,
    // such as 2147483648, which is one above the largest int32. The test does not fix what each
    // converts to, only that both paths agree.
    for (const char* text :
         {"", " ", " 12 ", "-0", "1.5", "-1.5", "+5", "007", "abc", "true", "1", "NaN", "1e3",
          "0x10", "123456789", "2147483648", "4294967297", "99999999999999999999"}) {
        for (const char* field : {"count", "ratio"}) {
            // Both records start from the same defaults; a is filled through the text setter and b
            // through a Value.
            Checked a, b;
            log::Capture cap;
            ASSERT_NE(table.findText(field), nullptr);
            EXPECT_TRUE((*table.findText(field))(a, text));
            std::string fromText = cap.text();
            // The log is cleared between the two fills so that each captured text holds the
            // messages of one path only.
            cap.clear();
            EXPECT_TRUE(table.apply(b, field, Value(text), FillSource::Xml));
            EXPECT_EQ(a.count, b.count) << field << " \"" << text << '"';
            // NaN is checked separately because it compares unequal to itself. The sign bit is
            // compared because -0.0 == 0.0 is true, so a lost sign for "-0" would otherwise go
            // unnoticed.
            if (std::isnan(b.ratio))
                EXPECT_TRUE(std::isnan(a.ratio)) << text;
            else
                EXPECT_TRUE(a.ratio == b.ratio && std::signbit(a.ratio) == std::signbit(b.ratio))
                    << field << " \"" << text << "\": " << a.ratio << " vs " << b.ratio;
            EXPECT_EQ(fromText, cap.text()) << field << " \"" << text << '"';
        }
    }
}

}  // namespace
}  // namespace dvk
