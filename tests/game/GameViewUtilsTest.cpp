/*
 * Runs the view helpers on small display trees made inside each test and checks properties, pixel
 * colours or recorded popups. Tests that involve tweens create a ScopedVirtualRuntime first and
 * move its time by hand with advance, so nothing waits on a real clock. The frame tests in the
 * second half draw with square, whose plain colours make a single sampled pixel enough to identify
 * what was drawn.
 */
#include <gtest/gtest.h>

#include "GameFakes.h"
#include "game/GameViewUtils.h"
#include "runtime/Runtime.h"
#include "runtime/display/Clip.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"

namespace dvk {
namespace {

TEST(GameViewUtils, DisabledButtonsIgnoreClicksAndEnablingRestoresOneHandler) {
    auto clip = std::make_shared<Clip>();
    // The button states are frames: disabling goes to 4 and enabling back to 1, so the clip needs
    // all four.
    for (int i = 0; i < 4; ++i) clip->addFrame();
    int clicks = 0;
    // Set beforehand to show that disabling replaces the filter list with one colour matrix
    // instead of adding to it.
    clip->setFilters({GameViewUtils::HighlightFilter});
    GameViewUtils::disableButton(*clip);
    EXPECT_FALSE(clip->mouseEnabled());
    EXPECT_EQ(clip->currentFrame(), 4);
    ASSERT_EQ(clip->filters().size(), 1u);
    EXPECT_TRUE(std::holds_alternative<ColorMatrixFilter>(clip->filters()[0]));
    clip->dispatch(MouseEvent::CLICK);
    GameViewUtils::enableButton(*clip, [&] { ++clicks; });
    // Enabling again replaces the earlier handler. If handlers piled up, the single click below
    // would count 2.
    GameViewUtils::enableButton(*clip, [&] { ++clicks; });
    EXPECT_TRUE(clip->mouseEnabled());
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->filters().empty());
    clip->dispatch(MouseEvent::CLICK);
    EXPECT_EQ(clicks, 1);
    // An empty handler is accepted when disabling, and the one attached earlier no longer runs.
    GameViewUtils::setButtonEnabled(*clip, {}, false);
    clip->dispatch(MouseEvent::CLICK);
    EXPECT_EQ(clicks, 1);
}

TEST(GameViewUtils, FiltersAndVisibility) {
    Sprite s;
    GameViewUtils::addFilter(s, GameViewUtils::LootFilter);
    // The second filter takes the place of the first, so the sprite holds one at a time.
    GameViewUtils::addFilter(s, GameViewUtils::PanelFilter);
    EXPECT_EQ(s.filters().size(), 1u);
    GameViewUtils::removeFilter(s);
    EXPECT_TRUE(s.filters().empty());
    // A null pointer is allowed and answered with false, which spares callers their own check.
    EXPECT_FALSE(GameViewUtils::hideIfExists(nullptr));
    EXPECT_TRUE(GameViewUtils::hideIfExists(&s));
    EXPECT_FALSE(s.visible());
    EXPECT_TRUE(GameViewUtils::showIfExists(&s));
    EXPECT_TRUE(s.visible());
}

TEST(GameViewUtils, SceneToScreen) {
    // A scene point at the view's centre lands in the middle of the screen at any zoom: 1024 / 2 =
    // 512 and 768 / 2 = 384.
    for (double zoom : {0.5, 0.75, 1.0, 2.0}) {
        EXPECT_EQ(GameViewUtils::getCurrentScreenX(300, 300, zoom, 1024), 512);
        EXPECT_EQ(GameViewUtils::getCurrentScreenY(-40, -40, zoom, 768), 384);
    }
    // 100 to the right of the centre at half zoom: 100 * 0.5 + 512 = 562.
    EXPECT_EQ(GameViewUtils::getCurrentScreenX(400, 300, 0.5, 1024), 562);
}

TEST(GameViewUtils, FittingAPicture) {
    Shape picture;
    // The picture is 200 x 100, half red and half blue, so the colours tell which part of it ends
    // up in the result.
    picture.graphics().beginFill(0xFF0000);
    picture.graphics().drawRect(0, 0, 100, 100);
    picture.graphics().endFill();
    picture.graphics().beginFill(0x0000FF);
    picture.graphics().drawRect(100, 0, 100, 100);
    picture.graphics().endFill();
    // Covering takes the larger ratio, max(100/200, 100/100) = 1, and cuts 50 from each side.
    // Column 10 then comes from column 60 of the picture and column 90 from column 140.
    BitmapDataPtr cover = GameViewUtils::fitImageProportionally(picture, 100, 100, true, true);
    ASSERT_EQ(cover->width(), 100);
    ASSERT_EQ(cover->height(), 100);
    // Cut from the middle of the picture scaled to 200 x 100: red left, blue right.
    EXPECT_EQ(cover->getPixel32(10, 50) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(cover->getPixel32(90, 50) & 0xFFFFFF, 0x0000FFu);
    // Fitting takes the smaller ratio, 0.5, so the whole picture stays and the result is only 50
    // high.
    BitmapDataPtr fit = GameViewUtils::fitImageProportionally(picture, 100, 100, true, false);
    EXPECT_EQ(fit->width(), 100);
    EXPECT_EQ(fit->height(), 50);
}

TEST(GameViewUtils, NamesAndCovers) {
    auto outer = std::make_shared<Sprite>();
    outer->setName("dvk");
    auto inner = std::make_shared<Sprite>();
    inner->setName("popupContainer");
    auto leaf = std::make_shared<Sprite>();
    leaf->setName("box");
    outer->addChild(inner);
    inner->addChild(leaf);
    EXPECT_EQ(GameViewUtils::fullyQualifiedName(*leaf), "dvk.popupContainer.box");
    inner->setPosition(10, 20);
    leaf->setPosition(5, 5);
    // The offsets of both levels add up: 10 + 5 across and 20 + 5 down.
    Point p = GameViewUtils::localToLocal(*leaf, *outer);
    EXPECT_EQ(p.x, 15);
    EXPECT_EQ(p.y, 25);
    GameViewUtils::showModeCover(*inner, 1024, 768);
    // The cover goes in at the bottom, behind the children already there.
    EXPECT_EQ(inner->getChildAt(0)->name(), "gamecover");
    GameViewUtils::hideCoverMode(*inner);
    // Hiding without a cover must leave the leaf alone, which is the one child counted below.
    GameViewUtils::hideCoverMode(*inner);
    EXPECT_EQ(inner->numChildren(), 1);
}

TEST(GameViewUtils, PopupShortcuts) {
    test::FakePopups popups;
    test::FakeLoadingScreen busy;
    // Without callbacks the prompt has no cancel button and takes the immediate priority by
    // default.
    GameViewUtils::showConfirmPopup(popups, "only ok");
    ASSERT_EQ(popups.confirms.size(), 1u);
    EXPECT_FALSE(popups.confirms[0].hasCancel);
    EXPECT_EQ(popups.priorities[0], IPopupService::IMMEDIATE);
    GameViewUtils::showConfirmPopup(
        popups, "question", [] {}, [] {});
    EXPECT_TRUE(popups.confirms[1].hasCancel);
    // Shown first so that the error popup has a busy screen to hide.
    busy.show("x");
    GameViewUtils::showServerErrorPopup(popups, &busy, "Server error", "", [] {});
    EXPECT_FALSE(busy.visible());
    EXPECT_EQ(popups.serverErrors, (std::vector<std::string>{"Server error"}));
}

}  // namespace
}  // namespace dvk

namespace dvk {
namespace {

// The offset goes into the drawing, not the shape's position, which stays at its default.
std::shared_ptr<Shape> square(std::uint32_t rgb, double x = 0, double y = 0, double side = 10) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb);
    s->graphics().drawRect(x, y, side, side);
    s->graphics().endFill();
    return s;
}

TEST(GameViewUtilsFrames, AStripHoldsAtMostTenFrames) {
    Clip clip;
    // Frame k gets a red of k * 20. The highest, 12 * 20 = 240, still fits in the red byte, so
    // each frame has a colour of its own.
    for (int k = 1; k <= 12; ++k)
        clip.addFrame({square(0x010000 * static_cast<std::uint32_t>(k * 20))});
    // Ten frames of 10 pixels make a strip 100 wide; frames 11 and 12 are left out.
    BitmapDataPtr strip = GameViewUtils::movieclipToBitmapDataImg(clip, Rect{0, 0, 10, 10});
    ASSERT_EQ(strip->width(), 100);
    ASSERT_EQ(strip->height(), 10);
    // Samples the middle of each cell: frame 3 starts at 20, is read at 25 and has a red of 60.
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(strip->getPixel32((k - 1) * 10 + 5, 5), 0xFF000000u | (0x010000u * k * 20)) << k;
    // The array form has no such limit, so index 11 holds the twelfth frame.
    std::vector<BitmapDataPtr> frames = GameViewUtils::movieclipToBitmapDataArray(clip);
    EXPECT_EQ(frames.size(), 12u);
    EXPECT_EQ(frames[11]->getPixel32(5, 5), 0xFF000000u | (0x010000u * 240));
}

TEST(GameViewUtilsFrames, VisibleBoundsSkipTransparentPixels) {
    Sprite s;
    // Fully transparent, it widens the drawn area to 100 x 100 but adds no visible pixel, so only
    // the small square may count.
    s.graphics().beginFill(0x000000, 0);
    s.graphics().drawRect(0, 0, 100, 100);
    s.graphics().endFill();
    s.addChild(square(0x00FF00, 20, 30, 10));
    Rect r = GameViewUtils::getVisibleBounds(s);
    EXPECT_EQ(r.x, 20);
    EXPECT_EQ(r.y, 30);
    EXPECT_EQ(r.width, 10);
    EXPECT_EQ(r.height, 10);
}

TEST(GameViewUtilsFrames, AFlyingCopyReachesItsTargetAndGoes) {
    ScopedVirtualRuntime rt;
    Sprite root;
    auto layer = std::make_shared<Sprite>();
    auto icon = square(0xFFAA00, 0, 0, 20);
    icon->setPosition(100, 300);
    auto bar = square(0x0000FF, 0, 0, 20);
    bar->setPosition(400, 20);
    root.addChild(icon);
    root.addChild(bar);
    root.addChild(layer);
    GameViewUtils::tweenItemToTarget(*icon, *bar, *layer);
    ASSERT_EQ(layer->numChildren(), 1);
    // Holding the copy keeps it alive after the layer drops it, so its final values can still be
    // read.
    DisplayObjectPtr copy = layer->getChildAt(0);
    EXPECT_EQ(copy->x(), 100);
    rt.advance(150);
    // 50 below the start at 300, while the target lies at 20.
    EXPECT_NEAR(copy->y(), 350, 1);  // first away from the target, which is above
    rt.advance(450);                 // past the end, whatever the tween's step
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_NEAR(copy->x(), 400, 0.5);
    EXPECT_NEAR(copy->y(), 20, 0.5);
    // The copy fades to half on its way rather than vanishing.
    EXPECT_NEAR(copy->alpha(), 0.5, 0.01);
}

TEST(GameViewUtilsFrames, Desaturating) {
    ScopedVirtualRuntime rt;
    Sprite s;
    // Full saturation leaves the colours as they are, so no filter is attached.
    GameViewUtils::desaturate(s, 1, 1);  // nothing to do
    EXPECT_TRUE(s.filters().empty());
    GameViewUtils::desaturate(s, 0, 1);
    // Goes past the one-second tween so that its final matrix is in place.
    rt.advance(1100);
    ASSERT_EQ(s.filters().size(), 1u);
    const auto& m = std::get<ColorMatrixFilter>(s.filters()[0]).matrix;
    // In a fully grey matrix every output channel is the same weighted sum of the input; these two
    // entries are the weights of red and green.
    EXPECT_NEAR(m[0], 0.3086, 1e-6);  // fully grey
    EXPECT_NEAR(m[1], 0.6094, 1e-6);
}

}  // namespace
}  // namespace dvk
