/*
 * Tests the search for the largest fully opaque rectangle of a surface, and the use a stage makes
 * of it. The first test paints small cairo surfaces and compares the rectangle found with one
 * worked out by hand. The second plays a series of changes on one stage, drawing only what
 * changed, and after each step compares every pixel with a new stage that went through the same
 * changes and was drawn once in full. A backdrop wrongly taken as opaque would leave old pixels in
 * the first stage's frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/display/CachedCover.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace dvk {
namespace {

// A surface drawn by `paint` (on a transparent start).
struct Surface {
    // Owned by this struct and alive until it goes out of scope, so the test can read the pixels
    // after painting.
    cairo_surface_t* s;
    Surface(int w, int h, const std::function<void(cairo_t*)>& paint)
        : s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {
        cairo_t* cr = cairo_create(s);
        paint(cr);
        cairo_destroy(cr);
    }
    ~Surface() { cairo_surface_destroy(s); }
};

void fill(cairo_t* cr, double x, double y, double w, double h, double alpha = 1) {
    cairo_set_source_rgba(cr, 0.2, 0.4, 0.6, alpha);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

TEST(CachedCover, TheLargestOpaqueRectangleOfASurface) {
    struct Case {
        const char* what;
        std::function<void(cairo_t*)> paint;
        std::optional<Rect> want;
    };
    // Wanted rectangles hold only whole opaque pixels. The antialiased one spans 1.5 to 7.5 across
    // and 1.5 to 5.5 down, which fully covers columns 2 to 6 and rows 2 to 4.
    const std::vector<Case> cases = {
        {"all opaque", [](cairo_t* cr) { fill(cr, 0, 0, 10, 8); }, Rect{0, 0, 10, 8}},
        {"nothing drawn", [](cairo_t*) {}, std::nullopt},
        {"half transparent everywhere", [](cairo_t* cr) { fill(cr, 0, 0, 10, 8, 0.5); },
         std::nullopt},
        {"a clear column leaves the wider side",
         [](cairo_t* cr) {
             // Column 3 stays clear, so 3 x 8 = 24 pixels on the left compete with 6 x 8 = 48 on
             // the right.
             fill(cr, 0, 0, 3, 8);
             fill(cr, 4, 0, 6, 8);
         },
         Rect{4, 0, 6, 8}},
        {"one half-transparent pixel cuts the rows below it",
         [](cairo_t* cr) {
             fill(cr, 0, 0, 10, 8);
             // SOURCE replaces the pixel; the default operator would blend over the opaque ground
             // and leave it opaque. The rows below then win with 10 x 5 = 50 pixels against 5 x 8
             // = 40 to the left.
             cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
             fill(cr, 5, 2, 1, 1, 0.5);
         },
         Rect{0, 3, 10, 5}},
        {"an L shape: its taller arm",
         [](cairo_t* cr) {
             // The upright arm has 3 x 8 = 24 pixels, the foot 10 x 2 = 20.
             fill(cr, 0, 0, 3, 8);
             fill(cr, 0, 6, 10, 2);
         },
         Rect{0, 0, 3, 8}},
        {"antialiased edges are not opaque", [](cairo_t* cr) { fill(cr, 1.5, 1.5, 6, 4); },
         Rect{2, 2, 5, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Surface s(10, 8, c.paint);
        EXPECT_EQ(opaqueRectangle(s.s), c.want);
    }
}

// A stage whose backdrop is one cached picture, whole or with a see-through
// hole, and a small square moving over it: every frame drawn from the
// changes equals the same scene drawn afresh, though the stage leaves what
// the backdrop covers uncleared.
TEST(CachedCover, ACachedBackdropSparesTheClearingWithoutChangingTheFrame) {
    struct Scene {
        std::shared_ptr<Stage> stage = std::make_shared<Stage>(80, 60);
        std::shared_ptr<Sprite> backdrop = std::make_shared<Sprite>();
        std::shared_ptr<Shape> ground = std::make_shared<Shape>();
        std::shared_ptr<Shape> square = std::make_shared<Shape>();
        explicit Scene(bool hole) {
            // Red is used by neither the ground nor the square, so a place wrongly cleared or left
            // uncleared differs in colour.
            stage->setBackgroundColor(0xFF0000);
            // Opaque, or opaque but for a hole at (50, 10)-(70, 30).
            auto& g = ground->graphics();
            g.beginFill(0x208040);
            if (hole) {
                // Four strips around the hole: above, left, right and below. They meet without
                // overlapping.
                g.drawRect(0, 0, 80, 10);
                g.drawRect(0, 10, 50, 50);
                g.drawRect(70, 10, 10, 50);
                g.drawRect(50, 30, 20, 30);
            } else {
                g.drawRect(0, 0, 80, 60);
            }
            backdrop->addChild(ground);
            backdrop->setCacheAsBitmap(true);
            stage->addChild(backdrop);
            square->graphics().beginFill(0xFFFFFF);
            square->graphics().drawRect(0, 0, 6, 6);
            square->setPosition(10, 10);
            // Added after the backdrop, so it is drawn on top.
            stage->addChild(square);
        }
    };
    struct Step {
        const char* what;
        std::function<void(Scene&)> change;
    };
    const std::vector<Step> steps = {
        {"the square moves over the opaque part", [](Scene& s) { s.square->setPosition(20, 30); }},
        {"the square moves into the hole", [](Scene& s) { s.square->setPosition(55, 15); }},
        {"and out of it again", [](Scene& s) { s.square->setPosition(30, 40); }},
        {"the backdrop turns half transparent as the square moves",
         [](Scene& s) {
             // The alpha changes on the child inside the cached backdrop, so the cached picture
             // itself has to be made again and no longer covers what is behind it.
             s.ground->setAlpha(0.5);
             s.square->setPosition(12, 12);
         }},
        {"the square moves over it", [](Scene& s) { s.square->setPosition(25, 25); }},
        {"the backdrop is opaque again and moves",
         [](Scene& s) {
             s.ground->setAlpha(1);
             // Moving right by 3 uncovers columns 0 to 2, where the background has to show again.
             s.backdrop->setX(3);
             s.square->setPosition(40, 20);
         }},
        {"the square moves in the moved backdrop", [](Scene& s) { s.square->setPosition(8, 44); }},
    };
    for (bool hole : {false, true}) {
        SCOPED_TRACE(hole ? "with a hole" : "whole");
        Scene played(hole);
        // One full frame first, as the base the later changes are drawn onto.
        played.stage->render();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(steps[i].what);
            steps[i].change(played);
            ASSERT_TRUE(played.stage->renderChanges());
            const BitmapDataPtr& shown = played.stage->frameBuffer();
            Scene fresh(hole);
            // Replays every step so far before the only render. The steps set absolute values, so
            // both scenes end in the same state.
            for (std::size_t j = 0; j <= i; ++j) steps[j].change(fresh);
            const BitmapDataPtr drawn = fresh.stage->render();
            // Counted rather than asserted per pixel, so a failure reports one number for the
            // whole frame.
            int differing = 0;
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 80; ++x)
                    if (shown->getPixel32(x, y) != drawn->getPixel32(x, y)) ++differing;
            EXPECT_EQ(differing, 0);
        }
    }
}

}  // namespace
}  // namespace dvk
