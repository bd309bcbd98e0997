/*
 * Plays rising texts and floating tooltips on a virtual clock and compares their position, scale
 * and alpha with easing curves written out here. RisingTexts supplies the clock and a parent
 * layer; Floating adds a stage and an entity and hands layer and stage to the FloatingTextLayers
 * singleton, where the tooltips find them. The timed tests build a text, start it with
 * showAndDestroy, step the clock forward with until and check values on the way. Most of them end
 * by checking that the text has left its parent.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Screenshot.h"
#include "game/view/tooltip/BaseScrollingTextSprite.h"
#include "game/view/tooltip/BitmapNumberScrollingTextSprite.h"
#include "game/view/tooltip/BitmapTextFactory.h"
#include "game/view/tooltip/FloatingTextLayers.h"
#include "game/view/tooltip/FloatingTooltip.h"
#include "game/view/tooltip/ScrollingTextSprite.h"
#include "game/view/tooltip/StackableFloatingTooltip.h"
#include "iso/IsoMapEntity.h"
#include "iso/IsoStageConstants.h"
#include "runtime/Runtime.h"
#include "runtime/tween/Tween.h"

namespace dvk {
namespace {

// Quartic ease-out: half the time already gives 1 - 0.5^4 = 0.9375 of the way.
double quartOut(double t) {
    return 1 - std::pow(1 - t, 4);
}
// Quadratic ease-out, gentler than the quartic one: half the time gives 1 - 0.25 = 0.75 of the
// way.
double quadOut(double t) {
    return 1 - (1 - t) * (1 - t);
}

struct RisingTexts : ::testing::Test {
    ScopedVirtualRuntime rt;
    SpritePtr layer = std::make_shared<Sprite>();
    // The tween engine is shared by all tests, so a tween still running here would carry on into
    // the next one.
    void TearDown() override { Tween::killAll(); }
    // Moves the clock to `ms` after the start and brings the tweens there.
    void until(double ms) {
        // The argument is an absolute time but advance takes a span, so the times in one test must
        // go up: 1500 after 1000 advances by 500.
        rt.advance(ms - rt.clock().monotonicMs());
        TweenEngine::instance().update();
    }
};

TEST_F(RisingTexts, LinesStackTenApartCentredWithTheBlocksBottomCentreOnTheOrigin) {
    auto text = std::make_shared<BaseScrollingTextSprite>();
    auto first = text->addLine("+25 coins", 20, 0xFFFF00);
    auto second = text->addLine("harvested", 12, 0xFFFFFF);
    ASSERT_TRUE(first && second);
    EXPECT_GT(first->width(), second->width());
    EXPECT_DOUBLE_EQ(first->x(), 0);
    // Half the difference in width centres the shorter line: widths of 100 and 60 would put it at
    // x = 20.
    EXPECT_DOUBLE_EQ(second->x(), (first->width() - second->width()) / 2);
    EXPECT_DOUBLE_EQ(second->y(), first->height() + 10);
    const auto& box = text->box();
    // The box is shifted inside the text, so setting the text's position places the bottom centre
    // of the block.
    EXPECT_DOUBLE_EQ(box->x(), -box->width() / 2);
    EXPECT_DOUBLE_EQ(box->y(), -box->height());
    EXPECT_FALSE(text->mouseEnabled());
    EXPECT_FALSE(text->mouseChildren());
}

TEST_F(RisingTexts, AScreenTextMovesToItsHeightWhileFadingThenGoes) {
    auto text = std::make_shared<BaseScrollingTextSprite>();
    text->addLine("Not enough wood", 16, 0xFF0000);
    layer->addChild(text);
    int closes = 0;
    auto close = text->listen(BaseScrollingTextSprite::CLOSE, [&](Event&) { ++closes; });
    const double start = text->box()->y();
    // Two seconds of movement after a delay of one. The -50 is the y where the box ends, not a
    // distance added to its start.
    text->showAndDestroy(2, 1, -50);
    // Progress is (at - 1000) / 2000, held at 0 during the delay: 1500 gives 0.25 and 2900 gives
    // 0.95.
    struct Case {
        double at, progress;
    } cases[] = {{500, 0}, {1000, 0}, {1500, 0.25}, {2000, 0.5}, {2900, 0.95}};
    for (auto c : cases) {
        until(c.at);
        double k = quartOut(c.progress);
        EXPECT_NEAR(text->box()->y(), start + (-50 - start) * k, 1e-6) << c.at;
        EXPECT_NEAR(text->box()->alpha(), 1 - k, 1e-6) << c.at;
    }
    EXPECT_EQ(closes, 0);
    // Delay and duration add up to 3000 ms. CLOSE comes once, at the end, together with leaving
    // the parent and being disposed.
    until(3000);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(text->parent(), nullptr);
    EXPECT_TRUE(text->disposed());
}

TEST_F(RisingTexts, ABitmapNumberPopsRisesAQuarterThenTheRestAndGoesAtThreeQuarters) {
    BitmapTextFactory::setAtlasFolder(std::string(DVK_ART_DIR) + "/digits");
    // Dropping the instance after setting the folder keeps a factory made earlier, with another
    // folder, from being used.
    BitmapTextFactory::destroyInstance();
    auto number = std::make_shared<BitmapNumberScrollingTextSprite>();
    // This sprite refuses plain lines and returns null; its content comes from
    // addBitmapTextString.
    EXPECT_EQ(number->addLine("12", 12, 0), nullptr);
    auto digits = number->addBitmapTextString("-125", BitmapTextFactory::TYPE);
    ASSERT_TRUE(digits);
    // The digits are centred on the origin both ways, so the pop scales them around their middle.
    EXPECT_DOUBLE_EQ(digits->x(), -digits->width() / 2);
    EXPECT_DOUBLE_EQ(digits->y(), -digits->height() / 2);
    layer->addChild(number);
    number->showAndDestroy(2, 5, -60);  // the delay is not used
    const auto& box = number->box();
    EXPECT_EQ(box->scaleX(), 0.5);
    // The two seconds split into a pop of 500 ms, from half to full scale with a quarter of the
    // rise (-15), and 1000 ms for the other -45 while alpha falls towards 0.5. At 1000 ms the
    // second part is half way in time, so y is -15 - 45 * 0.9375 = -57.1875 and alpha is 0.53125.
    struct Case {
        double at, scale, y, alpha;
    } cases[] = {
        {250, 0.5 + 0.5 * quartOut(0.5), -15 * quartOut(0.5), 1},
        {500, 1, -15, 1},
        {1000, 1, -15 - 45 * quartOut(0.5), 1 - 0.5 * quartOut(0.5)},
        {1490, 1, -15 - 45 * quartOut(0.99), 1 - 0.5 * quartOut(0.99)},
    };
    for (auto c : cases) {
        until(c.at);
        EXPECT_NEAR(box->scaleX(), c.scale, 1e-6) << c.at;
        EXPECT_NEAR(box->scaleY(), c.scale, 1e-6) << c.at;
        EXPECT_NEAR(box->y(), c.y, 1e-6) << c.at;
        EXPECT_NEAR(box->alpha(), c.alpha, 1e-6) << c.at;
        EXPECT_EQ(number->parent(), layer.get()) << c.at;
    }
    // Three quarters of the duration have passed, and the number goes while still about half
    // visible.
    until(1500);
    EXPECT_EQ(number->parent(), nullptr);
    BitmapTextFactory::destroyInstance();
}

TEST_F(RisingTexts, AMapTextKeepsItsScreenSizeAtEveryZoomAndRisesByScreenPixels) {
    auto stage = std::make_shared<iso::IsoStage>(1024, 768);
    stage->zoom(0.5);
    auto text = std::make_shared<ScrollingTextSprite>(stage);
    // The container takes the inverse of the stage's zoom, 1 / 0.5 = 2, which cancels it on
    // screen.
    EXPECT_DOUBLE_EQ(text->container()->scaleX(), 2);
    auto line = text->addLine("+5", 14, 0x00FF00);
    ASSERT_EQ(line->filters().size(), 1u);
    text->moveTo(64, 32, 0);
    stage->addObject(text, iso::IsoStageConstants::OVERLAY_SCENE);
    const double start = text->box()->y();
    // The defaults are a rise of 50 over 3750 ms without delay, so half way the box stands 50 *
    // 0.9375 = 46.875 above its start.
    text->showAndDestroy();
    until(3750.0 / 2);
    EXPECT_NEAR(text->box()->y(), start - 50 * quartOut(0.5), 1e-6);
    stage->zoom(2);  // zooming while it rises rescales at once
    EXPECT_DOUBLE_EQ(text->container()->scaleX(), 0.5);
    EXPECT_TRUE(stage->overlayScene()->contains(text.get()));
    int closes = 0;
    auto close = text->listen(ScrollingTextSprite::CLOSE, [&](Event&) { ++closes; });
    until(3800);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(stage->overlayScene()->contains(text.get()));
    stage->zoom(1);  // no longer listening
    EXPECT_DOUBLE_EQ(text->container()->scaleX(), 0.5);
}

struct Floating : RisingTexts {
    std::shared_ptr<iso::IsoStage> stage = std::make_shared<iso::IsoStage>(1024, 768);
    std::shared_ptr<iso::IsoMapEntity> entity = std::make_shared<iso::IsoMapEntity>();
    void SetUp() override {
        auto& layers = FloatingTextLayers::getInstance();
        // The singleton outlives each test, so both entries are set anew; the screenshot test
        // clears isoStage.
        layers.tooltipLayer = layer;
        layers.isoStage = stage;
        entity->moveTo(96, 32, 0);  // screen point (64, 64)
        entity->setSize(32, 32, 40);
    }
    // Where the tooltip's top-left corner belongs under the stage's pan and zoom.
    Point expected(const FloatingTooltip& t) const {
        // The stage is 1024 by 768, so its centre is (512, 384), and the distance from the map
        // point shown there grows with the zoom.
        double z = stage->currentZoom();
        double sx = 512 + (64 - stage->currentX()) * z;
        double sy = 384 + (64 - stage->currentY()) * z;
        // Only the entity's height of 40 scales with the map: at zoom 2 it takes 80 pixels, while
        // the tooltip's own height and the gap of 50 stay in screen pixels.
        return {sx - t.width() / 2, sy - 40 * z - t.getContentHeight() - 50};
    }
};

TEST_F(Floating, ATooltipStandsAboveItsTargetAndFollowsAPanAndAZoom) {
    auto tip = std::make_shared<StackableFloatingTooltip>(entity.get());
    tip->addTooltip("Level up!", 18, 0xFFFF00);
    tip->addTooltip("+100", 14, 0xFFFFFF);
    EXPECT_EQ(tip->getNumTooltips(), 2);
    EXPECT_DOUBLE_EQ(tip->getContentHeight(), tip->box()->height());
    tip->showAndDestroy();
    EXPECT_EQ(tip->parent(), layer.get());
    // The steps run on one stage, each starting where the last one left it. A zero zoom, or a pan
    // of 0 and 0, means that call is left out.
    struct Step {
        const char* name;
        double panX, panY, zoom;
    } steps[] = {
        {"as made", 0, 0, 0}, {"pan", 120, -40, 0}, {"zoom", 0, 0, 2}, {"both", -300, 10, 0.5}};
    for (auto s : steps) {
        if (s.panX || s.panY) stage->pan(s.panX, s.panY);
        if (s.zoom) stage->zoom(s.zoom);
        Point p = expected(*tip);
        EXPECT_NEAR(tip->x(), p.x, 1e-9) << s.name;
        EXPECT_NEAR(tip->y(), p.y, 1e-9) << s.name;
    }
    // The map position was taken at construction: moving the entity later
    // does not move the tooltip.
    Point before{tip->x(), tip->y()};
    entity->moveTo(500, 500, 0);
    // A pan by nothing gives the tooltip a reason to place itself again without changing the view.
    stage->pan(0, 0);
    EXPECT_DOUBLE_EQ(tip->x(), before.x);
    EXPECT_DOUBLE_EQ(tip->y(), before.y);
}

TEST_F(Floating, ADelayedTooltipIsInvisibleThenRisesAndFadesAndGoes) {
    auto tip = std::make_shared<StackableFloatingTooltip>(entity.get());
    tip->addTooltip("Attack!", 16, 0xFF4040);
    int closes = 0;
    auto close = tip->listen(FloatingTooltip::CLOSE, [&](Event&) { ++closes; });
    // Duration 5.25, delay 1, end y -50 and start y 10; the start height applies at once, before
    // the delay is over.
    tip->showAndDestroy(5.25, 1, -50, 10);
    EXPECT_EQ(tip->floatContainer()->y(), 10);
    until(900);
    EXPECT_EQ(tip->alpha(), 0);
    until(1000 + 5250.0 / 2);
    // The tooltip's own alpha only switches it on after the delay; the fade runs on the inner
    // container, which is at 0.25 here with y at 10 - 45 = -35.
    EXPECT_EQ(tip->alpha(), 1);
    EXPECT_NEAR(tip->floatContainer()->y(), 10 - 60 * quadOut(0.5), 1e-6);
    EXPECT_NEAR(tip->floatContainer()->alpha(), 1 - quadOut(0.5), 1e-6);
    EXPECT_EQ(closes, 0);
    until(6300);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(tip->parent(), nullptr);
    EXPECT_EQ(tip->getNumTooltips(), 0);
    stage->pan(10, 10);  // no longer following
    EXPECT_TRUE(tip->disposed());
}

TEST_F(Floating, AStackableTooltipWithoutLinesStillGoesAfterItsDuration) {
    auto tip = std::make_shared<StackableFloatingTooltip>(entity.get());
    tip->showAndDestroy();
    EXPECT_EQ(tip->parent(), layer.get());
    // The default duration ends between these two times, and the tooltip closes even with no line
    // to animate.
    until(5200);
    EXPECT_EQ(tip->parent(), layer.get());
    until(5300);
    EXPECT_EQ(tip->parent(), nullptr);
}

TEST_F(Floating, ScreenshotOfARisingTextAndAFloatingTooltipHalfWay) {
    auto board = std::make_shared<Sprite>();
    auto& g = board->graphics();
    g.beginFill(0x3a6a3a);
    g.drawRect(0, 0, 320, 200);
    g.endFill();
    layer->addChild(board);
    auto text = std::make_shared<BaseScrollingTextSprite>();
    text->addLine("+25", 22, 0xFFE040);
    text->addLine("coins", 14, 0xFFFFFF);
    text->setPosition(80, 170);
    layer->addChild(text);
    // At the 1000 ms of the picture this text has covered 0.9375 of its way, so its alpha is down
    // to 0.0625.
    text->showAndDestroy(2, 0, -80);
    // A tooltip above a spot drawn on the board, not following any stage.
    FloatingTextLayers::getInstance().isoStage.reset();
    auto tip = std::make_shared<StackableFloatingTooltip>(entity.get(), nullptr);
    tip->addTooltip("Level 2", 18, 0xFFFFFF);
    tip->addTooltip("built", 14, 0x80FF80);
    // The entity's screen point (64, 64) lands on (230, 170).
    FloatingTextLayers::getInstance().stageWidth = 2 * (230 - 64);
    // Without a stage to follow, half of these sizes is added to the entity's point: 332 / 2 + 64
    // = 230 across and 212 / 2 + 64 = 170 down.
    FloatingTextLayers::getInstance().stageHeight = 2 * (170 - 64);
    g.beginFill(0xC08040);
    g.drawRect(215, 130, 30, 40);
    g.endFill();
    tip->showAndDestroy(2, 0, -40);
    until(1000);
    testing::ScreenshotOptions opts;
    opts.width = 320;
    opts.height = 200;
    EXPECT_TRUE(testing::matchesScreenshot(*layer, "rising_text_and_floating_tooltip", opts));
}

}  // namespace
}  // namespace dvk
