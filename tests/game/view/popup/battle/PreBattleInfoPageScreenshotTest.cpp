// The picture of the pre-battle popup's battle info page: the enemy grid,
// the player's grid, the rewards and the item reward with its chance.

#include "PreBattleInfoPageStage.h"
#include "Screenshot.h"

namespace dvk::test {
namespace {

using PreBattleInfoPagePicture = PreBattleInfoPageStage;

TEST_F(PreBattleInfoPagePicture, TheBattleInfoPageWithTheEnemyGridAndTheRewards) {
    auto& p = showBattle(campaign("1010102"));
    frames(2);
    EXPECT_EQ(enemyGrid(), "0,900004,0,0,900003,0,0,0,0");
    EXPECT_EQ(p.rewardText("coinReward"), "180");
    testing::ScreenshotOptions o;
    o.width = 1280;
    o.height = 960;
    o.background = 0xFF2A4A2A;
    EXPECT_TRUE(testing::matchesScreenshot(stage, "formation/prebattle_info_page", o));
}

}  // namespace
}  // namespace dvk::test
