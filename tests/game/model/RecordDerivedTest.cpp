// Derived values of records: prices and yields after technologies, pet
// values by level, addresses, expiry and the small operations.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "game/model/Building.h"
#include "game/model/BuildingUpgrade.h"
#include "game/model/CritSkill.h"
#include "game/model/Equipment.h"
#include "game/model/ExtendMapInfo.h"
#include "game/model/Gamble.h"
#include "game/model/Gem.h"
#include "game/model/Island.h"
#include "game/model/Item.h"
#include "game/model/Pet.h"
#include "game/model/PetUpgradeCost.h"
#include "game/model/Product.h"
#include "game/model/Prop.h"
#include "game/model/ShopItem.h"
#include "game/model/Tech.h"
#include "game/model/UserHelp.h"
#include "game/model/ZhenXing.h"

namespace dvk {
namespace {

// Technology source backed by a map. An id that is not in the map gives nullopt, which callers can
// tell apart from an owned technology whose value is 0.
class FakeTechs : public IPlayerTechs {
public:
    std::map<std::int32_t, double> owned;
    std::optional<double> currentTechValue(std::int32_t id) const override {
        auto it = owned.find(id);
        if (it == owned.end()) return std::nullopt;
        return it->second;
    }
};

// Applies the root element's attributes to a default-constructed record, so fields without an
// attribute keep their defaults. The element name is not checked here. EXPECT_TRUE is used because
// ASSERT_TRUE needs a function returning void. The document is destroyed on return, so a record
// must not keep pointers into it.
template <class T>
T fromXml(const char* xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml));
    T record;
    applyAttributes(record, doc.document_element());
    return record;
}

TEST(RecordDerived, BuildingOffersGetTheTechnologyDiscount) {
    FakeTechs techs;
    techs.owned[Tech::BUILDING_DISCOUNT] = 0.15;
    auto building = fromXml<ShopItem>(R"(<ShopItem id="1" type="Building" coin_cost="999"/>)");
    auto prop = fromXml<ShopItem>(R"(<ShopItem id="2" type="Prop" coin_cost="999"/>)");
    // The discount is truncated before it is subtracted: 999 - 149 = 850. Truncating the
    // discounted price instead, 849.15, would give 849.
    EXPECT_EQ(building.getCoinCost(&techs), 850);  // 149.85 truncates to 149
    EXPECT_EQ(prop.getCoinCost(&techs), 999);
    // A null technology source and one that owns nothing both leave the full price.
    EXPECT_EQ(building.getCoinCost(nullptr), 999);
    FakeTechs none;
    EXPECT_EQ(building.getCoinCost(&none), 999);
}

TEST(RecordDerived, PricesOfEachPayModeInOrderWithoutZeros) {
    FakeTechs techs;
    techs.owned[Tech::BUILDING_DISCOUNT] = 0.1;
    auto offer = fromXml<ShopItem>(
        R"(<ShopItem type="Building" coin_cost="100" wood_cost="0" essence_cost="5" gem_cost="gem2:3" cash_cost="7" unlock_cash_cost="0"/>)");
    using recordformats::Price;
    // The coin price is 100 less a discount of 10, the zero wood price is left out, and the ore
    // text "gem2:3" splits into the key "gem2" and the amount 3. The vector comparison also fixes
    // the order: coin, essence, ore.
    EXPECT_EQ(offer.prices(ShopItem::PAY_RESOURCES, &techs),
              (std::vector<Price>{{"coin", 90}, {"essence", 5}, {"gem2", 3}}));
    EXPECT_EQ(offer.prices(ShopItem::PAY_POINTS, &techs), (std::vector<Price>{{"points", 7}}));
    // An unlock price of zero yields an empty list, not an entry with amount 0.
    EXPECT_TRUE(offer.prices(ShopItem::PAY_UNLOCK, &techs).empty());
    // An ore price of "0" has no key part and means no ore, so it adds no entry.
    auto noOre = fromXml<ShopItem>(R"(<ShopItem type="Pet" coin_cost="10" gem_cost="0"/>)");
    EXPECT_EQ(noOre.prices(ShopItem::PAY_RESOURCES, nullptr), (std::vector<Price>{{"coin", 10}}));
}

TEST(RecordDerived, RecipeYieldsRiseWithTechnologiesThreeAndFour) {
    struct Case {
        std::int32_t item;
        std::int32_t tech;
        double value;
        std::int32_t expected;
    };
    // Each row owns a single technology. A yield of 10 with value 0.2 gains exactly 2 and becomes
    // 12, while item 100002 stays at 10 under the coin technology.
    const Case cases[] = {
        {100001, Tech::COIN_YIELD, 0.25, 13},  // bonus 2.5 rounds up
        {100001, Tech::COIN_YIELD, 0.2, 12},  {100003, Tech::ESSENCE_YIELD, 0.25, 13},
        {100003, Tech::COIN_YIELD, 0.25, 10},  // the coin technology does not raise essence
        {100002, Tech::COIN_YIELD, 0.25, 10},
    };
    for (const auto& c : cases) {
        Product p;
        p.output_item1_id = c.item;
        p.output_item1_qty = 10;
        // The second output is also item 100001, which the coin technology raises, yet its stored
        // quantity must still be 10 after the first output's yield is computed.
        p.output_item2_id = 100001;
        p.output_item2_qty = 10;
        FakeTechs techs;
        techs.owned[c.tech] = c.value;
        EXPECT_EQ(p.getOutputItem1Qty(&techs), c.expected) << c.item << " tech " << c.tech;
        EXPECT_EQ(p.output_item2_qty, 10);
    }
}

TEST(RecordDerived, PricesAndYieldsRoundInTheServersDoubleArithmetic) {
    // Each product carries its binary error (28.999..., 21.000...4), as the
    // server's does; rounding it any other way makes balances jump at the
    // next resync.
    struct Case {
        const char* what;
        // Each case builds its own record inside the lambda and takes only the technologies from
        // the loop, so unrelated record types can share one table.
        std::function<std::int32_t(const FakeTechs&)> compute;
        double techValue;
        std::int32_t tech;
        std::int32_t expected;
    };
    // The discount 100 * 0.29 is just under 29 in doubles and truncates to 28, giving 72 where
    // exact arithmetic would give 71. The bonus 300 * 0.07 is just over 21 and rounds up to 22,
    // giving 322; rounding to the nearest would give 321. The points price makes the same product
    // and also rounds up to 22.
    const std::vector<Case> cases = {
        {"a 100-coin building with a 0.29 discount",
         [](const FakeTechs& t) {
             return fromXml<ShopItem>(R"(<ShopItem type="Building" coin_cost="100"/>)")
                 .getCoinCost(&t);
         },
         0.29, Tech::BUILDING_DISCOUNT, 72},
        {"a yield of 300 coins with a 0.07 bonus",
         [](const FakeTechs& t) {
             Product p;
             p.output_item1_id = 100001;
             p.output_item1_qty = 300;
             return p.getOutputItem1Qty(&t);
         },
         0.07, Tech::COIN_YIELD, 322},
        {"the points price of 300 units at ratio 0.07",
         [](const FakeTechs&) {
             Item item;
             item.ratio_cash = 0.07;
             return item.cashPriceFor(300);
         },
         0, 0, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeTechs techs;
        // Technology id 0 marks a case that needs no technology, so the map stays empty for it.
        if (c.tech) techs.owned[c.tech] = c.techValue;
        EXPECT_EQ(c.compute(techs), c.expected);
    }
}

TEST(RecordDerived, PetValuesGrowByLevel) {
    Pet pet;
    pet.health = 500;
    pet.level = 2;
    pet.armor = 20;
    PetLevel row;
    row.damage = 0.1;
    row.health = 0.1;
    row.defense = 0.25;
    EXPECT_EQ(pet.ATK(), 100);
    EXPECT_EQ(pet.getATK(1, &row), 100);
    // Attack compounds by level: 100 at level 1, 110 at level 2 and 110 * 1.1 = 121 at level 3.
    // Linear growth would give 120.
    EXPECT_EQ(pet.getATK(2, &row), 110);
    EXPECT_EQ(pet.getATK(3, &row), 121);
    EXPECT_EQ(pet.getLevelHelth(1, &row), 500);
    // Health and armor grow linearly from level 1, unlike attack: 500 * (1 + 2 * 0.1) = 600, where
    // compounding would give 605, and 20 * (1 + 2 * 0.25) = 30.
    EXPECT_EQ(pet.getLevelHelth(3, &row), 600);
    EXPECT_EQ(pet.getLevelArmor(3, &row), 30);
    // Without a level row the base value is returned, whatever the level.
    EXPECT_EQ(pet.getLevelHelth(3, nullptr), 500);
    Pet empty;
    EXPECT_EQ(empty.ATK(), 0);  // no health gives no attack rather than a fault
}

TEST(RecordDerived, AssetAddresses) {
    auto building = fromXml<Building>(R"(<Building base_cache_key="Farm"/>)");
    auto prop = fromXml<Prop>(R"(<Prop base_cache_key="tree1"/>)");
    auto pet = fromXml<Pet>(R"(<Pet base_cache_key="p1"/>)");
    auto item =
        fromXml<Item>(R"(<Item type="energy" base_cache_key="potion" name="energy_potion"/>)");
    // The expected addresses take the extension from MapConfig, so changing the extension does not
    // break this test.
    const std::string ext = MapConfig::MOVIE_EXTENSION;
    EXPECT_EQ(building.getShopImage("/s"), "/s/building/Farm_SE" + ext);
    EXPECT_EQ(prop.getShopImage("/s"), "/s/prop/tree1" + ext);
    EXPECT_EQ(pet.getShopImage("/s"), "/s/pets/p1" + ext);
    // An item's folder comes from its type attribute, here "energy", whereas the building, prop
    // and pet above have fixed folder names.
    EXPECT_EQ(item.getShopImage("/s"), "/s/energy/potion" + ext);
    // The loot address is a template in which "$" is replaced by the item's cache key.
    EXPECT_EQ(item.getLootImage("/loot/$.png"), "/loot/potion.png");
    EXPECT_EQ(item.toString(), "energy_potion");
    AbstractStaticGameObject bare;
    // The message is compared as well as the exception type, which EXPECT_THROW alone would not
    // do. FAIL() returns from the test if nothing is thrown.
    try {
        bare.getShopImage("/s");
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "[object AbstractStaticGameObject] getShopImage() should be overridden!");
    }
    EXPECT_THROW(bare.canPlayerBuyMore(), std::logic_error);
    EXPECT_TRUE(item.canPlayerBuyMore(5));
}

TEST(RecordDerived, EquipmentKeysByQuality) {
    Equipment e;
    e.id = 811001;
    e.type = "weapon";
    e.corps_id = "1,2";
    for (std::int32_t q : {1, 2, 5}) EXPECT_EQ(e.baseCacheKey(q), "811001_" + std::to_string(q));
    // Qualities outside 1 to 5 fall back to the key of quality 1.
    EXPECT_EQ(e.baseCacheKey(0), "811001_1");
    EXPECT_EQ(e.baseCacheKey(6), "811001_1");
    EXPECT_EQ(e.getNameKey(), "weapon_811001");
    // corps_id is a comma-separated list, and one matching entry is enough.
    EXPECT_TRUE(e.fitsCorps(2));
    EXPECT_FALSE(e.fitsCorps(3));
}

TEST(RecordDerived, LimitedOffersExpireAfterTheirDuration) {
    // isExpired() takes a function that turns the stored date into a number; here the date is
    // already on the same scale as the time passed in.
    auto identity = [](const Value& v) { return v.toNumber(); };
    auto prop = fromXml<Prop>(R"(<Prop is_Limited="1" startDate="1000" duration="2"/>)");
    // One unit of duration is 3600000 on the clock's scale, so this offer ends at 1000 + 7200000 =
    // 7201000. That instant still counts as valid; 7201001 is the first expired one.
    EXPECT_FALSE(prop.isExpired(1000 + 2 * 3600000.0, identity));
    EXPECT_TRUE(prop.isExpired(1000 + 2 * 3600000.0 + 1, identity));
    auto unlimited = fromXml<Prop>(R"(<Prop is_Limited="0" startDate="1000" duration="2"/>)");
    // With the limited flag at 0, the start date and duration are ignored however late the time
    // is.
    EXPECT_FALSE(unlimited.isExpired(1e15, identity));
    auto item = fromXml<Item>(R"(<Item is_limited="1" start_date="0" duration="1"/>)");
    EXPECT_TRUE(item.isExpired(3600001, identity));
}

TEST(RecordDerived, BuildingListsByLevelAndInvasionReward) {
    auto b = fromXml<Building>(
        R"(<Building input_id="320001,320005" build_exp="5,10,20" upgrade="110,111,112" invade_reward="100001:10,100002:4"/>)");
    // Levels count from 1, so level 1 reads the first entry. A level past the end of the list
    // gives an empty string.
    EXPECT_EQ(b.productIdForLevel(1), "320001");
    EXPECT_EQ(b.productIdForLevel(2), "320005");
    EXPECT_EQ(b.productIdForLevel(3), "");
    EXPECT_EQ(b.buildExpForStep(3), 20);
    // This lookup is shifted by one: from level 1 it gives the second entry, "111", the one for
    // the step to level 2.
    EXPECT_EQ(b.upgradeIdFromLevel(1), "111");
    EXPECT_FALSE(b.isAtHighestLevel(2));
    // The length of the upgrade list sets the highest level: three entries make it 3.
    EXPECT_TRUE(b.isAtHighestLevel(3));
    // Only the first pair of the reward list is returned.
    EXPECT_EQ(b.invadeReward(), (recordformats::ItemCount{"100001", 10}));
    auto none = fromXml<Building>(R"(<Building invade_reward="0"/>)");
    // The text "0" means no reward and gives an empty result, not a pair with a zero count.
    EXPECT_FALSE(none.invadeReward());
}

TEST(RecordDerived, FormationCellsAndCritSkillShapes) {
    auto f = fromXml<ZhenXing>(R"(<ZhenFa id="1" position="0,3,7"/>)");
    // griIsEmpty() is true for cells the position list does not name, so 0, 3 and 7 are the
    // occupied ones out of 0 to 8.
    for (int cell = 0; cell < 9; ++cell)
        EXPECT_EQ(f.griIsEmpty(cell), cell != 0 && cell != 3 && cell != 7) << cell;
    EXPECT_EQ(ZhenXing().testdata, "0,3,7");
    struct Case {
        std::int32_t id;
        CritSkill::Range range;
    };
    // The ids of one shape are not contiguous: 17, 18 and 19 each have a different one, so the
    // mapping cannot be reduced to id ranges. Ids 0 and 20 give a pair of empty strings.
    const Case cases[] = {{3, {"all", "front"}},  {7, {"all", "front"}},  {17, {"all", "front"}},
                          {8, {"row", "front"}},  {14, {"row", "front"}}, {19, {"rank", "front"}},
                          {6, {"one", "behind"}}, {1, {"one", "front"}},  {18, {"one", "front"}},
                          {20, {"", ""}},         {0, {"", ""}}};
    for (const auto& c : cases) EXPECT_EQ(CritSkill::rangeOf(c.id), c.range) << c.id;
}

TEST(RecordDerived, CountsByKindIslandMapsAndBlockGarbage) {
    auto max = fromXml<BuildingUpgrade>(R"(<BuildingMaxNum id="1" num="210001:4,220001:2"/>)");
    EXPECT_EQ(max.getNumByItemId("220001"), 2);
    // A kind that is not listed gives 0, as does a record with no list at all, so callers cannot
    // tell either from a listed maximum of 0.
    EXPECT_EQ(max.getNumByItemId("230004"), 0);
    EXPECT_EQ(BuildingUpgrade().getNumByItemId("210001"), 0);

    auto island = fromXml<Island>(R"(<Island id="2000001" mapids="1010101,1010102,1010103"/>)");
    ASSERT_EQ(island.mapIdsArray().size(), 3u);
    // Each entry pairs a position counted from 0 with the map id, so the third map has position 2.
    EXPECT_EQ(island.mapIdsArray()[2], (Island::MapId{2, "1010103"}));
    EXPECT_EQ(island.lastMapId(), "1010103");
    EXPECT_TRUE(island.hasMap("1010102"));
    // Empty text must give no entries, not one entry with an empty id.
    EXPECT_TRUE(fromXml<Island>(R"(<Island mapids=""/>)").mapIdsArray().empty());

    auto block =
        fromXml<ExtendMapInfo>(R"(<ExtendMapInfo id="4" info="250001_10_10,250001_12_9"/>)");
    // Placements are separated by commas and their three numbers by underscores: "250001_12_9"
    // becomes {250001, 12, 9}.
    EXPECT_EQ(block.garbages(),
              (std::vector<recordformats::GarbagePlacement>{{250001, 10, 10}, {250001, 12, 9}}));
    EXPECT_TRUE(block.specialThingsData().empty());
}

TEST(RecordDerived, OrePricesOfPetUpgradesGamblesAndTechLevels) {
    Gem own = fromXml<Gem>(
        R"(<Gem id="ruby" gem0="ruby" gem1="topaz" gem2="agate" gem3="diamond" gem4="crystal"/>)");
    auto none = fromXml<PetUpgradeCost>(R"(<PetUpgradeCost id="1" gem_cost="0"/>)");
    EXPECT_EQ(none.gem_cost_Num(), 0);
    EXPECT_EQ(none.gem_cost_Key(&own), "");
    auto some = fromXml<PetUpgradeCost>(R"(<PetUpgradeCost id="2" gem_cost="gem1:3"/>)");
    EXPECT_EQ(some.gem_cost_Num(), 3);
    // The price names a slot, and the player's Gem record translates it: "gem1" is "topaz" here.
    // ShopItem::prices() above returns the slot name untranslated.
    EXPECT_EQ(some.gem_cost_Key(&own), "topaz");

    auto gamble = fromXml<Gamble>(R"(<GambleGame id="1" cash_cost="2" max_cost="20"/>)");
    EXPECT_EQ(gamble.playPrice(0), 0);
    // The price is plays times cash_cost, capped at max_cost: 3 * 2 = 6, while 50 * 2 = 100 is cut
    // to 20. For 2000000000 plays the product is 4000000000, beyond a 32-bit int, so the cap must
    // hold for that too.
    EXPECT_EQ(gamble.playPrice(3), 6);
    EXPECT_EQ(gamble.playPrice(50), 20);
    EXPECT_EQ(gamble.playPrice(2000000000), 20);  // no overflow

    auto tech = fromXml<Tech>(R"(<Tech id="1" values="0.05,0.1,0.15" coin_cost="500,1500,4000"/>)");
    // The number of values sets the highest level. Levels count from 1, and a level above the
    // highest has value 0.
    EXPECT_EQ(tech.maxLevel(), 3);
    EXPECT_DOUBLE_EQ(tech.valueAt(2), 0.1);
    EXPECT_EQ(tech.coinCostAt(3), 4000);
    EXPECT_EQ(tech.valueAt(4), 0);
}

TEST(RecordDerived, EqualityNeedsTheSameIdAndClass) {
    Building b;
    b.id = "5";
    Building b2;
    b2.id = "5";
    Prop p;
    p.id = "5";
    // Two separate objects are equal when id and class match. A Prop with the same id and a null
    // pointer both compare unequal.
    EXPECT_TRUE(b.equals(&b2));
    EXPECT_FALSE(b.equals(&p));
    EXPECT_FALSE(b.equals(nullptr));
    b2.id = "6";
    EXPECT_FALSE(b.equals(&b2));
}

TEST(RecordDerived, UnlockAtExactlyTheLevel) {
    ShopItem offer;
    offer.unlock_level = 4;
    EXPECT_TRUE(offer.isUnlocked(4));
    EXPECT_FALSE(offer.isUnlocked(3));
    // isUnlocked() only compares levels and leaves the isUnlock flag alone; unLockItem() sets that
    // flag.
    EXPECT_FALSE(offer.isUnlock);
    offer.unLockItem();
    EXPECT_TRUE(offer.isUnlock);
}

}  // namespace
}  // namespace dvk
