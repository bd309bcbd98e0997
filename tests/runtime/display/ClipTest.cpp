#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/Log.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace dvk {
namespace {

DisplayObjectPtr named(const std::string& n) {
    auto s = std::make_shared<Shape>();
    s->setName(n);
    return s;
}

// A clip of `n` frames, frame k holding one child named "f<k>".
ClipPtr numbered(int n) {
    auto c = std::make_shared<Clip>();
    for (int k = 1; k <= n; ++k) c->addFrame({named("f" + std::to_string(k))});
    return c;
}

TEST(Clip, EachFrameHasItsOwnChildrenFoundByName) {
    auto c = std::make_shared<Clip>();
    auto shared = named("ButtonText");
    c->addFrame({named("bgUp"), shared}, "up");
    c->addFrame({named("bgOver"), shared}, "over");
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(c->totalFrames(), 2);
    EXPECT_TRUE(c->getChildByName("bgUp"));
    c->gotoAndStop("over");
    EXPECT_EQ(c->currentFrame(), 2);
    EXPECT_FALSE(c->getChildByName("bgUp"));
    EXPECT_TRUE(c->getChildByName("bgOver"));
    EXPECT_EQ(c->getChildByName("ButtonText"), shared);  // one instance on both frames
    EXPECT_EQ(shared->parent(), c.get());
}

TEST(Clip, ChildrenAddedByCodeStayOnEveryFrame) {
    auto c = numbered(3);
    auto extra = named("extra");
    c->addChild(extra);
    c->gotoAndStop(2);
    EXPECT_EQ(c->getChildByName("extra"), extra);
    EXPECT_EQ(c->getChildIndex(extra.get()), 1);  // above the frame's own
    EXPECT_FALSE(c->getChildByName("f1"));
    c->gotoAndStop(3);
    EXPECT_EQ(extra->parent(), c.get());
    c->removeChild(extra.get());
    c->gotoAndStop(1);
    EXPECT_EQ(c->numChildren(), 1);
}

TEST(Clip, LabelsAndFrameNavigation) {
    auto c = numbered(5);
    c->setFrameLabel(2, "attack");
    c->setFrameLabel(4, "attacked1");
    EXPECT_EQ(c->labels(),
              (std::vector<std::pair<int, std::string>>{{2, "attack"}, {4, "attacked1"}}));
    EXPECT_EQ(c->frameOfLabel("attacked1"), 4);
    EXPECT_EQ(c->frameOfLabel("none"), 0);

    c->gotoAndStop(3);
    EXPECT_EQ(c->currentLabel(), "attack");  // nearest label before
    EXPECT_EQ(c->currentFrameLabel(), "");
    EXPECT_FALSE(c->playing());
    c->nextFrame();
    EXPECT_EQ(c->currentFrameLabel(), "attacked1");
    c->gotoAndStop(99);
    EXPECT_EQ(c->currentFrame(), 5);  // clamped
    c->nextFrame();
    EXPECT_EQ(c->currentFrame(), 1);  // wraps, and stays stopped
    c->prevFrame();
    EXPECT_EQ(c->currentFrame(), 5);

    log::Capture cap;
    c->gotoAndPlay(std::string_view("missing"));
    EXPECT_EQ(c->currentFrame(), 5);
    EXPECT_TRUE(cap.contains("missing"));
    c->gotoAndPlay("attack");
    EXPECT_TRUE(c->playing());
    EXPECT_TRUE(c->getChildByName("f2"));
}

// The frame convention: advance first, then enter-frame; a new clip shows
// frame 1 on its first display frame.
TEST(Clip, PlayheadAdvancesBeforeEnterFrameAndNewClipsStartOnFrameOne) {
    auto stage = std::make_shared<Stage>();
    auto c = numbered(3);
    std::vector<int> seen;
    c->addEventListener(display_event::ENTER_FRAME,
                        [&](Event&) { seen.push_back(c->currentFrame()); });
    stage->addChild(c);
    for (int i = 0; i < 4; ++i) stage->tick();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1}));

    // A clip added by an enter-frame handler was drawn on frame 1 in that
    // display frame, and advances on the next one.
    ClipPtr late;
    auto token = stage->listen(display_event::ENTER_FRAME, [&](Event&) {
        if (!late) {
            late = numbered(3);
            stage->addChild(late);
        }
    });
    stage->tick();
    ASSERT_TRUE(late);
    EXPECT_EQ(late->currentFrame(), 1);
    stage->tick();
    EXPECT_EQ(late->currentFrame(), 2);
}

TEST(Clip, EndActions) {
    struct Case {
        EndAction action;
        int frameAfter;
        bool playing;
        bool visible;
    };
    // Three frames, five display frames after the first.
    for (const Case& k :
         {Case{EndAction::Loop, 3, true, true}, Case{EndAction::Stop, 3, false, true},
          Case{EndAction::StopAndHide, 3, false, false}}) {
        auto stage = std::make_shared<Stage>();
        auto c = numbered(3);
        c->setEndAction(k.action);
        stage->addChild(c);
        std::vector<int> frames;
        for (int i = 0; i < 6; ++i) {
            stage->tick();
            frames.push_back(c->currentFrame());
        }
        EXPECT_EQ(c->currentFrame(), k.frameAfter);
        EXPECT_EQ(c->playing(), k.playing);
        EXPECT_EQ(c->visible(), k.visible);
        if (k.action == EndAction::Loop)
            EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 1, 2, 3}));
        else
            EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 3, 3, 3}));
    }
}

TEST(Clip, StoppedAndOffStageClipsDoNotAdvance) {
    auto stage = std::make_shared<Stage>();
    auto stopped = numbered(3);
    stopped->stop();
    auto off = numbered(3);
    stage->addChild(stopped);
    for (int i = 0; i < 3; ++i) stage->tick();
    EXPECT_EQ(stopped->currentFrame(), 1);
    EXPECT_EQ(off->currentFrame(), 1);
    stopped->play();
    stage->tick();
    EXPECT_EQ(stopped->currentFrame(), 2);
}

// The stage's frame walk visits only subtrees holding clips or enter-frame
// listeners; every way of adding, moving and removing them keeps that count.
TEST(Clip, FramesReachClipsAndListenersWhereverTheTreeMovesThem) {
    auto stage = std::make_shared<Stage>();
    auto left = std::make_shared<Sprite>(), right = std::make_shared<Sprite>();
    auto deep = std::make_shared<Sprite>();
    stage->addChild(left);
    stage->addChild(right);
    left->addChild(deep);
    auto clip = numbered(100);
    deep->addChild(clip);
    auto plain = named("plain");
    right->addChild(plain);
    int heard = 0;
    auto countFrames = [&](Event&) { ++heard; };

    EXPECT_TRUE(left->hasFrameWork());
    EXPECT_TRUE(deep->hasFrameWork());
    EXPECT_FALSE(right->hasFrameWork());
    // (a clip put on stage shows frame 1 first, so each step ticks twice)
    auto twoFrames = [&] {
        stage->tick();
        stage->tick();
    };
    twoFrames();
    EXPECT_EQ(clip->currentFrame(), 2);

    // Moved to the other branch: still advances, the counts follow.
    right->addChild(deep);
    EXPECT_FALSE(left->hasFrameWork());
    EXPECT_TRUE(right->hasFrameWork());
    twoFrames();
    EXPECT_EQ(clip->currentFrame(), 3);

    // Removed with its parent: no longer advances; back again: does.
    right->removeChild(deep.get());
    EXPECT_FALSE(right->hasFrameWork());
    EXPECT_FALSE(stage->hasFrameWork());
    twoFrames();
    EXPECT_EQ(clip->currentFrame(), 3);
    left->addChild(deep);
    twoFrames();
    EXPECT_EQ(clip->currentFrame(), 4);
    deep->removeChild(clip.get());
    EXPECT_FALSE(left->hasFrameWork());

    // Enter-frame listeners, removed each way there is.
    struct Removal {
        const char* name;
        std::function<void(DisplayObject&, ListenerId, ListenerHandle&)> remove;
    };
    const std::vector<Removal> removals = {
        {"by id",
         [](DisplayObject& o, ListenerId id, ListenerHandle&) { o.removeEventListener(id); }},
        {"by handle", [](DisplayObject&, ListenerId, ListenerHandle& h) { h.dispose(); }},
        {"by type", [](DisplayObject& o, ListenerId,
                       ListenerHandle&) { o.removeEventListeners(display_event::ENTER_FRAME); }},
        {"all", [](DisplayObject& o, ListenerId, ListenerHandle&) { o.removeAllListeners(); }},
    };
    for (const auto& r : removals) {
        SCOPED_TRACE(r.name);
        heard = 0;
        ListenerId id = plain->addEventListener(display_event::ENTER_FRAME, countFrames);
        ListenerHandle handle = plain->listen(display_event::ENTER_FRAME, countFrames);
        plain->addEventListener(display_event::ADDED, countFrames);  // not a frame listener
        EXPECT_TRUE(right->hasFrameWork());
        stage->tick();
        EXPECT_EQ(heard, 2);
        r.remove(*plain, id, handle);
        if (std::string(r.name) == "by id") handle.dispose();
        if (std::string(r.name) == "by handle") plain->removeEventListener(id);
        EXPECT_FALSE(plain->hearsEnterFrame());
        EXPECT_FALSE(right->hasFrameWork());
        stage->tick();
        EXPECT_EQ(heard, 2);
        plain->removeAllListeners();
    }

    // A listener on an object destroyed off the tree leaves no count behind.
    {
        auto gone = std::make_shared<Sprite>();
        gone->addEventListener(display_event::ENTER_FRAME, countFrames);
        left->addChild(gone);
        EXPECT_TRUE(left->hasFrameWork());
        left->removeChild(gone.get());
    }
    EXPECT_FALSE(left->hasFrameWork());
    EXPECT_FALSE(stage->hasFrameWork());
}

TEST(Clip, TimelinePlacementsSetTransformsWhenTheyChange) {
    auto c = std::make_shared<Clip>();
    auto moving = named("m");
    auto still = named("s");
    PlacementState at0, at10, fixed;
    at10.matrix = Matrix::translation(10, 0);
    fixed.matrix = Matrix::translation(5, 5);
    c->addFrame(ClipFrame{"", {{moving, at0}, {still, fixed}}});
    c->addFrame(ClipFrame{"", {{moving, at10}, {still, fixed}}});
    still->setX(99);  // a script moved it; the same placement leaves it
    c->gotoAndStop(2);
    EXPECT_EQ(moving->x(), 10);
    EXPECT_EQ(still->x(), 99);
}

}  // namespace
}  // namespace dvk
