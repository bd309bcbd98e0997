// Pictures of the equipment screen: a pet wearing two pieces with the
// fitting pieces of the bag in the grid and its page points, and a piece
// dragged half-way to the pet; the strengthening screen with a running
// cool-down.

#include "StrengthenScreenStage.h"
#include "Screenshot.h"

namespace dvk::test {
namespace {

using EquipmentPicture = EquipmentScreenStage;

testing::ScreenshotOptions wholeStage() {
    testing::ScreenshotOptions o;
    o.width = 1280;
    o.height = 960;
    o.background = 0xFF2A4A2A;
    return o;
}

void wearTwoAndFillTheBag(EquipmentScreenStage& t) {
    t.addPiece(1, "811001", "910101", 2, 1);
    t.addPiece(2, "812001", "910101", 1, 0);
    int id = 10;
    for (const char* item :
         {"813001", "814001", "812001", "811001", "813001", "814001", "812001", "813001", "814001"})
        t.addPiece(id++, item, "0", 1 + id % 5);
}

TEST_F(EquipmentPicture, APetWearingTwoPiecesWithTheBagsPagePoints) {
    wearTwoAndFillTheBag(*this);
    auto& s = open();
    frames(2);
    EXPECT_EQ(s.slotClip(0)->numChildren(), 3);
    EXPECT_EQ(s.slotClip(1)->numChildren(), 3);
    EXPECT_EQ(s.pagePoints()->numChildren(), 2);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "equipment/screen_worn", wholeStage()));
}

TEST_F(EquipmentPicture, APieceDraggedHalfWay) {
    wearTwoAndFillTheBag(*this);
    open();
    const Point from = centre(*gridCell(10)->body()), to = petHalf();
    press(from);
    stage.injectMouseMove(from.x - 10, from.y);
    stage.injectMouseMove((from.x + to.x) / 2, (from.y + to.y) / 2);
    frames(1);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "equipment/screen_drag", wholeStage()));
    release({(from.x + to.x) / 2, (from.y + to.y) / 2});
}

using StrengthenPicture = StrengthenScreenStage;

TEST_F(StrengthenPicture, StrengtheningWithARunningCooldown) {
    addPiece(1, "811001", "910101", 2, 1);
    for (int i = 0; i < 10; ++i) addPiece(10 + i, i % 2 ? "813001" : "812001", "0", 1 + i % 5);
    setQueue(600, 540);
    auto& s = openStrengthen();
    clickCell(1);
    frames(2);
    EXPECT_TRUE(s.countdownRunning());
    EXPECT_EQ(s.pagePoints()->numChildren(), 2);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "equipment/strengthen_cooldown", wholeStage()));
}

}  // namespace
}  // namespace dvk::test
