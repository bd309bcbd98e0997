// The fighter's effect hooks, which nothing registers: the effect names
// they build, the step effects at a missing effect or at the effect's
// "attacked" label, and the effect playing in the kit's layer.
#include "../../control/animation/EffectKitFixture.h"
#include "../../model/battle/BattleFixture.h"
#include "BattleSceneFake.h"
#include "game/model/battle/BattleObject.h"
#include "game/model/battle/BattleWorldOption.h"
#include "game/view/battle/BattleCharacter.h"

namespace dvk::test {
namespace {

using Effect = BattleCharacter::Effect;

// The stem is the key up to its last underscore: "p9401_1" gives "p9401", "a_b_c" gives "a_b", and
// "plain" has none and stays whole. The words of the effect follow, then SW for an enemy and NE
// otherwise.
TEST(BattleCharacterEffectNames, TheKeyStemTheWordsAndTheSide) {
    struct Case {
        const char* key;
        Effect effect;
        bool enemy;
        const char* name;
    };
    for (const Case& c : {
             Case{"p9401_1", Effect::FadeOut, false, "p9401_FadeOut_Effect_NE"},
             Case{"p9401_1", Effect::CriticalAttack, false, "p9401_Critical_Attack_Effect_NE"},
             Case{"p9401_1", Effect::GeneralCriticalAttack, true,
                  "p9401_GeneralCritical_Attack_Effect_SW"},
             Case{"a_b_c", Effect::Attack, false, "a_b_Attack_Effect_NE"},
             Case{"p9401_1", Effect::CriticalAttacked, true, "p9401_Critical_Attacked_Effect_SW"},
             Case{"p9401_1", Effect::GeneralCriticalAttacked, false,
                  "p9401_GeneralCritical_Attacked_Effect_NE"},
             Case{"plain", Effect::Attacked, false, "plain_Attacked_Effect_NE"},
         }) {
        EXPECT_EQ(BattleCharacter::effectName(c.key, c.effect, c.enemy), c.name) << c.key;
    }
}

struct FighterEffects : EffectKitTest {
    // Records the step effects in critSkills, which the tests read to tell whether the blow has
    // gone on.
    FakeBattleScene scene;
    std::shared_ptr<BattleCharacter> attacker, target;

    // The kinds are looked up in the battle database, so it is loaded before the fighters are
    // made. The order is filled in last because it points at both of them.
    void SetUp() override {
        EffectKitTest::SetUp();
        loadBattleDatabase();
        attacker = fighter("9811011", BattleCharacter::LEFT, 0);
        target = fighter("9500", BattleCharacter::RIGHT, 0);
        scene.order = {attacker.get(), target.get(), 50, 7};  // skill 7: the step effects show
    }
    // The fighters let go of their effects before the kit is taken down. One test has disposed the
    // attacker by then, so dispose must bear a second call.
    void TearDown() override {
        attacker->dispose();
        target->dispose();
        EffectKitTest::TearDown();
    }
    std::shared_ptr<BattleCharacter> fighter(const std::string& kind, const char* side, int cell) {
        auto pet = std::make_shared<PlayerPet>();
        pet->setItemid(kind);
        auto model = std::make_shared<BattleObject>(pet, side, 1, BattleWorldOption{});
        model->ceilIndex = cell;
        // The factory answers any clip name with a single empty frame, so these tests need no art
        // for the fighters.
        auto view = std::make_shared<BattleCharacter>(model, scene, [](const std::string&) {
            auto clip = std::make_shared<Clip>();
            clip->addFrame();
            return clip;
        });
        scene.characters->addChild(view);
        return view;
    }
};

TEST_F(FighterEffects, AMissingEffectLetsTheBlowGoOnAtOnce) {
    // No settings were read, so the name leads to no animation and the step effects run inside
    // this very call.
    attacker->onEffect(Effect::Attack);
    EXPECT_EQ(scene.critSkills.size(), 1u);
    EXPECT_EQ(attacker->effectsPlaying(), 0u);
}

TEST_F(FighterEffects, TheEffectsAttackedLabelIsTheMomentOfTheStepEffects) {
    ASSERT_TRUE(controller().initFromSettings(R"(<R><Group>
        <Animation id="300" name="p9811011_Attacked_Effect_NE" type="movieclip" base_cache_key="skill_thunder"/>
      </Group></R>)",
                                              "inline"));
    // The effect is asked of the target but named after the attacker of the current order: its
    // kind 9811011 and its side, NE, not the target's 9500.
    target->onEffect(Effect::Attacked);
    EXPECT_TRUE(scene.critSkills.empty()) << "the effect is being fetched";
    // Six frames with the wanted label on 3 and another on 5, so the checks after 2, 3 and 6 steps
    // fall before the label, on it, and at the end of the clip.
    ASSERT_TRUE(serve("anim/skill_thunder.anim",
                      clipLibrary("skill_thunder", 6, {{3, "attacked"}, {5, "other"}})));
    ASSERT_EQ(controller().renderingAnimations().size(), 1u) << "played once loaded";
    frames(2);
    EXPECT_TRUE(scene.critSkills.empty());
    frames(1);
    EXPECT_EQ(scene.critSkills.size(), 1u) << "at the label";
    frames(3);
    EXPECT_EQ(scene.critSkills.size(), 1u) << "only the attacked label counts";
    EXPECT_TRUE(controller().renderingAnimations().empty());
}

TEST_F(FighterEffects, AnEffectThatCannotBeLoadedCountsAsItsLabel) {
    ASSERT_TRUE(controller().initFromSettings(R"(<R><Group>
        <Animation id="301" name="p9811011_Attack_Effect_NE" type="movieclip" base_cache_key="skill_thunder"/>
      </Group></R>)",
                                              "inline"));
    attacker->onEffect(Effect::Attack);
    // The failure arrives while the fighter is waiting, and the step effects run without any frame
    // being stepped. Otherwise a lost file would hold up the blow.
    ASSERT_TRUE(fail("anim/skill_thunder.anim"));
    EXPECT_EQ(scene.critSkills.size(), 1u);
}

TEST_F(FighterEffects, ADisposedFighterHearsNoMoreOfItsEffects) {
    ASSERT_TRUE(controller().initFromSettings(R"(<R><Group>
        <Animation id="302" name="p9811011_Attack_Effect_NE" type="movieclip" base_cache_key="skill_thunder"/>
      </Group></R>)",
                                              "inline"));
    attacker->onEffect(Effect::Attack);
    // Disposed between the request and the answer: the movie still arrives, but nothing may be
    // played for a fighter that is gone.
    attacker->dispose();
    ASSERT_TRUE(
        serve("anim/skill_thunder.anim", clipLibrary("skill_thunder", 2, {{1, "attacked"}})));
    EXPECT_TRUE(controller().renderingAnimations().empty());
    // The label is on the first of two frames, so three steps would have reached it had the effect
    // been played.
    frames(3);
    EXPECT_TRUE(scene.critSkills.empty());
}

TEST_F(FighterEffects, BringingToFrontPutsTheFighterOnTop) {
    // The attacker was added first in SetUp, so it starts beneath the target. The last index is
    // the one drawn on top.
    EXPECT_EQ(scene.characters->getChildIndex(attacker.get()), 0);
    attacker->onBringToFront();
    EXPECT_EQ(scene.characters->getChildIndex(attacker.get()), scene.characters->numChildren() - 1);
}

}  // namespace
}  // namespace dvk::test
