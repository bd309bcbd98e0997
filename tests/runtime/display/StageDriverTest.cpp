#include <gtest/gtest.h>

#include "runtime/Runtime.h"
#include "runtime/display/DisplayDriver.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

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
    rt.advance(1000);
    EXPECT_EQ(entered, 35);
    EXPECT_EQ(rendered, 35);
    EXPECT_EQ(stage->frameCount(), 35u);
    driver.stop();
    rt.advance(1000);
    EXPECT_EQ(entered, 35);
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
    auto path = ::testing::TempDir() + "/dvk_stage_frame.png";
    EXPECT_TRUE(stage->writePng(path));
    auto back = BitmapData::loadPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getPixel32(32, 24), 0xFF3366CCu);
    EXPECT_EQ(back->getPixel32(0, 0), 0xFF000000u);
}

}  // namespace
}  // namespace dvk
