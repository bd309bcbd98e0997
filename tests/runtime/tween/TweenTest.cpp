/*
 * Drives tweens on a virtual clock and checks the values, callbacks and tween counts they leave
 * behind. Each test starts tweens on a shape or on a plain Tweenable, moves the clock to a chosen
 * moment and reads the target. The engine is reached through one shared instance, so the fixture
 * clears it after each test. Times given to tweens are in seconds, while the clock runs in
 * milliseconds.
 */
#include <gtest/gtest.h>

#include "runtime/Runtime.h"
#include "runtime/display/Shape.h"
#include "runtime/tween/Tween.h"

namespace dvk {
namespace {

// A plain tween target: a volume-like number outside the display tree.
struct Volume : Tweenable {
    double value = 0;
    std::optional<double> tweenValue(std::string_view n) const override {
        return n == "currentVolume" ? std::optional<double>(value) : std::nullopt;
    }
    // The false return tells the caller that the name is unknown, matching the nullopt that
    // tweenValue gives for the same name.
    bool setTweenValue(std::string_view n, double v) override {
        if (n != "currentVolume") return false;
        value = v;
        return true;
    }
};

class TweenTest : public ::testing::Test {
protected:
    ScopedVirtualRuntime rt;
    std::shared_ptr<Shape> s = std::make_shared<Shape>();
    // Moves the clock and brings the tweens to that moment.
    void at(double ms) {
        // The argument is an absolute time, so only the difference is advanced: at(750) after
        // at(400) moves 350 ms. Calls within a test must therefore go forward in time.
        rt.advance(ms - rt.scheduler().now());
        TweenEngine::instance().update();
    }
    // This runs after the test body's locals are gone but while rt still exists. Tweens left over
    // would hold callbacks that refer to those locals.
    void TearDown() override { Tween::killAll(); }
};

TEST_F(TweenTest, ValuesAtChosenTimesWithDelayAndEase) {
    s->setX(0);
    Tween::to(s, 1.0, TweenVars().to("x", 100).to("alpha", 0).delay(0.5).ease(ease::linear));
    at(400);
    EXPECT_DOUBLE_EQ(s->x(), 0);  // still waiting
    EXPECT_DOUBLE_EQ(s->alpha(), 1);
    at(750);
    // The delay ends at 500 ms, so 250 ms of the 1000 ms have run: a quarter of the way, linear.
    EXPECT_DOUBLE_EQ(s->x(), 25);
    EXPECT_DOUBLE_EQ(s->alpha(), 0.75);
    at(1500);
    EXPECT_DOUBLE_EQ(s->x(), 100);
    EXPECT_DOUBLE_EQ(s->alpha(), 0);
    EXPECT_FALSE(Tween::isTweening(s.get()));

    // The default ease is quad out.
    Tween::to(s, 1.0, TweenVars().to("x", 200));
    at(2000);
    // This tween began at 1500 ms, so it is half done at 2000 ms, and quad out of 0.5 is 0.75.
    EXPECT_DOUBLE_EQ(s->x(), 100 + 100 * 0.75);
}

TEST_F(TweenTest, RelativeTargetsStartFromTheValueAtTheStart) {
    s->setY(10);
    Tween::to(s, 0.2, TweenVars().by("y", 30).by("scale", 1).delay(0.1).ease(ease::linear));
    s->setY(50);  // changed during the delay: the tween starts from here
    at(400);
    // 50 + 30 = 80; had the start been read when the tween was made, the result would be 40.
    EXPECT_DOUBLE_EQ(s->y(), 80);
    EXPECT_DOUBLE_EQ(s->scaleX(), 2);
    EXPECT_DOUBLE_EQ(s->scaleY(), 2);
}

TEST_F(TweenTest, CallbacksComeInOrderAndTheFrameTimerDrivesThem) {
    std::vector<std::string> log;
    Tween::to(s, 0.1,
              TweenVars()
                  .to("x", 10)
                  .delay(0.05)
                  .onStart([&] { log.push_back("start@" + std::to_string(s->x())); })
                  .onUpdate([&] { log.push_back("update"); })
                  .onComplete([&] { log.push_back("complete@" + std::to_string(s->x())); }));
    rt.advance(40);
    EXPECT_TRUE(log.empty());
    rt.advance(1000);  // no explicit update: the engine's frame timer ran
    // Guards the lines below: front() and back() need entries, and size() - 2 would wrap around on
    // an unsigned size under 2.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front(), "start@0.000000");
    EXPECT_EQ(log.back(), "complete@10.000000");
    // Taking off the one start and the one complete, the rest of the log must be updates.
    EXPECT_EQ(std::count(log.begin(), log.end(), "update"), static_cast<long>(log.size() - 2));
    EXPECT_EQ(TweenEngine::instance().count(), 0u);
}

TEST_F(TweenTest, OverwriteReplacesTheRunningTweenUnlessTurnedOff) {
    bool firstDone = false;
    Tween::to(s, 1.0,
              TweenVars().to("x", 100).ease(ease::linear).onComplete([&] { firstDone = true; }));
    at(500);
    Tween::to(s, 1.0, TweenVars().to("y", 100).ease(ease::linear));
    at(2000);
    EXPECT_FALSE(firstDone);
    // The second tween names only y, yet it ends the whole earlier tween of the target, so x stays
    // at its halfway value and onComplete is not called.
    EXPECT_DOUBLE_EQ(s->x(), 50);  // stopped where it was replaced
    EXPECT_DOUBLE_EQ(s->y(), 100);

    Tween::to(s, 1.0, TweenVars().to("x", 0).ease(ease::linear));
    Tween::to(s, 1.0, TweenVars().to("y", 0).ease(ease::bounceOut).overwrite(false));
    at(3000);
    EXPECT_DOUBLE_EQ(s->x(), 0);  // both ran
    EXPECT_DOUBLE_EQ(s->y(), 0);
}

TEST_F(TweenTest, KillingTweensAndDelayedCalls) {
    int done = 0, called = 0, other = 0;
    Tween::to(s, 1.0, TweenVars().to("x", 100).onComplete([&] { ++done; }));
    Tween::delayedCall(
        0.5, [&] { ++called; }, s.get());
    Tween::delayedCall(
        0.5, [&] { ++other; }, &other);
    at(100);
    // The delayed call tied to s survives this and still fires at 500 ms.
    Tween::killTweensOf(s.get());  // tweens only
    at(1000);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(other, 1);

    Tween::delayedCall(
        0.5, [&] { ++called; }, s.get());
    Tween::killDelayedCallsTo(s.get());
    Tween::to(s, 1.0, TweenVars().to("x", 5));
    Tween::delayedCall(
        0.5, [&] { ++called; }, s.get());
    // The extra true also drops the delayed call made just above, so called stays at 1.
    Tween::killTweensOf(s.get(), true);
    at(3000);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(Tween::isTweening(s.get()));
}

TEST_F(TweenTest, NamedPropertiesAndTargetsOutsideTheTree) {
    Volume v;
    Tween::to(v, 1.0, TweenVars().to("currentVolume", 1).ease(ease::linear));
    double progress = 0;
    s->defineProperty(
        "progress", [&] { return progress; }, [&](double p) { progress = p; });
    // A name the target does not know is skipped without stopping the others: progress still
    // reaches 100.
    Tween::to(s, 1.0, TweenVars().to("progress", 100).to("missing", 3).ease(ease::linear));
    at(250);
    EXPECT_DOUBLE_EQ(v.value, 0.25);
    EXPECT_DOUBLE_EQ(progress, 25);
    Tween::killTweensOf(&v);
    at(1000);
    EXPECT_DOUBLE_EQ(v.value, 0.25);
    EXPECT_DOUBLE_EQ(progress, 100);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenSilently) {
    bool completed = false;
    {
        auto temp = std::make_shared<Shape>();
        Tween::to(temp, 1.0, TweenVars().to("x", 10).onComplete([&] { completed = true; }));
        // One update runs while the shape is alive, so the tween is under way when the last
        // outside reference goes. If the engine kept the shape alive, the tween would complete at
        // 1000 ms.
        at(100);
    }
    at(2000);
    EXPECT_FALSE(completed);
    EXPECT_EQ(TweenEngine::instance().count(), 0u);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    std::vector<double> seen;
    Tween::to(s, 0.1, TweenVars().to("x", 10).onComplete([&] {
        // Chained: the next tween of the same target from inside a completion.
        Tween::to(s, 0.1, TweenVars().to("x", 0).onComplete([&] { seen.push_back(s->x()); }));
    }));
    at(1000);
    EXPECT_EQ(seen, (std::vector<double>{0}));
    // The tween kills itself from inside its own update, while the engine is working through it.
    // Later moments must not move y any further.
    Tween::to(s, 1.0, TweenVars().to("y", 10).onUpdate([&] { Tween::killTweensOf(s.get()); }));
    at(1100);
    at(1500);
    EXPECT_LT(s->y(), 10);
    EXPECT_EQ(TweenEngine::instance().count(), 0u);
}

}  // namespace
}  // namespace dvk
