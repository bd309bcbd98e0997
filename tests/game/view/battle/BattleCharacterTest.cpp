// The fighter view: the hit splits of its attack clips, the numbers and step
// effects of each label, corps 2 on its home cell, the clip ends it reports,
// a missing clip, the health bar's frames and the crit skills it remembers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../../model/battle/BattleFixture.h"
#include "BattleSceneFake.h"
#include "game/model/CritSkill.h"
#include "game/model/battle/BattleObject.h"
#include "game/model/battle/BattleWorldOption.h"
#include "game/view/battle/BattleCharacter.h"
#include "game/view/battle/HealthProgressBar.h"
#include "game/view/components/ui/HBox.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {
namespace {

using namespace test;

// Labelled clips built in code: `labels` names the attack clips' hit frames.
struct Art {
    // Keys are frame numbers counted from 1. The factory puts these labels on clips of the two
    // attack states and on no others, so the default gives an attack two hits, at frames 4 and 7.
    std::map<int, std::string> attackLabels = {{4, "attacked"}, {7, "attacked1"}};
    int attackFrames = 10;
    // Holds whole clip names such as "p9811011_Attack", not bare states, so one fighter can lack a
    // clip that another still has.
    std::set<std::string> missing;

    // The returned function reads this object's fields each time a clip is asked for. A test may
    // therefore change the labels, length or missing names after a fighter is built, and this
    // object has to outlive the function's use.
    BattleCharacter::ClipFactory factory() {
        return [this](const std::string& name) -> ClipPtr {
            if (missing.count(name)) return nullptr;
            // Cuts at the first underscore, so "p9811011_Critical_Attack" yields "Critical_Attack"
            // with its own underscore kept. A name with no underscore stays whole, because npos +
            // 1 wraps to 0.
            std::string state = name.substr(name.find('_') + 1);
            int frames = state == "Idle" ? 4 : state == "Attacked" ? 5 : state == "Die" ? 6 : 3;
            bool attack = state == "Attack" || state == "Critical_Attack";
            if (attack) frames = attackFrames;
            auto clip = std::make_shared<Clip>();
            for (int f = 1; f <= frames; ++f) {
                auto body = std::make_shared<Shape>();
                body->graphics().beginFill(0x3060c0);
                body->graphics().drawRect(-10, -40, 20, 40);
                // Other states start from the end iterator, so their frames get an empty label
                // even where the frame number is a key of the map.
                auto it = attack ? attackLabels.find(f) : attackLabels.end();
                clip->addFrame({body}, it == attackLabels.end() ? "" : it->second);
            }
            return clip;
        };
    }
};

class BattleCharacterTest : public ::testing::Test {
protected:
    // Symbols and the battle database are loaded before a test body builds its first fighter,
    // since `fighter` creates pets by kind and asks them for their health.
    void SetUp() override {
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/icons.json");
        loadBattleDatabase();
    }

    // A negative health, the default, means the pet's full health, which leaves 0 free as a real
    // value. The view joins the scene's character layer here, so it is ticked with the stage.
    std::shared_ptr<BattleCharacter> fighter(const std::string& kind, const char* side, int cell,
                                             double health = -1) {
        auto pet = std::make_shared<PlayerPet>();
        pet->setItemid(kind);
        auto model = std::make_shared<BattleObject>(pet, side, 1, BattleWorldOption{});
        model->setHealth(health < 0 ? model->petHealth() : health);
        model->ceilIndex = cell;
        auto view = std::make_shared<BattleCharacter>(model, scene, art.factory());
        scene.characters->addChild(view);
        return view;
    }
    // The attacker strikes the target with the damage; runs to its report.
    void strike(BattleCharacter& attacker, BattleCharacter& target, std::int32_t damage,
                const char* state = BattleObject::ATTACK, std::int32_t skill = 0) {
        // The damage is not an argument of setState; the fighter has to fetch it from the scene's
        // current order. The order must therefore be filled in before the state changes.
        scene.order = {&attacker, &target, damage, skill};
        attacker.setState(state, target.ceil());
        auto reported = [&](BattleCharacter* f) {
            return std::find(scene.reports.begin(), scene.reports.end(), f) != scene.reports.end();
        };
        // Waits for both fighters because they report at different times and in no fixed order
        // here. `run` gives up quietly after 60 frames, so a caller that depends on a report still
        // has to check for it.
        scene.run([&] { return reported(&attacker) && reported(&target); });
    }

    FakeBattleScene scene;
    Art art;
};

// Each hit takes the rounded-up share and the last takes the rest: 100 over three hits is 34, 34,
// 32. The split works on what the target can lose, so with 80 health it is 27, 27, 26, while the
// numbers shown still come from the full 100.
TEST_F(BattleCharacterTest, TheHitsOfAnAttackClipSplitTheDamage) {
    struct Case {
        const char* what;
        std::map<int, std::string> labels;
        const char* state;
        double targetHealth;
        // The amounts that reach the target through attackedSoldierBeAttacked. They are kept apart
        // from `numbers` because the two differ: the last of three hits takes 32 health but
        // displays 34.
        std::vector<std::int32_t> parts;
        // The amounts and styles sent to dealHealthAndReward. A plain attack shows the whole
        // damage first as "type1" and then shares as "type2"; a critical one shows shares as
        // "type2" from the first hit on.
        std::vector<std::pair<std::int32_t, std::string>> numbers;
        // How many times dealCritSkill is called: once in the rows where a second "attacked" hit
        // follows the first, and not at all where there is a single one.
        int critSkills;
        int shakes;
        double healthLeft;
    };
    const std::map<int, std::string> three = {{3, "attacked"}, {6, "attacked1"}, {9, "attacked2"}};
    const std::map<int, std::string> two = {{4, "attacked"}, {7, "attacked1"}};
    for (const Case& c : {
             Case{"three labels",
                  three,
                  BattleObject::ATTACK,
                  500,
                  {34, 34, 32},
                  {{100, "type1"}, {34, "type2"}, {34, "type2"}},
                  1,
                  0,
                  400},
             Case{"three labels on 80 health",
                  three,
                  BattleObject::ATTACK,
                  80,
                  {27, 27, 26},
                  {{100, "type1"}, {34, "type2"}, {34, "type2"}},
                  1,
                  0,
                  0},
             Case{"a crit",
                  three,
                  BattleObject::CRITICAL_ATTACK,
                  500,
                  {34, 34, 32},
                  {{34, "type2"}, {34, "type2"}, {34, "type2"}},
                  1,
                  1,
                  400},
             Case{"two labels",
                  two,
                  BattleObject::ATTACK,
                  500,
                  {50, 50},
                  {{100, "type1"}, {50, "type2"}},
                  1,
                  0,
                  400},
             Case{"one label",
                  {{5, "attacked"}},
                  BattleObject::CRITICAL_ATTACK,
                  500,
                  {100},
                  {{100, "type2"}},
                  0,
                  0,
                  400},
             Case{"a label of another name counts",
                  {{2, "x"}, {5, "attacked"}},
                  BattleObject::ATTACK,
                  500,
                  {50},
                  {{100, "type1"}},
                  0,
                  0,
                  450},
         }) {
        // Assigning in place empties the records and layers while the scene keeps its address. The
        // fighters of the previous row are already gone, as they belonged to the last pass of the
        // loop.
        scene = FakeBattleScene();
        art.attackLabels = c.labels;
        art.attackFrames = 12;
        auto attacker = fighter("9811011", BattleObject::PLAYER, 4);
        auto target = fighter("9500", BattleObject::ENEMY, 4, c.targetHealth);
        // The condition is never true and the limit is 1, so this ticks exactly one frame between
        // building the fighters and the blow.
        scene.run([] { return false; }, 1);
        strike(*attacker, *target, 100, c.state, 7);
        EXPECT_EQ(scene.parts, c.parts) << c.what;
        std::vector<std::pair<std::int32_t, std::string>> numbers;
        for (const Number& n : scene.numbers) {
            EXPECT_EQ(n.target, target.get()) << c.what;
            numbers.push_back({n.amount, n.style});
        }
        EXPECT_EQ(numbers, c.numbers) << c.what;
        EXPECT_EQ(static_cast<int>(scene.critSkills.size()), c.critSkills) << c.what;
        EXPECT_EQ(scene.shakes, c.shakes) << c.what;
        EXPECT_DOUBLE_EQ(target->battleObject()->health(), c.healthLeft) << c.what;
        // A survivor must be idle again by the time both have reported, whereas a target at 0
        // stays in its die state.
        EXPECT_EQ(target->state(), c.healthLeft == 0 ? BattleObject::DIE : BattleObject::IDLE)
            << c.what << ": its hit clip has run out";
        EXPECT_NE(std::find(scene.reports.begin(), scene.reports.end(), target.get()),
                  scene.reports.end())
            << c.what << ": the target reported";
        EXPECT_EQ(attacker->state(), BattleObject::IDLE) << c.what << ": back home";
        // `ceil` is the home cell and `currentCeil` the one the fighter stands at, so equality
        // means it has walked back.
        EXPECT_EQ(attacker->currentCeil(), attacker->ceil()) << c.what;
    }
}

// Full damage applies to the numbers shown, 100 and 100. The parts taken from the target are still
// split 50 and 50 over the default two labels, so the blow costs 100 health and not 200.
TEST_F(BattleCharacterTest, ACorpsTwoAttackerStrikesFromHomeWithTheFullDamageTwice) {
    auto attacker = fighter("9811012", BattleObject::PLAYER, 1);
    auto target = fighter("9500", BattleObject::ENEMY, 4);
    scene.run([] { return false; }, 1);
    // Read after the first frame and before the attack, so any later difference can come only from
    // the attack itself.
    const double homeX = attacker->x();
    scene.order = {attacker.get(), target.get(), 100, 0};
    attacker->setState(BattleObject::ATTACK, target->ceil());
    EXPECT_EQ(attacker->currentCeil(), attacker->ceil()) << "it never leaves its cell";
    EXPECT_DOUBLE_EQ(attacker->x(), homeX);
    scene.run([&] { return !scene.reports.empty(); });
    // An assertion that stops the test, because the next lines index both entries.
    ASSERT_EQ(scene.numbers.size(), 2u);
    EXPECT_EQ(scene.numbers[0], (Number{target.get(), 100, "type1"}));
    EXPECT_EQ(scene.numbers[1], (Number{target.get(), 100, "type2"}));
    EXPECT_EQ(scene.parts, (std::vector<std::int32_t>{50, 50}));
}

// The gap of 64 equals the width of the fake scene's cells. The player's side stands to the left
// of its target and the enemy's side to the right.
TEST_F(BattleCharacterTest, AnAttackerStandsOneCellInFrontOfItsTarget) {
    auto mine = fighter("9811011", BattleObject::PLAYER, 4);
    auto theirs = fighter("9500", BattleObject::ENEMY, 4);
    scene.run([] { return false; }, 1);
    scene.order = {mine.get(), theirs.get(), 10, 0};
    mine->setState(BattleObject::ATTACK, theirs->ceil());
    // Enemy cell 4 is at x 890, so the attacker belongs at 826. No frame runs between setState and
    // this check, which means the move has to happen inside setState.
    EXPECT_DOUBLE_EQ(mine->x(), theirs->ceil()->x() - 64);
    EXPECT_DOUBLE_EQ(mine->y(), theirs->ceil()->y());
    EXPECT_LT(mine->clip()->scaleX(), 0) << "the player's side is mirrored";
    scene.order = {theirs.get(), mine.get(), 10, 0};
    theirs->setState(BattleObject::ATTACK, mine->ceil());
    EXPECT_DOUBLE_EQ(theirs->x(), mine->ceil()->x() + 64);
    EXPECT_GT(theirs->clip()->scaleX(), 0);
}

TEST_F(BattleCharacterTest, ClipEndsReportAndAMissingClipStillReports) {
    auto attacker = fighter("9811011", BattleObject::PLAYER, 0);
    auto target = fighter("9500", BattleObject::ENEMY, 0);
    scene.run([] { return false; }, 1);
    scene.order = {attacker.get(), target.get(), 40, 0};
    attacker->setState(BattleObject::ATTACKFADEOUT, attacker->ceil());
    scene.run([&] { return scene.fadeOuts > 0; });
    EXPECT_EQ(scene.fadeOuts, 1);

    // Set after the fighter exists, so the clip must be looked up when the attack starts for this
    // to take effect.
    art.missing = {"p9811011_Attack"};
    attacker->setState(BattleObject::ATTACK, target->ceil());
    int frames = scene.run([&] { return !scene.reports.empty(); });
    // `run` tests its condition before ticking, so a result of 1 also proves that no report was
    // waiting beforehand; that would have given 0.
    EXPECT_EQ(frames, 1) << "a missing clip ends on the next frame";
    EXPECT_EQ(scene.parts, (std::vector<std::int32_t>{40})) << "the whole damage as one hit";
    // This kind starts at its full 500, and the single hit takes all 40.
    EXPECT_DOUBLE_EQ(target->battleObject()->health(), 460);
    scene.run([&] { return scene.reports.size() >= 2; });
    ASSERT_EQ(scene.reports.size(), 2u);
    EXPECT_EQ(scene.reports[1], target.get()) << "the target reports at its hit clip's end";
}

TEST_F(BattleCharacterTest, TheHealthBarShowsOnlyInIdleAndGoesWithTheDieClip) {
    auto attacker = fighter("9811011", BattleObject::PLAYER, 0);
    auto target = fighter("9500", BattleObject::ENEMY, 0, 250);
    scene.run([] { return false; }, 1);
    ASSERT_TRUE(target->healthBar());
    EXPECT_EQ(target->healthBar()->frame(), 50);
    EXPECT_TRUE(target->healthBar()->visible());
    struct Case {
        double current, maximum;
        int frame;
    };
    // The percentage is cut down to a whole number and never falls below 1: 499 of 500 is 99.8 and
    // gives 99, 3 of 500 is 0.6 and gives 1. A maximum of 0 also gives 1, so it must not be
    // divided by.
    for (const Case& c : {Case{500, 500, 100}, Case{250, 500, 50}, Case{3, 500, 1}, Case{0, 500, 1},
                          Case{499, 500, 99}, Case{1, 0, 1}})
        EXPECT_EQ(HealthProgressBar::frameFor(c.current, c.maximum), c.frame) << c.current;
    // 300 is more than the target's 250 health, so this blow has to end in the die state.
    scene.order = {attacker.get(), target.get(), 300, 0};
    attacker->setState(BattleObject::ATTACK, target->ceil());
    EXPECT_FALSE(attacker->healthBar()->visible()) << "hidden while it attacks";
    scene.run([&] { return !scene.reports.empty(); });
    EXPECT_TRUE(attacker->healthBar()->visible());
    EXPECT_EQ(target->state(), BattleObject::DIE);
    // The bar has to go within three more frames. Reaching that limit is not an error in itself,
    // hence the check that follows.
    scene.run([&] { return !target->healthBar(); }, 3);
    EXPECT_FALSE(target->healthBar()) << "the die clip takes the bar";
    target->setState(BattleObject::IDLE, target->ceil());
    EXPECT_EQ(target->state(), BattleObject::DIE) << "a fighter at 0 asks for idle in vain";
}

// Each remembered skill counts down once per dealSkillRound and is dropped with its icon at 0. The
// skill of one round goes after the first call, the one of two rounds after the second.
TEST_F(BattleCharacterTest, ARememberedCritSkillRunsOutAfterItsRounds) {
    auto me = fighter("9811011", BattleObject::PLAYER, 0);
    scene.run([] { return false; }, 1);
    CritSkill once;
    once.id = 1;
    once.name = "c1";
    once.round = 1;
    CritSkill twice;
    twice.id = 10;
    twice.name = "c10";
    twice.round = 2;
    int callbacks = 0;
    me->onUseSkill(once, 0, [&] { ++callbacks; });
    // No frame passes between the two uses, so the second clip takes the place of the first before
    // it can end. Both skills are remembered all the same, which is why two icons follow.
    me->onUseSkill(twice, 0, [&] { ++callbacks; });
    scene.run([&] { return callbacks == 1; });
    EXPECT_EQ(callbacks, 1) << "the second clip replaced the first";
    EXPECT_EQ(me->healthBar()->icons()->numChildren(), 2);
    me->dealSkillRound();
    EXPECT_FALSE(me->hasSkill(1));
    EXPECT_TRUE(me->hasSkill(10));
    EXPECT_EQ(me->healthBar()->icons()->numChildren(), 1);
    me->dealSkillRound();
    EXPECT_FALSE(me->hasSkill(10));
    EXPECT_EQ(me->healthBar()->icons()->numChildren(), 0);
    // The countdown runs on the fighter's own figure. Lowering the record passed in would shorten
    // the skill for everything else that uses it.
    EXPECT_EQ(twice.round, 2) << "the shared record stays";
    CritSkill unknown;
    unknown.id = 99;
    unknown.name = "none";
    bool ran = false;
    // A caller that waits for this callback to go on would hang if a skill without a clip dropped
    // it.
    me->showSkillAnimation(unknown, [&] { ran = true; });
    EXPECT_TRUE(ran) << "no clip: the callback runs at once";
}

}  // namespace
}  // namespace dvk
