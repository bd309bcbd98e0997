/*
 * Drives a Stage through a DisplayDriver that has no window, and checks when frames run, when they
 * are drawn and what they hold. Each test creates its runtime before the stage and driver, starts
 * the driver, and then moves time with rt.advance, so exact counts can be expected. ENTER_FRAME
 * counts frames and RENDERED counts draws; the two part when the stage is unchanged or drawing is
 * off.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "runtime/Runtime.h"
#include "runtime/display/DisplayDriver.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"

namespace dvk {
namespace {

TEST(StageDriver, RunsThirtyFiveFramesASecondOnTheProgramClock) {
    ScopedVirtualRuntime rt;
    auto stage = std::make_shared<Stage>(64, 48);
    int entered = 0, rendered = 0;
    stage->addEventListener(display_event::ENTER_FRAME, [&](Event&) { ++entered; });
    stage->addEventListener(display_event::RENDERED, [&](Event&) { ++rendered; });
    DisplayDriver driver(*stage, {false, "test", true});
    driver.start();
    EXPECT_TRUE(driver.running());
    EXPECT_EQ(driver.window(), nullptr);
    // At 35 frames a second one is due about every 28.6 ms, so 1000 ms holds exactly 35.
    rt.advance(1000);
    EXPECT_EQ(entered, 35);
    EXPECT_EQ(rendered, 1);  // the stage never changed after its first frame
    EXPECT_EQ(stage->frameCount(), 35u);
    driver.stop();
    rt.advance(1000);
    EXPECT_EQ(entered, 35);
}

TEST(StageDriver, TweensLandInTheFrameThatIsDrawn) {
    ScopedVirtualRuntime rt;
    auto stage = std::make_shared<Stage>(128, 48);
    auto s = std::make_shared<Shape>();  // on stage all the way
    s->graphics().beginFill(0xFFFFFF);
    s->graphics().drawRect(0, 0, 4, 4);
    stage->addChild(s);
    // x covers 100 in 1000 ms, so at time t it must be t / 10, for example 50 at 500 ms. The shape
    // ends at 104, still inside the 128 wide stage.
    Tween::to(s, 1.0, TweenVars().to("x", 100).ease(ease::linear));
    std::vector<std::pair<double, double>> drawn;  // (time, x) at each frame
    stage->addEventListener(display_event::RENDERED,
                            [&](Event&) { drawn.emplace_back(rt.scheduler().now(), s->x()); });
    DisplayDriver driver(*stage, {false, "test", false});
    driver.start();
    rt.advance(500);
    ASSERT_TRUE(drawn.empty());  // headless without drawing
    DisplayDriver drawing(*stage, {false, "test", true});
    // The first driver stops before the second starts, so the stage has one driver at a time. The
    // 400 ms that follow hold about 14 frames.
    driver.stop();
    drawing.start();
    rt.advance(400);
    ASSERT_GE(drawn.size(), 10u);
    for (const auto& [t, x] : drawn) EXPECT_NEAR(x, t / 10, 1e-9) << "at " << t;
    // At 900 ms the one second tween is unfinished, so it is ended here.
    Tween::killAll();
}

TEST(StageDriver, AFrameAskedForByAnInputHandlerIsDrawnOnTheNextTurn) {
    ScopedVirtualRuntime rt;
    auto stage = std::make_shared<Stage>(64, 48);
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFFFFFF);
    s->graphics().drawRect(0, 0, 4, 4);
    stage->addChild(s);
    int rendered = 0;
    stage->addEventListener(display_event::RENDERED, [&](Event&) { ++rendered; });
    DisplayDriver driver(*stage, {false, "test", true});
    driver.start();
    // 40 ms lies between the first frame at about 28.6 ms and the second at about 57.1 ms, which
    // leaves no frame due in the turns below.
    rt.advance(40);  // the first frame draws the stage
    const int first = rendered;
    stage->addEventListener(MouseEvent::MOUSE_MOVE, [&](Event&) {
        s->setX(s->x() + 10);
        stage->updateAfterEvent();
    });
    stage->injectMouseMove(5, 5);
    EXPECT_TRUE(stage->presentAsked());
    Runtime::loop().turn();  // no frame is due yet, the asked one is drawn
    EXPECT_EQ(rendered, first + 1);
    EXPECT_FALSE(stage->presentAsked());
    Runtime::loop().turn();  // nothing more was asked
    EXPECT_EQ(rendered, first + 1);
}

TEST(StageDriver, HeadlessFramesCanBeWrittenAsPng) {
    ScopedVirtualRuntime rt;
    auto stage = std::make_shared<Stage>(64, 48);
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x3366CC);
    s->graphics().drawCircle(32, 24, 10);
    stage->addChild(s);
    DisplayDriver driver(*stage, {false, "test", true});
    driver.start();
    rt.advance(100);
    ASSERT_TRUE(stage->frameBuffer());
    EXPECT_EQ(stage->frameBuffer()->getPixel32(32, 24), 0xFF3366CCu);
    // The process id keeps test runs side by side from sharing a file.
    auto path = ::testing::TempDir() + "/dvk_stage_frame_" + std::to_string(::getpid()) + ".png";
    EXPECT_TRUE(stage->writePng(path));
    auto back = BitmapData::loadPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getPixel32(32, 24), 0xFF3366CCu);
    EXPECT_EQ(back->getPixel32(0, 0), 0xFF000000u);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace dvk
