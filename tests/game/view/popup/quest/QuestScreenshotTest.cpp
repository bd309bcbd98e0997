// The quest screens as a player sees them: the quest screen with a quest
// of three tasks, the accept dialog, the completion banner, the level-up effect and the arena
// notice.

#include "QuestStage.h"
#include "Screenshot.h"
#include "game/view/popup/ArenaRankRewardPopup.h"
#include "game/view/popup/LevelUpPopup.h"
#include "game/view/popup/QuestDialogPopup.h"

namespace dvk::test {
namespace {

// Opens each quest view on the shared stage, lets a few frames pass so it can settle, and compares
// the whole stage with a stored picture. Views that live in a singleton are put back at the end of
// their test, so the next picture starts from a clear stage.
class QuestPicture : public QuestStage {};

testing::ScreenshotOptions wholeStage() {
    testing::ScreenshotOptions o;
    o.width = 1280;
    o.height = 960;
    o.background = 0xFF2A4A2A;
    return o;
}

TEST_F(QuestPicture, TheQuestScreenWithThreeTaskLines) {
    begin();
    // Short of the 100 gem0 that the second task of quest 10005 asks for; gem0 is ruby for this
    // player.
    player->setOre("ruby", 40);
    QuestPopup& screen = openScreen();
    // Quests 10002 and 10005 only: 10020 needs 10002 first.
    ASSERT_EQ(screen.questTabs().size(), 2u);
    click(screen.questTabs()[1]);
    frames(3);
    ASSERT_EQ(screen.quest()->id(), "10005");
    EXPECT_TRUE(testing::matchesScreenshot(stage, "quest/quest_screen", wholeStage()));
}

TEST_F(QuestPicture, TheAcceptDialogWithThreeTasks) {
    begin();
    player->setOre("ruby", 40);
    QuestDialogPopup::instance().show({manager.getQuestById("10005")});
    frames(3);
    ASSERT_EQ(QuestDialogPopup::instance().rows().size(), 3u);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "quest/accept_dialog", wholeStage()));
    QuestDialogPopup::reset();
}

TEST_F(QuestPicture, TheCompletionBanner) {
    begin({"10002"});
    auto banner = QuestFinishedReword::open(*manager.getQuestById("10002"));
    ASSERT_TRUE(banner);
    frames(3);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "quest/banner", wholeStage()));
}

TEST_F(QuestPicture, TheLevelUpEffectHalfway) {
    // The effect is placed inside the scaled root, so the stage's centre in pixels is divided by
    // the root scale.
    LevelUpPopup::setCentre([] { return Point{1280 / 2 / kRootScale, 960 / 2 / kRootScale}; });
    cursorLayer->addChildAt(LevelUpPopup::getLevel(3), 0);
    frames(12);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "quest/level_up", wholeStage()));
    LevelUpPopup::setCentre({});
    // With the 12 frames above this makes 42, enough for the clip to play out and leave.
    frames(30);
}

TEST_F(QuestPicture, TheArenaNotice) {
    // Rank 1 has two rewards, so both count fields are filled in the picture.
    auto notice = ArenaRankRewardPopup::queue(
        Value::object({{"data", Value::object({{"rank", 1}, {"gameuid", "7"}, {"status", 0}})},
                       {"reward_res", Value::object()}}));
    ASSERT_TRUE(notice);
    frames(3);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "quest/arena_notice", wholeStage()));
}

}  // namespace
}  // namespace dvk::test
