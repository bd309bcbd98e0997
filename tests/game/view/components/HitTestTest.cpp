/*
 * Checks box overlap, drawn-area overlap and point tests on shapes placed on one stage. The
 * fixture's helpers draw a filled shape from its own origin, move it with setPosition and add it
 * to the stage, so expected numbers are stage coordinates. The tests then set the box-based calls
 * against the complex ones, mostly where the two have to differ. Being on the stage is part of the
 * contract, since a shape left off it is expected to meet nothing.
 */
#include <gtest/gtest.h>

#include "game/view/components/HitTest.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace dvk {
namespace {

struct HitTestTest : ::testing::Test {
    StagePtr stage = std::make_shared<Stage>(1024, 768);

    std::shared_ptr<Shape> square(double x, double y, double size) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0xFF0000);
        s->graphics().drawRect(0, 0, size, size);
        s->graphics().endFill();
        s->setPosition(x, y);
        stage->addChild(s);
        return s;
    }
    // A right triangle filling the lower-left half of a size x size box.
    std::shared_ptr<Shape> lowerLeft(double x, double y, double size) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0x00FF00);
        s->graphics().drawPolygon({{0, 0}, {0, size}, {size, size}});
        s->graphics().endFill();
        s->setPosition(x, y);
        stage->addChild(s);
        return s;
    }
    // The slanted edge runs from (4, 0) to (size, size - 4), parallel to lowerLeft's diagonal and
    // 4 to its right. At size 60 the corners are (4, 0), (60, 0) and (60, 56).
    std::shared_ptr<Shape> upperRight(double x, double y, double size) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0x0000FF);
        s->graphics().drawPolygon({{4, 0}, {size, 0}, {size, size - 4}});
        s->graphics().endFill();
        s->setPosition(x, y);
        stage->addChild(s);
        return s;
    }
};

TEST_F(HitTestTest, ShapesWhoseBoxesOverlapButWhosePixelsDoNotDoNotHit) {
    // The two triangles share one box and leave a gap along its diagonal.
    auto a = lowerLeft(100, 100, 60);
    auto b = upperRight(100, 100, 60);
    EXPECT_FALSE(HitTest::intersectionRectangle(*a, *b).empty());
    EXPECT_FALSE(HitTest::complexHitTestObject(*a, *b));
    EXPECT_TRUE(HitTest::complexIntersectionRectangle(*a, *b).empty());
    // Moved onto it, the second one meets the first.
    b->setX(80);
    // At x 80 the point (110, 120), for one, lies inside both triangles.
    EXPECT_TRUE(HitTest::complexHitTestObject(*a, *b));
}

TEST_F(HitTestTest, TheOverlapOfTwoSquaresAtSeveralAccuracies) {
    auto a = square(100, 100, 40);
    auto b = square(120, 110, 40);
    struct Case {
        double accuracy;
    } cases[] = {{1}, {0.5}, {2}};
    for (auto c : cases) {
        SCOPED_TRACE(c.accuracy);
        Rect r = HitTest::complexIntersectionRectangle(*a, *b, c.accuracy);
        // The tolerance is one sampling step: 2 pixels at accuracy 0.5, half a pixel at accuracy
        // 2. The true overlap runs from x 120 to 140 and from y 110 to 140.
        EXPECT_NEAR(r.x, 120, 1 / c.accuracy);
        EXPECT_NEAR(r.y, 110, 1 / c.accuracy);
        EXPECT_NEAR(r.width, 20, 1 / c.accuracy);
        EXPECT_NEAR(r.height, 30, 1 / c.accuracy);
    }
    // The box overlap takes no accuracy, so it has to match exactly.
    Rect box = HitTest::intersectionRectangle(*a, *b);
    EXPECT_EQ(box.x, 120);
    EXPECT_EQ(box.y, 110);
    EXPECT_EQ(box.width, 20);
    EXPECT_EQ(box.height, 30);
}

TEST_F(HitTestTest, ThinOverlapsSeparateObjectsAndObjectsOffStageNeverMeet) {
    auto a = square(100, 100, 20);
    auto sliver = square(119.2, 100, 20);  // 0.8 by 20 of overlap
    EXPECT_TRUE(HitTest::complexIntersectionRectangle(*a, *sliver).empty());
    EXPECT_FALSE(HitTest::complexHitTestObject(*a, *sliver));
    auto far = square(500, 500, 20);
    EXPECT_TRUE(HitTest::intersectionRectangle(*a, *far).empty());
    // Drawn at (100, 100) in its own coordinates, so its numbers match a's box; only its absence
    // from the stage keeps the two apart.
    auto off = std::make_shared<Shape>();
    off->graphics().beginFill(0);
    off->graphics().drawRect(100, 100, 20, 20);
    EXPECT_TRUE(HitTest::intersectionRectangle(*a, *off).empty());
    EXPECT_FALSE(HitTest::complexHitTestObject(*a, *off));
}

TEST_F(HitTestTest, AnAccuracyOfZeroOrLessIsError5001) {
    auto a = square(100, 100, 20);
    auto b = square(110, 110, 20);
    // NaN compares false with everything, so a plain "accuracy <= 0" check would let it through.
    for (double accuracy : {0.0, -1.0, std::nan("")}) {
        SCOPED_TRACE(accuracy);
        try {
            HitTest::complexHitTestObject(*a, *b, accuracy);
            ADD_FAILURE() << "no error";
        } catch (const HitTestAccuracyError& e) {
            EXPECT_EQ(e.errorID(), 5001);
            EXPECT_STREQ(e.what(), "ArgumentError: Error #5001: Invalid value for accuracy");
        }
        EXPECT_THROW(HitTest::complexIntersectionRectangle(*a, *b, accuracy), HitTestAccuracyError);
    }
}

TEST_F(HitTestTest, PointTests) {
    auto tri = lowerLeft(100, 100, 60);
    // The triangle covers local points with x <= y. Stage (105, 150) is local (5, 50), inside;
    // (150, 105) is local (50, 5), in the box only.
    struct Case {
        const char* what;
        double x, y;
        bool normal, complex;
    } cases[] = {
        {"inside the drawn part", 105, 150, true, true},
        {"in the box over the transparent part", 150, 105, true, false},
        {"outside the box", 170, 170, false, false},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HitTest::normalHitTestPoint(*tri, c.x, c.y), c.normal);
        EXPECT_EQ(HitTest::complexHitTestPoint(*tri, c.x, c.y), c.complex);
        EXPECT_EQ(HitTest::complexHitTestPoint(*tri, c.x, c.y, 0.5), c.complex);
    }
    // The big-button test: a disc 8 inside the edge of a 100-wide box.
    auto big = square(300, 300, 100);
    EXPECT_TRUE(HitTest::complexHitTestPointBigButton(*big, 350, 350));
    // The disc has its centre at (350, 350) and a radius of 50 - 8 = 42. This point is 40 from the
    // centre and hits; (350, 304) is 46 away and misses.
    EXPECT_TRUE(HitTest::complexHitTestPointBigButton(*big, 350, 305 + 5));
    EXPECT_FALSE(HitTest::complexHitTestPointBigButton(*big, 303, 303));  // a corner
    EXPECT_FALSE(HitTest::complexHitTestPointBigButton(*big, 350, 304));  // within 8 of the edge
    EXPECT_FALSE(HitTest::complexHitTestPointBigButton(*big, 450, 350));  // outside the box
}

}  // namespace
}  // namespace dvk
