// The reader and lookups of the game database over small inline files.
#include <gtest/gtest.h>

#include "game/model/GameDatabase.h"
#include "runtime/Log.h"

namespace dvk {
namespace {

// Loads small inline databases and checks what the lookups of GameDatabase answer. Each fixture
// test passes its Group elements to load, which puts them inside a namespaced root through wrap,
// attaches the help table and reads the text; the test then queries db, or helps for tutorial
// steps. The expectations fix which key a table uses, whether a list follows the file or the key,
// and what a lookup returns when nothing matches. The last two tests work without the fixture, on
// failed loads and on UserHelp alone.
std::string wrap(const std::string& groups) {
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>)"
           R"(<dvk:database xmlns:dvk="urn:t" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)" +
           groups + "</dvk:database>";
}

class GameDatabaseTest : public ::testing::Test {
  protected:
    void load(const std::string& groups) {
        // The help table is attached before the text is read, because tutorial steps are filed
        // there and not in db.
        db.setUserHelps(&helps);
        auto r = db.loadFromText(wrap(groups), "test.xml");
        // A failed ASSERT leaves only this helper, not the test that called it, so the tests still
        // check their pointers before using them.
        ASSERT_TRUE(r.ok) << r.error;
    }
    UserHelpTable helps;
    GameDatabase db;
};

TEST_F(GameDatabaseTest, IntegerAndTextKeysFindTheSameRow) {
    load(R"(<Group id="Tech"><Tech id="3" values="0.1"/></Group>)");
    ASSERT_NE(db.getTechById(3), nullptr);
    // Comparing the pointers shows that both forms of the key reach one record and not two equal
    // copies.
    EXPECT_EQ(db.getTechById(3), db.getTechById("3"));
    EXPECT_EQ(db.getTechById(4), nullptr);
}

TEST_F(GameDatabaseTest, RowsOfAKindMayStandInAnyGroupAndTheLaterWins) {
    load(
        R"(<Group id="A"><Building id="210001" name="first"/><Level id="1" power="21"/></Group>)"
        R"(<!-- a comment --><Group id="B"><Building id="210001" name="second"/><Unknown id="1"/></Group>)"
        R"(<NotAGroup><Building id="9" name="outside"/></NotAGroup>)");
    ASSERT_NE(db.getBuildingById(210001), nullptr);
    EXPECT_EQ(db.getBuildingById(210001)->name, "second");
    EXPECT_EQ(db.getlevelById(1)->power, 21);
    // Building 9 is a well-formed row, but its parent is not a Group, so it is never filed.
    EXPECT_EQ(db.getBuildingById(9), nullptr);
}

TEST_F(GameDatabaseTest, ItemsAreFoundByIdAndByNameInOneTable) {
    load(
        R"(<Group id="Item"><Item id="100005" name="energy" type="energy"/><Item id="100001" name="coin"/></Group>)");
    const Item* energy = db.getItemByName("energy");
    ASSERT_NE(energy, nullptr);
    // Ids and names are keys of the same table, so the id lookup also takes a name and the name
    // lookup also takes an id.
    EXPECT_EQ(db.getItemById("energy"), energy);
    EXPECT_EQ(db.getItemByName(100005), energy);
    EXPECT_EQ(db.getItemById(100005), energy);
    // The table scan meets each item under both keys.
    EXPECT_EQ(db.getItemMap().size(), 4u);
}

TEST_F(GameDatabaseTest, ShopOffersHaveTwoKeysAndASingleTable) {
    load(
        R"(<Group id="ShopItem">)"
        R"(<ShopItem id="700002" type="Building" item_id="220001" in_store="1"/>)"
        R"(<ShopItem id="700001" type="Pet" item_id="910101" in_store="3"/></Group>)"
        R"(<Group id="Pet"><Pet id="910101" corps_id="1"/><Pet id="910102" corps_id="1"/><Pet id="920101" corps_id="2"/></Group>)");
    const ShopItem* farm = db.getShopItemById(700002);
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(db.getShopItemByItemId(220001), farm);
    // Two offers, each filed under its own id and under its item_id, make four entries; the single
    // table holds each offer once.
    EXPECT_EQ(db.shopItemMap().size(), 4u);
    EXPECT_EQ(db.shopItemSingerMap().size(), 2u);
    EXPECT_EQ(db.shopItemSingerMap().find("700002_1"), farm);
    EXPECT_EQ(db.getItemByItemIdInShopitem("910101"), db.getShopItemById(700001));
    EXPECT_EQ(db.getItemByItemIdInShopitem("1"), nullptr);
    // Only the pets of the corps that the shop offers.
    auto corps1 = db.getPetByCorpsId("1");
    // Corps 1 has two pets, but only 910101 is the item_id of an offer. The pet of corps 2 has no
    // offer, so that list is empty.
    ASSERT_EQ(corps1.size(), 1u);
    EXPECT_EQ(corps1[0]->id, "910101");
    EXPECT_TRUE(db.getPetByCorpsId("2").empty());
}

// Rows of one kind that add, leave out or reorder attributes: each field
// still goes where its name says, whichever row came before.
TEST_F(GameDatabaseTest, RowsThatAddOrLeaveOutAttributesFillEachFieldByName) {
    load(R"(<Group id="ShopItem">)"
         R"(<ShopItem id="1" item_id="11" coin_cost="5" in_store="1"/>)"
         R"(<ShopItem id="2" item_id="12" wood_cost="7" coin_cost="6" in_store="2"/>)"
         R"(<ShopItem id="3" coin_cost="8" item_id="13"/>)"
         R"(<ShopItem id="4" bogus="x" item_id="14" in_store="4" wood_cost="9"/>)"
         R"(<ShopItem id="5" item_id="15" coin_cost="10" in_store="5"/></Group>)");
    struct Expected {
        int id, item_id, coin_cost, wood_cost;
        const char* in_store;
    };
    // An attribute that is left out gives the field's default and not the value of the row before:
    // offer 3 has a wood_cost of 0 although offer 2 had 7, and offer 4 a coin_cost of 0 although
    // offer 3 had 8. The unknown attribute in offer 4 does not shift the ones after it.
    for (const Expected& e : {Expected{1, 11, 5, 0, "1"}, Expected{2, 12, 6, 7, "2"},
                              Expected{3, 13, 8, 0, ""}, Expected{4, 14, 0, 9, "4"},
                              Expected{5, 15, 10, 0, "5"}}) {
        const ShopItem* offer = db.getShopItemById(e.id);
        ASSERT_NE(offer, nullptr) << e.id;
        EXPECT_EQ(offer->item_id, e.item_id) << e.id;
        EXPECT_EQ(offer->coin_cost, e.coin_cost) << e.id;
        EXPECT_EQ(offer->wood_cost, e.wood_cost) << e.id;
        EXPECT_EQ(offer->in_store, e.in_store) << e.id;
    }
}

TEST_F(GameDatabaseTest, TutorialStepsAreGroupedIntoHelpsByTheirIdPrefix) {
    load(R"(<Group id="TutorialStep">)"
         R"(<TutorialStep id="90101" action_type="showDialog" trigger_quest="0"/>)"
         R"(<TutorialStep id="90102" action_type="showMaskCusor" enforcement="1"/>)"
         R"(<TutorialStep id="90102" action_type="replaced"/>)"
         R"(<TutorialStep id="12" action_type="short"/></Group>)");
    // The help's id is the step's id without its last two digits, so 90101 and 90102 both belong
    // to 901.
    UserHelp* help = helps.find(901);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help, helps.find("901"));
    EXPECT_TRUE(help->isTutorial);
    EXPECT_EQ(help->id, 901);
    // Three rows carry this prefix, but two share the id 90102, and the later one replaces the
    // earlier.
    ASSERT_EQ(help->steps.size(), 2u);
    EXPECT_EQ(help->getStepById(90101)->action_type, "showDialog");
    EXPECT_EQ(help->getStepById(90102)->action_type, "replaced");
    UserHelp* shortHelp = helps.find("");
    ASSERT_NE(shortHelp, nullptr);
    EXPECT_NE(shortHelp->getStepById(12), nullptr);
}

TEST_F(GameDatabaseTest, TheLastHomeRowIsTheHome) {
    EXPECT_EQ(db.home(), nullptr);
    load(
        R"(<Group id="Home"><Home id="1" x="3" name="a"/><Home id="2" x="4" y="5" name="b" base_cache_key="k"/></Group>)");
    ASSERT_NE(db.home(), nullptr);
    EXPECT_EQ(db.home()->id, "2");
    EXPECT_EQ(db.home()->x, 4);
    EXPECT_EQ(db.home()->y, 5);
    EXPECT_EQ(db.home()->base_cache_key, "k");
}

TEST_F(GameDatabaseTest, RowsWithUnknownAttributesAreStillFiled) {
    log::Capture cap;
    load(
        R"(<Group id="Level"><Level id="2" levelupexp="300" colour="red" power="23"/><Level power="1"/></Group>)");
    ASSERT_NE(db.getlevelById(2), nullptr);
    // The unknown colour stands before power in the row, so this shows that reading goes on after
    // an attribute that could not be applied.
    EXPECT_EQ(db.getlevelById(2)->power, 23);
    EXPECT_TRUE(cap.contains("Failed to apply property = colour on Level"));
    // A row without its key is filed under the key's default.
    ASSERT_NE(db.getlevelById(0), nullptr);
    EXPECT_EQ(db.getlevelById(0)->power, 1);
}

TEST_F(GameDatabaseTest, WorldMapLookupsFallBackToTheLastRegion) {
    // The fallback needs at least one region; with none loaded both lookups return null.
    EXPECT_EQ(db.getPveWorldMapById(1), nullptr);
    EXPECT_EQ(db.getPveWorldMapByName("x"), nullptr);
    load(R"(<Group id="W"><PveWorldMap id="2" name="shamo" island_ids="2000003,2000011"/>)"
         R"(<PveWorldMap id="1" name="senlin" island_ids="2000001,2000002"/>)"
         R"(<PveWorldMap id="3" name="bing" island_ids="2000004"/></Group>)");
    EXPECT_EQ(db.getPveWorldMapById(2)->name, "shamo");
    // No region has id 4, so the last one answers. Region 3 is last both in the file and by id.
    EXPECT_EQ(db.getPveWorldMapById(4)->id, 3);
    EXPECT_EQ(db.getPveWorldMapByName("senlin")->id, 1);
    EXPECT_EQ(db.getPveWorldMapByName("nowhere")->id, 3);
    EXPECT_EQ(db.getPveWorldMapByIslandId("2000002")->id, 1);
    // The lookup by island has no fallback: an island that no region lists gives null.
    EXPECT_EQ(db.getPveWorldMapByIslandId("2000009"), nullptr);
    // Whole ids only: "200000" is part of every id but none of them.
    EXPECT_EQ(db.getPveWorldMapByIslandId("200000"), nullptr);
}

TEST_F(GameDatabaseTest, IslandsAndBossesOfTheCampaign) {
    load(
        R"(<Group id="I"><Island id="2000001" mapids="1010101,1010102"/><Island id="2000002" mapids="1010111,1010112"/></Group>)"
        R"(<Group id="M"><BattleMap id="1010101" boss_id="0"/><BattleMap id="1010102" boss_id=""/>)"
        R"(<BattleMap id="1010103" boss_id="9811011"/><BattleMap id="1010105" boss_id="7"/></Group>)");
    EXPECT_EQ(db.getIslandpByMaId("1010112")->id, "2000002");
    // This text is the beginning of two listed map ids but equals neither, so no island is found.
    EXPECT_EQ(db.getIslandpByMaId("101011"), nullptr);
    // The search starts at the given map and moves up through the ids. Map 1010101 has boss 0 and
    // 1010102 has none, so the boss of 1010103 is the answer.
    EXPECT_EQ(db.getBossidFromBattleMapIndex(1010101), std::optional<std::string>("9811011"));
    // Map 1010105 does have a boss, but the search does not begin from an id that has no row.
    EXPECT_EQ(db.getBossidFromBattleMapIndex(1010104),
              std::nullopt);  // the given id itself is missing
}

TEST_F(GameDatabaseTest, ScansOverRowsInKeyOrder) {
    load(
        R"(<Group id="E"><Strengthen id="2" count="10"/><Strengthen id="1" count="5"/><Strengthen id="10" count="20"/>)"
        R"(<SmeltEquipment id="3"/><SmeltEquipment id="12"/><SmeltEquipment id="4"/>)"
        R"(<TimeQueueSpeedUp id="1" type="4"/><TimeQueueSpeedUp id="2" type="1"/><TimeQueueSpeedUp id="3" type="4"/>)"
        R"(<Init id="2" type="wall"/><Init id="1" type="road"/><Init id="3" type="tree"/>)"
        R"(<Gem id="topaz" gem0="topaz"/><Gem id="ruby" gem0="ruby"/>)"
        R"(<Raid id="1" itemid="270001"/><ActivityGiftbag id="101"/><ActivityGiftbag id="100"/></Group>)");
    // The answer is the first row, in key order, whose count is at least the number asked for: 3
    // is covered by 5, 6 by 10, and 20 by exactly 20, while 21 is beyond every row.
    EXPECT_EQ(db.getStrengthenByCount(3)->id, 1);
    // Keys are ordered as numbers. Ordered as text, 10 would come before 2, and this call would
    // stop at the row with count 20.
    EXPECT_EQ(db.getStrengthenByCount(6)->id, 2);
    EXPECT_EQ(db.getStrengthenByCount(20)->id, 10);
    EXPECT_EQ(db.getStrengthenByCount(21), nullptr);
    // The highest id counts, not the last row in the file, which is 4.
    EXPECT_EQ(db.getMaxSmeltQuality(), 12);
    auto pve = db.getTimeQueueSpeedUp(4);
    ASSERT_EQ(pve.size(), 2u);
    EXPECT_EQ(pve.first()->id, 1);
    EXPECT_EQ(pve.last()->id, 3);
    auto starts = db.getWallRoadInInit();
    ASSERT_EQ(starts.size(), 2u);
    // The order is by id, so road with id 1 comes before wall although the file lists wall first;
    // the tree row is left out.
    EXPECT_EQ(starts[0]->type, "road");
    EXPECT_EQ(starts[1]->type, "wall");
    EXPECT_EQ(db.getUserGem("ruby")->id, "ruby");
    EXPECT_EQ(db.getUserGem("jade"), nullptr);
    EXPECT_EQ(db.checkInRaid("270001")->id, 1);
    // Raids are looked up by itemid, so the raid's own id of 1 finds nothing.
    EXPECT_EQ(db.checkInRaid("1"), nullptr);
    auto gifts = db.getActivityGiftbagAll();
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0]->id, 100);
}

TEST_F(GameDatabaseTest, ListsKeepFileOrder) {
    load(
        R"(<Group id="P"><Pet id="920101"/><Pet id="910101"/><PvpMap id="2"/><PvpMap id="1"/>)"
        R"(<Skill id="510002"/><Skill id="510001"/><seamap id="b" x="1"/><seamap id="a"/></Group>)");
    ASSERT_EQ(db.petMapArray().size(), 2u);
    // The array keeps the file's order, while the map of the same pets begins with the lowest key,
    // so the two differ in their first pet.
    EXPECT_EQ(db.petMapArray()[0]->id, "920101");
    EXPECT_EQ(db.petMap().first()->id, "910101");
    EXPECT_EQ(db.getPvpMapArray()[0]->id, "2");
    EXPECT_EQ(db.skillsArray()[0]->id, "510002");
    ASSERT_EQ(db.seaMap().size(), 2u);
    EXPECT_EQ(db.seaMap()[0]->text("id"), "b");
    EXPECT_EQ(db.seaMap()[0]->text("x"), "1");
}

TEST_F(GameDatabaseTest, KindLookupsAndStandBys) {
    load(R"(<Group id="X"><Building id="5" name="b"/><Pet id="5" name="p"/><Pet id="6" name="p6"/>)"
         R"(<Garbage id="7" name="g"/><Item id="8" name="i"/><ExtendMap id="5"/>)"
         R"(<PvpWinNumReward num="5" reward="Item:1:1"/><Gift itemid="8" x="1"/></Group>)");
    // An id is unique only within its kind: a building, a pet and an ExtendMap row all have id 5
    // here, and the name of the kind decides.
    EXPECT_EQ(db.getXmlDefineById(5, "Pet")->name, "p");
    EXPECT_EQ(db.getXmlDefineById(5, "Building")->name, "b");
    // The row with id 5 was loaded, yet this lookup gives null for its kind.
    EXPECT_EQ(db.getXmlDefineById(5, "ExtendMap"), nullptr);
    // Without a kind, the building is preferred to the pet with the same id.
    EXPECT_EQ(db.getObjectById(5)->name, "b");
    EXPECT_EQ(db.getObjectById(7)->name, "g");
    EXPECT_EQ(db.getObjectById(8)->name, "i");
    EXPECT_EQ(db.getObjectById(9), nullptr);
    ShopItem offer;
    offer.item_id = 5;
    EXPECT_EQ(db.findObjectByShopItem(offer)->name, "b");
    offer.item_id = 99;
    // An offer whose item has no row gets a default building instead of null, so callers have a
    // name and a cache key to work with. The cast also confirms that the stand-by is a Building.
    const auto* standBy = dynamic_cast<const Building*>(db.findObjectByShopItem(offer));
    ASSERT_NE(standBy, nullptr);
    EXPECT_EQ(standBy->name, "default");
    EXPECT_EQ(standBy->base_cache_key, "House");
    // This table is keyed by num and the gift table by itemid, as these rows have no id.
    EXPECT_EQ(db.pvpWinNumRewardMap().find(5)->reward, "Item:1:1");
    EXPECT_EQ(db.giftMap().find(8)->text("x"), "1");
}

TEST_F(GameDatabaseTest, MissingKindsAnswerNothing) {
    load("");
    EXPECT_EQ(db.getBuildingById(1), nullptr);
    EXPECT_EQ(db.getItemByName("energy"), nullptr);
    // A count of 0 would be met by the first row there is, so null here can only mean that the
    // table is empty.
    EXPECT_EQ(db.getStrengthenByCount(0), nullptr);
    EXPECT_EQ(db.getMaxSmeltQuality(), 0);
    EXPECT_EQ(db.getZhenXingNum(), 0);
    EXPECT_TRUE(db.petMapArray().empty());
}

TEST_F(GameDatabaseTest, TheUpgradeCostTableCanBeReplaced) {
    load(R"(<Group id="P"><PetUpgradeCost id="410101" coin_cost="300"/></Group>)");
    EXPECT_EQ(db.petUpgradeCostMapByItemId("410101")->coin_cost, 300);
    // The new table takes the place of the old one and is not merged into it, so the row that was
    // loaded is gone.
    db.setPetUpgradeCostMap({});
    EXPECT_EQ(db.petUpgradeCostMapByItemId("410101"), nullptr);
}

TEST(GameDatabaseLoad, AMalformedFileIsRefusedWithItsNameAndPlace) {
    log::Capture cap;
    GameDatabase db;
    UserHelpTable helps;
    db.setUserHelps(&helps);
    auto r = db.loadFromText(
        "<dvk:database>\n <Group id=\"a\">\n  <Level id=\"1\"\n</dvk:database>", "/assets/bad.xml");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("/assets/bad.xml"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("line 4"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("offset"), std::string::npos) << r.error;
    EXPECT_TRUE(cap.contains("/assets/bad.xml"));
    EXPECT_EQ(db.getlevelById(1), nullptr);

    // A path that cannot be read is reported through the result, with the path in the error text,
    // just as a malformed text is.
    auto missing = db.load("/nonexistent/database.xml");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("/nonexistent/database.xml"), std::string::npos);
    auto empty = db.loadFromText("", "empty.xml");
    EXPECT_FALSE(empty.ok);
    EXPECT_NE(empty.error.find("empty.xml"), std::string::npos);
}

TEST(UserHelpRecord, StepsArePushedAndReplacedById) {
    UserHelp empty;
    EXPECT_TRUE(empty.steps.empty());
    EXPECT_EQ(empty.getStepById(1), nullptr);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(
        R"(<help id="101"><step id="10101" cursor="a" trigger_quest="2"/><step id="10102"/></help>)"));
    // The help takes its id from the element and builds one step from each child.
    UserHelp help(doc.document_element());
    EXPECT_EQ(help.id, 101);
    ASSERT_EQ(help.steps.size(), 2u);
    EXPECT_EQ(help.getStepById(10101)->trigger_quest, 2);
    UserHelpStep replacement;
    replacement.id = 10101;
    replacement.cursor = "b";
    help.pushStep(replacement);
    // The pushed step has an id that is already present, so it replaces that step and the count
    // stays at 2.
    EXPECT_EQ(help.steps.size(), 2u);
    EXPECT_EQ(help.getStepById(10101)->cursor, "b");
}

}  // namespace
}  // namespace dvk
