/*
 * Checks the display tree through its public calls: child order, parent links, stage events,
 * bounds, matrices and named properties. Trees are built from Sprite containers and rectangles
 * made by box(), changed step by step, and compared with values worked out by hand. Expected
 * numbers depend on the changes made earlier in the same test, so inserting or reordering a step
 * changes the later ones. The tests share no objects with one another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "runtime/Log.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace dvk {
namespace {

// The rectangle starts at the local origin, so its unscaled bounds are {0, 0, w, h}.
std::shared_ptr<Shape> box(double w, double h, std::string name = {}) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, w, h);
    s->setName(std::move(name));
    return s;
}

TEST(DisplayTree, ChildrenByIndexNameAndReordering) {
    auto root = std::make_shared<Sprite>();
    auto a = box(1, 1, "a"), b = box(1, 1, "b"), c = box(1, 1, "c");
    root->addChild(a);
    root->addChild(b);
    // Inserting at 0 shifts the others up: the order is now c, a, b.
    root->addChildAt(c, 0);
    ASSERT_EQ(root->numChildren(), 3);
    EXPECT_EQ(root->getChildAt(0), c);
    EXPECT_EQ(root->getChildByName("b"), b);
    EXPECT_EQ(root->getChildByName("zz"), nullptr);
    EXPECT_EQ(root->getChildAt(7), nullptr);

    // This turns c, a, b into a, b, c; the swap then gives c, b, a, and adding c again gives b, a,
    // c.
    root->setChildIndex(c.get(), 2);
    EXPECT_EQ(root->getChildIndex(c.get()), 2);
    EXPECT_EQ(root->getChildIndex(a.get()), 0);
    root->swapChildren(a.get(), c.get());
    EXPECT_EQ(root->getChildAt(0), c);
    EXPECT_EQ(root->getChildAt(2), a);
    // Adding a present child again moves it to the top.
    root->addChild(c);
    EXPECT_EQ(root->getChildAt(2), c);
    EXPECT_EQ(root->numChildren(), 3);

    auto other = std::make_shared<Sprite>();
    other->addChild(b);  // moves between parents
    EXPECT_EQ(b->parent(), other.get());
    EXPECT_EQ(root->numChildren(), 2);
    // b belongs to other by now, so root returns null and leaves the link to the new parent alone.
    EXPECT_EQ(root->removeChild(b.get()), nullptr);
    EXPECT_EQ(other->removeChildAt(0), b);
    EXPECT_EQ(b->parent(), nullptr);
}

TEST(DisplayTree, RefusesCycles) {
    // The capture must exist before the refused calls, because the last check looks for their
    // message in it.
    log::Capture cap;
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    a->addChild(b);
    EXPECT_EQ(b->addChild(a), nullptr);
    EXPECT_EQ(a->addChild(a), nullptr);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(cap.contains("ancestor"));
}

TEST(DisplayTree, StageEventsReachTheWholeSubtreeInOrder) {
    auto stage = std::make_shared<Stage>();
    auto group = std::make_shared<Sprite>();
    auto leaf = box(2, 2);
    group->addChild(leaf);
    std::vector<std::string> log;
    for (auto* o :
         {static_cast<DisplayObject*>(group.get()), static_cast<DisplayObject*>(leaf.get())}) {
        std::string who = o == group.get() ? "group" : "leaf";
        // leaf joined group before the listeners were set, so that step logs no "leaf:added". The
        // lambdas copy who and t, which change with the loops, and share only the log.
        for (const char* t : {display_event::ADDED, display_event::ADDED_TO_STAGE,
                              display_event::REMOVED, display_event::REMOVED_FROM_STAGE})
            o->addEventListener(t, [&log, who, t](Event&) { log.push_back(who + ":" + t); });
    }
    stage->addChild(group);
    EXPECT_EQ(leaf->stage(), stage.get());
    stage->removeChild(group.get());
    EXPECT_EQ(leaf->stage(), nullptr);
    std::vector<std::string> want = {
        "group:added",   "group:addedToStage",     "leaf:addedToStage",
        "group:removed", "group:removedFromStage", "leaf:removedFromStage"};
    EXPECT_EQ(log, want);
}

TEST(DisplayTree, BoundsInAnySpaceAndSizeThroughScale) {
    auto stage = std::make_shared<Stage>();
    auto outer = std::make_shared<Sprite>();
    outer->setPosition(100, 50);
    outer->setScale(2);
    stage->addChild(outer);
    auto inner = box(10, 20);
    inner->setPosition(5, 5);
    outer->addChild(inner);

    EXPECT_EQ(inner->getBounds(inner.get()), (Rect{0, 0, 10, 20}));
    EXPECT_EQ(inner->getBounds(outer.get()), (Rect{5, 5, 10, 20}));
    // A null target means global space: x is 100 + 2 * 5, y is 50 + 2 * 5, and outer's scale
    // doubles both sides.
    EXPECT_EQ(inner->getBounds(nullptr), (Rect{110, 60, 20, 40}));
    EXPECT_EQ(outer->getBounds(stage.get()), (Rect{110, 60, 20, 40}));

    // (1, 2) is (6, 7) in outer, hence (100 + 12, 50 + 14) on the stage.
    Point g = inner->localToGlobal({1, 2});
    EXPECT_EQ(g, (Point{112, 64}));
    EXPECT_EQ(inner->globalToLocal(g), (Point{1, 2}));

    // A quarter turn swaps the sides; width then drives the y scale.
    inner->setRotation(90);
    EXPECT_DOUBLE_EQ(inner->width(), 20);
    EXPECT_DOUBLE_EQ(inner->height(), 10);
    // The turn maps (x, y) to (-y, x), so the box spans -20 to 0 and 0 to 10 before its position
    // (5, 5) is added.
    EXPECT_EQ(inner->getBounds(outer.get()), (Rect{-15, 5, 20, 10}));
    inner->setWidth(40);
    EXPECT_DOUBLE_EQ(inner->scaleY(), 2);
    EXPECT_DOUBLE_EQ(inner->width(), 40);

    auto probe = box(5, 5);
    stage->addChild(probe);
    probe->setPosition(95, 60);
    // At width 40 inner spans x 30 to 110 and y 60 to 80 on the stage, which takes in the probe at
    // (95, 60) but not at (0, 0).
    EXPECT_TRUE(probe->hitTestObject(*inner));
    EXPECT_TRUE(inner->hitTestPoint(96, 62));
    probe->setPosition(0, 0);
    EXPECT_FALSE(probe->hitTestObject(*inner));

    // Without the turn each side follows its own scale again: 30 / 10 = 3 and 10 / 20 = 0.5.
    inner->setRotation(0);
    inner->setScale(1);
    inner->setWidth(30);
    inner->setHeight(10);
    EXPECT_DOUBLE_EQ(inner->scaleX(), 3);
    EXPECT_DOUBLE_EQ(inner->scaleY(), 0.5);
}

TEST(DisplayTree, MatrixRoundTripAndMaskedBounds) {
    auto s = box(10, 10);
    // The x axis maps to (0, 2), length 2 at 90 degrees, and the y axis to (-3, 0), length 3.
    s->setMatrix({0, 2, -3, 0, 7, 8});  // quarter turn with scale (2, 3)
    EXPECT_DOUBLE_EQ(s->rotation(), 90);
    EXPECT_DOUBLE_EQ(s->scaleX(), 2);
    EXPECT_DOUBLE_EQ(s->scaleY(), 3);
    EXPECT_EQ(s->matrix(), (Matrix{0, 2, -3, 0, 7, 8}));

    auto parent = std::make_shared<Sprite>();
    auto big = box(100, 100);
    big->setMask(MaskShape{{10, 10, 20, 30}});
    parent->addChild(big);
    EXPECT_EQ(parent->contentBounds(), (Rect{10, 10, 20, 30}));
}

// Containers remember their bounds; every change below them must be seen.
TEST(DisplayTree, RememberedBoundsFollowEveryChangeBelow) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto leaf = box(10, 10);
    outer->addChild(inner);
    inner->addChild(leaf);
    struct Step {
        const char* name;
        std::function<void()> change;
        Rect bounds;  // of `outer`, after the change
    };
    std::shared_ptr<Shape> extra = box(1, 1);
    // The steps build on one another, so each expected rectangle holds only in this order.
    const std::vector<Step> steps = {
        {"as built", [] {}, {0, 0, 10, 10}},
        {"leaf moved", [&] { leaf->setX(5); }, {5, 0, 10, 10}},
        {"leaf redrawn",
         [&] {
             leaf->graphics().clear();
             leaf->graphics().beginFill(0);
             leaf->graphics().drawRect(0, 0, 20, 10);
         },
         {5, 0, 20, 10}},
        {"inner scaled", [&] { inner->setScaleX(2); }, {10, 0, 40, 10}},
        {"inner masked",
         [&] {
             // The mask lies in inner's own space: it cuts the leaf to 5 to 10, which the x scale
             // of 2 turns into 10 to 20.
             inner->setMask(MaskShape{{0, 0, 10, 10}});
         },
         {10, 0, 10, 10}},
        {"mask gone", [&] { inner->setMask(std::nullopt); }, {10, 0, 40, 10}},
        {"child added below",
         [&] {
             // In outer the new child spans 200 to 202, so the union runs from 10 to 202.
             extra->setPosition(100, 100);
             inner->addChild(extra);
         },
         {10, 0, 192, 101}},
        {"inner's own drawing",
         [&] {
             // A container's own drawing counts too: -5 to -4 becomes -10 to -8.
             inner->graphics().beginFill(0);
             inner->graphics().drawRect(-5, 0, 1, 1);
         },
         {-10, 0, 212, 101}},
        {"child removed", [&] { inner->removeChild(extra.get()); }, {-10, 0, 60, 10}},
        {"leaf given away",
         [&] {
             // inner loses the leaf without a call on inner itself, and only its own drawing
             // remains.
             auto other = std::make_shared<Sprite>();
             other->addChild(leaf);
         },
         {-10, 0, 2, 1}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(outer->contentBounds(), step.bounds);
        EXPECT_EQ(outer->contentBounds(), step.bounds);  // remembered, same answer
    }
}

TEST(DisplayTree, NamedPropertiesForTweens) {
    auto s = box(10, 10);
    double progress = 0;
    s->defineProperty(
        "progress", [&] { return progress; }, [&](double v) { progress = v; });
    EXPECT_TRUE(s->setTweenValue("progress", 0.5));
    EXPECT_DOUBLE_EQ(progress, 0.5);
    // "scale" sets both axes, so reading one of them back gives the same value.
    EXPECT_TRUE(s->setTweenValue("scale", 2));
    EXPECT_EQ(s->tweenValue("scaleY"), 2);
    EXPECT_FALSE(s->setTweenValue("nothing", 1));
    EXPECT_FALSE(s->tweenValue("nothing").has_value());
}

}  // namespace
}  // namespace dvk
