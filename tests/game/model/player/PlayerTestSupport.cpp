/*
 * Supplies the game rows and the set-up and tear-down that the player model tests run on. Before
 * each test the fixture loads the rows into the registry, fills the settings and texts, opens a
 * local store in a new folder and puts its fakes into the service context. After the test it
 * restores the context, deletes the folder and clears the settings. The registry, the settings and
 * the store are reached through static calls, so one test's state would reach the next without
 * these steps. A test then registers an active player, which many registry calls work on.
 */
#include "PlayerTestSupport.h"

#include <unistd.h>

#include <atomic>

#include "game/model/player/PlayerPet.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "so/GameShareObjectStorage.h"
#include "so/SharedObjectManager.h"

namespace dvk::test {

// The tests' expected numbers are worked out from these rows, so changing a value here moves them:
// with another levelupexp on level 2, experience 29 and 30 would no longer fall on either side of
// a level. Ids are unique only within one kind of row. For example, 300 is both an Item and a
// Skill, and 1 is a Level, a Pet and a PetLevel.
const char* const kTestDatabase = R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<dvk:database xmlns:dvk="urn:test">
<Group id="Level">
  <Level id="1" levelupexp="10" power="21"/>
  <Level id="2" levelupexp="30" power="23"/>
  <Level id="3" levelupexp="60" power="25"/>
  <Level id="4" levelupexp="100" power="27"/>
</Group>
<Group id="Tech">
  <Tech id="2" values="0.1,0.2"/>
  <Tech id="5" values="3,5.7"/>
</Group>
<Group id="Gem">
  <Gem id="crystal" gem0="crystal" gem1="agate" gem2="diamond" gem3="topaz" gem4="ruby"/>
  <Gem id="diamond" gem0="diamond" gem1="agate" gem2="crystal" gem3="topaz" gem4="ruby"/>
</Group>
<Group id="Building">
  <Building id="211" type="industry" total_construct_step="5" base_cache_key="mill" coin_destroy="40" name="Mill"/>
  <Building id="220001" type="industry" total_construct_step="1" base_cache_key="farm" name="Farm"/>
  <Building id="224" type="house" total_construct_step="1" base_cache_key="house" name="House"/>
  <Building id="200001" type="government" total_construct_step="1" name="City"/>
  <Building id="300001" type="academy" total_construct_step="1" name="Academy"/>
  <Building id="210001" type="military" total_construct_step="1" name="SeaBarracks"/>
</Group>
<Group id="Product">
  <Product id="323" type="coin" second_to_output="600" coin_cost="200" essence_cost="30" gem_cost="gem1:5"/>
  <Product id="322" type="coin" second_to_output="600" cash_cost="7" wood_cost="20"/>
  <Product id="600" type="pet" map_item_id="910101" second_to_output="60" unlock_level="5" unlock_population="100"/>
  <Product id="601" type="pet" map_item_id="910102" second_to_output="60"/>
  <Product id="602" type="pet" map_item_id="910103" unlock_battleid="1010101"/>
</Group>
<Group id="Pet">
  <Pet id="910101" upgrade_cost="501,502" base_cache_key="wolf" type="1"/>
  <Pet id="910102" is_special="1" type="2"/>
  <Pet id="910103" type="1"/>
  <Pet id="1" type="1"/>
</Group>
<Group id="PetUpgradeCost">
  <PetUpgradeCost id="501" second_to_output="100"/>
  <PetUpgradeCost id="502" second_to_output="200"/>
</Group>
<Group id="Equipment">
  <EquipmentQuality id="2" weapon="1" armor="2" shoes="3" ring="4"/>
  <Equipment id="813001" type="weapon" value="10"/>
</Group>
<Group id="Item">
  <Item id="100001" name="coin" ratio_cash="0.5"/>
  <Item id="200" name="energy" type="energy" ratio_cash="2"/>
  <Item id="300" name="stone" type="material"/>
</Group>
<Group id="Skill">
  <Skill id="700"/>
  <Skill id="300"/>
</Group>
<Group id="PetLevel">
  <PetLevel id="1" battleNum="0"/>
  <PetLevel id="2" battleNum="10"/>
  <PetLevel id="3" battleNum="30"/>
</Group>
<Group id="ActivityGiftbag">
  <ActivityGiftbag id="100"/>
  <ActivityGiftbag id="101"/>
</Group>
</dvk:database>
)";

namespace {

// The process id keeps test programs running side by side apart, and the counter separates the
// tests within one program: process 4321 gets names ending in 4321-0, then 4321-1. A process id
// can come round again, so a folder left under the same name is removed first.
std::filesystem::path freshFolder() {
    static std::atomic<int> serial{0};
    auto folder =
        std::filesystem::temp_directory_path() /
        ("dvk-player-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

void PlayerModelTest::SetUp() {
    auto result = GameObjectManager::getInstance().loadFromText(kTestDatabase, "test-database.xml");
    // A failed load ends this function here. GoogleTest then skips the test body but still calls
    // TearDown.
    ASSERT_TRUE(result.ok) << result.error;
    AppConfig::clear();
    AppConfig::game.populate("POWER_TICK_TIME=1800000\nENERGY_REGENERATION_AMOUNT=1\n");
    // The spaces at the ends of these values matter, because messages are built by joining them:
    // "Requires level " is followed directly by 5, and " population" directly follows 100.
    AppConfig::text.populate(
        "strengthen_error1=Not enough {0}. \ncoin=Coins\nwood=Wood\n"
        "requiresLevel=Requires level \nrequires=Requires \npopulation= population\n"
        "workInProgressPopupOr= or \nunlock_battle=a campaign battle\n"
        "binglibuzu=No troops\nweizhikongque=Cells empty\ncontinueFightButton=Fight\n"
        "dakaizhenfa=Formation\nmoneyNotEnoughTips=Not enough points\n");
    DateUtil::reset();
    // The folder must be set before the store is opened, since openLocalStore reads it.
    storeFolder_ = freshFolder();
    openLocalStore();

    // The fake gets the address of the string, not a copy, so a test can assign snsId_ later and
    // the next query returns the new value.
    analytics_.snsIdSource = &snsId_;
    context_.setMap(&area_);
    context_.setBuildingViews(&buildingViews_);
    context_.setHud(&hud_);
    context_.setLoot(&loot_);
    context_.setFormations(&formations_);
    context_.setShop(&needResource_);
    context_.setPetEquipment(&petEquipment_);
    context_.setQuests(&quests_);
    context_.setMessages(&messages_);
    context_.setAnalytics(&analytics_);
}

void PlayerModelTest::TearDown() {
    // The fakes are declared after context_ and are therefore destroyed before it. Restoring the
    // defaults here happens while they still exist.
    context_.restoreDefaults();
    // With an error code the removal does not throw, and a folder that cannot be deleted does not
    // fail the test.
    std::error_code ec;
    std::filesystem::remove_all(storeFolder_, ec);
    AppConfig::clear();
}

void PlayerModelTest::openLocalStore() {
    // Each call installs a new manager over the same folder, so a test can call it again to see
    // what a restarted game would find there.
    GameShareObjectStorage::installInstance(std::make_unique<SharedObjectManager>(
        "qov_pro", "/", LocalStoreOptions{storeFolder_.string(), 250}));
}

std::shared_ptr<Player> PlayerModelTest::makeActivePlayer(const std::string& gameuid) {
    auto p = std::make_shared<Player>();
    // The id is set before registration, so the registry gets a player that already carries it.
    p->gameuid = gameuid;
    registry().setActivePlayer(p);
    return p;
}

double PlayerModelTest::now() const {
    return DateUtil::getDatabaseMillisForRightNow();
}

}  // namespace dvk::test
