/*
 * Drives the world switcher over fakes and checks the moves between the map and a battle. A PvE
 * entry charges energy, stops the map and calls init at once; an arena entry first stops the map,
 * then waits for the server's reply before it calls init. In both cases the fight begins only when
 * the battle world reports ready. The fakes record calls and hold the callbacks, so a test decides
 * when a reply, a fault or a ready arrives, also too late or twice.
 */
#include <gtest/gtest.h>

#include "game/services/GameServices.h"

#include "GameFakes.h"
#include "game/WorldSwitcher.h"
#include "game/model/player/PlayerPet.h"

namespace dvk {
namespace {

struct IMessageBoxRecorder : IMessageBoxService {
    // Keeps the text and drops the callback, so nothing that waits for the box to close will run.
    void showMessage(const std::string& text, std::function<void()>) override {
        shown.push_back(text);
    }
    std::vector<std::string> shown;
};

using namespace test;

class WorldSwitcherTest : public ::testing::Test {
protected:
    WorldSwitcherTest() {
        WorldSwitcherParts p;
        p.stage = &stage;
        p.model = &model;
        p.battleWorld = &battle;
        p.preBattle = &preBattle;
        p.loadingScreen = &screen;
        p.sound = &sound;
        p.popups = &popups;
        // The brackets show that a text went through this lookup: the key "loading" must appear as
        // "<loading>".
        p.text = [](const std::string& key) { return "<" + key + ">"; };
        world = std::make_unique<WorldSwitcher>(p);
        PveBattleMapInfo m;
        m.id = "1003";
        // Ids and positions pair up by index: 101 goes to cell 1 and 102 to cell 4, counted from
        // 0.
        m.pet_ids = "101,102";
        m.position = "1,4,7";
        m.allie = 2;
        m.pet_type = 3;
        m.pet_qty = 4;
        m.energy = 3;
        model.maps["1003"] = m;
        sound.groups[ISoundService::MUSIC_GROUP] = 0.5;
        sound.groups[ISoundService::BATTLE_MUSIC_GROUP] = 0;
    }

    // Only the type and the map id are set; the switcher finds the cost of 3 through the model's
    // map record.
    BattleWorldOption pveOption() {
        BattleWorldOption o;
        o.battletype = BattleWorldOption::ATTACK_BOSS;
        o.mapid = "1003";
        return o;
    }

    FakeStage stage;
    FakeWorldModel model;
    FakeBattleWorld battle;
    FakePreBattle preBattle;
    FakeLoadingScreen screen;
    FakeSound sound;
    FakePopups popups;
    // Holds pointers to the fakes above, so it is declared last and destroyed before them.
    std::unique_ptr<WorldSwitcher> world;
};

TEST_F(WorldSwitcherTest, StartPveFillsTheOptionAndQueuesOrFights) {
    world->startPve("1003", false);
    const BattleWorldOption& o = preBattle.shown;
    EXPECT_EQ(o.battletype, BattleWorldOption::ATTACK_BOSS);
    EXPECT_EQ(o.mapid, "1003");
    EXPECT_EQ(o.player_allies_num, 2);
    EXPECT_EQ(o.player_pet_type, 3);
    EXPECT_EQ(o.player_pet_num, 4);
    EXPECT_EQ(o.islandId, "island-of-1003");
    EXPECT_EQ(o.pveBattleIndex, 1003);
    EXPECT_TRUE(o.playerBattles.empty());
    ASSERT_EQ(o.enemyBattles.size(), 9u);
    ASSERT_TRUE(o.enemyBattles[1]);
    EXPECT_EQ(o.enemyBattles[1]->itemid(), "101");
    EXPECT_EQ(o.enemyBattles[4]->itemid(), "102");
    EXPECT_FALSE(o.enemyBattles[0]);
    EXPECT_EQ(preBattle.queued, 1);
    EXPECT_EQ(preBattle.fights, 0);
    // With the second argument true the battle starts straight away, so the fight count rises and
    // the queue count stays at 1. The third argument turns the type into a replay.
    world->startPve("1003", true, true);
    EXPECT_EQ(preBattle.shown.battletype, BattleWorldOption::REPLAY_PVE);
    EXPECT_EQ(preBattle.queued, 1);
    EXPECT_EQ(preBattle.fights, 1);
}

TEST_F(WorldSwitcherTest, APveBattleStopsTheMapAndStartsOnReady) {
    world->enterBattleWorld(pveOption());
    EXPECT_EQ(model.energy, 2);  // charged before the battle command leaves
    EXPECT_TRUE(screen.visible());
    EXPECT_EQ(screen.text, "<loading>");
    EXPECT_FALSE(stage.isoInLayer);
    EXPECT_FALSE(stage.rendererRunning);
    EXPECT_FALSE(stage.managersRunning);
    EXPECT_EQ(stage.area, "IDLE");
    EXPECT_EQ(stage.hud, "BATTLE");
    EXPECT_TRUE(stage.battleInLayer);
    EXPECT_TRUE(stage.battleMouse);
    EXPECT_EQ(battle.inits, 1);
    // Calling init is not yet the start: the battle world still has to report ready.
    EXPECT_EQ(battle.startBattles, 0);
    battle.ready();
    EXPECT_EQ(battle.startBattles, 1);
    EXPECT_FALSE(screen.visible());
    battle.ready();  // the handler runs once
    EXPECT_EQ(battle.startBattles, 1);
}

TEST_F(WorldSwitcherTest, AMapsBattleIsEnteredOnlyWithItsEnergy) {
    // The pre-battle box, a quest task's record and "again" all come here.
    struct Case {
        double energy;
        bool enters;
        double left;
    };
    // The cost is 3: 2.5 is refused and left whole, while exactly 3 is enough and leaves 0. The
    // accepted case must come last, as it stops the managers and nothing in the loop starts them
    // again.
    for (const Case& c : {Case{2.5, false, 2.5}, Case{0, false, 0}, Case{3, true, 0}}) {
        SCOPED_TRACE(c.energy);
        GameServices context;
        IMessageBoxRecorder messages;
        context.setMessages(&messages);
        model.energy = c.energy;
        // The fake's count runs on through the loop, so each case compares with its own starting
        // value.
        const int inits = battle.inits;
        world->enterBattleWorld(pveOption());
        EXPECT_EQ(battle.inits - inits, c.enters ? 1 : 0);
        EXPECT_EQ(model.energy, c.left);
        EXPECT_EQ(messages.shown.size(), c.enters ? 0u : 1u);
        EXPECT_EQ(screen.visible(), c.enters);
        EXPECT_EQ(stage.managersRunning, !c.enters) << "a refused entry leaves the map running";
    }
}

TEST_F(WorldSwitcherTest, BattlesWithoutAPveMapCostNoEnergy) {
    for (int type : {BattleWorldOption::PVP, BattleWorldOption::PILLAGE,
                     BattleWorldOption::TUTORIAL_BATTLE1}) {
        BattleWorldOption o;
        o.battletype = type;
        // The arena option carries the id of a map that costs 3, yet stays free: a map id alone
        // does not cause a charge.
        o.mapid = type == BattleWorldOption::PVP ? "1003" : "";
        world->enterBattleWorld(o);
        EXPECT_EQ(model.energy, 5) << type;
    }
}

TEST_F(WorldSwitcherTest, ArenaWaitsForItsReplyThenPlaysIt) {
    std::vector<Value> troops(9, Value(0));
    troops[4] = 101;
    world->startPvpBattle("g42", troops, true);
    // The request goes out at once; its 7 matches the id of the player's own formation checked
    // below.
    EXPECT_EQ(model.arenaRequests, (std::vector<std::string>{"g42/7"}));
    EXPECT_TRUE(stage.isoInLayer);  // the stage stays under the battle layer
    EXPECT_FALSE(stage.rendererRunning);
    EXPECT_FALSE(stage.managersRunning);
    EXPECT_EQ(stage.area, "IDLE");
    // The map is already stopped, but the HUD and the battle layer change only after the reply.
    EXPECT_EQ(stage.hud, "DEFAULT");
    EXPECT_FALSE(stage.battleInLayer);
    Value reply =
        Value::object({{"friend_army", Value::array({Value::object({{"id", 5}}), Value::object()})},
                       {"friend_zhenfa", Value::object({{"zhenfaid", 3}})}});
    model.arenaReply(reply);
    EXPECT_EQ(stage.hud, "BATTLE");
    EXPECT_EQ(stage.controller, "BATTLE");
    EXPECT_TRUE(stage.battleInLayer);
    const BattleWorldOption& o = battle.option;
    EXPECT_EQ(o.battletype, BattleWorldOption::PVP);
    EXPECT_EQ(o.match_gameuid, "g42");
    EXPECT_TRUE(o.uprank);
    ASSERT_EQ(o.playerBattles.size(), 9u);
    ASSERT_TRUE(o.playerBattles[4]);
    EXPECT_EQ(o.playerBattles[4]->itemid(), "101");
    EXPECT_FALSE(o.playerBattles[0]) << "a 0 troop is an empty cell";
    // The enemy side takes the length of the army in the reply, here 2, and is not padded to nine
    // cells. An entry without an id keeps its place as null, so the later ones do not shift.
    ASSERT_EQ(o.enemyBattles.size(), 2u);
    ASSERT_TRUE(o.enemyBattles[0]);
    EXPECT_EQ(o.enemyBattles[0]->itemid(), "5");
    EXPECT_FALSE(o.enemyBattles[1]) << "an army entry without id";
    ASSERT_TRUE(o.zhengxing && o.playerZhengxing);
    EXPECT_EQ(o.zhengxing->id, 3);
    EXPECT_EQ(o.playerZhengxing->id, 7);
    battle.ready();
    ASSERT_EQ(battle.played.size(), 1u);
    // The whole reply is handed on for playing, not just the parts that filled the option.
    EXPECT_TRUE(battle.played[0].strictEquals(reply));
    EXPECT_EQ(model.energy, 5);
}

TEST_F(WorldSwitcherTest, AnArenaThenAPveBattleDoesNotReplayTheArena) {
    world->startPvpBattle("g42", {});
    model.arenaReply(Value::object({{"friend_army", Value::array()}}));
    battle.ready();
    world->enterMapWorld("HOME", "DEFAULT");
    world->enterBattleWorld(pveOption());
    battle.ready();
    // Both counts run over the two battles: the arena one was played from its reply, the PvE one
    // was started. A reply kept after its battle would make this 2.
    EXPECT_EQ(battle.played.size(), 1u);
    EXPECT_EQ(battle.startBattles, 1);
}

TEST_F(WorldSwitcherTest, AnAbandonedArenaEntryNeverPlaysOnALaterBattle) {
    world->startPvpBattle("g42", {});
    // Copied now, so that the old request's callback can still be called after the later moves.
    auto lateReply = model.arenaReply;
    world->enterMapWorld("HOME", "DEFAULT");
    world->enterBattleWorld(pveOption());
    lateReply(Value::object({{"friend_army", Value::array()}}));  // arrives after all
    // The one init belongs to the PvE battle. Had the late reply been accepted, there would be a
    // second init and the controller would be "BATTLE".
    EXPECT_EQ(battle.inits, 1);
    EXPECT_EQ(stage.controller, "HOME");
    battle.ready();
    EXPECT_TRUE(battle.played.empty());
    EXPECT_EQ(battle.startBattles, 1);
}

TEST_F(WorldSwitcherTest, AFailedArenaRequestGivesTheMapBack) {
    // Set before the entry, which turns the area to "IDLE", so the check below shows that the
    // former area comes back.
    stage.area = "HOME";
    world->startPvpBattle("g42", {});
    ASSERT_NE(world->pendingEntry(), 0u);
    model.arenaFault(Value::object({{"errorMsg", "timeout"}}));
    EXPECT_EQ(world->pendingEntry(), 0u);
    EXPECT_TRUE(stage.rendererRunning);
    EXPECT_TRUE(stage.managersRunning);
    EXPECT_EQ(stage.area, "HOME");
    EXPECT_FALSE(screen.visible());
    // A ready after the fault must find no arena reply left to play.
    battle.ready();
    EXPECT_TRUE(battle.played.empty());
}

TEST_F(WorldSwitcherTest, LeavingABattle) {
    world->enterBattleWorld(pveOption());
    battle.ready();
    // Taken after the entry, so that only the dispose made by leaving is counted.
    int disposes = battle.disposes;
    world->enterMapWorld("NEIGHBOR", "NEIGHBOR");
    EXPECT_FALSE(stage.battleInLayer);
    EXPECT_FALSE(stage.battleMouse);
    EXPECT_TRUE(stage.battleLayerVisible);  // visible, now empty
    EXPECT_EQ(battle.disposes, disposes + 1);
    EXPECT_EQ(stage.area, "NEIGHBOR");
    EXPECT_EQ(stage.controller, "NEIGHBOR");
    EXPECT_EQ(stage.hud, "NEIGHBOR");
    EXPECT_TRUE(stage.managersRunning);
    EXPECT_FALSE(stage.isoInLayer);  // only the HUD's DEFAULT state shows it again
    world->showGameIsoStage();
    EXPECT_TRUE(stage.isoInLayer);
    EXPECT_TRUE(stage.rendererRunning);
}

TEST_F(WorldSwitcherTest, MusicAfterABattle) {
    struct Case {
        std::optional<double> music, battleMusic;
        double musicAfter, battleAfter;
    };
    // Only a stored pair of exact zeros (the player's "music off") stays
    // silent; every other pair plays the home music at 0.5 and silences the
    // battle music.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{std::nullopt, std::nullopt, 0.5, 0},
                          Case{0, 0.7, 0.5, 0}, Case{0.3, 0, 0.5, 0}, Case{0, std::nullopt, 0.5, 0},
                          Case{std::nullopt, 0, 0.5, 0}, Case{0.8, 0.5, 0.5, 0}}) {
        // The fake lives through the whole loop. A volume without a value is left out of the saved
        // map and not stored as 0, since a missing one does not mean "off".
        sound.saved.clear();
        if (c.music) sound.saved[ISoundService::MUSIC_GROUP] = *c.music;
        if (c.battleMusic) sound.saved[ISoundService::BATTLE_MUSIC_GROUP] = *c.battleMusic;
        sound.groups[ISoundService::MUSIC_GROUP] = 0.5;
        // Starts above 0 so that silencing is visible; for the pair of zeros both live volumes
        // start at 0 and must stay there.
        sound.groups[ISoundService::BATTLE_MUSIC_GROUP] = 0.25;
        if (c.music && *c.music == 0 && c.battleMusic && *c.battleMusic == 0) {
            sound.groups[ISoundService::MUSIC_GROUP] = 0;
            sound.groups[ISoundService::BATTLE_MUSIC_GROUP] = 0;
        }
        world->enterMapWorld("HOME", "DEFAULT");
        EXPECT_DOUBLE_EQ(sound.groups[ISoundService::MUSIC_GROUP], c.musicAfter);
        EXPECT_DOUBLE_EQ(sound.groups[ISoundService::BATTLE_MUSIC_GROUP], c.battleAfter);
    }
}

TEST_F(WorldSwitcherTest, HidingWithoutAnIsoStageDoesNothing) {
    // Without an iso stage the call returns with the layer and the renderer untouched.
    stage.isoStageExists = false;
    world->hideGameIsoStage();
    EXPECT_TRUE(stage.isoInLayer);
    EXPECT_TRUE(stage.rendererRunning);
}

TEST_F(WorldSwitcherTest, UnfinishedBattlesAndExpansion) {
    EXPECT_FALSE(world->getUnfinishedBattleByType(3));
    world->unfinishedBattles = {Value::object({{"battletype", 3}, {"n", 1}}),
                                Value::object({{"battletype", 3}, {"n", 2}})};
    // Taking a battle also removes it from the list, and of two with the same type the earlier
    // goes first: n 1 is returned and one record remains.
    auto first = world->getUnfinishedBattleByType(3);
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)["n"].toInt32(), 1);
    EXPECT_EQ(world->unfinishedBattles.size(), 1u);
    world->addExpansionPopup(2, GridPoint(8, 16), [] {});
    ASSERT_EQ(popups.expansions.size(), 1u);
    EXPECT_EQ(popups.expansions[0].second, GridPoint(8, 16));
}

}  // namespace
}  // namespace dvk
