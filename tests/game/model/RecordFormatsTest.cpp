/*
 * Pins down the text formats packed into single record attributes: comma-separated entries with
 * inner fields, per-level lists, chance words, rounding and path templates. The tests hand literal
 * input to free functions and compare the whole result, so they share no state and can run in any
 * order. Input that yields nothing gives an empty list, an empty optional or a default value, with
 * no error raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/model/RecordFormats.h"

namespace dvk::recordformats {
namespace {

TEST(RecordFormats, ResourceListsSplitIntoKeyAmountPairs) {
    struct Case {
        const char* text;
        std::vector<ResourceAmount> expected;
    };
    // Two kinds of incomplete entry differ: "coin" has no amount field and is dropped, while
    // "coin:x" keeps its key with amount 0.
    const Case cases[] = {
        {"coin:150,exp:8,petexp:6", {{"coin", 150}, {"exp", 8}, {"petexp", 6}}},
        {"exp:1", {{"exp", 1}}},
        {"0", {}},
        {"", {}},
        {"gem0:2,100023:1", {{"gem0", 2}, {"100023", 1}}},
        {"coin,exp:3", {{"exp", 3}}},  // an entry without an amount is skipped
        {"coin:x", {{"coin", 0}}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseResourceList(c.text), c.expected) << c.text;
    EXPECT_EQ(resourceAmount("coin:150,exp:8", "exp"), 8);
    // A key that is not in the list reads as 0, so the result alone does not tell it from a listed
    // amount of 0.
    EXPECT_EQ(resourceAmount("coin:150,exp:8", "wood"), 0);
}

TEST(RecordFormats, GeneralRewardListsCarryKindIdCountAndGearQuality) {
    // The third field may carry two numbers: "1_3" is count 1 with quality 3, and a plain "500"
    // leaves the quality at 0.
    EXPECT_EQ(
        parseRewardList("Item:100001:500,Equipment:813001:1_3,Pet:910101:2"),
        (std::vector<RewardEntry>{
            {"Item", "100001", 500, 0}, {"Equipment", "813001", 1, 3}, {"Pet", "910101", 2, 0}}));
    EXPECT_TRUE(parseRewardList("0").empty());
    EXPECT_TRUE(parseRewardList("Item:100001").empty());
}

TEST(RecordFormats, ItemCountListsAndTheFirstEntry) {
    EXPECT_EQ(parseItemCountList("100001:100,100010:5"),
              (std::vector<ItemCount>{{"100001", 100}, {"100010", 5}}));
    EXPECT_TRUE(parseItemCountList("0").empty());
    EXPECT_EQ(firstItemCount("100001:10,100002:20"), (ItemCount{"100001", 10}));
    EXPECT_FALSE(firstItemCount("0").has_value());
}

TEST(RecordFormats, DropsAndTheirChanceWords) {
    EXPECT_EQ(parseDrop("Equipment:813001:1:2:100"), (Drop{"Equipment", "813001", 1, 2, 100}));
    EXPECT_FALSE(parseDrop("0").has_value());
    EXPECT_FALSE(parseDrop("Equipment:813001:1").has_value());
    struct Case {
        std::int32_t chance;
        const char* word;
    };
    // Tests both sides of each limit: 60 and up is big, 30 to 59 normal, below 30 small.
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare
    // addresses.
    for (const auto& c :
         {Case{100, "bigPercent"}, Case{60, "bigPercent"}, Case{59, "normalPercent"},
          Case{30, "normalPercent"}, Case{29, "smallPercent"}, Case{0, "smallPercent"}})
        EXPECT_STREQ(dropChanceWord(c.chance), c.word) << c.chance;
}

TEST(RecordFormats, CellsPlacementsFootprintsAndOrePrices) {
    EXPECT_EQ(parseCellList("0,3,7"), (std::vector<std::int32_t>{0, 3, 7}));
    EXPECT_TRUE(parseCellList("").empty());
    EXPECT_EQ(parseGarbagePlacements("250001_10_10,250001_12_9"),
              (std::vector<GarbagePlacement>{{250001, 10, 10}, {250001, 12, 9}}));
    EXPECT_TRUE(parseGarbagePlacements("").empty());
    auto f = parseFootprint("3_2");
    EXPECT_EQ(f.width, 3);
    EXPECT_EQ(f.length, 2);
    auto ore = parseOrePrice("gem1:5");
    ASSERT_TRUE(ore);
    EXPECT_EQ(ore->slot, "gem1");
    EXPECT_EQ(ore->count, 5);
    EXPECT_FALSE(parseOrePrice("0"));
    // An ore price must have exactly two fields, whereas a garbage placement ignores a surplus
    // one, as "250002_3_4_9" below shows.
    EXPECT_FALSE(parseOrePrice("gem1:5:1"));
}

TEST(RecordFormats, EntriesSeenInPlaceAreThoseOfTheSplitList) {
    // Leading, doubled and trailing commas are where two ways of splitting could disagree about
    // empty entries.
    for (std::string_view text : {"", "a", "a,b", ",a,,b,", ",", "100001:20,gem0:3", "SW,SE"}) {
        std::vector<std::string> seen;
        recordformats::forEachEntry(text, ',',
                                    [&seen](std::string_view e) { seen.emplace_back(e); });
        EXPECT_EQ(seen, recordformats::splitList(text)) << text;
    }
    // Placements and footprints read from views keep their rules: short
    // entries are skipped, a missing length is 0.
    EXPECT_EQ(recordformats::parseGarbagePlacements("250001_10_10,bad_1,250002_3_4_9"),
              (std::vector<recordformats::GarbagePlacement>{{250001, 10, 10}, {250002, 3, 4}}));
    auto f = recordformats::parseFootprint("3");
    EXPECT_EQ(f.width, 3);
    EXPECT_EQ(f.length, 0);
}

TEST(RecordFormats, PerLevelListsGiveEntryNMinusOne) {
    EXPECT_EQ(perLevelEntry("0.05,0.1,0.15", 1), "0.05");
    EXPECT_EQ(perLevelEntry("0.05,0.1,0.15", 3), "0.15");
    // Levels count from 1, so level 4 of a three-entry list and level 0 both fall outside it and
    // give empty text.
    EXPECT_EQ(perLevelEntry("0.05,0.1,0.15", 4), "");
    EXPECT_EQ(perLevelEntry("0.05,0.1,0.15", 0), "");
    EXPECT_EQ(perLevelEntry("", 1), "");
}

TEST(RecordFormats, RoundingIsThatOfPlainDoubles) {
    // The products carry their binary error, as they do on the server.
    struct Case {
        double value;
        std::int32_t ceil, trunc;
    };
    // In doubles 0.07 * 300 lands just above 21 and rounds up to 22, while 0.29 * 100 lands just
    // below 29 and truncates to 28. A tolerance added to either function would break these rows.
    for (const Case& c : std::vector<Case>{{0.07 * 300, 22, 21},
                                           {1.1 * 100, 111, 110},
                                           {0.29 * 100, 29, 28},
                                           {2.5, 3, 2},
                                           {149.85, 150, 149},
                                           {-0.5, 0, 0}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ceilToInt(c.value), c.ceil);
        EXPECT_EQ(truncToInt(c.value), c.trunc);
    }
}

TEST(RecordFormats, TemplatesReplaceTheFirstPlaceholder) {
    EXPECT_EQ(fillTemplate("/assets/loot/$.png", "coin"), "/assets/loot/coin.png");
    EXPECT_EQ(fillTemplate("/a/$/$.png", "k"), "/a/k/$.png");
    EXPECT_EQ(fillTemplate("/a/none.png", "k"), "/a/none.png");
}

}  // namespace
}  // namespace dvk::recordformats
