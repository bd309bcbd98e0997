// The battle scene and its playback against the reading notes' sample fight
// as an event log, its skip, and the edge cases of the scene, the playback
// and the end: the fit, the queries, readiness, the refused types, stale
// clip reports, scripts that run out, a verdict that disagrees with the
// outcome, heal-only steps, fallen strikers and a stalled battle.
#include <gtest/gtest.h>

#include <array>

#include "BattleWorldHarness.h"
#include "RealTutorial.h"
#include "game/model/PVEBattleMap.h"
#include "game/model/battle/BattleOptionStarters.h"
#include "game/model/battle/BattleReply.h"

namespace dvk {
namespace {

using namespace test;

// One whole fight is followed through the harness log: doBattleStuff takes the reply, the scene
// plays it step by step on the scheduler, and the gauges, states, numbers and health changes leave
// lines that are looked up afterwards. In those lines P and E carry the cell, so P1 and P8 are the
// player's fighters and E0 and E4 the enemy's. The step notes below count fighters instead: their
// P2 is P8, their E1 is E0 and their E2 is E4.
TEST(BattleWorldPlayback, TheSampleFightPlaysAsTheNotesTraceIt) {
    BattleWorldHarness h;
    int readies = 0;
    // The listener has to be in place before init, because BATTLE_READY is raised while init runs:
    // the count is already 1 when init returns, with no time advanced.
    auto ready = h.world->listen(IBattleWorldService::BATTLE_READY, [&](Event&) { ++readies; });
    h.world->init(h.arena());
    ASSERT_EQ(readies, 1) << "background and fighters are ready at once";
    ASSERT_EQ(h.world->playerBattleCharacters().size(), 2u);
    ASSERT_EQ(h.world->enemyBattleCharacters().size(), 2u);
    EXPECT_EQ(h.health(true, 1), 300);
    EXPECT_EQ(h.health(true, 8), 200);
    EXPECT_EQ(h.health(false, 0), 250);
    EXPECT_EQ(h.health(false, 4), 150);

    const double start = Runtime::scheduler().now();
    h.world->doBattleStuff(valueFromJson(kSampleFight));
    // The list is complete before any time passes, so these reports rest on the reply and its
    // outcome, not on the playback. The win is reported here, long before the verdict line is
    // logged.
    EXPECT_EQ(h.quests.reports,
              (std::vector<std::string>{
                  "SoldierParticipateBattle 900001 1", "SoldierParticipateBattle 900002 1",
                  "UseSomeSoldierToBattle  2", "checkBattleQuest 0", "WinRankingBattle  1"}));
    EXPECT_EQ(h.world->state(), BattleWorld::IDLE);
    EXPECT_EQ(h.find("gauge"), -1) << "nothing before the 1000 ms start delay";
    h.run([&] { return !h.results.empty(); });
    ASSERT_EQ(h.results, std::vector<std::string>{"win"});

    // 1: the gauges at 1000 ms, the player's 0 -> 20 only.
    const long gauge = h.find("gauge player 20");
    // find gives -1 for a line that is not there. The test must stop here in that case, since the
    // cast to size_t would turn -1 into an index far outside timeOf.
    ASSERT_GE(gauge, 0);
    EXPECT_NEAR(h.timeOf[static_cast<std::size_t>(gauge)] - start, 1000, 30);
    // A gauge that keeps its value logs nothing: the enemy starts at 0 and stays there in the
    // first step, so only the player's change may appear.
    EXPECT_EQ(h.find("gauge enemy 0"), -1);
    // Other lines may stand between the listed ones; only their order counts. A type1 number shows
    // a blow's whole damage, a type2 number one hit's part. The critical blow's 80 in three hits
    // shows 27 each time (80 / 3 rounded), yet P8 lands on exactly 200 - 80 = 120, so health is
    // not summed from the numbers shown. The last blow shows 200 and then 100 against a fighter
    // with 80 left, while health goes 80, 40, 0: the fall is split from what is left.
    EXPECT_TRUE(h.inOrder(
        {// 2: P1 on E2, two hits of 50.
         "state P1 AttackFadeOut", "state P1 Attack E4", "number E4 -100 type1", "health E4 100",
         "number E4 -50 type2", "health E4 50",
         // 3: the counter-blow of E2 on P1 for 30, with its word.
         "counter", "state E4 Attack P1", "word E4 attackBack", "number P1 -30 type1",
         "health P1 285", "number P1 -15 type2", "health P1 270",
         // 4: the same step's enemy blow: crit 1, 60 + 20 on P2 in three hits.
         "step 0 enemy", "caption CritSkill_1 E0", "gauge enemy -10", "state E0 Critical_Attack P8",
         "number P8 -27 type2", "number P8 -27 type2", "number P8 -27 type2", "health P8 120",
         // 5: the next step's gauges and heal.
         "step 1 player", "gauge player 30", "gauge enemy 5", "health P8 160",
         "number P8 +40 type1",
         // 6: formation skill 1 on the enemy.
         "formation 1 player", "health E0 200", "number E0 -50 type1", "health E4 0",
         "number E4 -60 type1",
         // 7: P2, corps 2, from its own cell.
         "state P8 Attack E0", "number E0 -120 type1", "number E0 -120 type2", "health E0 80",
         // 8: the last step at once, P1 on E1 for what is left.
         "step 2 player", "state P1 AttackFadeOut", "state P1 Attack E0", "number E0 -200 type1",
         "health E0 40", "number E0 -100 type2", "health E0 0",
         // 9: the verdict, then the box 1000 ms later.
         "verdict win", "result win", "result box"}));
    EXPECT_EQ(h.find("gauge player 30", gauge + 1) > 0, true);
    // The second argument of find is the log position the search starts from, so this looks only
    // at what follows the start of step 2. The displayed energies of 30 and 5 checked below are
    // those step 1 had set.
    EXPECT_EQ(h.find("gauge", h.find("step 2 player")), -1) << "step 2 keeps the gauges";
    const long verdict = h.find("verdict win"), box = h.find("result box");
    EXPECT_NEAR(
        h.timeOf[static_cast<std::size_t>(box)] - h.timeOf[static_cast<std::size_t>(verdict)], 1000,
        30);
    // E4 must fall to the formation skill and not earlier: the first blow leaves it at 50, and the
    // skill's 60 then stops at 0 instead of going to -10.
    EXPECT_EQ(h.find("health E4 0", h.find("formation 1 player")) > 0, true);
    // The end values follow from the steps: P1 has 300 - 30 = 270, and P8 has 200 - 80 + 40 = 160.
    EXPECT_EQ(h.health(true, 1), 270);
    EXPECT_EQ(h.health(true, 8), 160);
    EXPECT_EQ(h.state(true, 1), BattleObject::IDLE);
    EXPECT_EQ(h.state(true, 8), BattleObject::IDLE);
    EXPECT_EQ(h.world->resultInfo(), "win");
    EXPECT_EQ(h.world->displayedEnergy(true), 30);
    EXPECT_EQ(h.world->displayedEnergy(false), 5);
    EXPECT_EQ(h.find("stalled"), -1);
}

// A skip must leave the same end state as a full playback, whatever has been shown so far. At 500
// ms the start delay is still running and no blow has landed, so the fallen enemies and the
// player's 270 and 160 can only come from the outcome.
TEST(BattleWorldPlayback, SkipAtAnyPointEndsWithTheOutcomesHealthAtOnce) {
    // Skipped before the first step, after the first blow, and mid-formation.
    for (double at : {500.0, 2500.0, 4500.0}) {
        SCOPED_TRACE(at);
        BattleWorldHarness h;
        h.world->init(h.arena());
        h.world->doBattleStuff(valueFromJson(kSampleFight));
        h.runFor(at);
        // None of the three moments may reach the end by itself; otherwise the win below would
        // prove nothing about the skip.
        ASSERT_TRUE(h.results.empty());
        h.world->skipFlash();
        // No time is advanced between the skip and this check, so the 1000 ms wait that normally
        // separates verdict and box does not apply to a skipped battle.
        ASSERT_EQ(h.results, std::vector<std::string>{"win"}) << "at once";
        EXPECT_EQ(h.health(true, 1), 270);
        EXPECT_EQ(h.health(true, 8), 160);
        EXPECT_EQ(h.state(true, 1), BattleObject::IDLE);
        EXPECT_EQ(h.state(true, 8), BattleObject::IDLE);
        EXPECT_EQ(h.state(false, 0), BattleObject::DIE);
        EXPECT_EQ(h.state(false, 4), BattleObject::DIE);
        // The log length marks the moment of the skip. The search below starts there, so steps
        // logged before it do not count, and 8000 ms gives a timer left behind the time to show
        // itself.
        const std::size_t lines = h.log.size();
        h.runFor(8000);
        EXPECT_EQ(h.results.size(), 1u) << "nothing more plays";
        EXPECT_EQ(h.find("step", static_cast<long>(lines)), -1);
        h.world->skipFlash();
        EXPECT_EQ(h.results.size(), 1u) << "a second skip does nothing";
    }
}

// Skip acts only while a script is playing. Before the reply there is nothing to end, and once the
// verdict has come the box is already on its way, so a skip must neither hasten it nor bring a
// second one.
TEST(BattleWorldPlayback, SkipBeforeTheReplyOrAfterTheVerdictDoesNothing) {
    BattleWorldHarness h;
    h.world->init(h.arena());
    h.world->skipFlash();
    EXPECT_TRUE(h.results.empty());
    EXPECT_EQ(h.world->resultInfo(), "");
    h.world->doBattleStuff(valueFromJson(kSampleFight));
    // The wait ends on resultInfo, which is set with the verdict, and not on the results list,
    // which fills 1000 ms later. That places the second skip inside the gap between the two.
    h.run([&] { return !h.world->resultInfo().empty(); });
    ASSERT_EQ(h.world->resultInfo(), "win");
    ASSERT_TRUE(h.results.empty()) << "the box waits 1000 ms";
    h.world->skipFlash();
    EXPECT_TRUE(h.results.empty()) << "skip between the verdict and the box";
    // 1100 ms passes the 1000 ms wait, and the count of exactly 1 shows that the ignored skip
    // neither cancelled the box nor doubled it.
    h.runFor(1100);
    EXPECT_EQ(h.results.size(), 1u);
}

TEST(BattleWorldScene, TheWorldFitsTheStage) {
    struct Case {
        int w, h;
        double scale, x, y;
    };
    // The world measures 1250 x 650. At 1024 x 768 it takes the width's ratio, 1024 / 1250 =
    // 0.8192, and is centred vertically: (768 - 650 * 0.8192) / 2 = 117.76. At 768 x 1024 it takes
    // the height's ratio, 1024 / 650 or about 1.575, so it is about 1969 wide and x is about
    // -600.6: the sides run off the stage instead of the world shrinking to fit. At its own size
    // nothing is scaled or moved.
    for (const Case& c : {Case{1024, 768, 0.8192, 0, 117.76},
                          Case{768, 1024, 1024.0 / 650, (768 - 1250 * (1024.0 / 650)) / 2, 0},
                          Case{1250, 650, 1, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        BattleWorldHarness h(c.w, c.h);
        const DisplayContainer& main = h.world->mainContainerSprite();
        EXPECT_NEAR(main.scaleX(), c.scale, 1e-9);
        EXPECT_NEAR(main.scaleY(), c.scale, 1e-9);
        EXPECT_NEAR(main.x(), c.x, 1e-9);
        EXPECT_NEAR(main.y(), c.y, 1e-9);
    }
}

TEST(BattleWorldScene, QueriesByCellAndTheSidesOfTheRoster) {
    BattleWorldHarness h;
    BattleWorldOption o = h.arena();
    h.world->init(o);
    // The list is indexed by cell, with 0 for an empty one: cells 1 and 8 hold the two fighters,
    // and the other seven stay in the list so that positions keep their meaning.
    EXPECT_EQ(h.world->getPlayerBattlePets(),
              (std::vector<std::int32_t>{0, 900001, 0, 0, 0, 0, 0, 0, 900002}));
    EXPECT_EQ(h.world->battlePlayerTroops()->size(), 9u);
    EXPECT_TRUE(h.world->getPlayerCeil(4)) << "every cell has its clip";
    EXPECT_TRUE(h.world->getEnemyCeil(8));
    EXPECT_FALSE(h.world->battleGrid()->visible());
    // Cell 0 exists but holds nobody, so the query gives null; a caller has to test the result
    // before using it.
    EXPECT_FALSE(h.world->getPlayerBattleCharacterByIndex(0));
    EXPECT_EQ(h.world->getEnemyBattleCharacterByIndex(4)->battleObject()->kindId(), "900004");
    // A fighter of another side is drawn but counts for neither side.
    auto model = std::make_shared<BattleObject>(h.own("900001"), BattleObject::Pvp_ENEMY, 1, o);
    model->setHealth(100);
    auto other = std::dynamic_pointer_cast<BattleCharacter>(h.world->makeFighter(model));
    // The side decides where a fighter is counted, not whether it is drawn: this one joins the
    // character container, while both side lists keep their two entries.
    h.world->addBattleCharacters(other);
    EXPECT_EQ(other->parent(), &h.world->characterContainer());
    EXPECT_EQ(h.world->playerBattleCharacters().size(), 2u);
    EXPECT_EQ(h.world->enemyBattleCharacters().size(), 2u);
}

TEST(BattleWorldScene, ARecordWithoutFormationsTakesTheDefaultOneAndIsKept) {
    BattleWorldHarness h;
    // The entry with status 1 is the one taken as the player's default formation, here number 3.
    h.player->zhenfa = Value::array({Value::object({{"zhenfaid", 3}, {"status", 1}})});
    EXPECT_FALSE(h.world->battleWorldMapOptions()) << "no record before the first battle";
    BattleWorldOption quest = *battleoptions::pve("1010101", false);
    // Only zhengxing is chosen here and playerZhengxing is left unset, so that one record shows
    // both rules: init keeps a formation that is present and fills in the missing one.
    quest.zhengxing = battleoptions::formation("2");
    h.world->init(quest);
    const BattleWorldOption* kept = h.world->battleWorldMapOptions();
    // The record and both formations are tested before their ids are read, since each of the three
    // may be absent.
    ASSERT_TRUE(kept && kept->zhengxing && kept->playerZhengxing);
    EXPECT_EQ(kept->zhengxing->id, 2) << "a chosen formation stays";
    EXPECT_EQ(kept->playerZhengxing->id, 3) << "the player's default formation";
    h.world->dispose();
    // The record outlives the scene's contents: dispose drops the playback object but leaves the
    // options in place for whoever asks after the battle.
    EXPECT_TRUE(h.world->battleWorldMapOptions()) << "disposing keeps the record";
    EXPECT_FALSE(h.world->battleBackObject());
}

// The guide over the new player's second campaign map, by the real step
// engine's new-player mode.
TEST(BattleWorldScene, TheGuideJoinsTheNewPlayersSecondMapThroughTheRealStepEngine) {
    // Both conditions are needed for the guide, the new-player mode and map 1010102; the second
    // and third cases each take one of them away.
    struct Case {
        const char* what;
        bool newPlayer;
        const char* map;
        bool guide;
    };
    const Case cases[] = {
        {"the new player on map 1010102", true, "1010102", true},
        {"the new player on another map", true, "1010101", false},
        {"after the tutorial, on map 1010102", false, "1010102", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleWorldHarness h;
        testing::RealTutorial tutorial({{90101, "onclick", "ui_main_button_pve"}});
        if (c.newPlayer) tutorial.startNewPlayer();
        // The mode is settled and confirmed before init, because the guide is looked for straight
        // after init and nothing later in the test could add it.
        ASSERT_EQ(tutorial.engine.inHelpingForNewUser(), c.newPlayer);
        h.world->init(*battleoptions::pve(c.map, false));
        DisplayObjectPtr guide = h.world->mainContainerSprite().getChildByName("princessHelpMC");
        EXPECT_EQ(guide != nullptr, c.guide);
        if (guide) {
            EXPECT_EQ(guide->x(), 700);
            EXPECT_EQ(guide->y(), 320);
        }
        // The guide hangs on the main container, which is still there after dispose, so dispose
        // has to take it off or it would stand in the next battle.
        h.world->dispose();
        EXPECT_FALSE(h.world->mainContainerSprite().getChildByName("princessHelpMC"));
    }
}

TEST(BattleWorldScene, TypesWithoutPlaybackAreRefusedAndTheTutorialPlaysItsScript) {
    for (int type : {0, 1, 2, 4, 6}) {
        SCOPED_TRACE(type);
        BattleWorldHarness h;
        BattleWorldOption o = h.arena();
        o.battletype = type;
        h.world->init(o);
        h.world->startBattle();
        // 3000 ms is well past the 1000 ms start delay, so a step of a battle that had started
        // would be in the log by now.
        h.runFor(3000);
        EXPECT_FALSE(h.world->battleBackObject());
        EXPECT_EQ(h.find("step"), -1);
    }
    BattleWorldHarness h;
    // A tutorial script is a bare array of steps, without the battleInfo and winer of a server
    // reply. Its one blow deals 150, the full health of the fighter in cell 4.
    h.help.scripts[1] =
        R"([{"round":1,"attacker_energy":10,"defenser_energy":0,"attack":{"attacker":1,"defenser":4,"damage":150,"back_damage":0,"skill":0},"attackBack":[]}])";
    BattleWorldOption o = h.arena();
    o.battletype = BattleWorldOption::TUTORIAL_BATTLE1;
    // The enemy side is cut down to cell 4 alone, so that the single blow of 150 empties it and
    // brings the verdict. With the arena's second enemy still standing the script would run out
    // instead.
    o.enemyBattles = BattleWorldHarness::army({{4, "900004"}});
    h.world->init(o);
    h.world->startBattle();
    h.run([&] { return h.help.finished > 0; });
    EXPECT_EQ(h.help.finished, 1);
    EXPECT_EQ(h.root.homes, std::vector<std::string>{"HOME DEFAULT"});
    EXPECT_TRUE(h.results.empty()) << "a tutorial battle shows no box";
    EXPECT_EQ(h.world->resultInfo(), "win");
    // Without an outcome nothing counts as won.
    EXPECT_EQ(std::count(h.quests.reports.begin(), h.quests.reports.end(), "checkBattleQuest 0"),
              0);
}

// One faulty or unusual script and the end it must reach: the JSON given to doBattleStuff, the
// battle type it is played as, the expected resultInfo, and log lines that must appear in this
// order, with others allowed between them.
struct Mended {
    const char* name;
    const char* script;
    int type;
    const char* result;
    std::vector<std::string> lines;
};

// Whatever the script lacks, the battle must reach a verdict without the stall timer. An outcome,
// where there is one, has the last word; without one the verdict rests on who has fallen, and a
// tutorial script that runs out counts as won.
TEST(BattleWorldEnd, MendedFaultsEndTheBattle) {
    // The army of an outcome lists the winning side by cell, and null means fallen. In the first
    // case the attacker wins with 11 left in cell 1, so P1 is set to 11 and P8 to 0. In the second
    // the defenser wins: E4 keeps 150 - 10 = 140, while E0, untouched in the playback, is null in
    // the army and is laid down at the end.
    const std::vector<Mended> cases = {
        {"an empty script settles from the outcome",
         R"({"battleInfo":[],"winer":{"winer":"attacker","army":[null,{"nowhealth":11},null,null,null,null,null,null,null]}})",
         BattleWorldOption::PVP,
         "win",
         {"settled P1 11 Idle", "settled P8 0 Die", "ran out win"}},
        {"a script ending with both sides standing settles from the outcome",
         R"({"battleInfo":[{"round":1,"attacker_energy":0,"defenser_energy":0,"attack":{"attacker":1,"defenser":4,"damage":10,"back_damage":0,"skill":0},"attackBack":[]}],"winer":{"winer":"defenser","army":[null,null,null,null,{"nowhealth":140},null,null,null,null]}})",
         BattleWorldOption::PVP,
         "lose",
         {"health E4 140", "settled E0 0 Die", "settled E4 140 Idle", "ran out lose"}},
        {"a tutorial script that runs out counts as won",
         R"({"battleInfo":[{"round":1,"attacker_energy":0,"defenser_energy":0,"attack":{"attacker":1,"defenser":4,"damage":10,"back_damage":0,"skill":0},"attackBack":[]}]})",
         BattleWorldOption::TUTORIAL_BATTLE2,
         "win",
         {"ran out win", "result win"}},
        {"the outcome decides a disagreement",
         R"({"battleInfo":[{"round":1,"attacker_energy":0,"defenser_energy":0,"attack":{"attacker":1,"defenser":4,"damage":150,"back_damage":0,"skill":0},"attackBack":{"attacker":0,"defenser":1,"damage":9999,"back_damage":0,"skill":0}},{"round":2,"attacker_energy":0,"defenser_energy":0,"attack":{"attacker":8,"defenser":0,"damage":250,"back_damage":0,"skill":0},"attackBack":[]}],"winer":{"winer":"defenser","army":[{"nowhealth":5},null,null,null,null,null,null,null,null]}})",
         BattleWorldOption::PVP,
         "lose",
         {"disagree win lose", "settled E0 5 Idle", "verdict lose"}},
        {"a heal-only step heals as a player step",
         R"({"battleInfo":[{"round":1,"attacker_energy":0,"defenser_energy":0,"attack":{"attacker":1,"defenser":4,"damage":40,"back_damage":0,"skill":0},"attackBack":{"attacker":4,"defenser":1,"damage":100,"back_damage":0,"skill":0}},{"round":2,"attacker_energy":0,"defenser_energy":0,"zhenfaRevert":{"attacker":[{"index":1,"health_inc":60}]},"attack":[],"attackBack":[]},{"round":3,"attacker_energy":0,"defenser_energy":0,"attack":{"attacker":1,"defenser":4,"damage":110,"back_damage":0,"skill":0},"attackBack":[]},{"round":4,"attacker_energy":0,"defenser_energy":0,"attack":{"attacker":8,"defenser":0,"damage":250,"back_damage":0,"skill":0},"attackBack":[]}],"winer":{"winer":"attacker","army":[null,{"nowhealth":260},null,null,null,null,null,null,{"nowhealth":200}]}})",
         BattleWorldOption::PVP,
         "win",
         {"health P1 200", "step 1 player", "health P1 260", "number P1 +60 type1", "verdict win"}},
        {"a fallen striker's blow is left out",
         R"({"battleInfo":[{"round":1,"attacker_energy":0,"defenser_energy":0,"zhenfaSkill":{"attacker":[{"index":4,"damage":150}],"attackerSkillId":1},"attack":{"attacker":1,"defenser":0,"damage":100,"back_damage":0,"skill":0},"attackBack":{"attacker":4,"defenser":1,"damage":100,"back_damage":0,"skill":0}},{"round":2,"attacker_energy":0,"defenser_energy":0,"attack":{"attacker":8,"defenser":0,"damage":150,"back_damage":0,"skill":0},"attackBack":[]}],"winer":{"winer":"attacker","army":[null,{"nowhealth":300},null,null,null,null,null,null,{"nowhealth":200}]}})",
         BattleWorldOption::PVP,
         "win",
         {"health E4 0", "health E0 150", "step 0 enemy", "blow left out E4 P1", "step 1 player",
          "verdict win"}},
        {"a formation skill without a blow that fells every enemy wins",
         R"({"battleInfo":[{"round":1,"attacker_energy":0,"defenser_energy":0,"zhenfaSkill":{"attacker":[{"index":0,"damage":250},{"index":4,"damage":150}],"attackerSkillId":1},"attack":[],"attackBack":[]}]})",
         BattleWorldOption::PVP,
         "win",
         {"verdict win"}},
    };
    // The fallen striker, traced: the formation skill takes all 150 of E4, P1's blow brings E0
    // from 250 to 150, and E4's answer is then dropped because E4 is down, so P1 stays at 300. In
    // the next step P8's 150 finishes E0 and the win follows.
    for (const Mended& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorldHarness h;
        BattleWorldOption o = h.arena();
        o.battletype = c.type;
        h.world->init(o);
        h.world->doBattleStuff(valueFromJson(c.script));
        // resultInfo alone would stop the wait at the verdict. The box comes 1000 ms later, and
        // the tutorial case expects its "result win" line, so the wait also asks for a result in
        // the log.
        h.run([&] { return !h.world->resultInfo().empty() && h.find("result") >= 0; });
        // In the disagreement case E4 falls to 150, P1 to the 9999 and E0 to P8's 250, so the
        // playback says win. The outcome names the defenser, so E0 is stood up again with 5 health
        // and the battle is lost.
        EXPECT_EQ(h.world->resultInfo(), c.result);
        // In the heal-only case P1 goes from 300 to 200 and back to 260 by the 60 of a step whose
        // attack and attackBack are both empty. E4 then falls to 40 + 110 = 150, and E0 to 250.
        EXPECT_TRUE(h.inOrder(c.lines));
        EXPECT_EQ(h.find("stalled"), -1);
    }
}

TEST(BattleWorldEnd, BothSidesDownLosesWithoutAnOutcome) {
    BattleWorldHarness h;
    BattleWorldOption o = h.arena();
    o.playerBattles = BattleWorldHarness::army({{1, "900004"}});
    o.enemyBattles = BattleWorldHarness::army({{4, "900004"}});
    h.own("900004");
    h.world->init(o);
    // Both fall in one blow: P1 on E4 for all of its health, E4 back for all.
    h.world->doBattleStuff(valueFromJson(
        R"({"battleInfo":[{"round":1,"attacker_energy":0,"defenser_energy":0,"attack":{"attacker":1,"defenser":4,"damage":150,"back_damage":0,"skill":4,"skillEffects":[{"index":0,"damage":150}]},"attackBack":[]}]})"));
    // The script carries no winer, so the verdict rests on the playback alone. The wait ends at
    // the verdict and does not need the box.
    h.run([&] { return !h.world->resultInfo().empty(); });
    EXPECT_EQ(h.world->resultInfo(), "lose");
}

// Only the scheduler advances here, so timers run while clips stand still. 19000 ms stays below
// the twenty seconds. The further 22000 ms makes 41000, past the limit even if counting starts
// after the 1000 ms start delay.
TEST(BattleWorldEnd, AStalledBattleEndsWithTheErrorBoxAfterTwentySeconds) {
    BattleWorldHarness h;
    h.world->init(h.arena());
    h.world->doBattleStuff(valueFromJson(kSampleFight));
    // The fighters' clips stop: no display frame comes any more.
    Runtime::scheduler().advance(19000);
    EXPECT_TRUE(h.root.errors.empty());
    Runtime::scheduler().advance(22000);
    ASSERT_EQ(h.root.errors.size(), 1u);
    EXPECT_GE(h.find("stalled"), 0);
    // runFor lets the battle's clips move again. A stage still waiting for a clip report would now
    // go on and show a result after the error box, so the stalled battle has to be cancelled and
    // not merely reported.
    h.runFor(5000);
    EXPECT_TRUE(h.results.empty()) << "nothing of the stalled battle runs on";
}

TEST(BattleWorldScene, DisposeCancelsEverythingUnderWayAndClearsTheOutcome) {
    BattleWorldHarness h;
    h.world->init(h.arena());
    h.world->doBattleStuff(valueFromJson(kSampleFight));
    h.runFor(2200);
    // P1 must be in its attack when the scene is disposed; otherwise the test would only cover a
    // battle that had not begun to strike.
    ASSERT_GE(h.find("state P1 Attack"), 0);
    h.world->dispose();
    EXPECT_FALSE(h.world->winer()) << "each battle entry starts without an outcome";
    EXPECT_EQ(h.world->resultInfo(), "");
    EXPECT_TRUE(h.world->playerBattleCharacters().empty());
    // The log must not grow by a single line after dispose. 25000 ms is longer than the twenty
    // seconds of the stall timer, so the empty error list below shows that this timer was
    // cancelled too.
    const std::size_t lines = h.log.size();
    h.runFor(25000);
    EXPECT_EQ(h.log.size(), lines) << "no stage of the left battle runs";
    EXPECT_TRUE(h.root.errors.empty());
    // The next battle on the same scene plays to its end.
    h.world->init(h.arena());
    h.world->doBattleStuff(valueFromJson(kSampleFight));
    h.run([&] { return !h.results.empty(); });
    EXPECT_EQ(h.results, std::vector<std::string>{"win"});
}

// Three shapes of a damaged outcome: a plain string, an object naming neither side, and a number.
// Each goes in both ways, through setBattleWinner and inside a reply, and must leave winer() empty
// instead of being half read.
TEST(BattleWorldEnd, ADamagedOutcomeIsTreatedAsAbsent) {
    for (const char* winer : {R"("attacker")", R"({"winer":"nobody"})", "17"}) {
        SCOPED_TRACE(winer);
        BattleWorldHarness h;
        h.world->init(h.arena());
        h.world->setBattleWinner(valueFromJson(winer));
        EXPECT_FALSE(h.world->winer());
        h.world->doBattleStuff(
            valueFromJson(std::string(R"({"battleInfo":[],"winer":)") + winer + "}"));
        EXPECT_FALSE(h.world->winer());
        // The won-battle quest is reported from the outcome as the reply arrives, so a damaged one
        // must not trigger it.
        EXPECT_EQ(
            std::count(h.quests.reports.begin(), h.quests.reports.end(), "checkBattleQuest 0"), 0);
        // The empty script runs out after the 1000 ms start delay, so 1500 ms is enough for the
        // verdict. It is lose here, while a tutorial script that runs out without an outcome
        // counts as won.
        h.runFor(1500);
        EXPECT_EQ(h.world->resultInfo(), "lose") << "without an outcome nothing is won";
    }
}

}  // namespace
}  // namespace dvk

namespace dvk {
namespace {

using namespace test;

TEST(BattleWorldEnd, AFailedCampaignCommandGoesHomeAndGivesTheEnergyBack) {
    BattleWorldHarness h;
    h.player->setEnergy(7);
    BattleWorldOption o = *battleoptions::pve("1010101", false);
    const PVEBattleMap* map = GameObjectManager::getInstance().getBattleMapById("1010101");
    // The map's energy cost is read from this pointer below, so a map missing from the loaded data
    // has to end the test here.
    ASSERT_TRUE(map);
    h.world->init(o);
    // The way in took the map's energy; the server refuses the command.
    h.player->setEnergy(7 - map->energy);
    h.world->startBattle();
    // The refusal is handled within startBattle, with no time advanced: the cost taken on the way
    // in is added back, which gives the 7 held before it.
    EXPECT_EQ(h.player->energy(), 7);
    EXPECT_EQ(h.root.homes, std::vector<std::string>{"HOME DEFAULT"});
    EXPECT_FALSE(h.world->battleBackObject()) << "no playback";
    // The command went out exactly once; the refusal leads home and not to another try.
    EXPECT_EQ(h.commands.sent, std::vector<std::string>{"battle/PVE"});
}

}  // namespace
}  // namespace dvk

namespace dvk {
namespace {

using namespace test;

// The waits match 400 ms divided by the number of icons waiting when each is requested, itself
// included: 400 / 1, 400 / 2 and 400 / 3, about 133. Icons requested together therefore appear in
// reverse order, the last one first.
TEST(BattleWorldLootDrop, IconsRequestedTogetherAppearAfter400And200AndAbout133Ms) {
    BattleWorldHarness h;
    const double t0 = Runtime::scheduler().clock().monotonicMs();
    std::vector<DisplayObjectPtr> icons;
    for (int i = 0; i < 3; ++i) {
        icons.push_back(std::make_shared<Shape>());
        h.world->addBattleLootIcon(icons.back());
    }
    // loots belongs to the class and not to one world, so it has to be back at 0 when the icons
    // have appeared; a count left over would carry into the next battle.
    EXPECT_EQ(BattleWorld::loots, 3);
    struct Case {
        double at;
        std::array<bool, 3> shown;
    };
    // The probes stand in pairs on either side of each moment: 132 and 134 around 133.3, 199 and
    // 201 around 200, 399 and 401 around 400.
    for (const Case& c : std::vector<Case>{{132, {false, false, false}},
                                           {134, {false, false, true}},
                                           {199, {false, false, true}},
                                           {201, {false, true, true}},
                                           {399, {false, true, true}},
                                           {401, {true, true, true}}}) {
        // Each step is measured from t0 and not from the previous probe, so going from 132 to 134
        // advances 2 ms and no error adds up.
        Runtime::scheduler().advance(t0 + c.at - Runtime::scheduler().clock().monotonicMs());
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(icons[i]->parent() == h.lootLayer.get(), c.shown[i])
                << "icon " << i << " at " << c.at << " ms";
    }
    EXPECT_EQ(BattleWorld::loots, 0);
}

TEST(BattleWorldLootDrop, DisposeDropsTheIconsStillWaiting) {
    BattleWorldHarness h;
    auto icon = std::make_shared<Shape>();
    h.world->addBattleLootIcon(icon);
    h.world->addAttackRewardItem(nullptr, Value::object({{"coin", 5}}));
    h.world->dispose();
    EXPECT_EQ(BattleWorld::loots, 0);
    EXPECT_TRUE(h.world->loot().drops().empty());
    // 1000 ms is well past the longest wait of 400 ms, so a timer that survived dispose would have
    // put the icon on the loot layer by now.
    Runtime::scheduler().advance(1000);
    EXPECT_FALSE(icon->parent());
    EXPECT_EQ(h.lootLayer->numChildren(), 0);
}

TEST(BattleWorldLootDrop, RewardsGoToThePlayerAndDropAtTheFighterOrTheCentre) {
    BattleWorldHarness h;
    h.world->init(h.arena());
    h.player->selfore = "crystal";
    const std::int32_t crystal = h.player->crystal();
    // An empty reward and one of 0 coins must both leave no drop behind.
    h.world->addAttackRewardItem(nullptr, Value());  // no reward: nothing
    h.world->addAttackRewardItem(nullptr, Value::object({{"coin", 0}}));
    EXPECT_TRUE(h.world->loot().drops().empty());
    h.world->addAttackRewardItem(h.world->getEnemyBattleCharacterByIndex(4),
                                 Value::object({{"power", 2}}));
    ASSERT_EQ(h.world->loot().drops().size(), 1u);
    EXPECT_EQ(h.world->loot().drops()[0]->type(), "energy") << "power counts as energy";
    // gem0 stands for the player's own kind of ore, which selfore set to crystal above, so the 3
    // go to crystal. A null fighter is allowed here and still gets its drop.
    h.world->addAttackRewardItem(nullptr, Value::object({{"gem0", 3}}));
    EXPECT_EQ(h.player->crystal(), crystal + 3) << "the player's own ore grows";
    Runtime::scheduler().advance(401);
    EXPECT_EQ(h.lootLayer->numChildren(), static_cast<int>(h.world->loot().drops().size()));
    // Equal counts alone would also pass with no drops and no icons, so at least one icon is
    // required as well.
    EXPECT_GE(h.lootLayer->numChildren(), 1);
}

// The loss is the smaller of the counter damage and the health left, and the number shows that
// loss: 100 - 30 leaves 70, while 30 against 20 shows -20 and leaves 0. The third case is the
// boundary, where 30 against 30 fells the fighter.
TEST(BattleWorldLootDrop, CounterDamageTakesAtMostTheHealthShownAndFellsAtZero) {
    struct Case {
        double health;
        std::int32_t back;
        double left;
        std::string number;
        bool falls;
    };
    for (const Case& c : std::vector<Case>{{100, 30, 70, "-30", false},
                                           {20, 30, 0, "-20", true},
                                           {30, 30, 0, "-30", true}}) {
        BattleWorldHarness h;
        h.world->init(h.arena());
        BattleCharacter& striker = *h.world->getPlayerBattleCharacterByIndex(1);
        striker.battleObject()->setHealth(c.health);
        h.world->dealBackHealthAndReward(striker, c.back);
        EXPECT_EQ(striker.battleObject()->health(), c.left) << c.health;
        EXPECT_GE(h.find("number P1 " + c.number), 0) << c.health;
        EXPECT_EQ(striker.state() == BattleObject::DIE, c.falls) << c.health;
    }
}

TEST(BattleWorldLootDrop, TheEndNoticeIsSentByTheScenesBattleType) {
    BattleWorldHarness h;
    EXPECT_EQ(h.world->battleSceneType(), BattleWorld::PVE_BATTLE);
    for (const auto& [type, notice] : std::vector<std::pair<std::string, std::string>>{
             {BattleWorld::PVE_BATTLE, "BATTLE_PVE_OVER"},
             {BattleWorld::PVP_BATTLE, "BATTLE_PVP_OVER"},
             {BattleWorld::PVP_INVADE_BATTLE, "BATTLE_INVADE_OVER"}}) {
        // The list is declared before the listeners that refer to it, so it is destroyed after
        // them. Both are new for each type, which keeps one round's notice out of the next.
        std::vector<std::string> sent;
        ListenerGroup listening;
        // All three notices are listened to each time, so a wrong notice or an additional one
        // fails the comparison as well as a missing one.
        for (const char* t : {"BATTLE_PVE_OVER", "BATTLE_PVP_OVER", "BATTLE_INVADE_OVER"})
            listening.add(h.world->listen(t, [&](Event& e) { sent.push_back(e.type()); }));
        h.world->setBattleSceneType(type);
        h.world->sendEndNotice();
        EXPECT_EQ(sent, std::vector<std::string>{notice}) << type;
    }
}

}  // namespace
}  // namespace dvk
