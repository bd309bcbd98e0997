#include <gtest/gtest.h>

#include "GameFakes.h"
#include "game/GameViewUtils.h"
#include "runtime/display/Clip.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"

namespace dvk {
namespace {

TEST(GameViewUtils, DisabledButtonsIgnoreClicksAndEnablingRestoresOneHandler) {
    auto clip = std::make_shared<Clip>();
    for (int i = 0; i < 4; ++i) clip->addFrame();
    int clicks = 0;
    clip->setFilters({GameViewUtils::HighlightFilter});
    GameViewUtils::disableButton(*clip);
    EXPECT_FALSE(clip->mouseEnabled());
    EXPECT_EQ(clip->currentFrame(), 4);
    ASSERT_EQ(clip->filters().size(), 1u);
    EXPECT_TRUE(std::holds_alternative<ColorMatrixFilter>(clip->filters()[0]));
    clip->dispatch(MouseEvent::CLICK);
    GameViewUtils::enableButton(*clip, [&] { ++clicks; });
    GameViewUtils::enableButton(*clip, [&] { ++clicks; });
    EXPECT_TRUE(clip->mouseEnabled());
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->filters().empty());
    clip->dispatch(MouseEvent::CLICK);
    EXPECT_EQ(clicks, 1);
    GameViewUtils::setButtonEnabled(*clip, {}, false);
    clip->dispatch(MouseEvent::CLICK);
    EXPECT_EQ(clicks, 1);
}

TEST(GameViewUtils, FiltersAndVisibility) {
    Sprite s;
    GameViewUtils::addFilter(s, GameViewUtils::LootFilter);
    GameViewUtils::addFilter(s, GameViewUtils::PanelFilter);
    EXPECT_EQ(s.filters().size(), 1u);
    GameViewUtils::removeFilter(s);
    EXPECT_TRUE(s.filters().empty());
    EXPECT_FALSE(GameViewUtils::hideIfExists(nullptr));
    EXPECT_TRUE(GameViewUtils::hideIfExists(&s));
    EXPECT_FALSE(s.visible());
    EXPECT_TRUE(GameViewUtils::showIfExists(&s));
    EXPECT_TRUE(s.visible());
}

TEST(GameViewUtils, SceneToScreen) {
    for (double zoom : {0.5, 0.75, 1.0, 2.0}) {
        EXPECT_EQ(GameViewUtils::getCurrentScreenX(300, 300, zoom, 1024), 512);
        EXPECT_EQ(GameViewUtils::getCurrentScreenY(-40, -40, zoom, 768), 384);
    }
    EXPECT_EQ(GameViewUtils::getCurrentScreenX(400, 300, 0.5, 1024), 562);
}

TEST(GameViewUtils, FittingAPicture) {
    Shape picture;
    picture.graphics().beginFill(0xFF0000);
    picture.graphics().drawRect(0, 0, 100, 100);
    picture.graphics().endFill();
    picture.graphics().beginFill(0x0000FF);
    picture.graphics().drawRect(100, 0, 100, 100);
    picture.graphics().endFill();
    BitmapDataPtr cover = GameViewUtils::fitImageProportionally(picture, 100, 100, true, true);
    ASSERT_EQ(cover->width(), 100);
    ASSERT_EQ(cover->height(), 100);
    // Cut from the middle of the picture scaled to 200 x 100: red left, blue right.
    EXPECT_EQ(cover->getPixel32(10, 50) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(cover->getPixel32(90, 50) & 0xFFFFFF, 0x0000FFu);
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
    Point p = GameViewUtils::localToLocal(*leaf, *outer);
    EXPECT_EQ(p.x, 15);
    EXPECT_EQ(p.y, 25);
    GameViewUtils::showModeCover(*inner, 1024, 768);
    EXPECT_EQ(inner->getChildAt(0)->name(), "gamecover");
    GameViewUtils::hideCoverMode(*inner);
    GameViewUtils::hideCoverMode(*inner);
    EXPECT_EQ(inner->numChildren(), 1);
}

TEST(GameViewUtils, PopupShortcuts) {
    test::FakePopups popups;
    test::FakeLoadingScreen busy;
    GameViewUtils::showConfirmPopup(popups, "only ok");
    ASSERT_EQ(popups.confirms.size(), 1u);
    EXPECT_FALSE(popups.confirms[0].hasCancel);
    EXPECT_EQ(popups.priorities[0], IPopupService::IMMEDIATE);
    GameViewUtils::showConfirmPopup(
        popups, "question", [] {}, [] {});
    EXPECT_TRUE(popups.confirms[1].hasCancel);
    busy.show("x");
    GameViewUtils::showServerErrorPopup(popups, &busy, "Server error", "", [] {});
    EXPECT_FALSE(busy.visible());
    EXPECT_EQ(popups.serverErrors, (std::vector<std::string>{"Server error"}));
}

}  // namespace
}  // namespace dvk
