// The fighters and their bars as a player sees them, drawn with the
// generated art: a fighter of each side in each state, a corps-5 attack with
// the avatar left on its cell, and bars at 100, 50 and 1 with a crit icon.
#include <gtest/gtest.h>

#include "BattleSceneFake.h"
#include "Screenshot.h"
#include "game/model/battle/BattleObject.h"
#include "game/model/battle/BattleWorldOption.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/PlayerPet.h"
#include "game/view/battle/BattleCharacter.h"
#include "game/view/battle/HealthProgressBar.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {
namespace {

using namespace test;

class BattleCharacterScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        // The kinds and their health come from this database, so a failed load stops the test
        // before a fighter is made.
        auto r = GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                                       "/assets/database.local.xml");
        ASSERT_TRUE(r.ok) << r.error;
        for (const char* lib : {"/ui.json", "/icons.json", "/anim/pet/p910103.anim",
                                "/anim/pet/p950102.anim", "/anim/pet/p930102.anim"})
            SymbolRegistry::global().load(std::string(DVK_ART_DIR) + lib);
    }

    std::shared_ptr<BattleCharacter> fighter(const std::string& kind, const char* side, int cell) {
        auto pet = std::make_shared<PlayerPet>();
        pet->setItemid(kind);
        auto model = std::make_shared<BattleObject>(pet, side, 1, BattleWorldOption{});
        // Starts each fighter at the full health of its pet.
        model->setHealth(model->petHealth());
        model->ceilIndex = cell;
        auto view = std::make_shared<BattleCharacter>(model, scene);
        scene.characters->addChild(view);
        return view;
    }

    FakeBattleScene scene;
};

TEST_F(BattleCharacterScreenshot, AFighterOfEachSideInEachState) {
    // The order gives the columns of the picture, and the two loops below run over these seven
    // entries.
    const char* states[] = {
        BattleObject::IDLE,   BattleObject::PREATTACK,       BattleObject::ATTACKFADEOUT,
        BattleObject::ATTACK, BattleObject::CRITICAL_ATTACK, BattleObject::ATTACKED,
        BattleObject::DIE};
    std::vector<std::shared_ptr<BattleCharacter>> row;
    for (int s = 0; s < 7; ++s) {
        for (int side = 0; side < 2; ++side) {
            // Filled side by side within each state, so the fighter of state s is found at s * 2 +
            // side: state 3 on the enemy's side is entry 7.
            auto f = fighter("910103", side ? BattleObject::ENEMY : BattleObject::PLAYER, 0);
            row.push_back(f);
        }
    }
    scene.stage->tick();
    auto canvas = std::make_shared<DisplayContainer>();
    for (int s = 0; s < 7; ++s) {
        for (int side = 0; side < 2; ++side) {
            auto& f = row[static_cast<std::size_t>(s * 2 + side)];
            // Stands in for the opponent's cell that setState is given, and lies on the fighter's
            // own place in the picture.
            auto cell = std::make_shared<Shape>();
            cell->setX(60 + s * 110);
            cell->setY(110 + side * 130);
            f->setState(states[s], cell);
            ASSERT_TRUE(f->clip()) << states[s];
            // Stops about halfway, where a pose is easiest to tell. The lower bound matters for a
            // clip of one frame, as 1 / 2 gives 0 and frames count from 1.
            f->clip()->gotoAndStop(std::max(1, f->clip()->totalFrames() / 2));
            // Placed after setState, so the picture's grid holds whatever the state did to the
            // position.
            f->setX(60 + s * 110);
            f->setY(110 + side * 130);
            // Takes the fighter out of the scene's container, so the canvas holds nothing but the
            // fourteen of them.
            canvas->addChild(f);
        }
    }
    EXPECT_TRUE(testing::matchesScreenshot(
        *canvas, "battle/fighter_states", {.width = 790, .height = 260, .background = 0xff406040}));
}

TEST_F(BattleCharacterScreenshot, ACorpsFiveAttackLeavesItsAvatarOnItsCell) {
    auto attacker = fighter("950102", BattleObject::PLAYER, 4);
    auto target = fighter("930102", BattleObject::ENEMY, 4);
    scene.stage->tick();
    // The order is set before the state, so the attack finds its two sides and its damage in
    // place.
    scene.order = {attacker.get(), target.get(), 50, 0};
    attacker->setState(BattleObject::ATTACK, target->ceil());
    ASSERT_TRUE(attacker->avatar());
    EXPECT_EQ(attacker->avatar()->state(), BattleObject::AVATAR);
    EXPECT_EQ(attacker->avatar()->parent(), scene.characters.get());
    // The avatar stays on the attacker's own cell, although the attack was given the target's.
    EXPECT_DOUBLE_EQ(attacker->avatar()->x(), attacker->ceil()->x());
    // A few steps into the attack, so the picture catches the attacker and its avatar together.
    for (int i = 0; i < 4; ++i) scene.stage->tick();
    EXPECT_TRUE(testing::matchesScreenshot(*scene.stage, "battle/corps5_attack_with_avatar",
                                           {.background = 0xff406040}));
    // Runs the scene until the attack has been reported; only then can the avatar be gone.
    scene.run([&] { return !scene.reports.empty(); });
    EXPECT_FALSE(attacker->avatar()->parent()) << "the avatar goes with the attack clip";
}

TEST_F(BattleCharacterScreenshot, BarsAtAHundredFiftyAndOneWithACritIcon) {
    auto canvas = std::make_shared<DisplayContainer>();
    const Pet* pet = GameObjectManager::getInstance().getPetById("910101");
    int i = 0;
    for (double health : {100.0, 50.0, 1.0}) {
        // The second argument is false for the middle bar alone, so the one picture covers both of
        // its values.
        auto bar = std::make_shared<HealthProgressBar>(pet, i != 1);
        bar->setProgress(health, 100);
        // Only the last bar, at 1 of 100, carries the icon.
        if (i == 2) bar->addSkillIcon(SymbolRegistry::global().create("com.dvk.skill.c1_icon"));
        bar->setX(30);
        // Puts the bars at 30, 70 and 110, inside the height of 150.
        bar->setY(30 + i * 40);
        canvas->addChild(bar);
        ++i;
    }
    EXPECT_TRUE(testing::matchesScreenshot(
        *canvas, "battle/health_bars", {.width = 110, .height = 150, .background = 0xff303030}));
}

}  // namespace
}  // namespace dvk
