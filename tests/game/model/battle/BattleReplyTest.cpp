// The battle script reader: lenient integers, blows, formation records,
// outcome and rewards, bad input, the tutorial JSON texts, and a reply of the
// gateway as it answers today.
#include <gtest/gtest.h>

#include "game/model/battle/BattleReply.h"
#include "game/model/battle/BattleValues.h"

namespace dvk {
namespace {

// Three rules hold: a number is cut toward zero, a text counts when the whole of it is digits with
// an optional minus, and the other kinds of value tried here give 0. No case reports an error, so
// a caller cannot tell a bad value from a real 0.
TEST(BattleValues, IntegersAreNumbersOrTextsOfDigits) {
    struct Case {
        Value v;
        std::int32_t expected;
    };
    // -2.5 becomes -2 and not -3, which tells cutting from rounding down. "12a" gives 0 and not
    // 12, because a text is taken whole or not at all. 99999999999 does not fit 32 bits and gives
    // 0 instead of a wrapped number.
    for (const Case& c :
         {Case{Value(7), 7}, Case{Value(7.9), 7}, Case{Value(-2.5), -2}, Case{Value("1"), 1},
          Case{Value("20"), 20}, Case{Value("-3"), -3}, Case{Value(""), 0}, Case{Value("12a"), 0},
          Case{Value(" 4"), 0}, Case{Value("1e3"), 0}, Case{Value("-"), 0},
          Case{Value("99999999999"), 0}, Case{Value(nullptr), 0}, Case{Value(), 0},
          Case{Value(true), 0}, Case{Value::object(), 0}, Case{Value::array({Value(5)}), 0}}) {
        EXPECT_EQ(battlevalues::integer(c.v), c.expected) << c.v.toString();
    }
}

// The fields are passed as Value, so a test can mix numbers and texts of digits within one blow.
Value blow(Value attacker, Value defenser, Value damage, Value skill) {
    return Value::object({{"attacker", attacker},
                          {"defenser", defenser},
                          {"damage", damage},
                          {"back_damage", 0},
                          {"skill", skill}});
}

// The round and one energy are texts while the other energy is a number, so a test that uses this
// step also covers lenient reading. The formation records default to null, as in a step where no
// formation acts.
Value step(Value attack, Value attackBack, Value skill = Value(nullptr),
           Value revert = Value(nullptr)) {
    return Value::object({{"round", "2"},
                          {"attacker_energy", 30},
                          {"defenser_energy", "45"},
                          {"zhenfaSkill", skill},
                          {"zhenfaRevert", revert},
                          {"attack", attack},
                          {"attackBack", attackBack}});
}

// A blow counts as present when its record names an attacker. The empty list, the empty object and
// a record with just a defenser all read as no blow.
TEST(BattleReply, ABlowExistsOnlyWithItsStrikerAndReadsLenientNumbers) {
    Value withEffects = blow(3, "5", "120", "18");
    // The effects mix texts and numbers in both fields, so index and damage are each read
    // leniently inside the nested list too.
    withEffects.set("skillEffects",
                    Value::array({Value::object({{"index", 2}, {"damage", "40"}}),
                                  Value::object({{"index", "7"}, {"damage", 15}})}));
    BattleStep s = BattleReply::readStep(step(Value::array(), withEffects), 0);
    EXPECT_EQ(s.round, 2);
    EXPECT_EQ(s.attacker_energy, 30);
    EXPECT_EQ(s.defenser_energy, 45);
    EXPECT_FALSE(s.attack) << "the empty list: the player's side does not strike";
    // The optional blow is asserted before it is dereferenced; a plain expectation would carry on
    // into an empty one.
    ASSERT_TRUE(s.attackBack);
    EXPECT_EQ(s.attackBack->attacker, 3);
    EXPECT_EQ(s.attackBack->defenser, 5);
    EXPECT_EQ(s.attackBack->damage, 120);
    EXPECT_EQ(s.attackBack->skill, 18) << "a text of digits is the same crit skill";
    ASSERT_EQ(s.attackBack->skillEffects.size(), 2u);
    EXPECT_EQ(s.attackBack->skillEffects[0].index, 2);
    EXPECT_EQ(s.attackBack->skillEffects[0].damage, 40);
    EXPECT_EQ(s.attackBack->skillEffects[1].index, 7);
    EXPECT_FALSE(s.zhenfaSkill);
    EXPECT_FALSE(s.zhenfaRevert);

    // Here the strikes are swapped: the player's side hits and the enemy's is the empty list. The
    // two sides are therefore read independently of each other.
    BattleStep plain = BattleReply::readStep(step(blow(0, 4, 100, 0), Value::array()), 1);
    ASSERT_TRUE(plain.attack);
    EXPECT_TRUE(plain.attack->skillEffects.empty()) << "no skillEffects is the empty list";
    EXPECT_FALSE(plain.attackBack);
    // The first record has a target but no striker and the second has no fields at all. Both must
    // come out absent, so a view never plays a strike that nobody makes.
    BattleStep noStriker =
        BattleReply::readStep(step(Value::object({{"defenser", 1}}), Value::object()), 2);
    EXPECT_FALSE(noStriker.attack);
    EXPECT_FALSE(noStriker.attackBack);
}

// The key that holds the list tells the side: "attacker" is the player and "defenser" the enemy.
// The skill number sits next to that list under the side's own key, attackerSkillId or
// defenserSkillId.
TEST(BattleReply, FormationSkillsAndHealsNameTheirSideAndSkillBesideTheList) {
    Value damage =
        Value::object({{"attacker", Value::array({Value::object({{"index", 1}, {"damage", "30"}}),
                                                  Value::object({{"index", 4}, {"damage", 25}})})},
                       {"attackerSkillId", "1"}});
    // This cast heals: its entries carry health_inc instead of damage, and its skill number is a
    // plain number where the cast above has a text.
    Value heal = Value::object(
        {{"defenser", Value::array({Value::object({{"index", 8}, {"health_inc", "12"}})})},
         {"defenserSkillId", 4}});
    // A revert names its side through the same key but has no skill number beside it.
    Value revert = Value::object(
        {{"attacker", Value::array({Value::object({{"index", 0}, {"health_inc", 9}})})}});
    BattleStep s = BattleReply::readStep(step(Value::array(), Value::array(), damage, revert), 0);
    ASSERT_TRUE(s.zhenfaSkill);
    EXPECT_TRUE(s.zhenfaSkill->playerCasts());
    EXPECT_EQ(s.zhenfaSkill->skillId(), 1);
    ASSERT_EQ(s.zhenfaSkill->entries().size(), 2u);
    EXPECT_EQ(s.zhenfaSkill->entries()[0].index, 1);
    EXPECT_EQ(s.zhenfaSkill->entries()[0].damage, 30);
    EXPECT_EQ(s.zhenfaSkill->entries()[1].damage, 25);
    ASSERT_TRUE(s.zhenfaRevert);
    EXPECT_TRUE(s.zhenfaRevert->playerHealed());
    EXPECT_EQ(s.zhenfaRevert->entries()[0].health_inc, 9);

    // The same reader with the enemy's key: the side flips, and the skill comes from
    // defenserSkillId, so 4 is found without any attacker key.
    BattleStep enemy = BattleReply::readStep(step(Value::array(), Value::array(), heal), 1);
    ASSERT_TRUE(enemy.zhenfaSkill);
    EXPECT_FALSE(enemy.zhenfaSkill->playerCasts());
    EXPECT_EQ(enemy.zhenfaSkill->skillId(), 4);
    ASSERT_EQ(enemy.zhenfaSkill->entries().size(), 1u);
    EXPECT_EQ(enemy.zhenfaSkill->entries()[0].index, 8);
    EXPECT_EQ(enemy.zhenfaSkill->entries()[0].health_inc, 12);

    // A cast naming no side is no cast.
    BattleStep none = BattleReply::readStep(
        step(Value::array(), Value::array(), Value::object({{"attackerSkillId", 2}})), 2);
    EXPECT_FALSE(none.zhenfaSkill);
}

// In the outcome, "attacker" means that the player won. The army list is indexed by cell and has
// three states: null is an empty cell, an object with nowhealth is a survivor, and an object
// without it is a fighter that fell.
TEST(BattleReply, TheOutcomeAndTheRewards) {
    // Amounts are given both as texts ("80", "7", "150") and as numbers (8), so the outcome and
    // the rewards are held to the same lenient reading as the steps.
    Value reply = valueFromJson(R"({
        "battleInfo": [],
        "winer": {"winer": "attacker", "army": [null, {"nowhealth": "80"}, {}]},
        "battleReward": {"equipment": {"reward_type": "Item", "id": 100020, "count": 1},
                         "Account": {"coin": 5}, "petexp": "7", "unlockpetid": ""},
        "regularReward": {"coin": "150", "exp": 8}})");
    BattleReply r = BattleReply::read(reply);
    ASSERT_TRUE(r.winer);
    EXPECT_TRUE(r.winer->playerWon());
    ASSERT_EQ(r.winer->army.size(), 3u);
    EXPECT_FALSE(r.winer->army[0].present);
    EXPECT_TRUE(r.winer->army[1].survived);
    EXPECT_EQ(r.winer->army[1].nowhealth, 80);
    EXPECT_TRUE(r.winer->army[2].present);
    EXPECT_FALSE(r.winer->army[2].survived) << "a fallen fighter carries no nowhealth";
    EXPECT_TRUE(r.battleReward.hasDrop());
    // The equipment and the account are kept as raw values, so the caller converts their fields.
    // petexp, coin and exp are already integers.
    EXPECT_EQ(r.battleReward.equipment["id"].toInt32(), 100020);
    EXPECT_EQ(r.battleReward.Account["coin"].toInt32(), 5);
    EXPECT_EQ(r.battleReward.petexp, 7);
    EXPECT_EQ(r.regularReward.coin, 150);
    EXPECT_EQ(r.regularReward.exp, 8);

    // A battle without a drop can say so with the number 0, with null, or by leaving the field
    // out. hasDrop must be false for the three of them.
    for (Value equipment : {Value(0), Value(nullptr), Value()}) {
        Value reward = Value::object({{"petexp", 1}});
        // The undefined value is not stored, so the third pass tests an absent key and not a key
        // with an undefined value.
        if (!equipment.isUndefined()) reward.set("equipment", equipment);
        BattleReply noDrop =
            BattleReply::read(Value::object({{"battleInfo", Value::array()},
                                             {"winer", Value::object({{"winer", "defenser"}})},
                                             {"battleReward", reward}}));
        EXPECT_FALSE(noDrop.battleReward.hasDrop()) << equipment.toString();
        ASSERT_TRUE(noDrop.winer);
        EXPECT_FALSE(noDrop.winer->playerWon());
    }
}

// Bad input is handled on two levels. A container of the wrong type is left out, while a blow with
// a bad cell is kept with NO_CELL in its place.
TEST(BattleReply, BadInputIsLeftOutOrHoldsNoFighter) {
    struct Case {
        const char* name;
        Value reply;
        std::size_t steps;
    };
    // Valid cells run from 0 to 8, so 9 and -1 lie just outside and 8 is the last good one. "x" is
    // not out of range: it reads as 0, which is a real cell.
    Value outOfRange = step(blow(9, -1, 10, 0), blow("x", 8, 10, 0));
    // In the last case the list holds the number 3 and a proper step. The number is dropped and
    // the step survives, so one step is counted out of two entries.
    for (const Case& c :
         {Case{"not an object", Value::array(), 0},
          Case{"battleInfo not a list", Value::object({{"battleInfo", "steps"}}), 0},
          Case{"no battleInfo", Value::object(), 0},
          Case{"a step not an object",
               Value::object({{"battleInfo", Value::array({Value(3), outOfRange})}}), 1}}) {
        BattleReply r = BattleReply::read(c.reply);
        EXPECT_EQ(r.battleInfo.size(), c.steps) << c.name;
        EXPECT_FALSE(r.winer) << c.name;
    }
    BattleStep s = BattleReply::readStep(outOfRange, 0);
    ASSERT_TRUE(s.attack && s.attackBack);
    // The blow itself is still present although both of its cells are NO_CELL. Code that looks up
    // a fighter by these fields has to check for NO_CELL first.
    EXPECT_EQ(s.attack->attacker, BattleBlow::NO_CELL);
    EXPECT_EQ(s.attack->defenser, BattleBlow::NO_CELL);
    EXPECT_EQ(s.attackBack->attacker, 0) << "a text that is no number counts as 0";
    EXPECT_EQ(s.attackBack->defenser, 8);
}

// A tutorial text is the bare list of steps, without the object that wraps a server reply. The
// result is empty when the text cannot be read as such a list, so callers must test it before use.
TEST(BattleReply, TutorialScriptsAreJsonListsOfSteps) {
    // The first step has just the player's strike and the second just the enemy's, with texts for
    // the damage and the skill. The JSON path thus goes through the same lenient rules as a server
    // reply.
    auto r = BattleReply::readTutorial(R"([
        {"round":1,"attacker_energy":0,"defenser_energy":0,"zhenfaSkill":null,"zhenfaRevert":null,
         "attack":{"attacker":1,"defenser":0,"damage":120,"back_damage":0,"skill":0},"attackBack":[]},
        {"round":1,"attacker_energy":10,"defenser_energy":0,"zhenfaSkill":null,"zhenfaRevert":null,
         "attack":[],"attackBack":{"attacker":4,"defenser":1,"damage":"60","back_damage":0,"skill":"5",
         "skillEffects":[{"index":1,"damage":"20"},{"index":2,"damage":5}]}}])");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->battleInfo.size(), 2u);
    EXPECT_FALSE(r->winer) << "tutorial battles have no outcome";
    EXPECT_FALSE(r->battleReward.hasDrop());
    ASSERT_TRUE(r->battleInfo[0].attack);
    EXPECT_EQ(r->battleInfo[0].attack->skill, 0);
    EXPECT_FALSE(r->battleInfo[0].attackBack);
    ASSERT_TRUE(r->battleInfo[1].attackBack);
    EXPECT_EQ(r->battleInfo[1].attackBack->skill, 5);
    EXPECT_EQ(r->battleInfo[1].attackBack->damage, 60);
    ASSERT_EQ(r->battleInfo[1].attackBack->skillEffects.size(), 2u);
    EXPECT_EQ(r->battleInfo[1].attackBack->skillEffects[0].damage, 20);
    // Both steps say round 1, so a step is identified by its place in the list. Looking steps up
    // by round would lose one of them.
    EXPECT_EQ(r->battleInfo[1].round, r->battleInfo[0].round) << "steps may share a round";

    // Valid JSON is not enough: an object that holds battleInfo is refused because the top level
    // must be a list. The text after it is cut off and does not parse.
    EXPECT_FALSE(BattleReply::readTutorial("{\"battleInfo\": []}"));
    EXPECT_FALSE(BattleReply::readTutorial("[{"));
    EXPECT_FALSE(BattleReply::readTutorial(""));
}

// The reply of "battle/PVE" as the gateway sends it today: null formation
// records, the empty list for a side that does not strike, an outcome with
// the winners by cell.
TEST(BattleReply, AGatewayReplyAsItAnswersToday) {
    Value reply = valueFromJson(R"({
        "battleInfo":[
          {"round":1,"attacker_energy":0,"defenser_energy":0,"zhenfaSkill":null,"zhenfaRevert":null,
           "attack":{"attacker":4,"defenser":4,"damage":35,"back_damage":0,"skill":0},
           "attackBack":{"attacker":4,"defenser":4,"damage":25,"back_damage":0,"skill":0}},
          {"round":2,"attacker_energy":0,"defenser_energy":0,"zhenfaSkill":null,"zhenfaRevert":null,
           "attack":{"attacker":4,"defenser":4,"damage":35,"back_damage":0,"skill":0},
           "attackBack":[]}],
        "winer":{"winer":"attacker","army":[null,null,null,null,{"nowhealth":125},null,null,null,null]},
        "battleReward":{"equipment":0,"Account":{},"petexp":6,"unlockpetid":""},
        "regularReward":{"coin":150,"exp":8},
        "pve":{"nowislandid":2000001,"nowmapindex":1010101,"content":""},
        "battletimequeue":{"typeid":4,"activatetime":1700000000,"updatetime":1700000060,"times":60},
        "userPet":[{"itemid":"910101","exp":6}]})");
    // Checked first so that a slip in the JSON text above is reported here and not as an empty
    // script further down.
    ASSERT_TRUE(reply.isObject());
    BattleReply g = BattleReply::read(reply);
    ASSERT_EQ(g.battleInfo.size(), 2u);
    for (const BattleStep& s : g.battleInfo) {
        EXPECT_FALSE(s.zhenfaSkill);
        EXPECT_FALSE(s.zhenfaRevert);
        ASSERT_TRUE(s.attack);
        EXPECT_EQ(s.attack->damage, 35);
    }
    EXPECT_TRUE(g.battleInfo[0].attackBack);
    // Round 2 carries the empty list for attackBack, so the enemy's blow is absent while the
    // player's 35 damage still counts.
    EXPECT_FALSE(g.battleInfo[1].attackBack);
    ASSERT_TRUE(g.winer);
    EXPECT_TRUE(g.winer->playerWon());
    ASSERT_EQ(g.winer->army.size(), 9u);
    // The survivor stands at index 4 because the list has an entry for each of the nine cells.
    // Dropping the nulls would shift him to cell 0.
    EXPECT_EQ(g.winer->army[4].nowhealth, 125);
    EXPECT_FALSE(g.winer->army[0].present);
    // Equipment 0 means that nothing dropped, yet the pet experience of the same reward record is
    // still read.
    EXPECT_FALSE(g.battleReward.hasDrop());
    EXPECT_EQ(g.battleReward.petexp, 6);
    EXPECT_EQ(g.regularReward.coin, 150);
    // The map progress, the pets and the time queue pass through as raw values next to the parsed
    // parts, so their fields are converted where they are used.
    EXPECT_EQ(g.pve["nowmapindex"].toInt32(), 1010101);
    EXPECT_EQ(g.userPet.size(), 1u);
    EXPECT_EQ(g.battletimequeue["typeid"].toInt32(), 4);
}

}  // namespace
}  // namespace dvk
