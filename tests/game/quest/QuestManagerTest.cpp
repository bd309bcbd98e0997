// The quest manager: the player's quests from GetUserQuest, the offered
// quests, reported progress in both forms, completion and its banner.
#include "CommandTestSupport.h"
#include "game/quest/QuestManager.h"
#include "game/quest/QuestManagerEvent.h"
#include "game/quest/TaskActions.h"
#include "runtime/Log.h"

namespace dvk::test {
namespace {

// Four quests cover the ways a quest is held back. 10002 names the need "0" and 10010 names none,
// so both are open at level 1; 10020 waits for 10002 and level 2, 10030 for level 9. Quest 10010
// pairs a counted task (clean, 3) with a running total (OwnItemNum, 100). 10020 stands before
// 10010 here, yet the expected lists run by id, not in the order of this text.
constexpr const char* kQuests = R"(<quests>
 <quest id="10002" requireLevel="1" npcId="npc2">
  <task id="1" action="AddBuilding" itemId="220001" complete="1" task_help_id="101"/>
  <reward type="Item" id="100001" count="500"/><needQuest id="0"/><nextQuest id="10020"/>
 </quest>
 <quest id="10020" requireLevel="2" npcId="npc1">
  <task id="1" action="CompleteMapBattle" itemId="1010101" complete="1"/>
  <needQuest id="10002"/>
 </quest>
 <quest id="10010" requireLevel="1">
  <task id="1" action="clean" complete="3"/>
  <task id="2" action="OwnItemNum" itemId="gem0" complete="100"/>
 </quest>
 <quest id="10030" requireLevel="9"><task id="1" action="clean" complete="1"/></quest>
</quests>)";

// Puts its own manager in place as the quest service and plays the server's part: a call on the
// manager sends a command, which the test answers through proxy->replyLast.
class QuestManagerTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        player = &makePlayer();
        // Level 1 opens 10002 and 10010. Tests that want 10020 raise the level before begin(),
        // because start() lists the quests by the level it finds.
        player->setLevel(1);
        services().setQuests(&manager);
    }
    void TearDown() override {
        // The service holds the address of a member of this fixture, so it is cleared while that
        // member still lives and before the base class tears down.
        services().setQuests(nullptr);
        CommandTest::TearDown();
    }
    // Reads the quests and answers GetUserQuest with the records.
    void begin(Value records = Value::array(), bool start = true) {
        manager.initWithText(kQuests, "test.xml");
        // replyLast answers whatever command went out last, so the records would reach the wrong
        // one if reading the quests had not just sent GetUserQuest.
        ASSERT_EQ(proxy->names().back(), "GetUserQuest");
        proxy->replyLast(
            Value::object({{"quest", records}, {"tutorial", Value::object({{"stepid", 90107}})}}));
        // With start false a test can look at the state between the answer and the first listing.
        if (start) manager.start();
    }
    // Counts over the proxy's whole list, not since the last look, so a result of 1 means the
    // command went out once in the test so far.
    std::size_t sentNamed(const std::string& name) {
        auto names = proxy->names();
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }
    QuestManager manager;
    Player* player = nullptr;
};

TEST_F(QuestManagerTest, InitAsksForThePlayersQuestsAndFinishesAfterTheAnswer) {
    int finished = 0;
    auto h = manager.events().listen(IQuestService::INIT_FINISHED, [&](Event&) { ++finished; });
    // One record sets a task to 2 of its 3; the other names a quest that the file does not hold.
    // The unknown id must not keep the manager from finishing its start-up.
    begin(Value::array({Value::object({{"questId", "10010"},
                                       {"finished", 0},
                                       {"tasks", Value::array({Value::object(
                                                     {{"taskId", "1"}, {"is_complete", 2}})})}}),
                        Value::object({{"questId", "99999"}, {"finished", 1}})}),
          false);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(player->userTutorialStepid, 90107);
    EXPECT_EQ(manager.getQuestById("10010")->getTaskById("1")->is_complete(), 2);
    EXPECT_TRUE(manager.showingQuestIds().empty()) << "nothing is offered before start";
    manager.start();
    EXPECT_EQ(manager.showingQuestIds(), (std::vector<std::string>{"10002", "10010"}));
}

TEST_F(QuestManagerTest, OfferedQuestsFollowTheirNeedAndLevel) {
    struct Case {
        const char* name;
        std::vector<std::string> finished;
        int level;
        std::vector<std::string> offered;
    };
    // Level and need must both be met: closing 10002 at level 1 still leaves 10020 out, and level
    // 2 brings it in. In the last row the finished 10010 drops out as well, although nothing else
    // holds it back.
    const std::vector<Case> cases = {
        {"a new player", {}, 1, {"10002", "10010"}},
        {"10002 closed, level 1", {"10002"}, 1, {"10010"}},
        {"10002 closed, level 2", {"10002"}, 2, {"10010", "10020"}},
        {"level 9 opens the last", {"10002", "10010"}, 9, {"10020", "10030"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager for each row, so that no finished quest of an earlier row remains.
        QuestManager fresh;
        services().setQuests(&fresh);
        player->setLevel(c.level);
        Value records = Value::array();
        for (const auto& id : c.finished)
            records.push(Value::object({{"questId", id}, {"finished", 1}}));
        fresh.initWithText(kQuests, "test.xml");
        // This answer has no tutorial part, and the quests must be listed all the same.
        proxy->replyLast(Value::object({{"quest", records}}));
        fresh.start();
        EXPECT_EQ(fresh.showingQuestIds(), c.offered);
        for (const auto& id : c.offered) EXPECT_TRUE(fresh.inShowingQuest(id));
    }
    // The last fresh manager is gone with its loop round, so the service must point back to the
    // one that lives as long as the fixture.
    services().setQuests(&manager);
}

TEST_F(QuestManagerTest, ReportsAdvanceOfferedTasksAndDirectOnesSendTheirProgress) {
    begin();
    // GetUserQuest is already among the sent commands, so the carried form is checked against this
    // count and not against zero.
    const std::size_t before = proxy->sent.size();
    // Carried: the records go back to the command, nothing is sent.
    Value carried = manager.updateQuestsTasks(TaskActions::CLEAN, "600001", false, 1, false);
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(carried[0]["questId"].toString(), "10010");
    EXPECT_EQ(carried[0]["taskId"].toString(), "1");
    // Progress goes from 0 to 1 of 3. The clean task names no item, so the reported "600001"
    // counts for it.
    EXPECT_EQ(carried[0]["is_complete"].toInt32(), 1);
    EXPECT_EQ(proxy->sent.size(), before);
    // Direct: quest/Update with the new progress, capped at the target.
    manager.updateQuestsTasks(TaskActions::CLEAN, "", false, 5, true);
    ASSERT_EQ(sentNamed("quest/Update"), 1u);
    Value params = proxy->command(proxy->sent.size() - 1)->params()[0];
    EXPECT_EQ(params["questId"].toString(), "10010");
    // 1 done and 5 reported would make 6; the target of 3 cuts it.
    EXPECT_EQ(params["complete"].toInt32(), 3);
    // A running total sets the progress; an item id that differs does not count.
    manager.updateQuestsTasks(TaskActions::OWN_ITEM_NUM, "gem1", false, 60, true);
    EXPECT_EQ(manager.getQuestById("10010")->getTaskById("2")->is_complete(), 0);
    manager.updateQuestsTasks(TaskActions::OWN_ITEM_NUM, "gem0", false, 60, true);
    manager.updateQuestsTasks(TaskActions::OWN_ITEM_NUM, "gem0", false, 40, true);
    // The later total replaces the earlier, so 60 and then 40 leaves 40. Adding them would give
    // 100 and wrongly finish the task.
    EXPECT_EQ(manager.getQuestById("10010")->getTaskById("2")->is_complete(), 40);
    // A quest not offered does not advance.
    manager.updateQuestsTasks(TaskActions::COMPLETE_MAP_BATTLE, "1010101", false, 1, true);
    // 10020 lacks both its need and its level here, so even the right map id leaves its task at 0.
    EXPECT_EQ(manager.getQuestById("10020")->getTaskById("1")->is_complete(), 0);
    // A task already done reports nothing more.
    EXPECT_EQ(manager.updateQuestsTasks(TaskActions::CLEAN, "", false, 1, false).size(), 0u);
}

TEST_F(QuestManagerTest, ABattleWonOnAMapAdvancesItsTask) {
    player->setLevel(2);
    begin(Value::array({Value::object({{"questId", "10002"}, {"finished", 1}})}));
    // One off from the task's itemId 1010101: the map must match exactly, and the count of updates
    // below shows that the wrong map sent none.
    manager.checkBattleQuest(1010102);
    EXPECT_FALSE(manager.isQuestComplete("10020"));
    manager.checkBattleQuest(1010101);
    EXPECT_TRUE(manager.isQuestComplete("10020"));
    EXPECT_EQ(sentNamed("quest/Update"), 1u);
}

TEST_F(QuestManagerTest, AMissingQuestIsNotComplete) {
    EXPECT_FALSE(manager.isQuestComplete("10020")) << "no quest file read";
    begin();
    // An unknown id gives false here but a null pointer from getQuestById, so callers of the
    // latter must check before they use it.
    EXPECT_FALSE(manager.isQuestComplete("77777"));
    EXPECT_EQ(manager.getQuestById("77777"), nullptr);
}

TEST_F(QuestManagerTest, CompletionClosesTheQuestShowsTheBannerOnceAndOffersTheNext) {
    // Set before the start so that the closing of 10002 alone is enough to bring in 10020, which
    // needs level 2 too.
    player->setLevel(2);
    begin();
    std::vector<std::string> banners, completed;
    manager.setBanner([&](const Quest& q) { banners.push_back(q.id()); });
    auto h = manager.events().listen(QuestManagerEvent::QUEST_COMPLETED, [&](Event& e) {
        // The cast relies on QUEST_COMPLETED being sent as a QuestManagerEvent, the type that
        // carries the quest.
        completed.push_back(static_cast<QuestManagerEvent&>(e).quest->id());
    });
    EXPECT_FALSE(manager.dealFinisheQuest("10002")) << "its task is open";
    // The carried form completes the task, 1 of 1, without a command of its own, and
    // dealFinisheQuest then accepts the quest.
    manager.updateQuestsTasks(TaskActions::ADD_BUILDING, "220001", false, 1, false);
    ASSERT_TRUE(manager.dealFinisheQuest("10002"));
    EXPECT_EQ(proxy->names().back(), "quest/Complete");
    proxy->replyLast(Value::object({{"questId", "10002"}}));
    EXPECT_EQ(banners, std::vector<std::string>{"10002"});
    EXPECT_EQ(completed, std::vector<std::string>{"10002"});
    EXPECT_EQ(manager.showingQuestIds(), (std::vector<std::string>{"10010", "10020"}));
    // A second notice for the same quest, by another way than the command's answer, must not show
    // the banner again.
    manager.onQuestUpdated(Value::object({{"questId", "10002"}}));
    EXPECT_EQ(banners.size(), 1u) << "a quest closes once";
    EXPECT_FALSE(manager.dealFinisheQuest("10002"));
}

TEST_F(QuestManagerTest, ReplyMetadataUpdatesTheQuests) {
    begin();
    // The value in the metadata is the progress itself, not an amount to add: 3 meets the target
    // of 3 at once.
    manager.updateMetadataQuest(
        Value::array({Value::object({{"questId", "10010"}, {"taskId", "1"}, {"is_complete", 3}})}));
    EXPECT_TRUE(manager.getQuestById("10010")->getTaskById("1")->isCompleted());
    // A record with finished 1 takes the quest off the offered list without dealFinisheQuest and
    // without its task being done.
    manager.dealQuests(Value::array({Value::object({{"questId", "10002"}, {"finished", 1}})}));
    EXPECT_FALSE(manager.inShowingQuest("10002"));
}

TEST_F(QuestManagerTest, TheQuestScreenTheLevelUpEffectAndSkippedLevelsGoToTheirHooks) {
    std::vector<std::string> calls;
    {
        log::Capture quiet;
        manager.showQuestDialog("npc2");  // no screen yet: logged only
        manager.showLevelUpEffect(3);
        manager.grantSkippedLevels(1, 4);
    }
    EXPECT_TRUE(calls.empty());
    manager.setQuestScreen([&](const std::string& npc) { calls.push_back("screen " + npc); });
    manager.setLevelUpEffect([&](std::int32_t l) { calls.push_back("effect " + std::to_string(l)); });
    manager.setLevelRewards([&](std::int32_t l) { calls.push_back("reward " + std::to_string(l)); });
    manager.showQuestDialog("npc1");
    // Both ends are left out: from 1 to 4 the rewards are for 2 and 3, and from 4 to 5, below,
    // there is no level between and no call.
    manager.grantSkippedLevels(1, 4);
    manager.showLevelUpEffect(4);
    manager.grantSkippedLevels(4, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"screen npc1", "reward 2", "reward 3", "effect 4"}));
}

// The new-player tutorial, running or not.
struct TutorialPort : IUserHelpService {
    // Read anew at each question, so a test can switch the tutorial on and off between two checks.
    bool inHelpingForNewUser() const override { return running; }
    bool running = false;
};

// After a banner, a quest offered since the first listing opens its NPC's
// screen once; the quests offered at the start, a quest of no NPC and the
// time of the new-player tutorial open nothing.
TEST_F(QuestManagerTest, CheckAutoOpensAQuestOfferedSinceTheFirstListingOnce) {
    TutorialPort tutorial;
    context.setHelp(&tutorial);
    std::vector<std::string> screens;
    manager.setQuestScreen([&](const std::string& npc) { screens.push_back(npc); });
    player->setLevel(2);
    begin();
    manager.checkAuto();
    EXPECT_TRUE(screens.empty()) << "the first listing opens nothing";
    // Quests of the first listing are offered without the mark that checkAuto looks for.
    EXPECT_FALSE(manager.getQuestById("10002")->autoOpen);

    manager.updateQuestsTasks(TaskActions::ADD_BUILDING, "220001", false, 1, false);
    ASSERT_TRUE(manager.dealFinisheQuest("10002"));
    proxy->replyLast(Value::object({{"questId", "10002"}}));
    ASSERT_TRUE(manager.inShowingQuest("10020"));
    EXPECT_TRUE(manager.getQuestById("10020")->autoOpen);
    tutorial.running = true;
    // The mark must outlast this refusal, since the next check, with the tutorial over, still has
    // to open npc1.
    manager.checkAuto();
    EXPECT_TRUE(screens.empty()) << "not during the new-player tutorial";
    tutorial.running = false;
    manager.checkAuto();
    EXPECT_EQ(screens, std::vector<std::string>{"npc1"});
    EXPECT_FALSE(manager.getQuestById("10020")->autoOpen);
    manager.checkAuto();
    EXPECT_EQ(screens.size(), 1u) << "once";

    // A quest the level opens later, of no NPC: marked, then passed over.
    player->setLevel(9);
    // Called after the level is raised to list the quests that it opens; 10030 needs 9 and no
    // other quest.
    manager.addLevelNeedQuest();
    ASSERT_TRUE(manager.inShowingQuest("10030"));
    manager.checkAuto();
    EXPECT_EQ(screens.size(), 1u);
    // The mark is cleared although no screen opened, so later checks do not come back to this
    // quest.
    EXPECT_FALSE(manager.getQuestById("10030")->autoOpen);
    // The context holds the address of a local object, so it is cleared before that object goes
    // out of scope.
    context.setHelp(nullptr);
}

// The help icon hears the first offered quest of npc2 that waits to be
// handed in, only when that changes: on its setting, on a report that
// completes it, on a finished-quest check after a count behind the
// manager's back, and when the quest closes.
TEST_F(QuestManagerTest, TheHelpIconFollowsTheQuestWaitingToBeHandedIn) {
    player->setLevel(2);
    begin();
    std::vector<std::string> told;
    manager.setHelpIcon([&](const Quest* q) { told.push_back(q ? q->id() : "none"); });
    // Setting the hook calls it at once, and a null quest says that none is waiting.
    EXPECT_EQ(told, std::vector<std::string>{"none"});
    manager.updateQuestsTasks(TaskActions::CLEAN, "600001", false, 1, false);
    EXPECT_EQ(told.size(), 1u) << "10010 is not done, and of no npc2";
    manager.updateQuestsTasks(TaskActions::ADD_BUILDING, "220001", false, 1, false);
    EXPECT_EQ(told, (std::vector<std::string>{"none", "10002"}));
    manager.initHelpIcon();
    EXPECT_EQ(told.size(), 2u) << "nothing changed";
    // Changing the task directly goes round the manager, so the icon learns of it from
    // checkFinishedQuest and not from the setter.
    manager.getQuestById("10002")->getTaskById("1")->setIs_complete(0);
    manager.checkFinishedQuest();
    EXPECT_EQ(told, (std::vector<std::string>{"none", "10002", "none"}));
    manager.getQuestById("10002")->getTaskById("1")->setIs_complete(1);
    manager.initHelpIcon();  // as the quest screen's redraw does
    ASSERT_TRUE(manager.dealFinisheQuest("10002"));
    proxy->replyLast(Value::object({{"questId", "10002"}}));
    // 10020 is offered in its place but belongs to npc1, so the icon goes back to none.
    EXPECT_EQ(told, (std::vector<std::string>{"none", "10002", "none", "10002", "none"}))
        << "handed in, the quest leaves the offered list";
    // The hook refers to the local list, while the manager lives on into TearDown; it is emptied
    // before the list is gone.
    manager.setHelpIcon({});
}

}  // namespace
}  // namespace dvk::test
