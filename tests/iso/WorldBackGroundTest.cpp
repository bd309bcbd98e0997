/*
 * Checks the areas a world background draws, measured in the coordinates of its own containers,
 * and what remains of them after dispose. Grass goes through draw() and cover(), where cover()
 * needs an earlier draw(); the two masks are drawn separately and also compared with stored
 * screenshots. Each test makes its own background, since drawing changes the containers it
 * measures.
 */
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
    // The frame is fixed at 768 by 400, hence 384 as the middle below.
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
    // The area runs from -960 to 960 across and from -256 to 896 down.
    EXPECT_EQ(r, (Rect{-960, -256, 1920, 1152}));
    bg.render();  // rendering on a layer keeps the drawing
    EXPECT_EQ(bg.container()->numChildren(), 1);
}

// A view zoomed out asks for more: the drawing grows to hold it and never
// shrinks, and its texture stays where it was.
TEST(WorldBackGround, CoverGrowsTheDrawingAndKeepsTheTextureInPlace) {
    auto bg = make();
    // If this call were remembered, the first case below would report an area reaching to -2000.
    bg.cover({-2000, -2000, 10, 10});  // not drawn yet: nothing
    bg.draw();
    auto pixelAt = [&](double x, double y) {
        auto frame = std::make_shared<DisplayContainer>();
        auto held = bg.container();
        frame->addChild(held);
        // Moving the container by (-x, -y) brings the wanted point onto the bitmap's single pixel.
        held->setPosition(-x, -y);
        auto shot = BitmapData::create(1, 1, 0);
        shot->draw(*frame);
        held->removeFromParent();
        held->setPosition(0, 0);
        return shot->getPixel32(0, 0);
    };
    const std::uint32_t before = pixelAt(10.5, 20.5);
    struct Case {
        Rect want, expected;
    };
    // The cases run in order on one background, so each expected area includes the growth before
    // it. In the last, the right edge 1500.2 rounds up to 1501 and the left stays at -1344, giving
    // a width of 1501 + 1344 = 2845; the height is 1500 + 640 = 2140.
    const Case cases[] = {
        {{-100, 0, 200, 200}, {-960, -256, 1920, 1152}},         // inside
        {{-1344, -640, 2624, 1920}, {-1344, -640, 2624, 1920}},  // zoomed out
        {{-1000.5, 0, 100, 100}, {-1344, -640, 2624, 1920}},     // never smaller
        {{0, 0, 1500.2, 1500}, {-1344, -640, 2845, 2140}},       // rounded out
    };
    for (const Case& c : cases) {
        bg.cover(c.want);
        EXPECT_EQ(bg.drawnArea(), c.expected);
        EXPECT_EQ(bg.bg()->getBounds(bg.container().get()), c.expected);
    }
    EXPECT_EQ(pixelAt(10.5, 20.5), before);
    // This point lies outside the first area of -960, -256 and inside the grown one.
    EXPECT_EQ(pixelAt(-1300, -600) >> 24, 0xFFu) << "the grown part is grass";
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
    // The area mask goes into the content container, unlike the block mask above.
    EXPECT_EQ(area.container()->numChildren(), 0);
    ASSERT_EQ(area.contentContainer()->numChildren(), 1);
    EXPECT_EQ(area.contentContainer()->getBounds(area.contentContainer().get()),
              (Rect{-1536, 0, 3072, 1536}));
    // At a quarter of its size the mask is 768 by 384, which just fits the frame with 8 above it.
    EXPECT_TRUE(dvk::testing::matchesScreenshot(*framed(area.contentContainer(), 0.25, 8),
                                                "iso/expansion_area_mask"));
}

TEST(WorldBackGround, DisposeOfAnUndrawnBackgroundLeavesNewEmptyContainers) {
    auto bg = make();
    // Holding the old container keeps its address in use, so a new one cannot compare equal by
    // chance.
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
