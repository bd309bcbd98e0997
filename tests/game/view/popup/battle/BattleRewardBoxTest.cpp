// The result box and the loss advice on a popup stage: what each result
// shows and adds, the chest, and where each way out leads.
#include <gtest/gtest.h>

#include "BattleResultFixture.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/gui/GUI.h"
#include "runtime/Log.h"

namespace dvk::test {
namespace {

// The shown player is filed as the map's target, and going home is noted.
struct RecordingMap : IHomeMapService {
    // goHome() writes through this pointer without a check, so it has to be set before the map is
    // handed to the services.
    Recorder* r = nullptr;
    // The player whose map was on view before the battle, or null for none.
    // ClosingLeadsOutOfTheBattleByItsType sets it to tell a pillage begun from a neighbour's map
    // from one begun at home.
    Player* target = nullptr;
    Player* targetPlayer() const override { return target; }
    void goHome() override { r->note("goHome"); }
};

// Adds a recording map and a real HUD to the shared battle stage. Both write to the same calls log
// as the fixture's other recorders, so a test can compare one list and see the order across all of
// them.
class ResultBox : public BattleResultStage {
protected:
    ResultBox() {
        map.r = &calls;
        // The services get the address of a fixture member, which lives as long as the test does.
        services().setMap(&map);
        // The arena is asked for through the HUD's own arena button.
        BattleResultLinks links = battleResultLinks();
        // Just this link is replaced; the rest go back as battleResultLinks() gave them. Going
        // through the HUD's button brings in its level check and its analytics line, which the
        // arena rows below expect in the log.
        links.askArena = [this] { hud->onPvpBtnClick(); };
        setBattleResultLinks(std::move(links));
    }
    // Reads the singleton manager and not the player object. Within a loop the count carries over
    // from one case to the next, so compare it with the count taken before.
    std::int32_t bagCount(const char* id) {
        return static_cast<std::int32_t>(
            GameObjectManager::getInstance().getPlayerPackageById(Value(id), "item"));
    }
    // Lets the chest land.
    void landChest() { advance(BattleRewardBox::DROP_SECONDS * 1000 + 20); }
    RecordingMap map;
    std::shared_ptr<GUI> hud = std::make_shared<GUI>();
};

// An equipment of 0 means no drop, so no chest appears. The player's experience is the account's
// 10 plus the regular 8, which gives the 18 the tests look for; petexp gives the 6 for pets,
// socialxpbad the 3 medals and coin the 150.
constexpr const char* kSampleReward =
    R"({"battleInfo":[],"winer":{"winer":"attacker","army":[]},
        "battleReward":{"equipment":0,"Account":{"exp":10,"socialxpbad":3},"petexp":6,"unlockpetid":""},
        "regularReward":{"coin":150,"exp":8}})";

// Runs each reply through the box twice over: once as it is shown, where the rewards go in, and
// once as it is closed, where nothing more may be added.
TEST_F(ResultBox, EachResultShowsAndAddsItsRewardsOnce) {
    struct Case {
        const char* name;
        const char* result;
        const char* reply;
        // The first two are what the box displays. The last three are amounts added to the player,
        // on top of the starting values set in the loop.
        std::int32_t playerShown, petsShown, coin, exp, medals;
        std::vector<std::string> reports;
        const char* title;
        // Null means no line is looked for; it does not demand that nothing was logged.
        const char* logged;
    };
    // Bad data costs just its own part of the reward. With battleReward broken, the regular 20
    // coins and 2 experience still arrive; with an unknown gold field, the coins beside it still
    // count, 7 + 1 = 8. Medals sent as the text "3" add the number 3.
    const Case cases[] = {
        {"account and regular experience",
         "win",
         R"({"battleReward":{"Account":{"exp":10}},"regularReward":{"coin":150,"exp":8}})",
         18,
         0,
         150,
         18,
         0,
         {},
         "Victory!",
         nullptr},
        {"the sample battle",
         "win",
         kSampleReward,
         18,
         6,
         150,
         18,
         3,
         {"quest GetVCoin 3"},
         "Victory!",
         nullptr},
        {"medals as text",
         "win",
         R"({"battleReward":{"Account":{"socialxpbad":"3"}}})",
         0,
         0,
         0,
         0,
         3,
         {"quest GetVCoin 3"},
         "Victory!",
         nullptr},
        {"nothing given", "win", R"({"battleInfo":[]})", 0, 0, 0, 0, 0, {}, "Victory!", nullptr},
        {"a damaged battleReward",
         "win",
         R"({"battleReward":"broken","regularReward":{"coin":20,"exp":2}})",
         2,
         0,
         20,
         2,
         0,
         {},
         "Victory!",
         "battleReward is not an object"},
        {"a field the player lacks",
         "win",
         R"({"battleReward":{"Account":{"gold":5,"coin":7}},"regularReward":{"coin":1}})",
         0,
         0,
         8,
         0,
         0,
         {},
         "Victory!",
         "the player has no field gold"},
        {"a loss still pays",
         "lose",
         kSampleReward,
         18,
         6,
         150,
         18,
         3,
         {"quest GetVCoin 3"},
         "Defeat",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One player serves all the cases, so the fields are set anew each time. They start above
        // zero to tell adding from overwriting: 100 coins and a reward of 150 must give 250, not
        // 150.
        player->coin = 100;
        player->exp = 1100;
        player->socialxpbad = 1;
        // Cleared before the reply, as the quest report is noted while the rewards are being
        // added.
        calls.log.clear();
        battle.result = c.result;
        // A new capture for each case, made before the reply, so that a line logged by an earlier
        // case cannot satisfy this one.
        log::Capture lines;
        reply(c.reply);
        auto box = shown();
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->resultShown()) << "no drop: the result shows at once";
        EXPECT_EQ(box->shownPlayerExp(), c.playerShown);
        EXPECT_EQ(box->shownPetExp(), c.petsShown);
        EXPECT_EQ(box->text("t2").text(), "EXP+" + std::to_string(c.playerShown));
        EXPECT_EQ(box->text("t4").text(), "EXP+" + std::to_string(c.petsShown));
        EXPECT_EQ(box->text("title").text(), c.title);
        EXPECT_EQ(box->text("t1").text(), "Player experience");
        EXPECT_EQ(box->text("t3").text(), "Pet experience");
        EXPECT_FALSE(box->text("t5").visible());
        EXPECT_EQ(box->text("t6").text(),
                  "Stronger gear, a good formation and trained pets win battles.");
        // Two columns: the pets' beside the player's.
        EXPECT_EQ(box->text("t3").y(), box->text("t1").y());
        // The margin of 100 proves a separate column and not a small shift of the same one.
        EXPECT_GT(box->text("t3").x(), box->text("t1").x() + 100);
        EXPECT_EQ(player->coin, 100 + c.coin);
        EXPECT_EQ(player->exp, 1100 + c.exp);
        EXPECT_EQ(player->socialxpbad, 1 + c.medals);
        // The log also holds notes of other kinds, so the quest lines are picked out by their
        // prefix. Comparing the whole list makes a report sent twice fail as well.
        std::vector<std::string> reports;
        for (const auto& l : calls.log)
            if (l.rfind("quest ", 0) == 0) reports.push_back(l);
        EXPECT_EQ(reports, c.reports);
        if (c.logged) {
            EXPECT_TRUE(lines.contains(c.logged)) << lines.text();
        }
        // Closing adds nothing again.
        box->onClickClose();
        EXPECT_EQ(player->coin, 100 + c.coin);
        EXPECT_EQ(player->exp, 1100 + c.exp);
        // A loss can bring up the advice once the box is gone, so everything is closed before the
        // next case looks for its box.
        manager().closeAll();
    }
}

// Follows one drop through its stages: falling, landed, opened, and the result after a delay.
// Payment belongs to the last stage, so coins and gear are checked both before the click and after
// the delay.
TEST_F(ResultBox, AWonDropWaitsInAChestThatMustBeOpened) {
    reply(R"({"battleReward":{"equipment":{"reward_type":"Equipment","itemid":"811001","quality":3,
              "dataid":77,"petitemid":"0"},"Account":{"exp":10}},"regularReward":{"coin":150,"exp":8}})");
    // The reply itself has paid nothing, because a drop holds the whole reward back. Clearing the
    // coins here lets the later 0 and 150 stand for this reward alone.
    player->coin = 0;
    auto box = shown();
    ASSERT_TRUE(box && box->chest());
    EXPECT_EQ(named, box->chest()) << "registered for the tutorial as RewardBox";
    EXPECT_TRUE(calls.has("registered RewardBox"));
    EXPECT_FALSE(box->art()->visible());
    EXPECT_FALSE(box->resultShown());
    // Falling: a click does nothing yet.
    const double fallingY = box->chest()->y();
    // The chest is already on the stage and can be hit, yet it must ignore clicks until it has
    // landed; otherwise a player tapping early would skip the drop.
    click(box->chest());
    EXPECT_FALSE(box->chestOpened());
    landChest();
    EXPECT_GT(box->chest()->y(), fallingY);
    // The chest comes to rest centred in height: half of what is left of the box once CHEST_H is
    // taken off.
    EXPECT_DOUBLE_EQ(box->chest()->y(), (box->height() - BattleRewardBox::CHEST_H) / 2);
    EXPECT_TRUE(box->chestClickable());
    EXPECT_EQ(player->coin, 0) << "nothing is added before the chest is opened";
    EXPECT_TRUE(player->equipment().empty());

    click(box->chest());
    EXPECT_TRUE(box->chestOpened());
    // Looks at the latest picture asked for, so this has to come before anything else loads one.
    // The opened chest swaps its picture at once, while the result still waits.
    EXPECT_NE(pictures.urls.back().find("icon/box2.png"), std::string::npos);
    // Stops 50 ms short of the delay, where the result must still be hidden. The next step of 60
    // ms ends 10 ms past it, so the two checks enclose the moment the result appears.
    advance(BattleRewardBox::OPEN_DELAY_MS - 50);
    EXPECT_FALSE(box->resultShown());
    advance(60);
    ASSERT_TRUE(box->resultShown());
    EXPECT_FALSE(box->chest()->visible());
    EXPECT_TRUE(box->art()->visible());
    ASSERT_EQ(player->equipment().size(), 1u);
    EXPECT_EQ(player->equipment()[0]->itemid, "811001");
    EXPECT_EQ(player->equipment()[0]->quality, 3);
    EXPECT_EQ(player->equipment()[0]->dataid, 77);
    EXPECT_EQ(player->coin, 150);
    EXPECT_EQ(box->text("t2").text(), "EXP+18");
    EXPECT_TRUE(box->text("t5").visible());
    EXPECT_EQ(box->text("t5").text(), "Reward:Bronze sword");
    ASSERT_TRUE(box->rewardPicture());
    // The picture's name is built from the item and its quality: 811001 with quality 3 gives
    // 811001_3.png.
    EXPECT_NE(box->rewardPicture()->currentUrl().find("equipment/811001_3.png"), std::string::npos);
    // One column, the picture on the right.
    EXPECT_EQ(box->text("t3").x(), box->text("t1").x());
    // With a reward picture the pets' lines move below the player's to leave room on the right;
    // without one they stand beside them, as the test above checks.
    EXPECT_GT(box->text("t3").y(), box->text("t2").y());
    EXPECT_GT(box->rewardPicture()->x(), box->text("t1").x() + 200);
}

TEST_F(ResultBox, AnItemDropFillsTheBagAndAnUnknownTypeAddsNothing) {
    struct Case {
        const char* drop;
        std::int32_t bag;
        // Null means the reward line must stay hidden.
        const char* t5;
        bool picture;
    };
    // The second row's type is one the box does not hand out. The chest still falls and opens and
    // the result still shows, but without a reward line, a picture or anything in the bag.
    const Case cases[] = {
        {R"({"reward_type":"Item","id":100020,"count":2})", 2, "Reward:Bond", true},
        {R"({"reward_type":"Pet","id":940101})", 0, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop);
        // The bag keeps what earlier cases put in it, so the check below uses the difference: the
        // first row adds 2 and the second adds 0.
        const std::int32_t before = bagCount("100020");
        // The drop brings its own braces; the two added at the end close battleReward and the
        // whole reply.
        reply(std::string(R"({"battleReward":{"equipment":)") + c.drop + "}}");
        auto box = shown();
        ASSERT_TRUE(box && box->chest());
        landChest();
        click(box->chest());
        advance(BattleRewardBox::OPEN_DELAY_MS + 10);
        ASSERT_TRUE(box->resultShown());
        EXPECT_EQ(bagCount("100020") - before, c.bag);
        EXPECT_EQ(box->text("t5").visible(), c.t5 != nullptr);
        if (c.t5) {
            EXPECT_EQ(box->text("t5").text(), c.t5);
        }
        EXPECT_EQ(box->rewardPicture() != nullptr, c.picture);
        EXPECT_TRUE(player->equipment().empty());
        manager().closeAll();
    }
}

// A lost battle still shows the chest and pays coins and experience, but the gear inside is
// neither named, pictured nor added.
TEST_F(ResultBox, ALossWithGearOpensTheChestAddsNoGearAndBringsTheAdvice) {
    battle.result = "lose";
    reply(R"({"battleReward":{"equipment":{"reward_type":"Equipment","itemid":"811001","quality":1},
              "Account":{"exp":10}},"regularReward":{"coin":150,"exp":8}})");
    player->coin = 0;
    auto box = shown();
    ASSERT_TRUE(box && box->chest());
    landChest();
    click(box->chest());
    advance(BattleRewardBox::OPEN_DELAY_MS + 10);
    ASSERT_TRUE(box->resultShown());
    EXPECT_EQ(box->text("title").text(), "Defeat");
    EXPECT_FALSE(box->text("t5").visible());
    EXPECT_FALSE(box->rewardPicture());
    EXPECT_TRUE(player->equipment().empty());
    EXPECT_EQ(player->coin, 150);
    EXPECT_EQ(box->text("t2").text(), "EXP+18");

    // Closing has to finish the battle and go home before the advice comes up. The single active
    // popup checked at the end is therefore the advice, with the box already gone.
    click(box->closeBoxButton());
    EXPECT_EQ(battle.barsTakenOff, 1);
    EXPECT_TRUE(calls.has("enterMapWorld HOME DEFAULT"));
    EXPECT_TRUE(calls.has("region 1"));
    auto next = advice();
    ASSERT_TRUE(next) << "the advice shows once the box is gone";
    EXPECT_EQ(manager().activePopups().size(), 1u);
}

// Leaving early must not cost the player the reward: closing pays what the chest would have paid,
// and an opening that comes later must not pay it again.
TEST_F(ResultBox, ClosingWithTheChestUnopenedPaysFirst) {
    reply(R"({"battleReward":{"equipment":{"reward_type":"Item","id":100020,"count":1},
              "Account":{"exp":10}},"regularReward":{"coin":150,"exp":8}})");
    player->coin = 0;
    auto box = shown();
    ASSERT_TRUE(box);
    // Closed while the chest is still falling, before any click could have opened it.
    manager().closeAll();
    EXPECT_TRUE(box->paid());
    EXPECT_EQ(player->coin, 150);
    EXPECT_EQ(bagCount("100020"), 1);
    EXPECT_EQ(battle.barsTakenOff, 1);
    // A late chest click finds nothing to do.
    box->openChest();
    // Runs past the opening delay, so a payment that the late openChest() call had scheduled would
    // show up in the counts below.
    advance(BattleRewardBox::OPEN_DELAY_MS + 10);
    EXPECT_EQ(player->coin, 150);
    EXPECT_EQ(bagCount("100020"), 1);
}

TEST_F(ResultBox, ClosingLeadsOutOfTheBattleByItsType) {
    // Stands for any player other than the fixture's own; the pillage rows differ only in which of
    // the two was on view.
    Player neighbour;
    struct Case {
        const char* name;
        std::int32_t type;
        std::int32_t level;
        Player* shownBefore;
        std::vector<std::string> calls;
    };
    // The level matters to the arena rows: 5 is refused with a message and 6 is let in, and both
    // then go home. A pillage returns to the neighbour's map and calls goHome if that was on view,
    // else it goes straight home. The last row leads nowhere, yet its bars must still come off.
    const Case cases[] = {
        {"campaign",
         BattleWorldOption::ATTACK_BOSS,
         5,
         nullptr,
         {"enterMapWorld HOME DEFAULT", "region 1"}},
        {"replay",
         BattleWorldOption::REPLAY_PVE,
         5,
         nullptr,
         {"enterMapWorld HOME DEFAULT", "region 1"}},
        {"arena at level 5",
         BattleWorldOption::PVP,
         5,
         nullptr,
         {"message The arena opens at level 6.", "analytics ui_click pvp_btn_click",
          "enterMapWorld HOME DEFAULT"}},
        {"arena at level 6",
         BattleWorldOption::PVP,
         6,
         nullptr,
         {"arena", "analytics ui_click pvp_btn_click", "enterMapWorld HOME DEFAULT"}},
        {"pillage from a neighbour's map",
         BattleWorldOption::PILLAGE,
         5,
         &neighbour,
         {"enterMapWorld NEIGHBOR NEIGHBOR", "goHome"}},
        {"pillage from home",
         BattleWorldOption::PILLAGE,
         5,
         player.get(),
         {"enterMapWorld HOME DEFAULT"}},
        {"a type without a way out", BattleWorldOption::RAID, 5, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->setLevel(c.level);
        map.target = c.shownBefore;
        battle.option.battletype = c.type;
        // Set back to 0 so that the 1 expected below counts this closing alone.
        battle.barsTakenOff = 0;
        reply(kSampleReward);
        auto box = shown();
        ASSERT_TRUE(box);
        // The sample reward has noted its quest report by now. Clearing here leaves the calls made
        // by the click, which are then compared whole and in order.
        calls.log.clear();
        click(box->closeBoxButton());
        EXPECT_EQ(calls.log, c.calls);
        EXPECT_EQ(battle.barsTakenOff, 1);
        EXPECT_TRUE(manager().activePopups().empty()) << "a win brings no advice";
    }
}

TEST_F(ResultBox, BattleAgainReplaysAPassedIslandElseStartsTheCurrentMap) {
    struct Case {
        const char* name;
        std::int32_t type;
        std::int32_t nowmapindex;
        const char* content;
        const char* result;
        std::vector<std::string> calls;
    };
    // The island just fought is 1010103. It counts as passed when nowmapindex has moved on to
    // 1010201, or when content lists it, and is then replayed. With nowmapindex at 1010102 and an
    // empty content it is not passed, so the current map 1010102 starts without "replay".
    const Case cases[] = {
        {"passed by the next map",
         BattleWorldOption::ATTACK_BOSS,
         1010201,
         "",
         "win",
         {"enterMapWorld HOME DEFAULT", "startPve 1010103 replay"}},
        {"passed by the server's content",
         BattleWorldOption::REPLAY_PVE,
         1010102,
         "1010101,1010102,1010103",
         "win",
         {"enterMapWorld HOME DEFAULT", "startPve 1010103 replay"}},
        {"not passed: the current map",
         BattleWorldOption::ATTACK_BOSS,
         1010102,
         "",
         "win",
         {"enterMapWorld HOME DEFAULT", "startPve 1010102"}},
        {"after a loss, no advice",
         BattleWorldOption::ATTACK_BOSS,
         1010102,
         "",
         "lose",
         {"enterMapWorld HOME DEFAULT", "startPve 1010102"}},
        {"arena",
         BattleWorldOption::PVP,
         1010102,
         "",
         "win",
         {"message The arena opens at level 6.", "analytics ui_click pvp_btn_click",
          "enterMapWorld HOME DEFAULT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both fields are written for each case, or the list from the second row would still mark
        // the island as passed in the third.
        player->pveBattleStatus->nowmapindex = c.nowmapindex;
        player->pveBattleStatus->content = c.content;
        battle.option.battletype = c.type;
        battle.result = c.result;
        battle.barsTakenOff = 0;
        reply(kSampleReward);
        auto box = shown();
        ASSERT_TRUE(box);
        ASSERT_TRUE(box->againButton()->visible());
        EXPECT_EQ(box->againButton()->getChild<TextField>("ButtonText")->text(), "Battle again");
        calls.log.clear();
        click(box->againButton());
        EXPECT_EQ(calls.log, c.calls);
        EXPECT_EQ(battle.barsTakenOff, 1) << "battle again takes the bars off as closing does";
        EXPECT_TRUE(manager().activePopups().empty());
        // After the loss in the fourth row the advice must not even be waiting in the queue, where
        // it would come up over the new battle.
        EXPECT_TRUE(manager().queuedPopups().empty());
    }
}

// The refused click must leave everything as it was: no call goes out, and the box stays open so
// that the player can still close it.
TEST_F(ResultBox, BattleAgainIsOffWhileTheBattleTimeQueueIsFull) {
    battleAllowed = false;
    reply(kSampleReward);
    auto box = shown();
    ASSERT_TRUE(box);
    calls.log.clear();
    click(box->againButton());
    EXPECT_TRUE(calls.log.empty());
    EXPECT_EQ(manager().activePopups().size(), 1u);
}

// The tutorial overrides the battle's type. Campaign, arena and pillage, which otherwise lead to
// three different places, all go home here and then move the tutorial on, in that order.
TEST_F(ResultBox, DuringTheTutorialClosingGoesHomeAndOnOneStep) {
    help.tutorial = true;
    for (std::int32_t type :
         {BattleWorldOption::ATTACK_BOSS, BattleWorldOption::PVP, BattleWorldOption::PILLAGE}) {
        SCOPED_TRACE(type);
        battle.option.battletype = type;
        reply(kSampleReward);
        // Cleared before shown(), unlike in the tests above, because the arrow on b2 is noted
        // while the box comes up.
        calls.log.clear();
        auto box = shown();
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->againButton()->visible());
        EXPECT_TRUE(calls.has("arrow on b2"));
        calls.log.clear();
        click(box->closeBoxButton());
        EXPECT_EQ(calls.log,
                  (std::vector<std::string>{"enterMapWorld HOME DEFAULT", "tutorial next step"}));
    }
    // With a drop the arrow points at the chest once it has landed.
    reply(R"({"battleReward":{"equipment":{"reward_type":"Item","id":100020,"count":1}}})");
    // Drops the arrow notes of the rounds before, so the two checks below prove that the arrow
    // comes with the landing and not with the box.
    calls.log.clear();
    auto box = shown();
    ASSERT_TRUE(box);
    EXPECT_FALSE(calls.has("arrow at RewardBox"));
    landChest();
    EXPECT_TRUE(calls.has("arrow at RewardBox"));
}

TEST_F(ResultBox, AnUnlockedPetWaitsForTheHudToLeaveTheBattle) {
    struct Case {
        const char* name;
        const char* hud;
        // Null leaves unlockpets unset, while "" is a list that is present but empty.
        const char* before;
        bool owned;
        bool waits;
        const char* after;
    };
    // A new kind is appended after a comma, so 910101 becomes "910101,940101"; an unset list
    // starts without a leading comma. A kind already owned, or a HUD outside the battle, leaves
    // both the list and the waiting pets untouched.
    const Case cases[] = {
        {"a new kind", "BATTLE", nullptr, false, true, "940101"},
        {"a new kind after others", "BATTLE", "910101", false, true, "910101,940101"},
        {"an owned kind", "BATTLE", "", true, false, ""},
        {"the HUD not in battle", "DEFAULT", "", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services().hud().setState(c.hud);
        player->unlockpets = c.before ? Value(c.before) : Value();
        // Takes away the pet that the owned row adds, as well as any the fixture gave, so that
        // just that row owns the kind.
        player->pets().clear();
        if (c.owned) {
            auto pet = std::make_shared<PlayerPet>();
            pet->setItemid("940101");
            player->pets().push_back(pet);
        }
        pets.waiting.clear();
        reply(R"({"battleReward":{"unlockpetid":"940101"}})");
        ASSERT_TRUE(shown());
        EXPECT_EQ(!pets.waiting.empty(), c.waits);
        // An unset list and an empty one both read as "", so either passes where no unlock is
        // expected.
        EXPECT_EQ(player->unlockpets.isNullish() ? "" : player->unlockpets.toString(), c.after);
        manager().closeAll();
    }
}

TEST_F(ResultBox, TheAdvicesButtonsOpenTheirScreensAndCloseIt) {
    Value queue =
        Value::object({{"typeid", 1}, {"times", 0}, {"activatetime", 0}, {"updatetime", 0}});
    player->assignUserTimeQueue(Value::array({queue}));
    struct Case {
        const char* button;
        std::vector<std::string> calls;
    };
    // The names are those of the children in the art, which the loop looks up. CloseButton must
    // close the advice without opening any screen.
    const Case cases[] = {
        {"StrengthenButton", {"strengthen tab", "strengthen"}},
        {"ZfButton", {"formation editor", "analytics ui_click zhenfa_click"}},
        {"train", {"training"}},
        {"CloseButton", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Put up directly, with no lost battle before it, so the log holds nothing of a result
        // box.
        manager().addPopup(Popup::create<BattleLoseMessage>(), true);
        auto shownAdvice = advice();
        ASSERT_TRUE(shownAdvice);
        EXPECT_EQ(shownAdvice->art()->getChild<TextField>("TitleText")->text(),
                  "How to win next time");
        EXPECT_EQ(shownAdvice->art()->getChild<TextField>("t4")->text(),
                  "Come back and try the battle again!");
        EXPECT_EQ(shownAdvice->strengthenButton()->getChild<TextField>("text")->text(),
                  "Strengthen");
        EXPECT_EQ(shownAdvice->formationButton()->getChild<TextField>("text")->text(), "Formation");
        EXPECT_EQ(shownAdvice->art()->getChild<TextField>("traintext")->text(), "Training");
        calls.log.clear();
        // "traintext" lies over "train": the click reaches the button through it.
        click(shownAdvice->art()->getChildByName(c.button));
        EXPECT_EQ(calls.log, c.calls);
        EXPECT_TRUE(manager().activePopups().empty());
    }
}

// A box that cannot be built must not leave the player stuck in the battle: the missing art is
// logged, the bars come off and the map goes home.
TEST_F(ResultBox, WithoutItsArtTheBattleStillEndsAtHome) {
    reply(kSampleReward);
    // Cleared after the reply and before shown(), so the art is missing at the moment the box is
    // to come up. The registry is global and stays empty until something loads it again.
    SymbolRegistry::global().clear();
    log::Capture lines;
    EXPECT_FALSE(shown());
    EXPECT_TRUE(lines.contains(BattleRewardBox::ART)) << lines.text();
    EXPECT_EQ(battle.barsTakenOff, 1);
    // The log was not cleared first, so this covers the whole test. Going home is the one call
    // made; the region that a normal campaign closing opens does not follow.
    EXPECT_EQ(calls.log, std::vector<std::string>{"enterMapWorld HOME DEFAULT"});
}

}  // namespace
}  // namespace dvk::test
