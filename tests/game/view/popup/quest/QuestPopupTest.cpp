// The quest screen: which quests get tabs and in which order, the task
// lines' texts and counts, the lines and slots another quest leaves, and
// the hand-in, whose rewards reach the player once, on the success reply.

#include <pugixml.hpp>

#include "QuestStage.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/quest/TaskActions.h"
#include "game/view/popup/QuestTaskText.h"

namespace dvk::test {
namespace {

// Adds nothing to QuestStage and just gives these tests a suite of their own. Tests of tabs pass
// their own QuestSet to the screen; the others call begin() and openScreen() and then follow one
// screen through presses, redraws and the replies given by the stage's proxy.
class QuestScreen : public QuestStage {};

// Quests read from their XML, owned by the test.
struct QuestSet {
    // Parses the text and makes one Quest for each quest element, in document order. That order
    // matters, since the tabs keep it among quests of equal state.
    explicit QuestSet(const std::string& xml) {
        doc.load_string(xml.c_str());
        for (auto q : doc.child("quests").children("quest"))
            quests.push_back(std::make_unique<Quest>(q));
    }
    // The pointers are borrowed and valid while this set lives.
    std::vector<Quest*> list() const {
        std::vector<Quest*> out;
        for (const auto& q : quests) out.push_back(q.get());
        return out;
    }
    // Declared before the quests, so it is destroyed after them.
    pugi::xml_document doc;
    std::vector<std::unique_ptr<Quest>> quests;
};

// A quest of one task, done or not, with its follow-ups.
std::string quest(const std::string& id, bool done, const std::string& npc = "npc2",
                  const std::string& next = "0") {
    // The next id may be a comma-separated list such as "2,0", in which 0 names no follow-up. The
    // one task needs a count of 1, so done decides whether the whole quest is complete.
    return "<quest id=\"" + id + "\" name=\"n" + id + "\" npcId=\"" + npc +
           "\"><task id=\"1\" action=\"clean\" complete=\"1\" is_complete=\"" + (done ? "1" : "0") +
           "\" explain=\"e\"/><nextQuest id=\"" + next + "\"/></quest>";
}

TEST_F(QuestScreen, TabsHoldTheNpcsQuestsCompleteFirstAtMostFiveAndWithoutFollowUps) {
    struct Case {
        const char* name;
        std::string xml;
        std::string npc;
        std::vector<std::string> tabs;
    };
    // In the first case 3 and 6 are complete and lead, then 1, 2 and 4 fill the five tabs, while 5
    // and 7 find no room and 8 belongs to another NPC. In the third, quest 1 hides 2, and 2 hides
    // 3 although 2 has no tab itself, which leaves 1 and 4.
    const std::vector<Case> cases = {
        {"seven quests: five tabs, the complete ones first",
         quest("1", false) + quest("2", false) + quest("3", true) + quest("4", false) +
             quest("5", false) + quest("6", true) + quest("7", false) + quest("8", true, "npc1"),
         "npc2",
         {"3", "6", "1", "2", "4"}},
        {"the other NPC's quests", quest("1", false) + quest("8", true, "npc1"), "npc1", {"8"}},
        {"a complete quest hides its offered follow-ups (and theirs)",
         quest("1", true, "npc2", "2,0") + quest("2", true, "npc2", "3") + quest("3", false) +
             quest("4", false),
         "npc2",
         {"1", "4"}},
        {"a follow-up of a quest not yet complete keeps its tab",
         quest("1", false, "npc2", "2") + quest("2", false),
         "npc2",
         {"1", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestSet set("<quests>" + c.xml + "</quests>");
        QuestPopup::instance().show(set.list(), false, c.npc);
        EXPECT_EQ(tabIds(), c.tabs);
        // The checks below index the first tab, so an empty expectation has to end the test here.
        ASSERT_FALSE(c.tabs.empty());
        EXPECT_EQ(QuestPopup::instance().quest(), QuestPopup::instance().questTabs()[0]->quest());
        EXPECT_TRUE(QuestPopup::instance().questTabs()[0]->selected());
        // Showing the screen also marks the quests it lists, a flag on the quest itself and not on
        // the tab.
        for (const Quest* q : QuestPopup::instance().questList()) EXPECT_TRUE(q->inQuestTab);
        for (const auto& tab : QuestPopup::instance().questTabs())
            EXPECT_EQ(tab->skin()->getChildByName("okIcon")->visible(),
                      tab->quest()->isCompleted());
        // The set dies at the end of this round while the screen was given raw pointers into it,
        // so the screen is reset before the next case.
        QuestPopup::reset();
    }
}

TEST_F(QuestScreen, AnNpcWithoutQuestsClosesTheScreenAtOnce) {
    begin();
    QuestPopup& screen = openScreen("npc1");
    EXPECT_TRUE(screen.questTabs().empty());
    EXPECT_EQ(screen.quest(), nullptr);
    EXPECT_FALSE(screenShown());
}

// The class's set-up clears the manager's checking mark and a counted task
// line sets it; every redraw, and the close of an NPC without quests, brings
// the help icon in line with counts made behind the manager's back.
TEST_F(QuestScreen, TheScreenWritesTheCheckingMarkAndRedrawsTheHelpIcon) {
    begin();
    // The mark is set by hand first; otherwise the check after setManager would pass even if
    // nothing had been cleared.
    manager.setCheckingFinishedQuest(true);
    QuestPopup::setManager(&manager);
    EXPECT_FALSE(manager.isCheckingFinishedQuest());
    std::vector<std::string> told;
    // Each call of the icon adds one entry, a quest's id or "none", so the lists below check the
    // number of redraws as well as their result.
    manager.setHelpIcon([&](const Quest* q) { told.push_back(q ? q->id() : "none"); });
    // Done without the manager hearing of it, as a line's count does.
    manager.getQuestById("10002")->getTaskById("1")->setIs_complete(1);
    openScreen("npc1");
    EXPECT_FALSE(screenShown());
    EXPECT_FALSE(manager.isCheckingFinishedQuest()) << "no task line was counted";
    EXPECT_EQ(told, (std::vector<std::string>{"none", "10002"}));
    // Undone again, so that the next opening has to switch the icon back to "none".
    manager.getQuestById("10002")->getTaskById("1")->setIs_complete(0);
    QuestPopup& screen = openScreen("npc2");
    ASSERT_TRUE(screenShown());
    EXPECT_TRUE(manager.isCheckingFinishedQuest());
    EXPECT_EQ(told, (std::vector<std::string>{"none", "10002", "none"}));
    manager.getQuestById("10002")->getTaskById("1")->setIs_complete(1);
    // No screen is opened here; updateUI alone must notice the new count.
    screen.updateUI(manager.getQuestById("10002"));
    EXPECT_EQ(told.back(), "10002") << "a tab's redraw";
    // The callback refers to the local list, and the manager outlives this test body, so it is
    // detached before the list goes.
    manager.setHelpIcon({});
}

TEST_F(QuestScreen, TaskLinesNameTheOresCountWhatIsOwnedAndLinkTheirHelp) {
    begin();
    // Gives the OwnItemNum case something to count: its item gem0 is ruby here, so a progress of 0
    // becomes 40 of 100.
    player->setOre("ruby", 40);
    // The field progress is the count before the call and progressAfter the count left in the
    // task, because composing the line can change it.
    struct Case {
        const char* name;
        std::string action, itemId, explain;
        int complete, progress, help;
        std::string line;
        int progressAfter;
    };
    // Ruby's other ores in order: diamond, agate, crystal, topaz.
    const std::vector<Case> cases = {
        {"{gem2} twice: the first only", "clean", "", "q10005_t1", 3, 1, 0,
         "Clear Agate and {gem2}<b>1/3</b>", 1},
        {"7 of 5 shows 5 of 5", "clean", "", "q10020_t1", 5, 7, 0, "Win a battle<b>5/5</b>", 7},
        {"the player's own ore is counted", "OwnItemNum", "gem0", "q10005_t2", 100, 0, 0,
         "Collect Ruby<b>40/100</b>", 40},
        {"a help link in place of {0}", "clean", "", "q10002_t1", 1, 0, 101,
         "Build a farm event:showHelp?101<b>0/1</b>", 0},
        {"{0} without a help goes", "clean", "", "q10002_t1", 1, 0, 0, "Build a farm <b>0/1</b>",
         0},
        {"no farm owned: the progress stands", "AddBuilding", "220001", "q10002_t1", 3, 2, 0,
         "Build a farm <b>2/3</b>", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fields are set directly, without XML, so each case controls exactly what the text is
        // made from.
        BaseTask task;
        task.action_ = c.action;
        task.itemId_ = c.itemId;
        task.explain_ = c.explain;
        task.complete_ = c.complete;
        task.is_complete_ = c.progress;
        task.task_help_id_ = c.help;
        // The shown count is capped but the stored one is not: 7 of 5 reads "5/5" and the task
        // keeps 7. For an AddBuilding task with none of the buildings owned, the stored 2 is kept
        // and not overwritten by 0.
        EXPECT_EQ(QuestPopup::instance().getTaskInfo(task), c.line);
        // Read after getTaskInfo on purpose, since that call is what writes an owned amount back
        // into the task.
        EXPECT_EQ(task.is_complete(), c.progressAfter);
    }
}

TEST_F(QuestScreen, AQuestOfOneTaskAfterOneOfThreeEmptiesTheOtherLinesAndSlots) {
    begin();
    QuestPopup& screen = openScreen();
    ASSERT_EQ(tabIds(), (std::vector<std::string>{"10002", "10005"}));
    // The fuller quest goes first so that the third line, its icon and the third reward slot are
    // filled and can be left over.
    screen.updateUI(manager.getQuestById("10005"));
    EXPECT_EQ(screen.field("ConditionText_3")->htmlText(), "Plant<b>0/2</b>");
    EXPECT_TRUE(screen.art()->getChildByName("icon3")->visible());
    EXPECT_EQ(screen.rewardCount(1), "5") << "an ore slot's item shows its count";
    EXPECT_EQ(screen.rewardCount(2), "1") << "the prop";
    EXPECT_EQ(screen.rewardCount(3), "3");
    EXPECT_TRUE(screen.rewardIcon(2));
    // The same screen is redrawn without being closed, so whatever 10002 does not fill must be
    // cleared by updateUI itself.
    screen.updateUI(manager.getQuestById("10002"));
    EXPECT_EQ(screen.field("ConditionText_2")->htmlText(), "");
    EXPECT_EQ(screen.field("ConditionText_3")->htmlText(), "");
    EXPECT_FALSE(screen.art()->getChildByName("icon2")->visible());
    EXPECT_FALSE(screen.art()->getChildByName("icon3")->visible());
    EXPECT_EQ(screen.rewardCount(1), "500");
    EXPECT_EQ(screen.rewardCount(3), "") << "a slot the quest leaves is emptied";
    EXPECT_FALSE(screen.rewardIcon(3));
    // The redraw moves the selection too: tab 0 belongs to 10002 and tab 1 to 10005.
    EXPECT_TRUE(screen.questTabs()[0]->selected());
    EXPECT_FALSE(screen.questTabs()[1]->selected());
    EXPECT_EQ(screen.field("Text_hint")->text(), "Every island needs food.");
    EXPECT_EQ(screen.npcImage()->currentUrl(), "/assets/npcs/Quest_npc2.png");
}

TEST_F(QuestScreen, HandingInGrantsTheRewardsOnceOnTheSuccessReplyAndOffersTheFollowUp) {
    // Naming 10002 makes it start complete, so the button hands it in; after a plain begin() the
    // same button merely closes the screen.
    begin({"10002"});
    QuestPopup& screen = openScreen();
    ASSERT_TRUE(screenShown());
    ASSERT_EQ(screen.quest()->id(), "10002");
    // Balances are compared with these starting values, so the test does not depend on what the
    // player begins with.
    const int coin = player->coin, essence = player->essence;
    click(screen.okButton());
    EXPECT_EQ(sentNamed("quest/Complete"), 1u);
    // The quest id is held while the request is open and cleared by a success reply as well as by
    // a fault.
    EXPECT_EQ(screen.busyConfirmQid(), std::optional<std::string>("10002"));
    EXPECT_EQ(player->coin, coin) << "nothing is granted before the reply";
    proxy->replyLast(Value::object({{"questId", "10002"}}));
    frames(2);
    EXPECT_EQ(player->coin, coin + 500);
    EXPECT_EQ(player->essence, essence + 50);
    EXPECT_FALSE(screen.busyConfirmQid());
    auto banner = shownPopup<QuestFinishedReword>();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->cells().size(), 2u);
    // The screen shows the NPC's remaining quests, the follow-up 10020 among them.
    EXPECT_EQ(tabIds(), (std::vector<std::string>{"10005", "10020"}));
    EXPECT_TRUE(manager.inShowingQuest("10020"));
    // Runs the banner to its own closing time. The balance is checked again afterwards because the
    // end of the banner is a second moment at which rewards could be added.
    runtime.advance(QuestFinishedReword::CLOSE_MS);
    frames(2);
    EXPECT_EQ(player->coin, coin + 500) << "granted once";
    EXPECT_EQ(log.back(), "confirm:Your island grows.") << "the chapter's text";
    EXPECT_EQ(feeds, std::vector<std::string>{"800064"});
}

TEST_F(QuestScreen, AFailedHandInGrantsNothingAndCanBeSentAgain) {
    begin({"10002"});
    QuestPopup& screen = openScreen();
    const int coin = player->coin;
    screen.onClick();
    // The hand-in is the request sent last, so its index is one below the number sent.
    proxy->fail(proxy->sent.size() - 1, Value::object({{"code", 201}, {"message", "no"}}));
    EXPECT_FALSE(screen.busyConfirmQid()) << "the fault ends the hand-in";
    EXPECT_EQ(player->coin, coin);
    EXPECT_FALSE(shownPopup<QuestFinishedReword>());
    // The cleared quest id lets this press send a new request; were it still held, the press would
    // close the screen instead.
    screen.onClick();
    EXPECT_EQ(sentNamed("quest/Complete"), 2u);
}

TEST_F(QuestScreen, ASecondPressBeforeTheReplyClosesAndStartsTheHelp) {
    begin({"10002"});
    QuestPopup& screen = openScreen();
    screen.onClick();
    // Taken after the first press, this number serves twice: it shows that the second press sends
    // nothing, and sent - 1 remains the index of the hand-in to answer later.
    const std::size_t sent = proxy->sent.size();
    screen.onClick();
    frames(1);
    EXPECT_EQ(proxy->sent.size(), sent) << "no second quest/Complete";
    EXPECT_FALSE(screenShown());
    // The reply opens the screen again with the NPC's remaining quests.
    proxy->reply(sent - 1, Value::object({{"questId", "10002"}}));
    frames(2);
    EXPECT_TRUE(screenShown());
    EXPECT_EQ(tabIds(), (std::vector<std::string>{"10005", "10020"}));
}

TEST_F(QuestScreen, AnOpenQuestsButtonClosesTheScreenWhichOpensAgain) {
    begin();
    QuestPopup& screen = openScreen();
    ASSERT_EQ(screen.quest()->id(), "10002");
    // One button serves both purposes, and its label tells which: for a quest not yet complete it
    // closes and sends no request.
    EXPECT_EQ(screen.okButton()->getChild<TextField>("ButtonText")->text(), "Close");
    click(screen.okButton());
    frames(1);
    EXPECT_FALSE(screenShown());
    EXPECT_EQ(sentNamed("quest/Complete"), 0u);
    // Shown again, the same screen answers as before.
    QuestPopup& again = openScreen();
    // Comparing addresses proves that the screen is reused, so its buttons must work again after a
    // close.
    EXPECT_EQ(&again, &screen);
    ASSERT_TRUE(screenShown());
    EXPECT_EQ(tabIds(), (std::vector<std::string>{"10002", "10005"}));
    // A press on a tab changes the quest shown, and the screen stays open until the close button
    // is pressed.
    click(again.questTabs()[1]);
    EXPECT_EQ(again.quest()->id(), "10005");
    click(again.art()->getChild<Clip>("CloseButton"));
    frames(1);
    EXPECT_FALSE(screenShown());
}

}  // namespace
}  // namespace dvk::test
