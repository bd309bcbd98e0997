// The offer cell's rules: the lock text in its steps, the maximum count with
// techs 6 and 7, picture addresses, the points price and the tutorial's
// offer match.

#include "ShopStage.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/model/player/PlayerTech.h"

namespace dvk::test {
namespace {

using ShopItemRules = ShopStage;

// Builds an offer outside the loaded database, so a test sets just the unlock fields it is about.
// The id is the same for each such offer; the rules tell them apart by type and item_id.
ShopItem anOffer(const char* type, std::int32_t itemId) {
    ShopItem o;
    o.id = "1";
    o.setType(type);
    o.item_id = itemId;
    o.in_store = "1";
    return o;
}

// Adds to what the player already has: four houses from one call and one from a later call count
// as five.
void own(Player& p, const std::string& itemId, int n) {
    for (int i = 0; i < n; ++i) {
        auto b = std::make_shared<PlayerBuilding>();
        b->setItemid(itemId);
        b->setLevel(1);
        p.buildings().push_back(b);
    }
}

// The player stands at level 5 with 80 people, so in the table 10 is an unmet level, 50 a met
// population and 100 an unmet one. A level condition that is met hides an unmet population or
// battle, but not an unmet main city: the last row is level 1, city 2 and still gives "City 2".
TEST_F(ShopItemRules, TheLockTextFollowsItsSteps) {
    player->setLevel(5);
    player->population = 80;
    player->pveBattleStatus = std::make_shared<PlayerPVEStatus>();
    player->pveBattleStatus->nowmapindex = 1010101;
    // A 0 in a condition column means that the offer does not set that condition.
    struct Case {
        const char* name;
        std::int32_t level, population, battle, city;
        const char* lock;
    } cases[] = {
        {"no condition", 0, 0, 0, 0, ""},
        {"level met", 5, 0, 0, 0, ""},
        {"level unmet though population met", 10, 50, 0, 0, "Level 10"},
        {"level unmet, battle unmet", 10, 0, 1010103, 0, "Level 10 or win on Green Cove"},
        {"level met ends the walk", 3, 500, 1010103, 0, ""},
        {"population unmet", 0, 100, 0, 0, "Needs 100 people"},
        {"battle passed", 0, 0, 1010100, 0, ""},
        {"battle on no island", 0, 0, 1999999, 0, "win on "},
        {"main city too low", 1, 0, 0, 2, "City 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A prop of a kind without a maximum count keeps "Max" out of the texts compared here.
        ShopItem o = anOffer(ShopItem::PROP, 260001);
        o.unlock_level = c.level;
        o.unlock_population = c.population;
        o.unlock_battleid = c.battle;
        o.main_city_level = c.city;
        EXPECT_EQ(ShopItemPanel::isLock(o), c.lock);
    }
}

// At the fixture's level 3 both conditions are unmet, and the text names the city rather than the
// level. Listing the item clears both. The built mark and the maximum are added after that, so
// "Built " and "Max" join to "Built Max".
TEST_F(ShopItemRules, TheUnlockListOpensAllButTheCountAndTheBuiltMark) {
    ShopItem academy = anOffer(ShopItem::BUILDING, 230009);
    academy.unlock_level = 10;
    academy.main_city_level = 3;
    EXPECT_EQ(ShopItemPanel::isLock(academy), "City 3");
    GameObjectManager::getInstance().updateUnlockItemList(Value("230009"));
    EXPECT_EQ(ShopItemPanel::isLock(academy), "");
    // This marks the building on the map without adding it to the player's buildings, so the count
    // stays 0 and the mark shows alone.
    onMap = "230009";
    EXPECT_EQ(ShopItemPanel::isLock(academy), "Built ");
    own(*player, "230009", 1);  // the main city's level 1 allows one academy
    EXPECT_EQ(ShopItemPanel::isLock(academy), "Built Max");
}

TEST_F(ShopItemRules, TheMaximumCountGrowsWithTechsSixAndSeven) {
    const ShopItem house = anOffer(ShopItem::BUILDING, 210001);  // 4 at main-city level 1
    const ShopItem farm = anOffer(ShopItem::BUILDING, 220001);   // 2
    own(*player, "210001", 4);
    own(*player, "220001", 2);
    EXPECT_TRUE(ShopItemPanel::checkBuildingMaxNum(house));
    EXPECT_EQ(ShopItemPanel::isLock(house), "Max");
    EXPECT_TRUE(ShopItemPanel::checkBuildingMaxNum(farm));
    // The house limit goes from 4 to 5 while four are owned, so there is room again; the farm
    // stays at 2 of 2 until tech 7.
    player->updateTech(6, true);  // level 1: one more house
    EXPECT_FALSE(ShopItemPanel::checkBuildingMaxNum(house));
    EXPECT_TRUE(ShopItemPanel::checkBuildingMaxNum(farm));
    player->updateTech(7, true);
    EXPECT_FALSE(ShopItemPanel::checkBuildingMaxNum(farm));
    // The fifth house fills the raised limit.
    own(*player, "210001", 1);
    EXPECT_TRUE(ShopItemPanel::checkBuildingMaxNum(house));
    // A kind no row lists has no limit.
    own(*player, "260001", 9);
    EXPECT_FALSE(ShopItemPanel::checkBuildingMaxNum(anOffer(ShopItem::PROP, 260001)));
}

// The leading parts of these addresses come from the MapConfig entries the fixture fills in, so
// the two have to change together.
TEST_F(ShopItemRules, PicturesComeFromTheirAddressesByType) {
    const struct {
        const char* offer;
        const char* url;
    } cases[] = {{"700001", "/assets/shop/building/House.png"},
                 {"700101", "/assets/shop/prop/tree1.png"},
                 {"700201", "/assets/icon/pet/p910101.png"},
                 {"700301", "/assets/shop/energy_potion.png"},
                 {"700401", "/assets/skill/fireball.png"},
                 {"700901", "/assets/shop/expandMap/exm2.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        EXPECT_EQ(ShopItemPanel::pictureUrl(offer(c.offer)), c.url);
    }
}

TEST_F(ShopItemRules, PointsPricesAreChargedAsTheyStand) {
    for (int price : {0, 1, 35, 1000}) EXPECT_EQ(ShopItemPanel::getCost(price), price);
    EXPECT_EQ(ShopItemPanel::getVipCost(35), 35);
}

TEST_F(ShopItemRules, TheTutorialStepMatchesItsOfferOrEveryOffer) {
    const ShopItem& farm = offer("700002");
    const ShopItem& house = offer("700001");
    EXPECT_FALSE(ShopItemPanel::inUserHelpProgress(farm)) << "no step runs";
    help.step = 90103;
    // The step names the farm by its item_id, 220001, not by its offer id, 700002.
    help.actionItem = "shopitem:220001";
    EXPECT_TRUE(ShopItemPanel::inUserHelpProgress(farm));
    EXPECT_FALSE(ShopItemPanel::inUserHelpProgress(house));
    help.actionItem = "-1";
    EXPECT_TRUE(ShopItemPanel::inUserHelpProgress(house));
}

}  // namespace
}  // namespace dvk::test
