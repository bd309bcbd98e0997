// The gateway's battle rule on small setups: every script, replayed as the
// client's playback replays it, ends at its outcome with the winners at
// their `nowhealth`; the amounts of blows, crit skills, counter-blows,
// formation skills, heals and energies follow the rule.

#include <gtest/gtest.h>

#include "BattleFighters.h"
#include "BattleRule.h"
#include "ScriptPlayback.h"

namespace dvk::gateway {
namespace {

using testing::disagreements;
using testing::PlaybackResult;
using testing::ScriptPlayback;
using testing::Side;

// Health and maximum start equal, so a fighter enters unhurt. The `itemid` depends on the corps
// alone: corps 2 gives "92", and fighters of one corps share it. A `crit` of 0 means no crit
// skill.
Fighter fighter(std::int64_t health, std::int64_t attack, std::int64_t armor, int corps = 1,
                int crit = 0) {
    Fighter f;
    f.itemid = "9" + std::to_string(corps);
    f.health = f.maxHealth = health;
    f.attack = attack;
    f.armor = armor;
    f.corps = corps;
    f.critSkill = crit;
    return f;
}

// The playback is told only which cells are filled and their maximum health. Attack, armour and
// skills stay out, so every loss it shows has to come from the script itself.
Side sideOf(const BattleGrid& g) {
    Side s;
    for (int i = 0; i < 9; ++i)
        if (g[static_cast<std::size_t>(i)])
            s.put(i, static_cast<double>(g[static_cast<std::size_t>(i)]->maxHealth));
    return s;
}

// Keeps the rule's own outcome beside the one reached by replaying its script, so that the two can
// be compared.
struct Played {
    BattleResult battle;
    PlaybackResult playback;
};

// The fight comes first because the playback needs its script. The sides are built from the setup
// and not from the result, so the replay starts from full health.
Played playOut(const BattleSetup& setup) {
    Played p{BattleRule::fight(setup), {}};
    p.playback =
        ScriptPlayback(sideOf(setup.attackers), sideOf(setup.defenders)).play(p.battle.battleInfo);
    return p;
}

// Compared with "", this prints all disagreements in one failure message; an empty list gives the
// empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// Keyed by the number a fighter carries as `critSkill`. For skill 1, the amounts test below shows
// 1.5 as a blow plus half of it again, and the last number, 10, as the energy spent.
const std::map<int, CritSkillRule> kCrits = {
    {1, {1.5, 1, 10}},  {4, {2, 1, 10}},  {5, {1.5, 1, 10}},
    {10, {1.3, 3, 10}}, {18, {1, 1, 10}}, {3, {0.6, 9, 10}},
};

TEST(BattleRuleTest, EveryScriptEndsAtItsOutcome) {
    struct Case {
        const char* label;
        BattleSetup setup;
        std::string verdict;  // "win", "lose" or "" (the rounds run out)
        int crits, counterBlows, formationSkills, heals;  // at least, in the playback
    };
    // Cells not named stay empty, and a cell named twice keeps its last fighter. Formation and bad
    // targets keep their defaults until a case changes them through `with`.
    auto setup = [](std::initializer_list<std::pair<int, Fighter>> mine,
                    std::initializer_list<std::pair<int, Fighter>> theirs) {
        BattleSetup s;
        for (const auto& [cell, f] : mine) s.attackers[static_cast<std::size_t>(cell)] = f;
        for (const auto& [cell, f] : theirs) s.defenders[static_cast<std::size_t>(cell)] = f;
        s.crits = kCrits;
        return s;
    };
    // The setup is taken by value, so a case can alter `crowd` without changing it for the cases
    // after it.
    auto with = [](BattleSetup s, auto change) {
        change(s);
        return s;
    };
    // No close fight: the attacker needs five blows of 40 - 10 / 2 = 35 to fell 150 health, and
    // takes only 30 - 20 / 2 = 20 a blow out of 500.
    const BattleSetup duel = setup({{4, fighter(500, 40, 20)}}, {{4, fighter(150, 30, 10)}});
    // Both sides field corps 1, 2 and 3, so a ring of bad targets always finds a pair to act on.
    // Between them the six carry the crit skills of the table except 4, which has a case of its
    // own.
    const BattleSetup crowd = setup({{0, fighter(300, 45, 10, 1, 1)},
                                     {4, fighter(260, 40, 10, 2, 10)},
                                     {8, fighter(240, 50, 10, 3, 18)}},
                                    {{1, fighter(200, 30, 10, 1, 5)},
                                     {4, fighter(220, 35, 10, 2, 3)},
                                     {7, fighter(180, 32, 10, 3, 1)}});
    // The four numbers after the verdict are lower bounds for crits, counter-blows, formation
    // skills and heals. In the case where formation damage ends the fight, half of attack 200 is
    // 100, enough to fell both defenders, of 50 and 60 health, before a blow is needed.
    const std::vector<Case> cases = {
        {"a duel", duel, "win", 0, 0, 0, 0},
        {"crit skills on both sides", crowd, "", 4, 0, 0, 0},
        {"crit 4 on a frail striker",
         setup({{2, fighter(400, 20, 0)}, {5, fighter(12, 60, 0, 1, 4)}},
               {{3, fighter(300, 25, 0)}}),
         "", 1, 0, 0, 0},
        {"counter-blows of the corps struck badly",
         with(crowd,
              [](BattleSetup& s) {
                  // Each pair names a striking corps and the corps it strikes badly; the corps
                  // struck is the one that strikes back.
                  s.badTarget = {{1, 2}, {2, 3}, {3, 1}};
              }),
         "", 1, 1, 0, 0},
        {"a counter-blow fells the last attacker",
         with(setup({{0, fighter(40, 30, 0, 1)}}, {{0, fighter(200, 30, 0, 2)}}),
              [](BattleSetup& s) {
                  s.badTarget = {{1, 2}};
              }),
         "lose", 0, 1, 0, 0},
        {"formation damage", with(crowd, [](BattleSetup& s) { s.formation = {1, 1, 2, 0, 0, 0}; }),
         "", 1, 0, 1, 0},
        {"formation damage that ends the fight",
         with(
             setup({{0, fighter(100, 200, 0)}}, {{1, fighter(50, 10, 0)}, {2, fighter(60, 10, 0)}}),
             [](BattleSetup& s) { s.formation = {1, 1, 9, 0, 0, 0}; }),
         "win", 0, 0, 1, 0},
        {"attack up", with(crowd, [](BattleSetup& s) { s.formation = {2, 2, 3, 5, 0, 0}; }), "", 1,
         0, 1, 0},
        {"defence up", with(crowd, [](BattleSetup& s) { s.formation = {3, 2, 3, 0, 8, 0}; }), "", 1,
         0, 1, 0},
        {"heals every round and a healing skill",
         with(crowd, [](BattleSetup& s) { s.formation = {4, 3, 9, 0, 0, 3}; }), "", 1, 0, 1, 1},
        {"no attackers", setup({}, {{0, fighter(10, 10, 0)}}), "lose", 0, 0, 0, 0},
        {"the rounds run out", setup({{0, fighter(100000, 21, 0)}}, {{0, fighter(100000, 20, 0)}}),
         "", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Played p = playOut(c.setup);
        // The same setup is fought a second time and must give an equal script, so the rule may
        // not draw on chance or on anything left over from an earlier fight.
        EXPECT_TRUE(p.battle.battleInfo.deepEquals(BattleRule::fight(c.setup).battleInfo))
            << "deterministic";
        EXPECT_EQ(joined(disagreements(p.playback, p.battle.winer)), "");
        // An empty verdict is checked only for the case with this label; elsewhere it means that
        // the outcome is left open. The label is matched by its text, so a new wording must be
        // entered in both places.
        if (!c.verdict.empty() || std::string(c.label) == "the rounds run out") {
            EXPECT_EQ(p.playback.verdict, c.verdict);
        }
        // When the rounds run out the playback has no verdict, and `attackerWon` is then not
        // compared.
        if (!p.playback.verdict.empty()) {
            EXPECT_EQ(p.battle.attackerWon, p.playback.verdict == "win");
        }
        // The counts are taken from the playback, so a skill passes only if it shows when the
        // script is replayed, not merely because the rule worked it out.
        EXPECT_GE(p.playback.crits, c.crits);
        EXPECT_GE(p.playback.counterBlows, c.counterBlows);
        EXPECT_GE(p.playback.formationSkills, c.formationSkills);
        EXPECT_GE(p.playback.heals, c.heals);
        EXPECT_LE(p.battle.battleInfo.size(), static_cast<std::size_t>(BattleRule::kMaxRounds));
    }
}

// One fighter on each side keeps every amount traceable by hand. The health of 500 and 1000 is far
// above the damage of a step, so the steps examined all take place.
TEST(BattleRuleTest, TheAmountsFollowTheRule) {
    BattleSetup s;
    s.crits = kCrits;
    s.badTarget = {{1, 2}};
    s.attackers[4] = fighter(500, 40, 20, 1, 1);   // corps 1, crit 1
    s.defenders[4] = fighter(1000, 30, 10, 2, 0);  // corps 2: struck badly by corps 1
    s.formation = {1, 1, 9, 0, 0, 0};
    const BattleResult r = BattleRule::fight(s);
    // Fatal, because steps 0 to 2 are indexed below.
    ASSERT_GE(r.battleInfo.size(), 3u);
    const Value& first = r.battleInfo[0];
    // Step 1: the formation skill (half the strongest attack), no energy yet.
    EXPECT_EQ(first["attacker_energy"].toInt32(), 0);
    EXPECT_EQ(first["zhenfaSkill"]["attackerSkillId"].toInt32(), 1);
    EXPECT_EQ(first["zhenfaSkill"]["attacker"][0]["index"].toInt32(), 4);
    // Half of attack 40 is 20, and the defender's armour takes nothing off it, unlike in a blow.
    EXPECT_EQ(first["zhenfaSkill"]["attacker"][0]["damage"].toInt32(), 20);
    // The last number of the formation is 0, so there is no heal to report.
    EXPECT_TRUE(first["zhenfaRevert"].isNull());
    // The blow: attack 40 less half of armour 10; no crit without energy.
    EXPECT_EQ(first["attack"]["damage"].toInt32(), 35);
    EXPECT_EQ(first["attack"]["skill"].toInt32(), 0);
    // The struck corps 2 strikes back for half its blow: (30 - 10) / 2.
    EXPECT_EQ(first["attack"]["back_damage"].toInt32(), 10);
    // The defender's own blow comes in the same step, besides the counter-blow, and at full
    // strength: 30 less half of armour 20.
    EXPECT_EQ(first["attackBack"]["damage"].toInt32(), 20);
    // Step 2: 10 energy a blow; crit 1 costs 10 and adds half the blow.
    const Value& second = r.battleInfo[1];
    // Each side has 10 after one blow of its own. The attacker's formation skill and the
    // defender's counter-blow have added no energy.
    EXPECT_EQ(second["attacker_energy"].toInt32(), 10);
    EXPECT_EQ(second["defenser_energy"].toInt32(), 10);
    EXPECT_TRUE(second["zhenfaSkill"].isNull()) << "cast in its round only";
    EXPECT_EQ(second["attack"]["skill"].toInt32(), 1);
    EXPECT_EQ(second["attack"]["damage"].toInt32(), 35);
    // The crit's share is listed apart from the blow, which stays 35. Half of 35 is 17.5, and the
    // fraction is dropped.
    EXPECT_EQ(second["attack"]["skillEffects"][0]["damage"].toInt32(), 17);
    // Step 2 began with 10, spent 10 on the crit and earned 10 for the blow, so step 3 begins with
    // 10 again.
    EXPECT_EQ(r.battleInfo[2]["attacker_energy"].toInt32(), 10);
    // Without a crit skill the key is left out altogether, whereas an absent formation skill is
    // present as null.
    EXPECT_TRUE(second["attackBack"]["skillEffects"].isUndefined()) << "no crit skill";

    // A heal names only the hurt, for what they miss at most.
    BattleSetup h;
    // The defender's blow of 100 in the first step leaves cell 0 at 900 of 1000. The heal is 3
    // percent of 1000, so 30, well under the 100 missing; cell 1 is unhurt and therefore not
    // named.
    h.attackers[0] = fighter(1000, 30, 0);
    h.attackers[1] = fighter(1000, 30, 0);
    h.defenders[0] = fighter(1000, 100, 0);
    h.formation = {0, 1, 9, 0, 0, 3};
    const BattleResult healed = BattleRule::fight(h);
    const Value& revert = healed.battleInfo[1]["zhenfaRevert"];
    ASSERT_EQ(revert["attacker"].size(), 1u);
    EXPECT_EQ(revert["attacker"][0]["index"].toInt32(), 0);
    EXPECT_EQ(revert["attacker"][0]["health_inc"].toInt32(), 30);
    // 5 less half of armour 100 would be -45, and the rule raises that to 1.
    EXPECT_EQ(BattleRule::damage(fighter(1, 5, 0), fighter(1, 1, 100)), 1) << "at least one";
}

}  // namespace
}  // namespace dvk::gateway

namespace dvk::gateway {
namespace {

// The fighters' numbers on a small database: the level rule, the health
// of each side, the corps rule and a formation's power at its level.
class BattleFightersTest : public ::testing::Test {
protected:
    // The rows differ where the rule branches: kind 2 is the boss of map 10, kind 3 is special,
    // kind 4 has no health, and map 11 has a pet level without a PvePetLevel row. Changing a
    // number here changes the amounts expected below.
    void SetUp() override {
        ASSERT_TRUE(rules.loadText(R"(<database>
 <Group id="Pet">
  <Pet id="1" health="300" armor="10" level="2.5" corps_id="1" CritSkill="4" is_special="0"/>
  <Pet id="2" health="333" armor="0" level="1" corps_id="2" is_special="0"/>
  <Pet id="3" health="300" corps_id="4" is_special="1"/>
  <Pet id="4" health="0" corps_id="3"/>
 </Group>
 <Group id="PetLevel">
  <PetLevel id="1" battleNum="10" health="0.1"/>
  <PetLevel id="2" battleNum="30" health="0.1"/>
  <PetLevel id="3" battleNum="60" health="0.15"/>
 </Group>
 <Group id="PvePetLevel"><PvePetLevel id="2" health="0.5"/></Group>
 <Group id="BattleMap">
  <BattleMap id="10" pet_ids="1,2,3" position="0,1,2" boss_id="2" pet_level="2"/>
  <BattleMap id="11" pet_ids="1" position="0" boss_id="0" pet_level="0"/>
 </Group>
 <Group id="ZhenFa"><ZhenFa id="1" position="0,4,8" require="12" effect="1"/></Group>
 <Group id="ZhenFaEffect"><ZhenFaEffect id="1" damage="5,7" defense="0" regHp="2" skill="4"/></Group>
 <Group id="ZhenFaSkill"><ZhenFaSkill id="4" activate_round="3" target_num="2"/></Group>
</database>)"));
    }
    RuleData rules;
};

TEST_F(BattleFightersTest, LevelsAndHealthFollowThePlayback) {
    const BattleFighters f(rules);
    struct Level {
        double exp;
        std::int64_t level;
    };
    // `battleNum` is the experience at which a level begins, the bound included: 29 is still level
    // 1 and 30 is level 2. Beyond the last row the level stays at 3.
    for (const Level& c : std::vector<Level>{
             {0, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 2}, {59, 2}, {60, 3}, {5000, 3}}) {
        EXPECT_EQ(f.levelOfExp(c.exp), c.level) << c.exp;
    }
    std::vector<ObjectRecord> pets(2);
    // Both pets are of kind 2, with experience for levels 0 and 3, so the order of the list
    // matters. A kind with no pet counts as level 1, not as the 0 that no experience would give.
    pets[0].itemid = pets[1].itemid = "2";
    pets[0].exp = 0;
    pets[1].exp = 65;
    EXPECT_EQ(f.kindLevel(pets, "2"), 3) << "the last pet of the kind decides";
    EXPECT_EQ(f.kindLevel(pets, "1"), 1) << "none of the kind";

    struct Health {
        const char* kind;
        std::int64_t level;
        std::int64_t health;
    };
    // Level 2 gives 333 * 1.1 = 366.3 and level 3 gives 333 * 1.15 = 382.95, both cut to whole
    // numbers; the rates do not add up over the levels. Level 1 stays at the base although its row
    // has a rate, and so does level 9, which has no row.
    for (const Health& c : std::vector<Health>{
             {"2", 0, 333}, {"2", 1, 333}, {"2", 2, 366}, {"2", 3, 382}, {"2", 9, 333}}) {
        EXPECT_EQ(f.healthAtLevel(c.kind, c.level), c.health) << c.level;
    }
    const RuleRow& map = *rules.row("BattleMap", "10");
    // Map 10 has pet level 2, whose PvePetLevel row adds 0.5: 300 * 1.5 = 450. Boss and special
    // pets keep the health of their own row.
    EXPECT_EQ(f.campaignEnemyHealth(map, "1"), 450) << "raised by the map's row";
    EXPECT_EQ(f.campaignEnemyHealth(map, "2"), 333) << "a boss";
    EXPECT_EQ(f.campaignEnemyHealth(map, "3"), 300) << "a special pet";
    EXPECT_EQ(f.campaignEnemyHealth(map, "4"), 0) << "a kind the map does not list";
    EXPECT_EQ(f.campaignEnemyHealth(*rules.row("BattleMap", "11"), "1"), 300) << "no row";
    EXPECT_FALSE(f.fighter("4", 0)) << "no health: never standing";
    EXPECT_FALSE(f.fighter("77", 100)) << "no Pet row";
    // The health passed in is used, not the 300 of the Pet row. That row has no attack; the 45
    // expected is a tenth of 450.
    const Fighter one = *f.fighter("1", 450);
    EXPECT_EQ(one.attack, 45);
    EXPECT_EQ(one.armor, 10);
    EXPECT_EQ(one.critSkill, 4);
    EXPECT_EQ(one.health, 450);
}

TEST_F(BattleFightersTest, TheCorpsRuleAndTheFormationsPower) {
    const BattleFighters f(rules);
    // The rows fit a search for `require` as one unbroken run in the sorted corps digits. Kinds 1,
    // 1, 2 give "112", which holds "12"; kinds 1, 2, 2, 3 give "1224", which does not hold "124"
    // although each of those corps is present.
    struct Rule {
        std::string require;
        std::vector<std::string> kinds;
        bool met;
    };
    // Kinds 1 and 2 are of corps 1 and 2, kind 3 of corps 4.
    for (const Rule& c : std::vector<Rule>{{"12", {"2", "1"}, true},
                                           {"12", {"2", "1", "3"}, true},
                                           {"12", {"1", "1", "2"}, true},
                                           {"12", {"1"}, false},
                                           {"12", {"1", "3"}, false},
                                           {"", {}, true},
                                           {"14", {"1", "3"}, true},
                                           {"124", {"1", "2", "2", "3"}, false}}) {
        EXPECT_EQ(f.corpsRuleMet(c.require, c.kinds), c.met) << c.require << " " << c.kinds.size();
    }
    BattleGrid troops;
    troops[0] = f.fighter("1", 300);
    EXPECT_EQ(f.formationPower(1, 1, troops).skillId, 0) << "corps 2 missing: nothing";
    troops[4] = f.fighter("2", 333);
    // The numbers are gathered along a chain of rows: ZhenFa 1 names effect 1, which holds the
    // percentages and names skill 4, and the row of skill 4 gives the round and the number of
    // targets.
    const FormationPower level1 = f.formationPower(1, 1, troops);
    EXPECT_EQ(level1.skillId, 4);
    EXPECT_EQ(level1.activateRound, 3);
    EXPECT_EQ(level1.targets, 2);
    EXPECT_EQ(level1.damagePercent, 5);
    EXPECT_EQ(level1.regHpPercent, 2);
    // `damage` is the list "5,7" with one entry for each level, counted from 1.
    EXPECT_EQ(f.formationPower(1, 2, troops).damagePercent, 7);
    EXPECT_EQ(f.formationPower(1, 5, troops).damagePercent, 7) << "the last entry past the end";
    // An unknown formation and an unmet corps rule look the same to the caller: a power with skill
    // 0.
    EXPECT_EQ(f.formationPower(9, 1, troops).skillId, 0) << "no such formation";
}

}  // namespace
}  // namespace dvk::gateway
