// Pictures of the build shop's tab grid, an item grid with a locked and a
// red-priced cell, the missing-resource prompt and the cooldown screen.

#include "Screenshot.h"
#include "ShopStage.h"

namespace dvk::test {
namespace {

using ShopPicture = ShopStage;

testing::ScreenshotOptions wholeStage() {
    testing::ScreenshotOptions o;
    o.width = 1280;
    o.height = 960;
    o.background = 0xFF2A4A2A;
    return o;
}

TEST_F(ShopPicture, TheTabGrid) {
    openShop();
    frames(2);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "shop/tab_grid", wholeStage()));
}

TEST_F(ShopPicture, TheBuildingsWithALockedAndARedPricedCell) {
    player->coin = 50;  // the house's 80 are short
    openShop();
    showTab(1);
    frames(2);
    ASSERT_TRUE(offerCell("700006")->darkened());
    EXPECT_EQ(offerCell("700001")->costText()->format().color, ShopItemPanel::PRICE_SHORT_COLOUR);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "shop/item_grid", wholeStage()));
}

TEST_F(ShopPicture, ThePrompt) {
    player->points = 400;
    auto p =
        Popup::create<NeedResourcePopup>(std::vector<ResourceShortfall>{{"coin", 1000}}, nullptr);
    PopupManager::instance().addPopup(p, true);
    frames(2);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "shop/need_resource", wholeStage()));
}

TEST_F(ShopPicture, TheCooldownScreen) {
    setCooldown(4, 1800, 100);
    PopupManager::instance().addPopup(
        Popup::create<CleanTimeQueuePopup>(4, CleanTimeQueuePopup::CLEANTIME, nullptr), true);
    frames(2);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "shop/clean_time_queue", wholeStage()));
}

}  // namespace
}  // namespace dvk::test
