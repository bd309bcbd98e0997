// Movable entities: step tweens and their durations, facings, the action
// and facing setters, the pause reasons and the wander control.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestWalkers.h"
#include "iso/IsoMapEntityEvents.h"
#include "iso/IsoMovableEntityEvent.h"
#include "iso/Map.h"
#include "runtime/Runtime.h"
#include "runtime/tween/Tween.h"

namespace dvk::iso {
namespace {

using testing::RecordingAction;
using testing::StepWalker;
using testing::TestCharacter;

constexpr const char* kOpenMap = R"(<Map title="QOV" width="24" height="24"/>)";

// Each test gets its own virtual clock and a map with no stage. rt is declared before map, so it
// is built first and outlives it. The tween engine is one shared instance, so TearDown kills every
// tween; one left running would carry over into the next test.
struct WalkFixture : ::testing::Test {
    ScopedVirtualRuntime rt;
    Map map{nullptr};
    void SetUp() override { ASSERT_TRUE(map.initializeLayout(kOpenMap)); }
    void TearDown() override { Tween::killAll(); }
    // Brings the clock to `ms` after now and every tween up to it.
    void advance(double ms) {
        rt.advance(ms);
        TweenEngine::instance().update();
    }
};

TEST_F(WalkFixture, StepDurationsFollowTheDistanceAndTheSpeed) {
    struct Case {
        const char* what;
        int toX, toY;
        double seconds;
    };
    // Tiles are 32 units wide and the walkers here move 50 units a second: 32 / 50 = 0.64 s, 64 /
    // 50 = 1.28 s, and a diagonal is the hypotenuse of two tile sides, 45.25 / 50 = 0.905 s.
    const std::vector<Case> cases = {
        {"straight step, 32 units", 3, 2, 0.64},
        {"diagonal step, about 45.25 units", 3, 3, std::hypot(32.0, 32.0) / 50},
        {"two tiles at once (logged, still made)", 4, 2, 1.28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = std::make_shared<StepWalker>();
        map.addObject(w);
        w->moveToGrid(2, 2);
        int updates = 0;
        auto h = w->listen(IsoMovableEntityEvent::UPDATE, [&](Event&) { ++updates; });
        w->step(c.toX, c.toY);
        EXPECT_EQ(w->gridX(), c.toX);  // the grid position moves at once
        EXPECT_EQ(w->gridY(), c.toY);
        const double ms = c.seconds * 1000;
        advance(ms / 2);
        // Linear: half the time, half the way.
        EXPECT_NEAR(w->x(), (2 + c.toX) * 16.0, 0.01);
        EXPECT_NEAR(w->y(), (2 + c.toY) * 16.0, 0.01);
        // Stops one millisecond short, since nextMovement(), which counts the arrivals, must not
        // run before the tween has ended. The last millisecond then lands the walker exactly on
        // the tile.
        advance(ms / 2 - 1);
        EXPECT_EQ(w->arrivals, 0);
        advance(1);
        EXPECT_EQ(w->arrivals, 1);
        EXPECT_DOUBLE_EQ(w->x(), c.toX * 32.0);
        EXPECT_DOUBLE_EQ(w->y(), c.toY * 32.0);
        EXPECT_GT(updates, 0);
        map.removeMapObject(w.get());
    }
    EXPECT_NEAR(0.905, std::hypot(32.0, 32.0) / 50, 0.001);
}

// A step of no length calls nextMovement() from inside step(), with no tween started and the clock
// not moved. A subclass must therefore expect that call before travelToGrid() has returned.
TEST_F(WalkFixture, AStepToTheOwnTileEndsAtOnce) {
    auto w = std::make_shared<StepWalker>();
    map.addObject(w);
    w->moveToGrid(5, 5);
    w->step(5, 5);
    EXPECT_EQ(w->arrivals, 1);
    EXPECT_FALSE(Tween::isTweening(static_cast<Tweenable*>(w.get())));
}

TEST_F(WalkFixture, EachStepFacesByTheSignsOfItsGridDifferences) {
    struct Case {
        int dx, dy;
        const char* facing;
        const char* shown;  // the facing the art has
        bool mirrored;
    };
    // One tile along x faces SE and one along y faces SW, so both together face S. SE, NE and E
    // have no picture of their own here and borrow SW, NW and W, mirrored.
    const std::vector<Case> cases = {
        {1, 0, "SE", "SW", true},  {-1, 0, "NW", "NW", false}, {0, 1, "SW", "SW", false},
        {0, -1, "NE", "NW", true}, {-1, -1, "N", "N", false},  {1, 1, "S", "S", false},
        {1, -1, "E", "W", true},   {-1, 1, "W", "W", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        auto w = std::make_shared<StepWalker>();
        map.addObject(w);
        w->moveToGrid(5, 5);
        // The walker must start on a facing other than the expected one, since setting the same
        // facing announces nothing and the count below would stay 0.
        w->setDirection(std::string(c.facing) == "S" ? "N" : "S");
        int announced = 0;
        auto h = w->listen(IsoMapEntityEvent::CHANGE_DIRECTION, [&](Event&) { ++announced; });
        w->step(5 + c.dx, 5 + c.dy);
        EXPECT_EQ(w->direction(), c.facing);
        EXPECT_EQ(w->virtualDirection(), c.shown);
        EXPECT_EQ(w->virtualDirection() != w->direction(), c.mirrored);
        // No action has been set, so the symbol has nothing between its two underscores, as in
        // T__SW.
        EXPECT_EQ(w->recorder->symbols.back(), std::string("T__") + c.shown);
        EXPECT_EQ(announced, 1);
        map.removeMapObject(w.get());
    }
    EXPECT_EQ(facingOfStep(0, 0, "NW"), "NW");
}

TEST_F(WalkFixture, ActionAndFacingChangesRebuildOnlyWhenSomethingChanged) {
    StepWalker w;
    // The recorder adds one symbol per update(), so the length of this list is the number of
    // rebuilds.
    auto& shown = w.recorder->symbols;
    w.setAction("Walk");
    w.setAction("Walk");
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(w.oldAction(), "");
    int announced = 0;
    auto h = w.listen(IsoMapEntityEvent::CHANGE_DIRECTION, [&](Event&) { ++announced; });
    w.setDirection("W");
    w.setDirection("W");
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(shown.size(), 2u);
    // Both at once: silent, one rebuild; unchanged plays on; forced rebuilds.
    w.setActionAndDirection("Work", "N");
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(shown.back(), "T_Work_N");
    EXPECT_EQ(w.oldAction(), "Walk");
    // Action and facing are unchanged, so the animation gets play() and no rebuild; that brings
    // plays to 1 while the list stays at 3.
    w.setActionAndDirection("Work", "N");
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(w.recorder->plays, 1);
    w.setActionAndDirection("Work", "N", true);
    EXPECT_EQ(shown.size(), 4u);
}

TEST_F(WalkFixture, MissingOverridesAndUseAfterDisposeAreNamedErrors) {
    struct Bare : IsoMovableEntity {
        void next() { nextMovement(); }
    } bare;
    auto message = [](auto&& fn) -> std::string {
        try {
            fn();
        } catch (const std::logic_error& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_EQ(message([&] { (void)bare.animationSwf(); }),
              "IsoMovableObject.get animationSwf should be overriden by a subclass!");
    EXPECT_EQ(message([&] { bare.startMovingTowardTile(nullptr); }), "Subclasses must implement!");
    EXPECT_EQ(message([&] { bare.next(); }),
              "MovableObjectBase.nextMovement() should be overridden by subclass");
    IsoAction base(&bare);
    EXPECT_EQ(message([&] { base.update(); }),
              "MovableObjectActionBase.update() should be overridden by a subclass");
    StepWalker w;
    w.dispose();
    // A second dispose() is allowed and still counted, which is where the 2 in the message comes
    // from.
    w.dispose();
    EXPECT_EQ(message([&] { w.setAction("Walk"); }),
              "Call made to set action when animation is null; dispose has already been called 2 "
              "times!");
}

TEST_F(WalkFixture, MovableIdsCountUpAndOneTileIsTaken) {
    StepWalker a, b;
    EXPECT_EQ(b.isoMovableObjectId(), a.isoMovableObjectId() + 1);
    auto w = std::make_shared<StepWalker>();
    map.addObject(w);
    w->moveToGrid(4, 6);
    ASSERT_EQ(w->tiles().size(), 1u);
    EXPECT_EQ(w->tiles()[0]->gridX(), 4);
    EXPECT_EQ(w->tiles()[0]->gridY(), 6);
    w->moveToGrid(-1, -1);  // off the map: no tile
    EXPECT_TRUE(w->tiles().empty());
}

TEST_F(WalkFixture, AHeldWanderHaltsMidStepAndReleasingFinishesIt) {
    auto c = std::make_shared<TestCharacter>();
    map.addObject(c);
    c->moveToGrid(2, 2);
    // With no pause reason set, a character that has not been sent wandering counts as held too.
    EXPECT_TRUE(c->isHeld());
    ASSERT_TRUE(c->startMovingAround(map.getTileAt(5, 2)));
    EXPECT_FALSE(c->startMovingAround(map.getTileAt(5, 2)));  // already moving around
    EXPECT_EQ(c->action(), "Walk");
    EXPECT_EQ(c->gridX(), 3);  // the zero-length step passed on to (3, 2)
    // 320 ms at 50 units a second is 16 units, half a tile, so x goes from 64 to 80 while gridX is
    // already 3.
    advance(320);
    const double halted = c->x();
    EXPECT_NEAR(halted, 80, 0.01);

    c->setIsMouseOverMe(true);
    EXPECT_TRUE(c->isHeld());
    EXPECT_EQ(c->action(), "Idle");
    EXPECT_EQ(c->direction(), "S");
    EXPECT_EQ(c->resumeDirection(), "SE");
    // By now the facing is S. If the repeated call saved it again, SE would be lost and the walk
    // would resume facing the wrong way.
    c->setIsMouseOverMe(true);  // the same value changes nothing
    EXPECT_EQ(c->resumeDirection(), "SE");
    advance(1000);
    EXPECT_DOUBLE_EQ(c->x(), halted);

    c->setIsMouseOverMe(false);
    EXPECT_FALSE(c->isHeld());
    EXPECT_EQ(c->action(), "Walk");
    EXPECT_EQ(c->direction(), "SE");
    EXPECT_FALSE(c->resumeDirection().has_value());
    advance(320);  // the rest of the interrupted step: 16 units at 50 per second
    // Arriving at x 96 starts the next step at once, so gridX is already 4 while the picture is
    // still on tile 3.
    EXPECT_EQ(c->gridX(), 4);
    EXPECT_NEAR(c->x(), 96, 0.01);

    c->stopMovingAround();
    EXPECT_TRUE(c->isHeld());
    EXPECT_TRUE(c->isStandingInPlace());
    EXPECT_EQ(c->action(), "Idle");
}

TEST_F(WalkFixture, AWalkStartedDirectlyIgnoresThePauseReasons) {
    auto c = std::make_shared<TestCharacter>();
    map.addObject(c);
    c->moveToGrid(2, 2);
    c->walkToGrid(5, 2);
    advance(320);
    c->setIsContextMenuOpen(true);
    // The two advances make 640 ms, the full step to tile 3. That gridX is 4 shows the next step
    // started although the menu was open.
    advance(320);
    EXPECT_EQ(c->action(), "Walk");
    EXPECT_EQ(c->gridX(), 4);
    // A reason that holds keeps a wander from starting.
    auto d = std::make_shared<TestCharacter>();
    map.addObject(d);
    d->moveToGrid(8, 8);
    d->setIsTutorialWait(true);
    EXPECT_FALSE(d->startMovingAround(map.getTileAt(9, 9)));
    EXPECT_EQ(d->action(), "Idle");
}

}  // namespace
}  // namespace dvk::iso
