/*
 * Tests the registry that turns an existing Clip into a button. Registering a clip sets its first
 * frame and button mode, takes over its clicks and attaches a function, a hover label and a
 * caption; enabledButton then switches the tint and the mouse together. The registry is one shared
 * instance, and an entry must go when its clip ends. Most tests place a clip from the art in a
 * panel, register it and click it through the stage, so the real event path is used.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "runtime/display/Clip.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"

namespace dvk {
namespace {

struct GameSkinButtonManagerTest : test::KitTest {
    GameSkinButtonManager& registry = GameSkinButtonManager::getInstance();
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();

    void SetUp() override {
        KitTest::SetUp();
        stage->addChild(panel);
    }
    // A button clip of the art at (100, 100) in the panel.
    ClipPtr artButton() {
        // A further call adds another clip at the same place, above the earlier one.
        auto clip = SymbolRegistry::global().createClip("dvk.gameUI.CommonButton");
        clip->setPosition(100, 100);
        panel->addChild(clip);
        return clip;
    }
    void clickButton() { clickAt(110, 110); }
    // 0x66 out of 255 is a factor of 0.4. Alpha has to stay at 1: the clip gets darker, not
    // transparent.
    static bool darkened(const DisplayObject& o) {
        return o.colorTransform().redMultiplier == 0x66 / 255.0 &&
               o.colorTransform().blueMultiplier == 0x66 / 255.0 &&
               o.colorTransform().alphaMultiplier == 1;
    }
};

TEST_F(GameSkinButtonManagerTest, AClickStopsAtTheClipAndCallsTheFunctionBeforeTheSound) {
    std::vector<std::string> journal;
    // The fake sound and the button's function write to the same list, which is what makes their
    // order visible.
    sound.journal = &journal;
    auto clip = artButton();
    int panelClicks = 0, clipClicks = 0;
    // This listener sits on the clip itself and was there before registration, yet it must not
    // run. The registry's handler therefore has to come ahead of it and stop the event for the
    // clip's other listeners as well as for the panel.
    auto own = clip->listen(MouseEvent::CLICK, [&](Event&) { ++clipClicks; });  // added earlier
    auto p = panel->listen(MouseEvent::CLICK, [&](Event&) { ++panelClicks; });
    registry.registerButton(clip, "hover", [&] { journal.push_back("function"); });
    clickButton();
    EXPECT_EQ(journal, (std::vector<std::string>{"function", "sound BUTTON_CLICK"}));
    EXPECT_EQ(panelClicks, 0);
    EXPECT_EQ(clipClicks, 0);
}

TEST_F(GameSkinButtonManagerTest, RegistrationShowsFrameOneAndKeepsMouseStateAndTint) {
    auto clip = artButton();
    // Frame and mouse state are moved off their defaults first, to tell what registration resets
    // (the frame) from what it leaves alone (mouseEnabled).
    clip->gotoAndStop(3);
    clip->setMouseEnabled(false);
    registry.registerButton(clip, "", [] {});
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->buttonMode());
    EXPECT_FALSE(clip->mouseChildren());
    EXPECT_FALSE(clip->mouseEnabled());
    EXPECT_TRUE(clip->colorTransform().identity());
    // Disabling darkens the clip as a whole and leaves its frame alone.
    registry.enabledButton(clip.get(), true);
    // Neither the first frame nor the disabled one, so a jump to either would be noticed.
    clip->gotoAndStop(2);
    registry.enabledButton(clip.get(), false);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(darkened(*clip));
    EXPECT_FALSE(clip->mouseEnabled());
    EXPECT_FALSE(clip->buttonMode());
}

TEST_F(GameSkinButtonManagerTest, RegisteringTwiceKeepsTheFirstFunctionAndLabel) {
    auto clip = artButton();
    int first = 0, second = 0;
    registry.registerButton(clip, "first", [&] { ++first; });
    // Ignored as a whole, since the clip already has an entry. A new label has to go through
    // setHoverLabel, as below.
    registry.registerButton(clip, "second", [&] { ++second; });
    clickButton();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(registry.hoverLabel(clip.get()), "first");
    registry.setHoverLabel(clip.get(), "changed");
    EXPECT_EQ(registry.hoverLabel(clip.get()), "changed");
}

TEST_F(GameSkinButtonManagerTest, AReRegisteredClipStaysDarkAndDeadUntilEnabled) {
    auto clip = artButton();
    int clicks = 0;
    registry.registerButton(clip, "", [&] { ++clicks; });
    registry.removeRegisterBtutton(clip);
    EXPECT_FALSE(registry.isRegistered(clip));
    // Removal leaves the clip dark and without mouse input, and registering again does not undo
    // that; it takes enabledButton. The final count of 10, not 11, shows that the removed function
    // is gone for good.
    registry.registerButton(clip, "", [&] { clicks += 10; });
    clickButton();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(darkened(*clip));
    registry.enabledButton(clip, true);
    clickButton();
    EXPECT_EQ(clicks, 10);
    EXPECT_TRUE(clip->colorTransform().identity());
}

TEST_F(GameSkinButtonManagerTest, CallsOnClipsThatAreNotRegisteredChangeNothing) {
    auto clip = artButton();
    int clicks = 0;
    auto own = clip->listen(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    registry.enabledButton(clip.get(), false);
    registry.setHoverLabel(clip.get(), "x");
    registry.removeRegisterBtutton(clip.get());
    // A null clip is passed over without an entry or a crash.
    registry.registerButton(nullptr, "", [] {});
    EXPECT_TRUE(clip->colorTransform().identity());
    EXPECT_TRUE(clip->mouseEnabled());
    clickButton();
    // The clip's own listener still gets the click, because nothing has taken it over, and no
    // button sound is played.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(registry.hoverLabel(clip.get()), "");
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(GameSkinButtonManagerTest, TheCaptionChildShowsTheButtonTextUnlessItIsEmpty) {
    struct Case {
        const char* buttonText;
        const char* shown;
    } cases[] = {{"Build", "Build"}, {"", "art"}};
    for (auto c : cases) {
        SCOPED_TRACE(c.buttonText);
        auto clip = artButton();
        auto caption = clip->getChild<TextField>("ButtonText");
        ASSERT_TRUE(caption);
        // The art's caption is empty, so a marker text is needed to tell a caption left alone from
        // one overwritten with an empty string.
        caption->setText("art");
        registry.registerButton(
            clip, "", [] {}, c.buttonText);
        EXPECT_EQ(caption->text(), c.shown);
    }
    // A clip without a caption child registers all the same.
    auto bare = std::make_shared<Clip>();
    // Gives the clip a first frame for registration to show.
    bare->addFrame();
    registry.registerButton(
        bare, "", [] {}, "Build");
    EXPECT_TRUE(registry.isRegistered(bare.get()));
}

TEST_F(GameSkinButtonManagerTest, ACachedClipStillShowsItsFrameAndTintChanges) {
    auto clip = artButton();
    registry.registerButton(clip, "", [] {});
    // Without this the test would prove nothing: the question is whether a cached clip is drawn
    // afresh after a change of frame or tint.
    ASSERT_TRUE(clip->cacheAsBitmap());
    registry.enabledButton(clip.get(), true);
    auto pixel = [&] {
        // Rendering comes first on each reading, so the pixel shows the clip's present state.
        stage->render();
        return stage->frameBuffer()->getPixel32(170, 104);  // in the upper part of the face
    };
    const std::uint32_t normal = pixel();
    clip->gotoAndStop(2);
    const std::uint32_t over = pixel();
    EXPECT_NE(over, normal);
    registry.enabledButton(clip.get(), false);
    const std::uint32_t dark = pixel();
    // Compared with the over look, as the clip is still on frame 2. A factor of 0.4 falls safely
    // below half.
    EXPECT_LT((dark >> 8) & 0xFF, ((over >> 8) & 0xFF) / 2);  // green at 0.4
}

// The registry does not keep the clips of screens that have gone.
TEST_F(GameSkinButtonManagerTest, AClipThatEndsLeavesTheRegistry) {
    std::weak_ptr<Clip> weak;
    int clicks = 0;
    {
        auto clip = artButton();
        weak = clip;
        registry.registerButton(clip, "", [&] { ++clicks; });
        EXPECT_EQ(registry.size(), 1u);
        // The panel gives up its reference here and the local one goes at the closing brace. If
        // the weak pointer is still alive after that, the registry is holding the clip.
        panel->removeChild(clip.get());
    }
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(registry.size(), 0u);
    // A new clip, wherever it lives, is not taken for the old one.
    auto next = artButton();
    EXPECT_FALSE(registry.isRegistered(next.get()));
    clickButton();
    // The new clip may be given the old one's address. An entry left behind under that address
    // would call the old function here.
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace dvk
