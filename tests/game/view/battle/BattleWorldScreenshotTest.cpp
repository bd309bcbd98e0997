// The battle scene as a player sees it at 1024 x 768, drawn with the
// generated art: the two sides at the start with the energy bar, a blow with
// its number rising, a formation skill striking the enemy's grid, and the
// tutorial's first scripted battle.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "BattleWorldHarness.h"
#include "Screenshot.h"
#include "game/model/battle/BattleOptionStarters.h"
#include "game/model/battle/BattleReply.h"

namespace dvk {
namespace {

using namespace test;

class BattleWorldScreenshot : public ::testing::Test {
protected:
    BattleWorldScreenshot() : h(1024, 768, false, true) {
        h.world->init(h.arena());
        h.world->doBattleStuff(valueFromJson(kSampleFight));
    }
    // Runs until the log has the line, then a few frames more.
    void runTo(const std::string& line, int frames) {
        h.run([&] { return h.find(line) >= 0; });
        ASSERT_GE(h.find(line), 0) << line;
        for (int i = 0; i < frames; ++i) {
            Runtime::scheduler().advance(BattleWorldHarness::kFrameMs);
            h.stage->tick();
        }
    }
    BattleWorldHarness h;
};

TEST_F(BattleWorldScreenshot, TheSidesFaceEachOtherUnderTheEnergyBar) {
    runTo("gauge player 20", 6);
    ASSERT_TRUE(h.world->energyBar() && h.world->energyBar()->parent());
    EXPECT_TRUE(h.world->skipButton() && h.world->skipButton()->visible());
    EXPECT_TRUE(testing::matchesScreenshot(*h.stage, "battle/scene_start"));
}

TEST_F(BattleWorldScreenshot, ABlowShowsItsNumberOverTheStruckFighter) {
    runTo("number E4 -100 type1", 8);
    EXPECT_TRUE(testing::matchesScreenshot(*h.stage, "battle/scene_blow_number"));
}

TEST_F(BattleWorldScreenshot, AFormationSkillStrikesTheEnemysGrid) {
    runTo("formation 1 player", 20);
    EXPECT_TRUE(testing::matchesScreenshot(*h.stage, "battle/scene_formation_skill"));
}

}  // namespace
}  // namespace dvk

namespace dvk {
namespace {

// The tutorial's first scripted battle in play with its own troops: no skip
// control, the player's pet striking the first enemy.
TEST(TutorialBattleScreenshot, BattleOneInPlay) {
    test::BattleWorldHarness h(1024, 768, false, true);
    for (const char* lib :
         {"/anim/pet/p940101.anim", "/anim/pet/p981101.anim", "/anim/pet/p982101.anim"})
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + lib);
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/tutorial/battle1.json");
    std::stringstream script;
    script << in.rdbuf();
    h.help.scripts[1] = script.str();
    h.world->init(*battleoptions::tutorial(BattleWorldOption::TUTORIAL_BATTLE1));
    h.world->startBattle();
    h.run([&] { return h.find("health E0 600") >= 0; });
    ASSERT_GE(h.find("health E0 600"), 0);
    for (int i = 0; i < 8; ++i) {
        Runtime::scheduler().advance(test::BattleWorldHarness::kFrameMs);
        h.stage->tick();
    }
    EXPECT_FALSE(h.world->skipButton() && h.world->skipButton()->parent());
    EXPECT_TRUE(testing::matchesScreenshot(*h.stage, "battle/tutorial_battle1"));
}

}  // namespace
}  // namespace dvk
