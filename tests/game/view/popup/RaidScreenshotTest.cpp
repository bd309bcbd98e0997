// The raid gate's two popups as a player sees them: the entry with one item
// missing and one complete, and the levels with a running cooldown and two
// levels locked above the player's level.

#include "RaidStage.h"
#include "Screenshot.h"

namespace dvk::test {
namespace {

class RaidPicture : public RaidStage {};

testing::ScreenshotOptions wholeStage() {
    testing::ScreenshotOptions o;
    o.width = 1280;
    o.height = 960;
    o.background = 0xFF2A4A2A;
    return o;
}

TEST_F(RaidPicture, TheEntryWithAMissingItem) {
    hold("100102", 1);
    hold("100100", 2);
    RaidPopup& popup = openEntry(raidWith("100102:3,100100:2"));
    frames(2);
    EXPECT_TRUE(popup.buyAllButton()->visible());
    EXPECT_TRUE(testing::matchesScreenshot(stage, "raid/entry_missing_item", wholeStage()));
}

TEST_F(RaidPicture, TheLevelsWithARunningCooldownAndLockedLevels) {
    record(3, 1, nowSeconds() - 3600);
    RaidLevelPopup& popup = openLevels(*registry().raidMap().find(1));
    frames(2);
    EXPECT_TRUE(popup.cooldownRunning());
    EXPECT_TRUE(testing::matchesScreenshot(stage, "raid/levels_cooldown_locked", wholeStage()));
}

}  // namespace
}  // namespace dvk::test
