// The slides: values at chosen times, the order of their steps and the
// manager's side of them.
#include <gtest/gtest.h>

#include <cmath>

#include "PopupTestSupport.h"
#include "game/view/popup/transitions/PopupTransitionFactory.h"
#include "game/view/popup/transitions/PopupTransitionType.h"
#include "game/view/popup/transitions/SlideTransition.h"

namespace dvk::test {
namespace {

using Type = std::string;

// Uses the default stage of 1024 by 768, on which a 400 by 300 popup is centred at (312, 234).
class SlideTest : public PopupStage {};

// Quintic ease out: most of the way is covered early. From -230 to 282 at t = 0.5 it gives -230 +
// 512 * 0.96875 = 266.
double quintOutAt(double from, double to, double t) {
    return from + (to - from) * (1 - std::pow(1 - t, 5));
}
// Quintic ease in, the mirror image: from 282 to 1254 at t = 0.5 it gives 282 + 972 * 0.03125 =
// 312.375.
double quintInAt(double from, double to, double t) {
    return from + (to - from) * std::pow(t, 5);
}

TEST_F(SlideTest, TheFactoryGivesTheLeftInSlideForAnUnknownName) {
    // The sample is a null pointer that is never followed. It only carries the type that the
    // dynamic_cast tests for.
    auto check = [](const std::string& type, auto* sample) {
        auto t = PopupTransitionFactory::createTransitionByType(type);
        EXPECT_TRUE(dynamic_cast<decltype(sample)>(t.get())) << type;
    };
    check(PopupTransitionType::SLIDE_IN_LEFT_OUT_RIGHT,
          static_cast<SlideInLeftOutRightTransition*>(nullptr));
    check(PopupTransitionType::SLIDE_IN_RIGHT_OUT_RIGHT,
          static_cast<SlideInRightOutRightTransition*>(nullptr));
    check(PopupTransitionType::SLIDE_IN_DOWN_OUT_DOWN,
          static_cast<SlideInDownOutDownTransition*>(nullptr));
    check("PopupTransitionType.SLIDE_IN_SIDEWAYS",
          static_cast<SlideInLeftOutRightTransition*>(nullptr));
}

TEST_F(SlideTest, SnapshotPlacesAtChosenTimes) {
    // A 400 by 300 popup at (312, 234) on a 1024 by 768 stage: the snapshot
    // is 460 by 360 and rests at (282, 204).
    struct Case {
        const char* type;
        bool in;
        double ms;  // since the start
        double expected;
        bool visible;
        bool alongX;
    };
    // The snapshot reaches 30 beyond the popup on every side, hence 312 - 30 and 234 - 30.
    const double rest = 282, restY = 204;
    // Sliding in waits 250 ms and then moves for 400; sliding out moves for 400 at once. So 250 +
    // 200 and 200 are the halfway times, and at 100 ms an incoming snapshot still stands at its
    // start. The left start of -230 is half the snapshot's width, 1254 is 1024 + 230, and the
    // downward slide covers 180, half its height.
    const Case cases[] = {
        {PopupTransitionType::SLIDE_IN_LEFT_OUT_RIGHT, true, 100, -230, false, true},
        {PopupTransitionType::SLIDE_IN_LEFT_OUT_RIGHT, true, 250 + 200, quintOutAt(-230, rest, 0.5),
         true, true},
        {PopupTransitionType::SLIDE_IN_RIGHT_OUT_RIGHT, true, 100, 1024 + 460, true, true},
        {PopupTransitionType::SLIDE_IN_DOWN_OUT_DOWN, true, 100, restY + 180, true, false},
        {PopupTransitionType::SLIDE_IN_LEFT_OUT_RIGHT, false, 200, quintInAt(rest, 1254, 0.5), true,
         true},
        {PopupTransitionType::SLIDE_IN_LEFT_OUT_RIGHT, false, 0, rest, true, true},
        {PopupTransitionType::SLIDE_IN_RIGHT_OUT_RIGHT, false, 200,
         quintInAt(rest, 1024 + 460, 0.5), true, true},
        {PopupTransitionType::SLIDE_IN_DOWN_OUT_DOWN, false, 200,
         quintInAt(restY, restY + 180, 0.5), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.in ? " in " : " out ") + std::to_string(c.ms));
        auto p = popup("P");
        // The popup goes straight onto the layer, because here the slides run without the manager.
        layer->addChild(p);
        ASSERT_DOUBLE_EQ(p->x(), 312);
        ASSERT_DOUBLE_EQ(p->y(), 234);
        auto t = std::dynamic_pointer_cast<SlideTransition>(
            PopupTransitionFactory::createTransitionByType(c.type));
        if (c.in)
            t->transitionIn(p, nullptr);
        else
            t->transitionOut(p, nullptr);
        advance(c.ms);
        ASSERT_TRUE(t->snapshot());
        // While the slide runs, the snapshot stands in for the popup, which is hidden.
        EXPECT_FALSE(p->visible());
        const Bitmap& shot = *t->snapshot();
        EXPECT_NEAR(c.alongX ? shot.x() : shot.y(), c.expected, 1e-6);
        // The coordinate across the direction of movement stays at its resting value throughout.
        EXPECT_DOUBLE_EQ(c.alongX ? shot.y() : shot.x(), c.alongX ? restY : rest);
        EXPECT_EQ(shot.visible(), c.visible);
        // The qualified call uses the base class's width even if Bitmap has one of its own.
        EXPECT_DOUBLE_EQ(shot.DisplayObject::width(), 460);
        // Long enough to end any of the slides, since the longest takes 650 ms. Only then is the
        // snapshot dropped, and only a popup that slid in becomes visible again.
        advance(700);
        EXPECT_FALSE(t->snapshot());
        EXPECT_EQ(p->visible(), c.in);
        EXPECT_EQ(p->activations, c.in ? 1 : 0);
        EXPECT_EQ(p->deactivations, c.in ? 0 : 1);
        p->removeFromParent();
    }
    // Four of the eight cases slide out, yet one sound is recorded for the whole loop. The
    // left-in, right-out slide runs more than once each way, so it cannot be the one that plays
    // it.
    EXPECT_EQ(sounds, (std::vector<std::string>{"POPUP_CLOSE"}));
}

TEST_F(SlideTest, AFullScreenChangeMovesTheSnapshotWithThePopup) {
    // With LEFT and a point the popup's place can be moved by changing the point, which a centred
    // popup would ignore.
    auto p = popup("P", 400, 300, PopupManager::LEFT);
    p->positionPoint = Point{312, 234};
    layer->addChild(p);
    auto t =
        std::dynamic_pointer_cast<SlideTransition>(PopupTransitionFactory::createTransitionByType(
            PopupTransitionType::SLIDE_IN_LEFT_OUT_RIGHT));
    t->transitionIn(p, nullptr);
    advance(450);
    const double before = t->snapshot()->x();
    // The new point takes effect at the full-screen change below, which places the popup again.
    p->positionPoint = Point{412, 234};
    stage.setFullScreen(true);
    // The snapshot jumps by the same 100 as the popup in the middle of its movement, so the slide
    // does not end at the old place.
    EXPECT_DOUBLE_EQ(t->snapshot()->x(), before + 100);
    Bitmap* shot = t->snapshot().get();
    // Brings the time to 649 ms, one short of the end, while the slide still holds the snapshot
    // that the raw pointer refers to. What remains of the way is a tiny fraction, so x is already
    // 412 - 30 = 382 within the tolerance.
    advance(199);
    EXPECT_NEAR(shot->x(), 382, 0.01);  // ends over the popup's new place
}

TEST_F(SlideTest, TheManagerSlidesInAndOutWithTheSameSlide) {
    auto p = popup("P");
    std::vector<std::string> events;
    ListenerHandle open =
        manager().listen(PopupEvent::OPEN, [&](Event&) { events.push_back("OPEN"); });
    manager().addPopup(p, true, {}, PopupPriorities::SEQUENTIAL,
                       PopupTransitionType::SLIDE_IN_LEFT_OUT_RIGHT);
    // Backdrop and OPEN at once; activate when the slide ends; not fitted.
    EXPECT_TRUE(manager().propertiesOf(p.get())->background);
    EXPECT_EQ(events, (std::vector<std::string>{"OPEN"}));
    EXPECT_EQ(p->activations, 0);
    // 250 ms of waiting and 400 of movement: the popup is activated and visible only when both are
    // over.
    advance(650);
    EXPECT_EQ(p->activations, 1);
    EXPECT_TRUE(p->visible());

    p->onClickClose();
    // During the slide out the manager still holds the popup but no longer counts as active.
    EXPECT_TRUE(manager().holds(p.get()));
    EXPECT_FALSE(manager().isActive());
    // Added again during its slide out: ignored, and not shown afterwards.
    manager().addPopup(p);
    // The slide out takes 400 ms. After it the popup has left both the manager and the layer, was
    // deactivated once, and its disposal is the last thing logged.
    advance(400);
    EXPECT_FALSE(manager().holds(p.get()));
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_EQ(p->deactivations, 1);
    EXPECT_EQ(log.back(), "P dispose");
}

TEST_F(SlideTest, WithoutTheTransitionFlagTheRemovalIsImmediate) {
    auto p = popup("P");
    manager().addPopup(p, true, {}, PopupPriorities::SEQUENTIAL,
                       PopupTransitionType::SLIDE_IN_DOWN_OUT_DOWN);
    advance(650);
    // The last argument skips the slide out, so the popup is gone on return, without the 400 ms
    // that a click on close takes in the test above.
    manager().removePopup(p, "", false);
    EXPECT_FALSE(manager().holds(p.get()));
    EXPECT_TRUE(sounds.empty());
}

}  // namespace
}  // namespace dvk::test
