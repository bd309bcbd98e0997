/*
 * Checks progress bars whose fill keeps its full width and slides under a fixed clip, so the tests
 * read progress from the fill's x and not from its width. StandaloneProgressBar provides the
 * background, the clip and the fill, while GameStatBar gives a frame that can hold a label
 * background, a place GameProgressBar fills with its progress bar. Animations run on virtual time,
 * so a test has to move the clock through at() before it reads an animated value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Screenshot.h"
#include "game/view/components/progressBar/GameProgressBar.h"
#include "game/view/components/progressBar/GameStatBar.h"
#include "game/view/components/progressBar/StandaloneProgressBar.h"
#include "game/view/enum/CCColors.h"
#include "runtime/Runtime.h"
#include "runtime/tween/Tween.h"

namespace dvk {
namespace {

struct Bars : ::testing::Test {
    ScopedVirtualRuntime rt;
    // The tween engine is shared by all tests, so a tween left running would carry over into the
    // next one.
    void TearDown() override { Tween::killAll(); }
    // Brings the tweens to `ms` after now.
    void at(double ms) {
        // The clock moves first, so that update() works with the new time. Calls add up: at(500)
        // then at(600) reaches 1100 ms.
        rt.advance(ms);
        TweenEngine::instance().update();
    }
};

TEST_F(Bars, AColourAloneGivesTheDefaultPillAndABarOnePixelSmaller) {
    auto bar = std::make_shared<StandaloneProgressBar>(CCColors::PROCESSBAR_YELLOW);
    EXPECT_EQ(bar->targetWidth(), 100);
    EXPECT_EQ(bar->targetHeight(), 19);
    EXPECT_EQ(bar->progressBarWidth(), 99);
    EXPECT_EQ(bar->progressBarHeight(), 18);
    EXPECT_EQ(bar->progress(), 0);
    // At 0 the bar lies wholly left of the clip.
    EXPECT_DOUBLE_EQ(bar->progressBar()->x(), 0.5 - 99);
    EXPECT_DOUBLE_EQ(bar->progressBar()->y(), 0.5);
}

TEST_F(Bars, ProgressPlacesTheBarAndClampsToZeroToOne) {
    // The fill's x is 0.5 - 99 + 99 * progress: 0.5 gives -49, 0.25 gives -73.75 and 1 gives 0.5.
    // Values outside 0 to 1 are clamped before they are stored, so progress() reads back the
    // clamped number.
    struct Case {
        double set, readBack, barX;
    } cases[] = {{0.5, 0.5, -49},  {-0.5, 0, 0.5 - 99}, {2, 1, 0.5},
                 {0, 0, 0.5 - 99}, {1, 1, 0.5},         {0.25, 0.25, 0.5 - 99 + 24.75}};
    auto bar = std::make_shared<StandaloneProgressBar>(CCColors::PROCESSBAR_BLUE, 100);
    for (auto c : cases) {
        bar->setProgress(c.set);
        EXPECT_DOUBLE_EQ(bar->progress(), c.readBack) << c.set;
        EXPECT_DOUBLE_EQ(bar->progressBar()->x(), c.barX) << c.set;
    }
}

TEST_F(Bars, TheBarIsClippedToThePillInsetByHalfAPixel) {
    auto bar = std::make_shared<StandaloneProgressBar>(CCColors::PROCESSBAR_BLUE, 60, 20);
    const auto& clip = bar->progressBar()->parent()->mask();
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->rect.x, 0.5);
    EXPECT_DOUBLE_EQ(clip->rect.width, 59);
    EXPECT_DOUBLE_EQ(clip->rect.height, 19);
    // The clip's corner shrinks along with the inset: 6 * 59.5 / 60 is 5.95.
    EXPECT_DOUBLE_EQ(clip->ellipseWidth, 6 * 59.5 / 60);
}

TEST_F(Bars, AnimationTweensTheProgressAndAStoredCallbackNeverOutlivesTheNextCall) {
    auto bar = std::make_shared<StandaloneProgressBar>(CCColors::PROCESSBAR_BLUE);
    int first = 0;
    bar->animateProgress(0.4, 1, true, [&] { ++first; });
    at(500);
    // Halfway through, the ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the way, about 0.3, where
    // a linear tween would be at 0.2.
    EXPECT_GT(bar->progress(), 0.2);  // quadratic ease-out: ahead of linear
    EXPECT_LT(bar->progress(), 0.4);
    at(600);
    EXPECT_DOUBLE_EQ(bar->progress(), 0.4);
    EXPECT_EQ(first, 1);
    // Asked to call back but given nothing: the earlier callback is not
    // called again.
    bar->animateProgress(0.8, 1, true);
    at(1100);
    EXPECT_DOUBLE_EQ(bar->progress(), 0.8);
    EXPECT_EQ(first, 1);
}

TEST_F(Bars, ANewAnimationReplacesTheRunningOne) {
    auto bar = std::make_shared<StandaloneProgressBar>(CCColors::PROCESSBAR_BLUE);
    int calls = 0;
    bar->animateProgress(1, 1, true, [&] { ++calls; });
    at(300);
    // Starts 300 ms into the first animation. The wait that follows runs past the planned end of
    // both, so a surviving first tween would show in the progress or in the callback count.
    bar->animateProgress(0.1, 0.5);
    at(1200);
    EXPECT_DOUBLE_EQ(bar->progress(), 0.1);
    EXPECT_EQ(calls, 0);
}

TEST_F(Bars, AProgressThatIsNotANumberIsKeptAndTheNextAnimationJumps) {
    auto bar = std::make_shared<StandaloneProgressBar>(CCColors::PROCESSBAR_BLUE);
    bar->setProgress(0.5);
    // NaN can't be clamped or turned into a position, so it is stored but the fill is not moved.
    bar->setProgress(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(bar->progress()));
    EXPECT_DOUBLE_EQ(bar->progressBar()->x(), -49);  // the bar stays
    // There is no usable start value to tween from, so the target is set within the call; no time
    // passes before the checks.
    bar->animateProgress(0.75, 2);
    EXPECT_DOUBLE_EQ(bar->progress(), 0.75);
    EXPECT_FALSE(Tween::isTweening(static_cast<const DisplayObject*>(bar.get())));
}

TEST_F(Bars, ACustomBackgroundTakesThePlaceOfTheDrawnPill) {
    auto picture = std::make_shared<Sprite>();
    auto drawn = std::make_shared<StandaloneProgressBar>(CCColors::PROCESSBAR_BLUE, 80, 12);
    auto custom = std::make_shared<StandaloneProgressBar>(CCColors::PROCESSBAR_BLUE, 80, 12,
                                                          0xFFFFFF, 4, picture);
    EXPECT_FALSE(drawn->labelBackground()->graphics().empty());
    EXPECT_EQ(drawn->labelBackground()->filters().size(), 1u);
    EXPECT_TRUE(custom->labelBackground()->graphics().empty());
    EXPECT_TRUE(custom->labelBackground()->filters().empty());
    // The picture is attached as a child, and nothing is drawn or filtered around it.
    EXPECT_EQ(custom->labelBackground()->getChildAt(0), picture);
    // The bar still slides in its clip over the picture, with the corner given.
    EXPECT_EQ(custom->progressBar()->parent()->mask()->ellipseWidth, 4);
    custom->setProgress(1);
    EXPECT_DOUBLE_EQ(custom->progressBar()->x(), 0.5);
}

TEST_F(Bars, StatBarsShowALabelBackgroundOnlyWhenTheySetTheFlag) {
    auto plain = GameStatBar::create();
    EXPECT_EQ(plain->targetWidth(), 140);
    EXPECT_EQ(plain->targetHeight(), 33);
    EXPECT_FALSE(plain->labelBackground());
    // Without the flag the container stays empty, so callers have to expect a null
    // labelBackground().
    EXPECT_EQ(plain->mainContainer()->numChildren(), 0);

    auto withLabel = GameStatBar::create(160, 40, 90, true);
    ASSERT_TRUE(withLabel->labelBackground());
    EXPECT_EQ(withLabel->labelBackground()->targetWidth(), 90);
    // The label background is 12 lower than its bar, 40 - 12 = 28, which leaves 6 above and below.
    EXPECT_EQ(withLabel->labelBackground()->targetHeight(), 28);
    EXPECT_EQ(withLabel->labelBackground()->x(), 7);
    EXPECT_EQ(withLabel->labelBackground()->y(), 6);

    auto progress = GameStatBar::create<GameProgressBar>(CCColors::EXP_BLUE, 150, 30);
    ASSERT_TRUE(progress->progressBar());
    // The bar itself serves as the label background, so both getters return one object. It is 12
    // smaller than the frame each way: 150 x 30 gives 138 x 18.
    EXPECT_EQ(progress->labelBackground(), progress->progressBar());
    EXPECT_EQ(progress->progressBar()->targetWidth(), 138);
    EXPECT_EQ(progress->progressBar()->targetHeight(), 18);
    // At progress 0 the fill lies left of its clip, and that hidden part must not add to the
    // width.
    EXPECT_EQ(progress->width(), 150);
    progress->animateProgress(1, 0.5);
    at(600);
    EXPECT_DOUBLE_EQ(progress->progressBar()->progress(), 1);
}

TEST_F(Bars, ScreenshotOfBarsAtZeroHalfAndFullOverTheirPills) {
    auto board = std::make_shared<Sprite>();
    const Rect area{0, 0, 160, 136};
    auto& g = board->graphics();
    g.beginFill(0xD8C8A0);
    g.drawRect(area.x, area.y, area.width, area.height);
    g.endFill();
    double y = 10;
    // The bars start at y 10, 42 and 74, which leaves y at 106 for the stat bar; that one ends at
    // 132 on a board 136 high.
    for (double p : {0.0, 0.5, 1.0}) {
        auto bar = std::make_shared<StandaloneProgressBar>(CCColors::PROCESSBAR_YELLOW, 120, 19,
                                                           CCColors::PROCESSBAR_DARKYELLOW);
        bar->setProgress(p);
        bar->setPosition(20, y);
        board->addChild(bar);
        y += 32;
    }
    auto stat = GameStatBar::create<GameProgressBar>(CCColors::EXP_BLUE, 140, 26);
    stat->progressBar()->setProgress(0.5);
    stat->setPosition(10, y);
    board->addChild(stat);
    // Every bar lies on the board.
    for (const auto& child : board->children()) {
        // Bounds are taken in the board's coordinates. The fill of the bar at 0 reaches far left
        // of the board, so this also relies on clipped parts being left out.
        const Rect r = child->getBounds(board.get());
        EXPECT_GE(r.x, area.x);
        EXPECT_GE(r.y, area.y);
        EXPECT_LE(r.x + r.width, area.x + area.width);
        EXPECT_LE(r.y + r.height, area.y + area.height);
    }
    testing::ScreenshotOptions opts;
    opts.width = static_cast<int>(area.width);
    opts.height = static_cast<int>(area.height);
    EXPECT_TRUE(testing::matchesScreenshot(*board, "progress_bars", opts));
}

}  // namespace
}  // namespace dvk
