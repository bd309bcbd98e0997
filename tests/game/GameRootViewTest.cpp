/*
 * Builds real root views and loading screens and checks their layers, switches and drawn result.
 * The root tests that look at layers call buildLayers first, since a new root has no children. The
 * loading screen tests put the screen on a stage of their own, where tick advances its clip and
 * render gives pixels to read.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/GameRootView.h"
#include "game/GameViewUtils.h"
#include "game/view/tooltip/HoverTooltip.h"
#include "runtime/display/Stage.h"

namespace dvk {
namespace {

TEST(GameRootView, ThirteenLayersInTheirOrder) {
    GameRootView root;
    root.buildLayers(1024, 768);
    std::vector<std::string> names;
    // Child order is stacking order, from the back to the front, so the cursor layer has to come
    // last to lie over the rest.
    for (const auto& c : root.children()) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{
                         "isoStageContainer", "battleContainer", "pveMapContainer", "hudContainer",
                         "lootContainer", "topContainer", "animationContainer", "popupContainer",
                         "dialogContainer", "helpContainer", "tooltipContainer",
                         "loadingScreenContainer", "cursorContainer"}));
    // The layer itself takes no mouse input, but what is placed in it still can. The cursor layer
    // turns both off, as it lies over everything else.
    EXPECT_FALSE(root.topContainer->mouseEnabled());
    EXPECT_TRUE(root.topContainer->mouseChildren());
    EXPECT_FALSE(root.animationContainer->mouseEnabled());
    EXPECT_FALSE(root.tooltipContainer->mouseEnabled());
    EXPECT_FALSE(root.cursorContainer->mouseEnabled());
    EXPECT_FALSE(root.cursorContainer->mouseChildren());
    EXPECT_EQ(root.loadingContainer->getChildAt(0).get(), root.areaLoadingScreen.get());
    // Building again must not stack a second set of layers on the first.
    root.buildLayers(1024, 768);
    EXPECT_EQ(root.numChildren(), 13);
}

TEST(GameRootView, TheHoverTooltipLivesHiddenInTheTooltipLayer) {
    GameRootView root;
    root.buildLayers(1024, 768);
    ASSERT_EQ(root.tooltipContainer->numChildren(), 1);
    // Compared by address: the layer has to hold the shared tooltip, so a copy made by the root
    // would fail.
    EXPECT_EQ(root.tooltipContainer->getChildAt(0).get(), &HoverTooltip::getInstance());
    EXPECT_FALSE(HoverTooltip::getInstance().visible());
}

TEST(GameRootView, NothingIsAddedToTheRootDirectly) {
    GameRootView root;
    auto s = std::make_shared<Sprite>();
    s->setName("stray");
    // The message is checked as well as the type, including the child's name in it, so
    // EXPECT_THROW would not be enough.
    try {
        root.addChild(s);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(),
                     "You shouldn't add anything to dvk directly! Failed to add: [object stray] to "
                     "the display list");
    }
    // The refusal has to come before the child is attached.
    EXPECT_EQ(root.numChildren(), 0);
}

TEST(GameRootView, BattleLayerAndStates) {
    GameRootView root;
    root.buildLayers(800, 600);
    std::vector<std::string> hud;
    // The root passes the HUD state on through this callback, and the list shows it arrives once.
    root.onHudState = [&](const std::string& s) { hud.push_back(s); };
    EXPECT_FALSE(root.hasIsoStage());
    root.setBattleLayerMouse(true);
    root.addBattleWorldToLayer();
    EXPECT_TRUE(root.battleWorldInLayer());
    EXPECT_TRUE(root.battleContainer->mouseChildren());
    root.removeBattleWorldFromLayer();
    EXPECT_FALSE(root.battleWorldInLayer());
    root.setHudState("BATTLE");
    EXPECT_EQ(hud, (std::vector<std::string>{"BATTLE"}));
    auto iso = std::make_shared<Sprite>();
    root.setIsoStage(iso);
    // Taken out and put back without passing the sprite again, so the root must keep hold of it in
    // between.
    root.removeIsoStageFromLayer();
    EXPECT_FALSE(root.isoStageInLayer());
    root.addIsoStageToLayer();
    EXPECT_TRUE(root.isoStageInLayer());
}

TEST(AreaLoadingScreen, HiddenUntilShownAndShownOnce) {
    Stage stage(1024, 768);
    auto screen = std::make_shared<AreaLoadingScreen>(1024, 768);
    stage.addChild(screen);
    EXPECT_FALSE(screen->visible());
    EXPECT_EQ(screen->maskCount(), 1);
    screen->show("A");
    EXPECT_TRUE(screen->visible());
    EXPECT_TRUE(screen->clip().playing());
    // Two ticks move the clip on before the second show, so a restart would change the frame
    // number compared below.
    stage.tick();
    stage.tick();
    int frame = screen->clip().currentFrame();
    screen->show("B");
    EXPECT_EQ(screen->text(), "B");
    EXPECT_EQ(screen->maskCount(), 1);
    EXPECT_EQ(screen->clip().currentFrame(), frame);  // not restarted
    // The text has to reach the field inside the clip too, not just the value that text() returns.
    auto field = screen->clip().getChild<TextField>("loadText");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "B");
    EXPECT_EQ(field->format().size, 30);
    EXPECT_EQ(field->format().color, 0xFF0000u);
    EXPECT_TRUE(field->format().bold);
    screen->hide();
    EXPECT_FALSE(screen->visible());
    // Hiding also rewinds and stops the clip, so the next show starts from the first frame. Hiding
    // twice changes nothing more.
    EXPECT_EQ(screen->clip().currentFrame(), 1);
    EXPECT_FALSE(screen->clip().playing());
    screen->hide();
    EXPECT_FALSE(screen->visible());
}

TEST(AreaLoadingScreen, TheMaskCoversTheStageAtHalfBlack) {
    Stage stage(200, 100);
    auto screen = std::make_shared<AreaLoadingScreen>(200, 100);
    // Half black over white gives about 255 * 0.5 = 127.5 per channel, and the tolerance of 3
    // absorbs rounding in the blend.
    stage.setBackgroundColor(0xFFFFFF);
    stage.addChild(screen);
    screen->show("");
    const BitmapDataPtr& frame = stage.render();
    std::uint32_t corner = frame->getPixel32(1, 1);
    int red = (corner >> 16) & 0xFF;
    EXPECT_NEAR(red, 127, 3);
}

}  // namespace
}  // namespace dvk
