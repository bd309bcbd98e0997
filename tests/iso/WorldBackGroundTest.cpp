#include <gtest/gtest.h>

#include "Screenshot.h"
#include "iso/GameWorldBackGround.h"

namespace dvk::iso {
namespace {

// Shows a drawing whose origin is its top corner inside a frame of w by h,
// the origin at (w / 2, top), scaled.
std::shared_ptr<DisplayContainer> framed(const DisplayObjectPtr& drawing, double scale,
                                         double top) {
    auto frame = std::make_shared<DisplayContainer>();
    auto& g = frame->graphics();
    g.beginFill(0xFFFFFF);
    g.drawRect(0, 0, 768, 400);
    g.endFill();
    drawing->setScale(scale);
    drawing->setPosition(384, top);
    frame->addChild(drawing);
    return frame;
}

GameWorldBackGround make() {
    return GameWorldBackGround(makeGrassTexture(), makeGrassCoverTexture(),
                               makeExpansionMaskTexture());
}

TEST(WorldBackGround, DrawCoversTheMapWithRoomAround) {
    auto bg = make();
    bg.draw();
    ASSERT_EQ(bg.container()->numChildren(), 1);
    Rect r = bg.container()->getChildAt(0)->getBounds(bg.container().get());
    EXPECT_EQ(r, (Rect{-960, -256, 1920, 1152}));
    bg.render();  // rendering on a layer keeps the drawing
    EXPECT_EQ(bg.container()->numChildren(), 1);
}

TEST(WorldBackGround, MasksOfABlockAndOfTheExpandableArea) {
    auto bg = make();
    bg.drawMask();
    Rect r = bg.bg()->getBounds(bg.container().get());
    EXPECT_EQ(r, (Rect{-256, 0, 512, 256}));
    EXPECT_TRUE(dvk::testing::matchesScreenshot(*framed(bg.container(), 1, 72),
                                                "iso/expansion_block_mask"));
    auto area = make();
    area.drawExpansionMask();
    EXPECT_EQ(area.container()->numChildren(), 0);
    ASSERT_EQ(area.contentContainer()->numChildren(), 1);
    EXPECT_EQ(area.contentContainer()->getBounds(area.contentContainer().get()),
              (Rect{-1536, 0, 3072, 1536}));
    EXPECT_TRUE(dvk::testing::matchesScreenshot(*framed(area.contentContainer(), 0.25, 8),
                                                "iso/expansion_area_mask"));
}

TEST(WorldBackGround, DisposeOfAnUndrawnBackgroundLeavesNewEmptyContainers) {
    auto bg = make();
    auto oldContent = bg.contentContainer();
    bg.dispose();
    EXPECT_NE(bg.contentContainer(), oldContent);
    for (const auto& c : {bg.bg(), bg.contentContainer(), bg.maskContainer()}) {
        ASSERT_TRUE(c);
        EXPECT_EQ(c->numChildren(), 0);
    }
    bg.draw();
    bg.dispose();
    EXPECT_EQ(bg.container()->numChildren(), 0);
}

}  // namespace
}  // namespace dvk::iso
