// The stand-ins of the subsystems not built yet: the quest manager is ready
// at once and keeps the progress reported, the tutorial keeps the help text
// and reports its completion, each screen logs and names itself in a box.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/services/GameServices.h"
#include "game/standins/StandInQuestManager.h"
#include "game/standins/StandInScreens.h"
#include "game/standins/StandInTutorial.h"
#include "runtime/Log.h"

namespace dvk {
namespace {

TEST(StandInsTest, TheQuestManagerIsReadyAtOnceAndKeepsTheProgress) {
    StandInQuestManager quests;
    int finished = 0;
    auto h = quests.events().listen(IQuestService::INIT_FINISHED, [&](Event&) { ++finished; });
    quests.init();
    quests.init();
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(quests.updateQuestsTasks("PlaceBuilding", "210001", false, 1, true).isArray());
    quests.updateQuestsTasks("InviteFriend", "", false, 1, true);
    ASSERT_EQ(quests.progress().size(), 2u);
    EXPECT_EQ(quests.progress()[0].action, "PlaceBuilding");
    EXPECT_EQ(quests.progress()[0].itemId, "210001");
    EXPECT_EQ(quests.progress()[1].action, "InviteFriend");
}

TEST(StandInsTest, TheTutorialKeepsTheHelpTextAndReportsItsCompletion) {
    StandInTutorial tutorial;
    std::vector<std::string> seen;
    auto h = tutorial.events().listen(IUserHelpService::INIT_COMPLETE,
                                      [&](Event&) { seen.push_back(tutorial.helpXml()); });
    EXPECT_EQ(tutorial.currentStepId(), 0);
    tutorial.init("<help/>");
    EXPECT_EQ(seen, std::vector<std::string>{"<help/>"}) << "the text is kept before the event";
    EXPECT_EQ(tutorial.currentStepId(), 0) << "no step ever runs";
}

TEST(StandInsTest, TheTutorialReadsTheShippedHelpFile) {
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/help.xml");
    std::stringstream text;
    text << in.rdbuf();
    StandInTutorial tutorial;
    tutorial.init(text.str());
    EXPECT_EQ(tutorial.helps().size(), 11u) << "twelve helps, the second 105 replacing the first";
    EXPECT_TRUE(tutorial.helps().find(RecordKey("20001")));
    tutorial.init("<Group/>");
    EXPECT_EQ(tutorial.helps().size(), 0u) << "a new file replaces the helps read";
}

struct Boxes : IMessageBoxService {
    std::vector<std::string> shown;
    void showMessage(const std::string& text, std::function<void()>) override {
        shown.push_back(text);
    }
};

TEST(StandInsTest, EachScreenLogsTheCallAndAnOpenedOneNamesItselfInABox) {
    Boxes boxes;
    services().setMessages(&boxes);
    StandInScreens screens;
    struct Case {
        const char* call;
        std::function<void()> run;
        const char* box;  // nullptr: only logged
    };
    const std::vector<Case> cases = {
        {"Equipment strengthening screen: show", [&] { screens.showStrengthenPopup(); },
         StandInScreens::STRENGTHEN},
        {"Equipment strengthening screen: changeTab 300001",
         [&] { screens.strengthenChangeTab("300001"); }, nullptr},
        {"Level-up screen: addLevelUpAfterBattle 4", [&] { screens.addLevelUpAfterBattle(4); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        log::Capture lines;
        const std::size_t before = boxes.shown.size();
        c.run();
        EXPECT_EQ(screens.calls().back(), c.call);
        EXPECT_TRUE(lines.contains("(not built yet)"));
        if (c.box) {
            ASSERT_EQ(boxes.shown.size(), before + 1);
            EXPECT_EQ(boxes.shown.back(), c.box);
        } else {
            EXPECT_EQ(boxes.shown.size(), before);
        }
    }
    services().setMessages(nullptr);
}

TEST(StandInsTest, TheQuestDialogLogsAndNamesItselfInABoxAndNoStepRuns) {
    Boxes boxes;
    services().setMessages(&boxes);
    StandInQuestManager quests;
    log::Capture lines;
    quests.showQuestDialog("npc2");
    EXPECT_TRUE(lines.contains("(not built yet): npc2"));
    ASSERT_EQ(boxes.shown, std::vector<std::string>{StandInQuestManager::QUEST_DIALOG});
    EXPECT_EQ(quests.dialogs(), std::vector<std::string>{"npc2"});
    IQuestService& port = quests;
    EXPECT_FALSE(port.currentStepActionType());
    EXPECT_FALSE(port.currentStepId());
    EXPECT_FALSE(port.inHelpingForNewUser());
    EXPECT_TRUE(port.showingQuestIds().empty());
    services().setMessages(nullptr);
}

}  // namespace
}  // namespace dvk
