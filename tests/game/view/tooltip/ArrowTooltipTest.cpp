/*
 * Drives the tooltip arrow through its bounces and fades on a virtual clock. The game loop's ticks
 * decide when a bounce begins, while the tween engine moves the position and the alpha, so a test
 * needs both to advance. The fixture's until() does this in one call and takes times counted from
 * the fixture's start, not durations. The skin library has to be loaded before an arrow is
 * created, because the arrow looks its picture up at that moment.
 */
#include <gtest/gtest.h>

#include "Screenshot.h"
#include "game/control/GameLoop.h"
#include "game/view/tooltip/ArrowTooltip.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Tween.h"

namespace dvk {
namespace {

// Owns the clock, the layer and the global state that the arrows use. TearDown stops the loop,
// kills the tweens and clears the symbols, since these are shared by the whole process and would
// reach into the next test.
struct Arrow : ::testing::Test {
    ScopedVirtualRuntime rt;
    SpritePtr layer = std::make_shared<Sprite>();
    void SetUp() override {
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        GameLoop::getInstance().start();
    }
    void TearDown() override {
        GameLoop::getInstance().stop();
        Tween::killAll();
        SymbolRegistry::global().clear();
    }
    // Moves the clock to `ms` after the start and brings the tweens there.
    void until(double ms) {
        // The clock moves before the tweens are updated, so they are evaluated at the new time. As
        // the argument is absolute, calls in one test must go forward.
        rt.advance(ms - rt.clock().monotonicMs());
        TweenEngine::instance().update();
    }
    std::shared_ptr<ArrowTooltip> placed(double x, double y, double rotation = 0) {
        auto a = ArrowTooltip::create();
        a->setPosition(x, y);
        a->setRotation(rotation);
        layer->addChild(a);
        return a;
    }
};

TEST_F(Arrow, ThePictureStandsAboveTheOriginAndTakesNoMouse) {
    auto a = ArrowTooltip::create();
    const auto& pic = a->arrowTooltipAsset();
    ASSERT_TRUE(pic);
    EXPECT_GT(pic->width(), 0);
    // Centred on x 0 with its lower edge on y 0, so the arrow's own position is the spot it points
    // at and a rotation turns it about that spot.
    EXPECT_DOUBLE_EQ(pic->x(), -pic->width() / 2);
    EXPECT_DOUBLE_EQ(pic->y(), -pic->height());
    EXPECT_FALSE(a->mouseEnabled());
    EXPECT_FALSE(a->mouseChildren());
    EXPECT_TRUE(a->visible());
    EXPECT_EQ(a->alpha(), 1);
    EXPECT_FALSE(a->isActive());
}

TEST_F(Arrow, AMissingSkinIsLoggedAndTheArrowShowsNothing) {
    SymbolRegistry::global().clear();
    log::Capture logs;
    auto a = ArrowTooltip::create();
    EXPECT_TRUE(logs.contains("ArrowSkin"));
    EXPECT_EQ(a->arrowTooltipAsset()->width(), 0);
}

TEST_F(Arrow, EachRotationBouncesAwayFromItsSpotAndBack) {
    // The first tick (at 30 ms) starts a bounce at once; the pull back ends
    // 0.2 s later, the return 0.8 s after that.
    struct Case {
        // The offset is "up" turned clockwise by the rotation: 90 degrees gives 15 px to the
        // right. 45 is none of the four handled directions and bounces like 0.
        double rotation, dx, dy;
    } cases[] = {{0, 0, -15}, {90, 15, 0}, {180, 0, 15}, {-90, -15, 0}, {45, 0, -15}};
    std::vector<std::shared_ptr<ArrowTooltip>> arrows;
    for (auto c : cases) arrows.push_back(placed(100, 200, c.rotation));
    // The pull back runs from 30 to 230 ms, so 130 is its middle and 7.5 of the 15 px are covered.
    until(130);  // half the pull back, linear
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        EXPECT_NEAR(arrows[i]->x(), 100 + cases[i].dx / 2, 0.01) << cases[i].rotation;
        EXPECT_NEAR(arrows[i]->y(), 200 + cases[i].dy / 2, 0.01) << cases[i].rotation;
    }
    until(230);
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        EXPECT_NEAR(arrows[i]->x(), 100 + cases[i].dx, 0.01) << cases[i].rotation;
        EXPECT_NEAR(arrows[i]->y(), 200 + cases[i].dy, 0.01) << cases[i].rotation;
    }
    // The return ends at 1030 ms. From then on the position must be exactly the rest position,
    // hence the comparison without a tolerance.
    until(1040);
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        EXPECT_DOUBLE_EQ(arrows[i]->x(), 100) << cases[i].rotation;
        EXPECT_DOUBLE_EQ(arrows[i]->y(), 200) << cases[i].rotation;
    }
}

TEST_F(Arrow, BouncesStartOnTheFirstTickAtLeastOneAndAQuarterSecondsApart) {
    auto a = placed(0, 0);
    // Ticks come at multiples of 30 ms. After the bounce at 30 the next is due from 1280 on: the
    // tick at 1260 is too early and the one at 1290 starts it. In the same way 1290 + 1250 = 2540
    // leads to 2550, and 3800 leads to 3810.
    struct Case {
        double at, lastBounce;
    } cases[] = {{30, 30},     {1260, 30},   {1290, 1290}, {2520, 1290},
                 {2550, 2550}, {3780, 2550}, {3810, 3810}};
    for (auto c : cases) {
        until(c.at);
        EXPECT_EQ(a->lastBounceTime(), c.lastBounce) << c.at;
    }
}

TEST_F(Arrow, WithoutTicksThereIsNoBounce) {
    GameLoop::getInstance().stop();
    auto a = placed(10, 10);
    until(2000);
    EXPECT_EQ(a->y(), 10);
}

TEST_F(Arrow, ShowWithAnAutoHideTimeFadesInAndHidesTwoSecondsLater) {
    auto a = placed(0, 0);
    a->setAlpha(0);
    // The fade and the delay are given in seconds, the auto-hide time in milliseconds.
    a->show(0.3, 0, 2000);
    EXPECT_TRUE(a->isActive());
    EXPECT_TRUE(a->isShowing());
    until(150);
    // Half-way through the 0.3 s fade the ease-out gives 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(a->alpha(), 0.75, 0.01);  // quadratic ease-out half-way
    until(300);
    EXPECT_EQ(a->alpha(), 1);
    EXPECT_FALSE(a->isShowing());
    until(1990);
    EXPECT_TRUE(a->isActive());
    until(2000);
    // The arrow stops being active as soon as the hide begins. It stays visible until the fade has
    // finished 300 ms later.
    EXPECT_FALSE(a->isActive());
    EXPECT_TRUE(a->isHiding());
    until(2300);
    EXPECT_EQ(a->alpha(), 0);
    EXPECT_FALSE(a->visible());
    EXPECT_FALSE(a->isHiding());
    EXPECT_EQ(a->parent(), layer.get());  // not disposed
}

TEST_F(Arrow, ALaterShowOrHideCancelsAPendingAutoHide) {
    struct Case {
        const char* name;
        bool hideFirst;
    } cases[] = {{"show", false}, {"hide then show", true}};
    for (auto c : cases) {
        auto a = placed(0, 0);
        // The clock runs on from one case to the next, so the times are taken relative to the
        // start of the case.
        double t0 = rt.clock().monotonicMs();
        a->show(0.3, 0, 2000);
        if (c.hideFirst) {
            until(t0 + 500);
            a->hide();
            EXPECT_FALSE(a->autoHidePending()) << c.name;
        }
        until(t0 + 1000);
        a->show();
        EXPECT_FALSE(a->autoHidePending()) << c.name;
        // A second past the moment at which the first show's auto-hide, due at t0 + 2000, would
        // have begun.
        until(t0 + 3000);
        EXPECT_TRUE(a->isActive()) << c.name;
        EXPECT_TRUE(a->visible()) << c.name;
        EXPECT_EQ(a->alpha(), 1) << c.name;
        a->dispose();
    }
}

TEST_F(Arrow, AShowDuringABounceStopsItAndTheNextBounceEndsAtTheRestPosition) {
    auto a = placed(50, 80);
    until(130);  // 7.5 px up
    a->show();
    until(300);
    EXPECT_NEAR(a->y(), 72.5, 0.01);  // stopped where it stood
    until(1290);                      // the next bounce: about 80, not 72.5
    until(1390);                      // from where it stood towards 15 px above the rest position
    // The pull back starts at 72.5 but aims at 80 - 15 = 65, so its middle is 68.75. Measured from
    // the stopped position instead, the arrow would creep further up with each interrupted bounce.
    EXPECT_NEAR(a->y(), 68.75, 0.01);
    until(1490);
    EXPECT_NEAR(a->y(), 65, 0.01);
    until(2400);
    EXPECT_DOUBLE_EQ(a->y(), 80);
    EXPECT_EQ(a->restPosition().y, 80);
}

TEST_F(Arrow, AnArrowMovedByItsOwnerBouncesAboutItsNewPlace) {
    auto a = placed(50, 80);
    // Between the end of the first bounce at 1030 ms and the start of the next at 1290 no tween is
    // moving the arrow, so the new position set below stands and becomes the rest position.
    until(1200);
    EXPECT_DOUBLE_EQ(a->y(), 80);
    a->setPosition(300, 400);
    until(1490);
    EXPECT_NEAR(a->y(), 385, 0.01);
    until(2400);
    EXPECT_DOUBLE_EQ(a->y(), 400);
    EXPECT_DOUBLE_EQ(a->x(), 300);
}

TEST_F(Arrow, HideWithTheDisposeFlagRemovesTheArrowAfterTheFadeAndEndsTheBounce) {
    auto a = placed(0, 0);
    until(1100);  // the first bounce is over; the next would start at 1290
    a->hide(0.1, 0, true);
    // The fade runs from 1100 to 1200 ms. The arrow is still on its layer half-way through and is
    // gone by 1250.
    until(1150);
    EXPECT_EQ(a->parent(), layer.get());
    until(1250);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(a->disposed());
    // Three more bounces would have been due in this time. The last bounce time staying at 30
    // shows that the ticks no longer reach the disposed arrow.
    until(5000);
    EXPECT_EQ(a->lastBounceTime(), 30);
    EXPECT_EQ(a->y(), 0);
}

TEST_F(Arrow, ScreenshotOfTheFourRotationsPointingAtTheirSpots) {
    GameLoop::getInstance().stop();
    auto board = std::make_shared<Sprite>();
    auto& g = board->graphics();
    g.beginFill(0x30405a);
    g.drawRect(0, 0, 240, 240);
    g.endFill();
    struct Spot {
        double x, y, rotation;
    } spots[] = {{120, 60, 0}, {60, 120, 90}, {120, 180, 180}, {180, 120, -90}};
    for (auto s : spots) {
        g.beginFill(0xff4040);
        // The dots lie in the board's own graphics, which are drawn beneath its children, so the
        // arrow tips appear over them.
        g.drawCircle(s.x, s.y, 4);
        g.endFill();
    }
    for (auto s : spots) {
        auto a = ArrowTooltip::create();
        a->setPosition(s.x, s.y);
        a->setRotation(s.rotation);
        board->addChild(a);
    }
    testing::ScreenshotOptions opts;
    opts.width = 240;
    opts.height = 240;
    EXPECT_TRUE(testing::matchesScreenshot(*board, "arrow_rotations", opts));
}

}  // namespace
}  // namespace dvk
