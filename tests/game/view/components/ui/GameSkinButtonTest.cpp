/*
 * Tests GameSkinButton, a skin with a caption on top whose look follows the pointer and the
 * enabled switch. A change of label or skin merely requests a layout, and requests made together
 * share one run: at the next stage frame, or from the runtime's scheduler while the button is off
 * the stage. The tests therefore make a change, call tick or advance, and then look. A button that
 * is disposed or destroyed must take its pending layout with it.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "Screenshot.h"
#include "game/view/ViewFactory.h"
#include "game/view/components/ui/GameSkinButton.h"
#include "game/view/tooltip/HoverTooltip.h"
#include "runtime/Runtime.h"
#include "runtime/display/Clip.h"

namespace dvk {
namespace {

constexpr const char* kSkin = "dvk.gameUI.CommonButton";

struct GameSkinButtonTest : test::KitTest {
    std::shared_ptr<GameSkinButton> onStage(const std::string& label, std::function<void()> fn = {},
                                            const std::string& hover = "") {
        auto b = GameSkinButton::create(GameSkinButton::Skin::symbol(kSkin), label, std::move(fn),
                                        hover);
        // The tests aim at this place: (110, 110) hits the button, while (600, 600) and (700, 700)
        // miss it.
        b->setPosition(100, 100);
        stage->addChild(b);
        return b;
    }
    static int frameOf(const GameSkinButton& b) {
        auto clip = std::dynamic_pointer_cast<Clip>(b.skin());
        // -1 stands for a skin without frames, as clip frames count from 1.
        return clip ? clip->currentFrame() : -1;
    }
    static bool darkened(const DisplayObject& o) {
        const ColorTransform& t = o.colorTransform();
        // Exact comparison of all three colours, with alpha untouched, so a partial tint does not
        // pass.
        return t.redMultiplier == 0x66 / 255.0 && t.greenMultiplier == 0x66 / 255.0 &&
               t.blueMultiplier == 0x66 / 255.0 && t.alphaMultiplier == 1 && t.redOffset == 0;
    }
};

TEST_F(GameSkinButtonTest, ShowsItsFramesAndTheDarkenedTintAsThePointerAndTheSwitchSay) {
    auto b = onStage("Start");
    // The steps run in order on the same button, each from the state the last one left. In the
    // final step the pointer is still over the button, yet enabling shows frame 1 and not 2: the
    // over look needs a new roll-over.
    struct Step {
        const char* what;
        std::function<void()> act;
        int frame;
        bool dark;
    } steps[] = {
        {"made", [] {}, 1, false},
        {"pointer over", [&] { stage->injectMouseMove(110, 110); }, 2, false},
        {"pointer away", [&] { stage->injectMouseMove(600, 600); }, 1, false},
        {"disabled", [&] { b->setEnabled(false); }, 4, true},
        {"pointer over while disabled", [&] { stage->injectMouseMove(110, 110); }, 4, true},
        {"disabled again", [&] { b->setEnabled(false); }, 4, true},
        {"enabled", [&] { b->setEnabled(true); }, 1, false},
    };
    for (auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(frameOf(*b), s.frame);
        EXPECT_EQ(darkened(*b), s.dark);
        // A dark button must also be deaf to the mouse, so the two are checked as opposites in
        // every step.
        EXPECT_EQ(b->mouseEnabled(), !s.dark);
    }
}

TEST_F(GameSkinButtonTest, ASkinThatIsNotAClipIsDarkenedWhileDisabledWithoutFrames) {
    // A Sprite has no frames to switch, which leaves the tint as the sole sign of being disabled.
    auto plain = std::make_shared<Sprite>();
    plain->graphics().beginFill(0x3366CC);
    plain->graphics().drawRect(0, 0, 80, 30);
    auto b = GameSkinButton::create(GameSkinButton::Skin(plain), "Go");
    b->setEnabled(false);
    EXPECT_TRUE(darkened(*b));
    EXPECT_EQ(b->skin(), plain);
    b->setEnabled(true);
    EXPECT_TRUE(b->colorTransform().identity());
}

TEST_F(GameSkinButtonTest, ThreeLabelChangesInOneFrameGiveOneLayoutWithTheLastText) {
    struct Case {
        const char* where;
        bool onStage;
    } cases[] = {{"on stage", true}, {"off stage", false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.where);
        ScopedVirtualRuntime runtime;
        auto b = GameSkinButton::create(GameSkinButton::Skin::symbol(kSkin), "One");
        if (c.onStage) stage->addChild(b);
        ASSERT_EQ(b->layoutCount(), 1);  // laid out at once when made
        EXPECT_EQ(b->textField()->text(), "One");
        b->setLabelText("Two");
        b->setlabelText2("Three", 0x112233);
        b->setLabelText("Four");
        EXPECT_EQ(b->layoutCount(), 1);
        // The text field keeps the old caption until the layout runs; the setters store the new
        // one and no more.
        EXPECT_EQ(b->textField()->text(), "One");
        // On the stage the layout waits for the next frame. Off the stage no frame reaches the
        // button, so the clock has to move for the scheduled call to run.
        if (c.onStage)
            stage->tick();
        else
            runtime.advance(1);
        EXPECT_EQ(b->layoutCount(), 2);
        EXPECT_EQ(b->textField()->text(), "Four");
        // The colour came with the second change. The third gave a text alone and must not reset
        // it.
        EXPECT_EQ(b->textField()->format().color, 0x112233u);
        stage->tick();
        // Both sources are driven once more, to show that the request was used up and does not
        // repeat.
        runtime.advance(100);
        EXPECT_EQ(b->layoutCount(), 2);
        b->removeFromParent();
    }
}

TEST_F(GameSkinButtonTest, AClickStopsAtTheButtonPlaysTheSoundThenCallsTheFunction) {
    std::vector<std::string> journal;
    sound.journal = &journal;
    auto panel = std::make_shared<Sprite>();
    stage->addChild(panel);
    auto b = GameSkinButton::create(GameSkinButton::Skin::symbol(kSkin), "OK",
                                    [&] { journal.push_back("function"); });
    b->setPosition(100, 100);
    panel->addChild(b);
    int panelClicks = 0, ownClicks = 0;
    auto p = panel->listen(MouseEvent::CLICK, [&](Event&) { ++panelClicks; });
    // Added to the button itself after it was made, and still not called: the button's own handler
    // ends the event there.
    auto o = b->listen(MouseEvent::CLICK, [&](Event&) { ++ownClicks; });
    auto s = stage->listen(MouseEvent::CLICK, [&](Event&) { ++panelClicks; });
    clickAt(110, 110);
    // The sound comes before the function here, the reverse of the order in GameSkinButtonManager.
    EXPECT_EQ(journal, (std::vector<std::string>{"sound BUTTON_CLICK", "function"}));
    EXPECT_EQ(panelClicks, 0);
    EXPECT_EQ(ownClicks, 0);
}

TEST_F(GameSkinButtonTest, ACaptionWiderThanTheGridStretchesOnlyTheCentreColumnOnce) {
    // The art's grid is (20, 12, 100, 20) on a 140 by 44 skin (and its outline).
    const double skinW = SymbolRegistry::global().createClip(kSkin)->width();
    // The 140 of the art and 1 of outline on either side.
    ASSERT_NEAR(skinW, 142, 0.01);
    auto b = onStage("A caption far wider than the grid");
    const double captionW = b->textField()->width();
    // The test needs a caption that does not fit; with a narrower one the skin would not stretch.
    ASSERT_GT(captionW, 100);
    // The side columns keep their 42 in all and the centre takes the caption's width: a caption
    // 160 wide would give 142 - 100 + 160 = 202.
    EXPECT_NEAR(b->skin()->width(), skinW - 100 + captionW, 0.01);
    // The caption is centred on the grid as it is in the art, not on the stretched one, so with a
    // width of 160 it would start at 20 - 30 = -10.
    EXPECT_NEAR(b->textField()->x(), 20 + (100 - captionW) / 2, 0.01);
    EXPECT_NEAR(b->textField()->y(), 12 + (20 - b->textField()->height()) / 2, 0.01);
    // Laid out again with the same caption, the skin keeps its width.
    b->setLabelText("A caption far wider than the grid");
    stage->tick();
    EXPECT_NEAR(b->skin()->width(), skinW - 100 + captionW, 0.01);
    // A short caption leaves the skin at its own width, centred in the grid.
    b->setLabelText("OK");
    stage->tick();
    EXPECT_NEAR(b->skin()->width(), skinW, 0.01);
    EXPECT_NEAR(b->textField()->x(), 20 + (100 - b->textField()->width()) / 2, 0.01);
}

TEST_F(GameSkinButtonTest, ANewSkinOfADisabledButtonShowsItsFirstFrameAndStaysDarkened) {
    auto b = onStage("Go");
    b->setEnabled(false);
    // Keeping the old skin alive rules out the new one being created at the same address and
    // passing for it.
    auto old = b->skin();
    b->setButtonSkinClass([] { return ViewFactory::create("dvk.gameUI.CloseButton"); });
    stage->tick();
    EXPECT_NE(b->skin(), old);
    // The new clip starts on its first frame, not on the disabled frame 4. The tint belongs to the
    // button and not to the skin, so it outlasts the exchange.
    EXPECT_EQ(frameOf(*b), 1);
    EXPECT_TRUE(darkened(*b));
    EXPECT_FALSE(b->enabled());
}

TEST_F(GameSkinButtonTest, ASkinIsASymbolNameAFactoryOrAReadyObject) {
    auto clip = SymbolRegistry::global().createClip("dvk.gameUI.CloseButton");
    struct Case {
        const char* what;
        // Skin converts from each of the three kinds, so callers can pass any of them straight to
        // create.
        GameSkinButton::Skin skin;
        bool sameObject;
    } cases[] = {
        {"a symbol name", "dvk.gameUI.CloseButton", false},
        {"a factory",
         GameSkinButton::SkinFactory([] { return ViewFactory::create("dvk.gameUI.CloseButton"); }),
         false},
        {"a ready clip", clip, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto b = GameSkinButton::create(c.skin);
        auto shown = std::dynamic_pointer_cast<Clip>(b->skin());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->totalFrames(), 4);
        // A ready object is used as it is; a name or a factory must yield a new clip. Passing one
        // object to two buttons would therefore have them share it.
        EXPECT_EQ(shown == clip, c.sameObject);
        EXPECT_EQ(b->getChildAt(0), b->skin());  // the caption goes on top
        EXPECT_EQ(b->getChildAt(1), b->textField());
    }
}

TEST_F(GameSkinButtonTest, AMissingSkinSymbolIsLoggedAndTheButtonStillWorks) {
    int clicks = 0;
    auto b = GameSkinButton::create(GameSkinButton::Skin::symbol("dvk.gameUI.NoSuchButton"), "Go",
                                    [&] { ++clicks; });
    // An unknown symbol must still leave the button with a skin object, not a null one, so that it
    // can be laid out and clicked.
    ASSERT_TRUE(b->skin());
    EXPECT_EQ(b->textField()->text(), "Go");
    b->setPosition(100, 100);
    stage->addChild(b);
    clickAt(105, 105);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GameSkinButtonTest, AHoverLabelShowsTheTooltipUnderThePointerAndHidesOnRollOut) {
    auto tip = HoverTooltip::instancePtr();
    // The tooltip is a shared instance and is put on this test's stage by hand.
    stage->addChild(tip);
    auto b = onStage("Go", {}, "Builds a house");
    stage->injectMouseMove(110, 110);
    EXPECT_TRUE(tip->visible());
    EXPECT_EQ(tip->label().htmlText(), "Builds a house");
    // Well outside the button, so the move causes a roll-out.
    stage->injectMouseMove(700, 700);
    EXPECT_FALSE(tip->visible());
}

// A disposed button had a layout pending: it never runs, and the button no
// longer answers the pointer.
TEST_F(GameSkinButtonTest, ADisposedButtonDropsItsPendingLayoutAndIgnoresThePointer) {
    ScopedVirtualRuntime runtime;
    int clicks = 0;
    auto b = onStage("Go", [&] { ++clicks; });
    b->setLabelText("Later");
    // Makes sure there is something to drop; otherwise the checks after dispose would pass without
    // proving anything.
    ASSERT_TRUE(b->layoutPending());
    b->dispose();
    EXPECT_FALSE(b->layoutPending());
    // The stage frame and the scheduler are the two ways a layout can start, so both are tried.
    stage->tick();
    runtime.advance(100);
    EXPECT_EQ(b->layoutCount(), 1);
    // A disposed button also refuses new requests, so the count stays at the 1 from its creation.
    b->setLabelText("After");
    stage->tick();
    EXPECT_EQ(b->layoutCount(), 1);
    stage->injectMouseMove(110, 110);
    // Frame 1 shows that the roll-over was ignored; a live button would be on frame 2 here.
    EXPECT_EQ(frameOf(*b), 1);
    EXPECT_FALSE(b->isOver());
    clickAt(110, 110);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(sound.played.empty());
}

// The last reference to a button goes while its layout waits: nothing runs later.
TEST_F(GameSkinButtonTest, AButtonThatEndsWithALayoutPendingLeavesNothingBehind) {
    ScopedVirtualRuntime runtime;
    {
        auto b = GameSkinButton::create(GameSkinButton::Skin::symbol(kSkin), "Go");
        b->setLabelText("Later");
        // Off the stage the request sits in the scheduler, where it can be counted.
        EXPECT_EQ(runtime.scheduler().pendingCount(), 1u);
    }
    EXPECT_EQ(runtime.scheduler().pendingCount(), 0u);
    // The clock runs on past the moment the layout was due: a call left behind would now act on a
    // destroyed button.
    runtime.advance(100);
}

TEST_F(GameSkinButtonTest, TheThreeLooksNormalUnderThePointerAndDisabled) {
    auto sheet = std::make_shared<Sprite>();
    stage->addChild(sheet);
    const char* labels[] = {"Normal", "Over", "Disabled"};
    std::vector<std::shared_ptr<GameSkinButton>> buttons;
    for (int i = 0; i < 3; ++i) {
        auto b = GameSkinButton::create(GameSkinButton::Skin::symbol(kSkin), labels[i]);
        // The buttons start at x = 10, 180 and 350. With skins 142 wide the last one ends near
        // 492, inside the 520 of the picture.
        b->setPosition(10 + 170 * i, 10);
        sheet->addChild(b);
        buttons.push_back(b);
    }
    // x = 190 is 10 into the second button, so that one alone shows the over look.
    stage->injectMouseMove(190, 30);
    buttons[2]->setEnabled(false);
    // Checked before the comparison, so a missed pointer position is reported as such and not as a
    // picture that differs.
    ASSERT_EQ(frameOf(*buttons[1]), 2);
    testing::ScreenshotOptions o;
    o.width = 520;
    o.height = 66;
    o.background = 0xFFE8E0C8;
    EXPECT_TRUE(testing::matchesScreenshot(*sheet, "kit/button_looks", o));
}

}  // namespace
}  // namespace dvk
