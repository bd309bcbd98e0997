/*
 * Checks where a mouse tooltip lands beside the pointer and how the hover box sizes itself to its
 * label. The placement tests inject mouse moves into a stage and tick it, using a box of fixed
 * size so that text measuring plays no part in the numbers. The hover tests share the one
 * HoverTooltip instance, so its label, parent and visibility carry over between them, and each
 * test sets the label it needs before it looks at anything that depends on it.
 */
#include <gtest/gtest.h>

#include "Screenshot.h"
#include "game/view/tooltip/HoverTooltip.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"

namespace dvk {
namespace {

// A box of a fixed size, to see the placement rules alone.
struct FixedTooltip : AbstractMouseTooltip {
    FixedTooltip(double w, double h) {
        graphics().beginFill(0x404040);
        graphics().drawRect(0, 0, w, h);
        graphics().endFill();
    }
};

// The expected numbers fit an offset of 10 plus half the cursor on each axis: a 20 by 16 cursor at
// 100, 100 gives 120, 118. When the box would pass the edge, that axis flips to the pointer minus
// the box size, with no offset: 950 + 10 + 120 is over 1024, so x is 950 - 120 = 830. The axes
// flip independently.
TEST(MouseTooltipTest, FollowsThePointerAndJumpsToItsOtherSideAtTheStageEdges) {
    struct Case {
        const char* what;
        double mx, my;
        std::pair<int, int> cursor;
        double x, y;
    } cases[] = {
        {"room on both sides", 100, 100, {0, 0}, 110, 110},
        {"near the right edge", 950, 100, {0, 0}, 830, 110},
        {"near the bottom edge", 100, 750, {0, 0}, 110, 720},
        {"in the corner", 1000, 760, {0, 0}, 880, 730},
        {"past a custom cursor", 100, 100, {20, 16}, 120, 118},
        {"a cursor that pushes it over the edge", 900, 100, {20, 16}, 780, 118},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        auto stage = std::make_shared<Stage>(1024, 768);
        auto tip = std::make_shared<FixedTooltip>(120, 30);
        auto cursor = c.cursor;
        // The tip gets a function and not a value, and the lambda keeps its own copy of the pair
        // to answer with.
        tip->setCursorSize([cursor] { return cursor; });
        stage->addChild(tip);
        tip->show();
        stage->injectMouseMove(c.mx, c.my);
        stage->tick();
        EXPECT_DOUBLE_EQ(tip->x(), c.x);
        EXPECT_DOUBLE_EQ(tip->y(), c.y);
    }
}

TEST(MouseTooltipTest, StaysPutWhileHiddenAndTakesNoMouse) {
    auto stage = std::make_shared<Stage>(1024, 768);
    auto tip = std::make_shared<FixedTooltip>(120, 30);
    stage->addChild(tip);
    EXPECT_FALSE(tip->visible());  // hidden from the start
    EXPECT_FALSE(tip->mouseEnabled());
    stage->injectMouseMove(300, 300);
    stage->tick();
    EXPECT_DOUBLE_EQ(tip->x(), 0);
    tip->show();
    EXPECT_DOUBLE_EQ(tip->x(), 310);  // placed as it shows
    stage->injectMouseMove(400, 200);
    stage->tick();
    EXPECT_DOUBLE_EQ(tip->x(), 410);
    EXPECT_DOUBLE_EQ(tip->y(), 210);
    tip->show(false);
    EXPECT_FALSE(tip->visible());
    // The point lies inside the box as it was last placed, 410 to 530 by 210 to 240, so a tip that
    // still took the mouse would be found here.
    EXPECT_EQ(stage->objectUnder({420, 220}), nullptr);
}

TEST(HoverTooltipTest, TheBoxFitsTheLabelAndALabelThatFitsOneLineStaysOnOne) {
    HoverTooltip& tip = HoverTooltip::getInstance();
    EXPECT_EQ(&tip, &HoverTooltip::getInstance());
    tip.updateLabel("Short", 150);
    EXPECT_FALSE(tip.label().wordWrap());
    EXPECT_EQ(tip.label().numLines(), 1);
    // The 10 is the room around the label and the 1 is the outline's share of the bounds.
    EXPECT_NEAR(tip.width(), tip.label().width() + 10 + 1, 0.01);  // and the outline
    tip.updateLabel("A much longer hover text that takes more than one line at this width", 150);
    EXPECT_TRUE(tip.label().wordWrap());
    EXPECT_GT(tip.label().numLines(), 1);
    EXPECT_NEAR(tip.label().width(), 150, 0.01);
}

TEST(HoverTooltipTest, ALabelOfOneLineIsAHundredPixelsWide) {
    HoverTooltip& tip = HoverTooltip::getInstance();
    struct Case {
        const char* text;
        double wrap;
    } cases[] = {{"Short", 0}, {"Short", 150}, {"Stone", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text << " / " << c.wrap);
        tip.updateLabel(c.text, c.wrap);
        // At most one line and not exactly one, because the cases include an empty label.
        EXPECT_LE(tip.label().numLines(), 1);
        EXPECT_FALSE(tip.label().multiline());
        EXPECT_DOUBLE_EQ(tip.label().width(), HoverTooltip::SINGLE_LINE_WIDTH);
        EXPECT_NEAR(tip.width(), HoverTooltip::SINGLE_LINE_WIDTH + 10 + 1, 0.01);
        EXPECT_GT(tip.label().height(), 4) << "the height still fits the line";
    }
    // A wrapped label keeps its wrap width and grows in height.
    tip.updateLabel("Short", 0);
    // The height of a single line is measured here as the baseline, so the test does not depend on
    // the font's size.
    const double oneLine = tip.label().height();
    tip.updateLabel("A much longer hover text that takes more than one line at this width", 150);
    EXPECT_DOUBLE_EQ(tip.label().width(), 150);
    EXPECT_GT(tip.label().height(), oneLine);
}

TEST(HoverTooltipTest, HidesWhenThePointerLeavesTheStage) {
    auto stage = std::make_shared<Stage>(1024, 768);
    auto tip = HoverTooltip::instancePtr();
    stage->addChild(tip);
    tip->updateLabel("Hello");
    stage->injectMouseMove(200, 200);
    tip->show();
    ASSERT_TRUE(tip->visible());
    // No tick follows: the leave event itself has to hide the tip.
    stage->injectMouseLeave();
    EXPECT_FALSE(tip->visible());
}

TEST(HoverTooltipTest, NearTheStageCornerItShowsUpAndLeftOfThePointer) {
    auto stage = std::make_shared<Stage>(400, 240);
    auto scene = std::make_shared<Sprite>();
    scene->graphics().beginFill(0x4a7a3a);
    scene->graphics().drawRect(0, 0, 400, 240);
    scene->graphics().endFill();
    stage->addChild(scene);
    auto tip = HoverTooltip::instancePtr();
    // The tip goes into the scene and not onto the stage, so it is part of the picture taken of
    // the scene. The scene stays at the origin, so its coordinates equal the pointer's.
    scene->addChild(tip);
    tip->updateLabel("Barracks: trains soldiers for the battles to come", 150);
    stage->injectMouseMove(380, 225);
    tip->show();
    stage->tick();
    // Both axes flip here, which puts the box's bottom right corner exactly on the pointer. The
    // size is read back because it depends on how the label wraps.
    EXPECT_DOUBLE_EQ(tip->x(), 380 - tip->width());
    EXPECT_DOUBLE_EQ(tip->y(), 225 - tip->height());
    testing::ScreenshotOptions o;
    o.width = 400;
    o.height = 240;
    EXPECT_TRUE(testing::matchesScreenshot(*scene, "kit/tooltip_near_edge", o));
}

}  // namespace
}  // namespace dvk
