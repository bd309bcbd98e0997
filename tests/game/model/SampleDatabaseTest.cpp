// The sample game database: it loads cleanly, and every record that the
// sample player, the quest and help files and the other records refer to exists.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/model/GameDatabase.h"
#include "runtime/Log.h"

namespace dvk {
namespace {

using recordformats::splitList;

// Loads the sample database once for the whole suite and shares it through static pointers, since
// parsing it for each test would repeat the same work. The tests only look records up, so their
// order does not matter. A test that changed a record would alter what the later ones see.
class SampleDatabase : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Captures the log while the database loads, so that a test can search it afterwards. The
        // text is copied into loadLog because the capture ends with this function.
        log::Capture cap;
        db = new GameDatabase;
        helps = new UserHelpTable;
        // The helps table is handed over before load() and stays owned by the suite, which deletes
        // it itself in TearDownTestSuite.
        db->setUserHelps(helps);
        auto r = db->load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml");
        ASSERT_TRUE(r.ok) << r.error;
        loadLog = new std::string(cap.text());
    }
    static void TearDownTestSuite() {
        delete db;
        delete helps;
        delete loadLog;
    }

    // A general reward entry names an existing record of its kind.
    static bool rewardResolves(const recordformats::RewardEntry& r) {
        // Tickets are looked up among the items, so a HorseTicket entry needs an item row with its
        // id.
        if (r.kind == "Item" || r.kind == "HorseTicket") return db->getItemById(r.id) != nullptr;
        if (r.kind == "Pet") return db->getPetById(r.id) != nullptr;
        if (r.kind == "Skill") return db->getSkillById(r.id) != nullptr;
        // Equipment also needs a quality from 1 to 5. "Equipment:813001:1_3" can pass, but
        // "Equipment:813001:1" parses with quality 0 and fails even if the record exists.
        if (r.kind == "Equipment")
            return db->getEquipmentById(r.id) != nullptr && r.quality >= 1 && r.quality <= 5;
        // An unknown kind counts as unresolved, so a misspelt kind word in a reward fails the test
        // instead of being passed over.
        return false;
    }
    // A list of "0" parses to no entries and passes without a check. The where text names the
    // table and row in the failure message.
    static void expectRewards(const std::string& list, const std::string& where) {
        for (const auto& r : recordformats::parseRewardList(list))
            EXPECT_TRUE(rewardResolves(r)) << where << ": " << r.kind << ":" << r.id;
    }
    // An item count or resource key: a player resource, an ore slot or an item.
    static bool resourceResolves(const std::string& key) {
        // Keys come in two forms: names such as "coin" or "gem0", and item ids such as "100023".
        // The name is tried first, then the id.
        return db->getItemByName(key) || db->getItemById(key);
    }

    static GameDatabase* db;
    static UserHelpTable* helps;
    static std::string* loadLog;
};

GameDatabase* SampleDatabase::db = nullptr;
UserHelpTable* SampleDatabase::helps = nullptr;
std::string* SampleDatabase::loadLog = nullptr;

TEST_F(SampleDatabase, LoadsWithoutAnySkippedOrBadValue) {
    // These words must stay equal to the loader's own messages: if a message is reworded there,
    // the search finds nothing and the test passes whatever was skipped.
    EXPECT_EQ(loadLog->find("Failed to apply property"), std::string::npos) << *loadLog;
    EXPECT_EQ(loadLog->find("Bad number"), std::string::npos) << *loadLog;
    EXPECT_FALSE(db->getLevels().empty());
    ASSERT_NE(db->home(), nullptr);
}

// The later tests loop over these tables, and a loop over an empty one passes without checking
// anything. This test makes sure there are rows to check.
TEST_F(SampleDatabase, EveryRecordKindHasRows) {
    EXPECT_FALSE(db->buildingMap().empty());
    EXPECT_FALSE(db->strengthenMap().empty());
    EXPECT_FALSE(db->equipmentMap().empty());
    EXPECT_NE(db->getEquipmentQualityById(5), nullptr);
    EXPECT_NE(db->getGambleByID(1), nullptr);
    EXPECT_NE(db->getGambleExchangeById(1), nullptr);
    EXPECT_FALSE(db->getActivityGiftbagAll().empty());
    EXPECT_FALSE(db->giftMap().empty());
    EXPECT_FALSE(db->propMap().empty());
    EXPECT_FALSE(db->garbageMap().empty());
    EXPECT_FALSE(db->productMap().empty());
    EXPECT_FALSE(db->getPvpMapArray().empty());
    EXPECT_NE(db->getAttackResultById(1), nullptr);
    EXPECT_FALSE(db->rewardMultipleMap().empty());
    EXPECT_EQ(db->getGemWeightMap().size(), 5u);
    EXPECT_FALSE(db->getBonuses().empty());
    EXPECT_FALSE(db->getSpeedUps().empty());
    EXPECT_FALSE(db->skillsArray().empty());
    EXPECT_FALSE(db->getExtendInfoMap().empty());
    EXPECT_FALSE(db->seaMap().empty());
    EXPECT_FALSE(db->raidMap().empty());
    EXPECT_NE(db->getRaidPetById(1), nullptr);
    EXPECT_FALSE(db->pvpWinNumRewardMap().empty());
    EXPECT_FALSE(db->pvpRewardMap().empty());
    EXPECT_FALSE(db->loginRewardMap().empty());
    EXPECT_FALSE(db->activityLoginRewardMap().empty());
    EXPECT_FALSE(db->activityLevelRewardMap().empty());
    EXPECT_FALSE(db->dailyRewardRewardMap().empty());
    EXPECT_FALSE(db->swapItemMap().empty());
    EXPECT_NE(db->getVIPGoodyBagById(99), nullptr);
    EXPECT_NE(db->getVIPGoodyBagById(100), nullptr);
    EXPECT_NE(db->getActivityGiftbag(100), nullptr);
    EXPECT_FALSE(db->HorseRacingRewardMap().empty());
    EXPECT_FALSE(db->petLevelMap().empty());
    EXPECT_FALSE(db->trainTimeMap().empty());
    // Reads the row met last in scan order, which puts number keys in numeric order, so adding a
    // higher slot changes the expected id.
    EXPECT_EQ(db->trainSlotMap().last()->id, 3);
    EXPECT_EQ(db->getMaxSmeltQuality(), 4);
    // The loop ends at the same 4 that getMaxSmeltQuality() gave above, so a higher maximum needs
    // a further queue row and a new bound here.
    for (int q = 1; q <= 4; ++q) EXPECT_NE(db->getTimeQueueById(q), nullptr) << q;
}

TEST_F(SampleDatabase, EveryBuildingKindWithItsProductsUpgradesAndHelps) {
    for (const char* type : {"house", "industry", "military", "government", "academy", "market"}) {
        bool found = false;
        // The result is or-ed into found, so a later building of another type cannot undo a match.
        for (const auto& [key, b] : db->buildingMap()) found = found || b->type() == type;
        EXPECT_TRUE(found) << type;
    }
    for (const auto& [key, b] : db->buildingMap()) {
        for (const auto& p : splitList(b->input_id))
            EXPECT_NE(db->getProductById(p), nullptr) << key << " product " << p;
        // The upgrade field lists ids of upgrade rows, which are looked up in their own table and
        // not among the buildings.
        for (const auto& u : splitList(b->upgrade))
            EXPECT_NE(db->buildingUpgradeMap().find(u), nullptr) << key << " upgrade " << u;
        EXPECT_NE(db->getHelpById(b->be_help_id), nullptr) << key;
        EXPECT_GT(b->iso_width, 0) << key;
        // Needs one experience entry per construction step: build_exp "5,10,20" goes with
        // total_construct_step 3. A step without an entry would have no amount to read.
        EXPECT_EQ(static_cast<std::int32_t>(splitList(b->build_exp).size()),
                  b->total_construct_step)
            << key;
        // The invade reward is optional, so a building without one is not checked.
        if (auto loot = b->invadeReward()) {
            EXPECT_TRUE(resourceResolves(loot->id)) << key;
        }
        if (b->type() == Building::GOVERNMENT && b->slot_qty > 0) {
            EXPECT_FALSE(b->slot_name.empty()) << key;
        }
    }
    // Each row's num field holds pairs of building id and count, and the key printed first is the
    // level of the row.
    for (const auto& [level, max] : db->buildingMaxNumMap())
        for (const auto& entry : recordformats::parseItemCountList(max->num))
            EXPECT_NE(db->getBuildingById(entry.id), nullptr) << "max " << level << " " << entry.id;
}

TEST_F(SampleDatabase, ProductsYieldKnownItemsAndPets) {
    for (const auto& [key, p] : db->productMap()) {
        // The product type decides which field names the yield: map_item_id holds a pet id for pet
        // products, while the others use output_item1_id as an item id.
        if (p->type() == Product::PET_TYPE) {
            EXPECT_NE(db->getPetById(p->map_item_id), nullptr) << key;
        } else {
            EXPECT_NE(db->getItemById(p->output_item1_id), nullptr) << key;
        }
        // A second output id of 0 means there is none.
        if (p->output_item2_id != 0) {
            EXPECT_NE(db->getItemById(p->output_item2_id), nullptr) << key;
        }
        // A gem_cost of "0" parses to an empty optional and is skipped. Otherwise the slot is a
        // name such as "gem1", hence the lookup by name and not by id.
        if (auto ore = recordformats::parseOrePrice(p->gem_cost)) {
            EXPECT_NE(db->getItemByName(ore->slot), nullptr) << key;
        }
    }
}

TEST_F(SampleDatabase, PetsOfEveryCorpsWithTheirSkillsAndUpgrades) {
    for (const auto& [key, corps] : db->corpsMap()) {
        // Each corps needs at least one pet. The lookup takes the corps id as text, hence the
        // conversion.
        bool sold = !db->getPetByCorpsId(std::to_string(corps->id)).empty();
        EXPECT_TRUE(sold) << "corps " << key;
    }
    for (const auto& [key, pet] : db->petMap()) {
        EXPECT_NE(db->getCorpsById(pet->corps_id), nullptr) << key;
        EXPECT_NE(db->getCritSkillById(pet->CritSkill), nullptr) << key;
        // The upgrade_cost field is a comma-separated list, and each entry must find its row in
        // the upgrade cost table through its item id.
        for (const auto& c : splitList(pet->upgrade_cost))
            EXPECT_NE(db->petUpgradeCostMapByItemId(c), nullptr) << key << " " << c;
        EXPECT_GT(pet->ATK(), 0) << key;
    }
    // A pet belongs to one corps by number, but equipment may list several in its corps_id text,
    // so that field is split first.
    for (const auto& [key, e] : db->equipmentMap())
        for (const auto& c : splitList(e->corps_id)) EXPECT_NE(db->getCorpsById(c), nullptr) << key;
}

TEST_F(SampleDatabase, ShopOffersSellExistingRecordsInTheirTabs) {
    for (const auto& [key, offer] : db->shopItemSingerMap()) {
        // Map extension offers are left out before the lookups, so neither the record nor the tab
        // check applies to them.
        if (offer->type() == ShopItem::EXTENDMAP) continue;
        const auto* sold = db->findObjectByShopItem(*offer);
        // The name "default" marks an offer whose record was not found, so a real record must not
        // carry that name.
        EXPECT_NE(sold->name, "default") << key;
        // Compares addresses: both ways of finding the sold object must lead to the very same
        // record, not to two alike.
        EXPECT_EQ(db->getXmlDefineById(offer->item_id, offer->type()), sold) << key;
        // Every offer shows in one of the shop's five tabs.
        EXPECT_TRUE(offer->in_store.size() == 1 && offer->in_store >= "1" && offer->in_store <= "5")
            << key << " in tab " << offer->in_store;
        // A pet sold for v_cost must be marked special and must name an existing battle map that
        // unlocks it. Pets with a v_cost of 0 are free of both rules.
        if (offer->type() == ShopItem::PET && offer->v_cost > 0) {
            const Pet* pet = db->getPetById(offer->item_id);
            // The next line reads through pet, so a missing record has to end the test here.
            ASSERT_NE(pet, nullptr) << key;
            EXPECT_EQ(pet->is_special, 1) << key;
            EXPECT_NE(db->getBattleMapById(offer->unlock_battleid), nullptr) << key;
        }
        if (auto ore = recordformats::parseOrePrice(offer->gem_cost)) {
            EXPECT_NE(db->getItemByName(ore->slot), nullptr) << key;
        }
    }
}

TEST_F(SampleDatabase, TheCampaignHangsTogether) {
    // Checks the chain from world map to island to battle map downwards, and the reverse lookups
    // from island to world and from map to island as well.
    for (const auto& [key, world] : db->WorldMaps())
        for (const auto& island : splitList(world->island_ids))
            EXPECT_NE(db->getIslandId(island), nullptr) << key;
    for (const auto& [key, island] : db->islands()) {
        EXPECT_NE(db->getPveWorldMapByIslandId(island->id), nullptr) << key;
        for (const auto& m : island->mapIdsArray()) {
            EXPECT_NE(db->getBattleMapById(m.mid), nullptr) << key << " " << m.mid;
            // The reverse lookup must return this very island. A battle map listed by two islands
            // would therefore fail for one of them.
            EXPECT_EQ(db->getIslandpByMaId(m.mid), island) << m.mid;
        }
    }
    for (const auto& [key, map] : db->battleMapMap()) {
        auto pets = map->petIds();
        // Pets and cells are paired by place in their lists, so three pet ids need three cells,
        // such as "0,4,8".
        EXPECT_EQ(pets.size(), recordformats::parseCellList(map->position).size()) << key;
        for (const auto& p : pets) EXPECT_NE(db->getPetById(p), nullptr) << key << " " << p;
        // A boss is one of the map's own pets, so its id must also appear in the pet list.
        for (const auto& b : map->bossIds())
            EXPECT_NE(std::find(pets.begin(), pets.end(), b), pets.end()) << key;
        EXPECT_NE(db->pvePetLevelMap().find(map->pet_level), nullptr) << key;
        // Equipment drops are looked up among the equipment, and a drop of any other kind must be
        // an item. A map whose text is not a full drop is skipped.
        if (auto drop = recordformats::parseDrop(map->equipment)) {
            if (drop->kind == "Equipment")
                EXPECT_NE(db->getEquipmentById(drop->id), nullptr) << key;
            else
                EXPECT_NE(db->getItemById(drop->id), nullptr) << key;
        }
        // "0" means the map unlocks no pet. Otherwise the text is split at ':' and its first field
        // is the pet id.
        if (map->unlock_pet != "0") {
            EXPECT_NE(db->getPetById(splitList(map->unlock_pet, ':')[0]), nullptr) << key;
        }
        for (const auto& r : recordformats::parseResourceList(map->reward))
            EXPECT_TRUE(resourceResolves(r.key)) << key;
        EXPECT_NE(db->getIslandpByMaId(map->id), nullptr) << key;
    }
    for (const auto& [key, f] : db->zhenXingMap()) {
        const auto* effect = db->getZhenXingEffect(f->effect);
        // The effect is read on the next line, so a formation without one ends the test.
        ASSERT_NE(effect, nullptr) << key;
        EXPECT_NE(db->zhenfaSkillMap().find(effect->skill), nullptr) << key;
        // The level list has one entry for each used cell: three cells go with a list such as
        // "1,1,2".
        EXPECT_EQ(splitList(f->level).size(), f->usedCells().size()) << key;
    }
}

TEST_F(SampleDatabase, RewardsRaidsLevelsAndTheStartingMap) {
    for (const auto& [k, r] : db->pvpRewardMap()) expectRewards(r->reward, "PvpReward " + k);
    for (const auto& [k, r] : db->pvpWinNumRewardMap())
        expectRewards(r->reward, "PvpWinNumReward " + k);
    // These five tables share one row type, so one loop serves them through pointers. All report
    // as "LoginReward", so a failure shows the row key but not which table it came from.
    for (const auto* table :
         {&db->loginRewardMap(), &db->activityLoginRewardMap(), &db->activityLevelRewardMap(),
          &db->dailyRewardRewardMap(), &db->HorseRacingRewardMap()})
        for (const auto& [k, r] : *table) expectRewards(r->reward, "LoginReward " + k);
    for (const auto& [k, r] : db->VIPGoodyBagMap()) expectRewards(r->reward, "VIPGoodyBag " + k);
    for (const auto* g : db->getActivityGiftbagAll()) {
        expectRewards(g->reward, "ActivityGiftbag");
        // A conditionid of 0 means that the gift bag depends on no battle map.
        if (g->conditionid != 0) {
            EXPECT_NE(db->getBattleMapById(g->conditionid), nullptr);
        }
    }
    for (const auto& [k, r] : db->swapItemMap()) expectRewards(r->reward, "SwapItem " + k);
    for (const auto& [k, s] : db->strengthenMap()) expectRewards(s->need_item, "Strengthen " + k);
    for (const auto& [k, raid] : db->raidMap()) {
        expectRewards(raid->reward, "Raid " + k);
        EXPECT_NE(db->getPropById(raid->itemid), nullptr) << k;
        // The raid is found back from its entry item and must be the same record, so two raids
        // cannot share one itemid.
        EXPECT_EQ(db->checkInRaid(std::to_string(raid->itemid)), raid);
        for (const auto& e : recordformats::parseItemCountList(raid->enter_need))
            EXPECT_NE(db->getItemById(e.id), nullptr);
        for (const auto& l : splitList(raid->level_ids))
            EXPECT_NE(db->getRaidLevelById(l), nullptr) << k;
    }
    for (const auto& [k, level] : db->getLevels())
        for (const auto& e : recordformats::parseItemCountList(level->reward))
            EXPECT_NE(db->getItemById(e.id), nullptr) << k;
    auto starts = db->getWallRoadInInit();
    EXPECT_FALSE(starts.empty());
    for (const auto* s : starts) {
        const Prop* p = db->getPropById(s->item_id);
        ASSERT_NE(p, nullptr);
        // A starting piece whose type is "road" must be a road prop; any other type must be a
        // wall.
        EXPECT_TRUE(s->type == "road" ? p->isRoad() : p->isWall());
    }
    for (const auto& [k, block] : db->getExtendInfoMap()) {
        // Land blocks are 8 cells wide and start at multiples of 8 along iso_x. Garbage positions
        // are map coordinates, not offsets in the block: a block at iso_x 8 may hold garbage from
        // 8 to 15.
        EXPECT_EQ(block->iso_x % 8, 0) << k;
        for (const auto& g : block->garbages()) {
            EXPECT_NE(db->getGarbageById(g.id), nullptr) << k;
            EXPECT_GE(g.iso_x, block->iso_x);
            EXPECT_LT(g.iso_x, block->iso_x + 8);
            EXPECT_GE(g.iso_y, block->iso_y);
            EXPECT_LT(g.iso_y, block->iso_y + 8);
        }
    }
    for (const auto& [k, ex] : db->gambleExchangeMap()) {
        auto parts = splitList(ex->exchange, ':');
        // Guards the read of parts[1] below. The exchange text has two fields, and the second is
        // the pet id; the first field of cost is the gamble id.
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_NE(db->getPetById(parts[1]), nullptr) << k;
        EXPECT_NE(db->getGambleByID(splitList(ex->cost, ':')[0]), nullptr) << k;
    }
    // Cleaning garbage pays out a resource list, whose keys may be resource names or item ids.
    for (const auto& [k, g] : db->garbageMap())
        for (const auto& r : recordformats::parseResourceList(g->clean_output))
            EXPECT_TRUE(resourceResolves(r.key)) << k;
}

TEST_F(SampleDatabase, RecordsTheSamplePlayerAndTheOtherSampleFilesUse) {
    // The fixture player and neighbour, and a shop purchase of the fixture.
    for (const char* b : {"211", "224", "210001"}) EXPECT_NE(db->getBuildingById(b), nullptr) << b;
    for (const char* p : {"322", "323"}) EXPECT_NE(db->getProductById(p), nullptr) << p;
    EXPECT_NE(db->getPetById("1"), nullptr);
    // The house of the end-to-end road: 2 x 2, three steps of 4 energy, 80 coins.
    const Building* house = db->getBuildingById("210001");
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->type(), Building::HOUSE);
    // Packs both sides into one number, so 2 by 2 reads as 2 * 10 + 2 = 22, and a wrong side shows
    // in the failure message.
    EXPECT_EQ(house->iso_width * 10 + house->iso_length, 22);
    EXPECT_EQ(house->total_construct_step, 3);
    EXPECT_EQ(house->build_energy_cost, 4);
    // Three entries, one for each of the three steps checked above.
    EXPECT_EQ(house->build_exp, "5,10,20");
    EXPECT_EQ(house->population_add, 5);
    EXPECT_EQ(db->getShopItemByItemId("210001")->coin_cost, 80);
    // The main city, and the resources every screen reads by name.
    EXPECT_NE(db->getBuildingById("200001"), nullptr);
    for (const char* name :
         {"points", "coin", "wood", "essence", "energy", "exp", "vip", "gem0", "gem4"})
        EXPECT_NE(db->getItemByName(name), nullptr) << name;
    for (int id : {100000, 100001, 100003, 100020, 100022, 100023, 100024})
        EXPECT_NE(db->getItemById(id), nullptr) << id;
    // The ids and the resource names must agree: 100001 has to be the row whose type is "coin",
    // not just any existing item.
    EXPECT_EQ(db->getItemById(100000)->type(), "points");
    EXPECT_EQ(db->getItemById(100001)->type(), "coin");
    EXPECT_EQ(db->getItemById(100003)->type(), "essence");
    EXPECT_EQ(db->gemMap().size(), 5u);
    // The sample quests.
    EXPECT_NE(db->getBuildingById("220001"), nullptr);
    EXPECT_NE(db->getIslandpByMaId("1010101"), nullptr);
    EXPECT_NE(db->getPropById("241005"), nullptr);
    // Prop types are text even when they look like numbers, so the comparison is with "300".
    EXPECT_EQ(db->getPropById("241005")->type(), "300");
    // The sample helps.
    EXPECT_NE(db->getGarbageById("600001"), nullptr);
    EXPECT_NE(db->getBuildingById("220007"), nullptr);
    EXPECT_NE(db->getShopItemByItemId("230004"), nullptr);
    EXPECT_NE(db->getShopItemByItemId("220001"), nullptr);
    EXPECT_NE(db->getProductByMapId("920101"), nullptr);
    EXPECT_NE(db->getIslandId("2000001"), nullptr);
    EXPECT_EQ(db->getPveWorldMapByName("senlin")->name, "senlin");
    // The tutorial and its demo.
    UserHelp* tutorial = helps->find(901);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->isTutorial);
    // The steps are numbered from the tutorial's own id: 901 is followed by 90101 to 90106.
    for (int step = 90101; step <= 90106; ++step)
        EXPECT_NE(tutorial->getStepById(step), nullptr) << step;
    for (const char* p :
         {"940101", "910101", "920101", "930102", "981101", "982101", "950102", "985101"})
        EXPECT_NE(db->getPetById(p), nullptr) << p;
    EXPECT_NE(db->getZhenXing(1), nullptr);
    EXPECT_NE(db->getZhenXing(3), nullptr);
    EXPECT_NE(db->getEquipmentById(811001), nullptr);
    // The battle playback fixture.
    struct Fighter {
        const char* id;
        std::int32_t corps;
        double health;
    };
    for (const auto& f : {Fighter{"900001", 1, 300}, Fighter{"900002", 2, 200},
                          Fighter{"900003", 3, 250}, Fighter{"900004", 1, 150}}) {
        const Pet* pet = db->getPetById(f.id);
        ASSERT_NE(pet, nullptr) << f.id;
        EXPECT_EQ(pet->corps_id, f.corps);
        // Whole numbers like these are exact in a double, so plain equality is enough.
        EXPECT_EQ(pet->health, f.health);
    }
    const CritSkill* crit = db->getCritSkillById(1);
    ASSERT_NE(crit, nullptr);
    EXPECT_EQ(crit->energy, 10);
    EXPECT_EQ(crit->round, 1);
    EXPECT_EQ(crit->name, "c1");
    EXPECT_EQ(db->zhenfaSkillMap().find(1)->base_cache_key, "zf1");
}

}  // namespace
}  // namespace dvk
