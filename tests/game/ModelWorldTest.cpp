/*
 * Runs the world switcher with the real model over the sample database, while the stage, battle
 * world, screens and sound are fakes. The fixture loads the database, makes a test player the
 * active one and hands the switcher pointers to its own members. The tests then read what reached
 * the pre-battle box or what the player has left.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "GameFakes.h"
#include "game/ModelWorld.h"
#include "game/WorldSwitcher.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/TestFactory.h"
#include "game/util/AppConfig.h"
#include "runtime/Runtime.h"

namespace dvk {
namespace {

using namespace test;

// The world switches over the sample game database.
class ModelWorldTest : public ::testing::Test {
protected:
    ModelWorldTest() {
        AppConfig::populate("", "POWER_TICK_TIME=1800000\nENERGY_REGENERATION_AMOUNT=1\n", "");
        pugi::xml_document doc;
        EXPECT_TRUE(
            doc.load_file((std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml").c_str()));
        GameObjectManager::getInstance().init(doc);
        player = TestFactory::getTestPlayer();
        GameObjectManager::getInstance().setActivePlayer(player);
        WorldSwitcherParts p;
        p.stage = &stage;
        p.model = &model;
        p.battleWorld = &battle;
        p.preBattle = &preBattle;
        p.loadingScreen = &screen;
        p.sound = &sound;
        p.popups = &popups;
        p.text = [](const std::string& k) { return k; };
        world = std::make_unique<WorldSwitcher>(p);
    }
    // The configuration is global, so it is emptied here to keep it from reaching the next test.
    ~ModelWorldTest() override { AppConfig::clear(); }

    ScopedVirtualRuntime rt;
    std::shared_ptr<Player> player;
    ModelWorld model;
    FakeStage stage;
    FakeBattleWorld battle;
    FakePreBattle preBattle;
    FakeLoadingScreen screen;
    FakeSound sound;
    FakePopups popups;
    // Declared last and so destroyed first, while the parts it points to are still alive.
    std::unique_ptr<WorldSwitcher> world;
};

TEST_F(ModelWorldTest, APveBattleFromTheDatabase) {
    world->startPve("1010103", false);
    const BattleWorldOption& o = preBattle.shown;
    EXPECT_EQ(o.islandId, "2000001");
    EXPECT_EQ(o.player_pet_type, 2);
    EXPECT_EQ(o.player_pet_num, 4);
    // The list has one place for each of nine cells, and an empty cell holds null: here 0, 4 and 8
    // are among the filled ones and 1 is not.
    ASSERT_EQ(o.enemyBattles.size(), 9u);
    EXPECT_EQ(o.enemyBattles[0]->itemid(), "900003");
    EXPECT_EQ(o.enemyBattles[4]->itemid(), "900004");
    EXPECT_EQ(o.enemyBattles[8]->itemid(), "900002");
    EXPECT_FALSE(o.enemyBattles[1]);
    EXPECT_FALSE(model.pveBattleMap("no-such-map"));
}

TEST_F(ModelWorldTest, EnteringChargesTheMapsEnergy) {
    player->setEnergy(5);
    BattleWorldOption o;
    o.battletype = BattleWorldOption::ATTACK_BOSS;
    o.mapid = "1010103";  // costs 2
    world->enterBattleWorld(o);
    // 5 less the map's 2 leaves 3, read through the manager because the charge goes to the active
    // player.
    EXPECT_EQ(GameObjectManager::getInstance().activePlayer()->energy(), 3);
}

}  // namespace
}  // namespace dvk
