// The screen's plain rules: gear values, picture keys, the fit of whole
// corps ids, the corps line, the grid's pages and the batch of one pet's
// slots against its snapshot.

#include "EquipmentScreenStage.h"
#include "game/model/Equipment.h"
#include "game/model/player/ModelLookups.h"

namespace dvk::test {
namespace {

using namespace equipmentrules;
using EquipmentRules = EquipmentScreenStage;

// An entry has no field for the quality, so addPiece must first give the player a piece with the
// same dataid for valueOf to find it. The bonus then adds strengthen times increment to that
// value: 812001 at quality 4 gives 25 + 5 x 25 = 150, and strengthen 2 makes it 158.
TEST_F(EquipmentRules, ValueIsValuePlusQualityFactorTimesValuePlusStrengthenTimesIncrement) {
    struct Case {
        const char* item;
        std::int32_t quality, strengthen, value, bonus;
    } cases[] = {
        {"819001", 1, 3, 20, 26},    // 10 + 1 x 10, then 3 x 2
        {"811001", 1, 0, 60, 60},    // 30 + 1 x 30
        {"812001", 4, 2, 150, 158},  // 25 + 5 x 25, then 2 x 4
        {"811002", 5, 1, 315, 321},  // 35 + 8 x 35, then 1 x 6
    };
    std::int32_t id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        addPiece(id, c.item, "0", c.quality, c.strengthen);
        const GearEntry e{c.item, "0", id, c.strengthen};
        EXPECT_EQ(valueOf(*player, e), c.value);
        EXPECT_EQ(gearBonus(*player, e), c.bonus);
        // A fresh id per case keeps each lookup on its own piece, since the earlier ones stay in
        // the player's list.
        ++id;
    }
}

// Piece 5 has an item id that the database lacks; piece 6 has a known item but quality 9, which
// has no row. Either gap gives 0, not the bare value of the item.
TEST_F(EquipmentRules, APieceWithoutItsRecordOrQualityRowShowsValueZero) {
    addPiece(5, "899999");
    addPiece(6, "812001", "0", 9, 2);
    for (const GearEntry& e : {GearEntry{"899999", "0", 5, 2}, GearEntry{"812001", "0", 6, 2}}) {
        SCOPED_TRACE(e.dataid);
        EXPECT_EQ(valueOf(*player, e), 0);
    }
    // Strengthen 2 adds nothing here, because without a record there is no increment to multiply.
    EXPECT_EQ(gearBonus(*player, GearEntry{"899999", "0", 5, 2}), 0);
}

// Qualities 0 and 6 lie just outside the range on either side and must fall back to the key ending
// in _1, so that a picture is still found. The url is built on the assets_url that SetUp puts into
// MapConfig.
TEST_F(EquipmentRules, PictureKeysTakeQualitiesOutside1To5As1) {
    const Equipment* piece = lookups::equipment("811001");
    ASSERT_NE(piece, nullptr);
    const std::pair<int, const char*> cases[] = {
        {1, "811001_1"}, {3, "811001_3"}, {5, "811001_5"}, {0, "811001_1"}, {6, "811001_1"}};
    for (const auto& [quality, key] : cases) EXPECT_EQ(piece->baseCacheKey(quality), key);
    EXPECT_EQ(piece->pictureUrl(MapConfig::getInstance(), 2), "/assets/equipment/811001_2.png");
}

// 818001 is for the corps "11,12". A plain text search would find 1 and 2 inside that list, so the
// two false cases for it fail as soon as the ids are no longer split at the commas.
TEST_F(EquipmentRules, FitComparesWholeCorpsIds) {
    const struct {
        const char* item;
        int corps;
        bool fits;
    } cases[] = {{"818001", 1, false}, {"818001", 11, true}, {"818001", 2, false},
                 {"811001", 1, true},  {"811001", 3, false}, {"812001", 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " corps " + std::to_string(c.corps));
        EXPECT_EQ(fits(*lookups::equipment(c.item), c.corps), c.fits);
    }
}

TEST_F(EquipmentRules, FiveCorpsReadCorpsAllAndFewerAreListed) {
    EXPECT_EQ(corpsKeys(*lookups::equipment("812001")), std::vector<std::string>{"corps_all"});
    EXPECT_EQ(corpsKeys(*lookups::equipment("811002")),
              (std::vector<std::string>{"corps_weapon_3", "corps_weapon_4", "corps_weapon_5"}));
}

TEST_F(EquipmentRules, PagesAreCeilOfPiecesOverEight) {
    const std::pair<std::size_t, int> cases[] = {{0, 0}, {1, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}};
    for (const auto& [n, pages] : cases) EXPECT_EQ(pageCount(n), pages) << n;
}

// Writes a batch as taken-off ids, a bar, then id:pet pairs, so that one string shows content and
// order. An empty batch reads " |".
std::string describe(const Batch& b) {
    std::string s;
    for (const auto& o : b.oldArr.asArray()) s += " " + o.toString();
    s += " |";
    for (const auto& n : b.newArr.asArray())
        s += " " + n["dataId"].toString() + ":" + n["petitemid"].toString();
    return s;
}

// The batch compares only the two end states, so A to B to A looks the same as no change. Pieces a
// and b share their item and differ in dataid alone, yet the swap lists 1 as old and 2 as new:
// pieces are told apart by dataid.
TEST_F(EquipmentRules, TheBatchListsDifferingSlotsInSlotOrder) {
    using O = std::optional<GearEntry>;
    auto S = [](O w, O ar, O sh, O r) { return Slots{w, ar, sh, r}; };
    const GearEntry a{"811001", "910101", 1, 0}, b{"811001", "910101", 2, 0},
        armour{"812001", "910101", 3, 0}, ring{"814001", "910101", 4, 0};
    const struct {
        const char* name;
        Slots before, after;
        const char* batch;
    } cases[] = {
        {"nothing changed", S(a, armour, {}, {}), S(a, armour, {}, {}), " |"},
        {"A to B to A", S(a, {}, {}, {}), S(a, {}, {}, {}), " |"},
        {"put on an empty slot", S({}, {}, {}, {}), S({}, armour, {}, {}), " | 3:910101"},
        {"taken off", S(a, {}, {}, ring), S(a, {}, {}, {}), " 4 |"},
        {"swapped", S(a, armour, {}, {}), S(b, {}, {}, ring), " 1 3 | 2:910101 4:910101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Batch got = batch(c.before, c.after);
        EXPECT_EQ(describe(got), c.batch);
        // empty() has to agree with the lists: it is true just when both sides of the bar are
        // blank.
        EXPECT_EQ(got.empty(), std::string(c.batch) == " |");
    }
}

}  // namespace
}  // namespace dvk::test
