/*
 * Tests two helpers: addBitmapClick, which lays a clickable area over a display object, and
 * CloseTimer, which calls a function once after a delay. Clicks are injected at stage coordinates
 * and must reach the area through the panel. The timer tests run on a virtual clock that moves
 * when advance is called, so due times can be checked exactly and without waiting.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "KitTestSupport.h"
#include "game/view/components/ui/BitmapClick.h"
#include "game/view/components/ui/CloseTimer.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/Shape.h"

namespace dvk {
namespace {

struct BitmapClickTest : test::KitTest {
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::shared_ptr<Shape> art = std::make_shared<Shape>();
    void SetUp() override {
        KitTest::SetUp();
        panel->setPosition(50, 50);
        stage->addChild(panel);
        art->graphics().beginFill(0x805020);
        art->graphics().drawCircle(20, 20, 20);  // the box's corners are empty
        // The panel's 50 and the art's 100 add up, so the art's 40 by 40 box runs from 150 to 190
        // on the stage.
        art->setPosition(100, 100);
        panel->addChild(art);
    }
};

// A function that fails is not called a second time.
TEST_F(BitmapClickTest, TheFunctionRunsOncePerClickEvenWhenItFails) {
    struct Case {
        const char* what;
        bool fails;
    } cases[] = {{"succeeds", false}, {"throws", true}};
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        int calls = 0;
        std::vector<std::string> errors;
        // The sink lives for one case, so the errors of one do not count in the next.
        log::SinkHandle sink([&](log::Level l, std::string_view line) {
            if (l == log::Level::Error) errors.emplace_back(line);
        });
        auto area = addBitmapClick(*panel, *art, [&](MouseEvent& e) {
            ++calls;
            EXPECT_EQ(e.type(), MouseEvent::CLICK);
            // The exception must end as one logged error and not escape from the click.
            if (c.fails) throw std::runtime_error("no such item");
        });
        clickAt(152, 152);  // the box's corner, over no drawn pixel
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(errors.size(), c.fails ? 1u : 0u);
        // Taken away so that the next case's click, at the same point, meets its own area alone.
        panel->removeChild(area.get());
    }
}

TEST_F(BitmapClickTest, TheAreaCoversTheBitmapsBoxInvisiblyAndTakesFunctionsWithoutAnEvent) {
    int calls = 0;
    auto area = addBitmapClick(*panel, *art, std::function<void()>([&] { ++calls; }));
    EXPECT_DOUBLE_EQ(area->width(), 40);
    EXPECT_DOUBLE_EQ(area->getBounds(nullptr).x, 150);
    clickAt(170, 170);
    // 10 to the left of and above the area, so the count stays at 1.
    clickAt(140, 140);  // beside it
    EXPECT_EQ(calls, 1);
}

TEST(CloseTimerTest, FiresOnceAndASecondStartWhileRunningChangesNothing) {
    ScopedVirtualRuntime runtime;
    CloseTimer timer;
    int closes = 0;
    timer.start(2000, [&] { ++closes; });
    runtime.advance(1500);
    // Were this start accepted, it would add 10 at 3500 or replace the first function. At 2100 the
    // count is 1, so the first start kept both its time and its function.
    timer.start(2000, [&] { closes += 10; });
    runtime.advance(600);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(timer.running());
    // A delay of zero does not leave the timer running.
    timer.start(0, [&] { ++closes; });
    EXPECT_FALSE(timer.running());
}

// A window closed by other means stops its timer, so a later showing is not
// closed by the timer of an earlier one.
TEST(CloseTimerTest, StoppedWhenTheWindowIsDeactivatedItNeverFires) {
    ScopedVirtualRuntime runtime;
    CloseTimer timer;
    int closes = 0;
    timer.start(2000, [&] { ++closes; });
    runtime.advance(500);
    timer.stop();                              // the window's deactivate
    timer.start(2000, [&] { closes += 10; });  // shown again
    // The clock is now at 2300, past the first due time of 2000 but just 1800 into the second
    // start. The next 300 bring that one to 2100 and let it fire.
    runtime.advance(1800);
    EXPECT_EQ(closes, 0);
    runtime.advance(300);
    EXPECT_EQ(closes, 10);
}

}  // namespace
}  // namespace dvk
