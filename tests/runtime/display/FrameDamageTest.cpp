// Frames are drawn only when the tree changed, and then only where it
// changed: a partly redrawn frame must equal the same frame drawn whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DamageTracker.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/DisplayDriver.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace dvk {
namespace {

// Copies the picture row by row, so pixel (x, y) lands at y * width + x. The flush comes first
// because cairo may still hold drawing that has not reached the pixel memory. The copy stays as it
// is when the buffer is drawn again.
std::vector<std::uint32_t> pixelsOf(const BitmapData& b) {
    cairo_surface_flush(b.surface());
    std::vector<std::uint32_t> out;
    // The cast comes before the multiplication, so the product is computed in size_t and not in
    // int.
    out.reserve(static_cast<std::size_t>(b.width()) * b.height());
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) out.push_back(b.getPixel32(x, y));
    return out;
}

// Sums the rectangles redrawn by the last frame, in frame buffer pixels. An overlap would count
// once for each rectangle, so the sum is an upper bound on the area touched.
double damagedArea(const Stage& s) {
    double a = 0;
    for (const Rect& r : s.lastDamage()) a += r.width * r.height;
    return a;
}

// A small scene with one of each kind of piece.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 150);
    std::shared_ptr<DisplayContainer> layer = std::make_shared<DisplayContainer>();
    std::shared_ptr<Shape> box = std::make_shared<Shape>();
    std::shared_ptr<Shape> disc = std::make_shared<Shape>();
    std::shared_ptr<Bitmap> picture;
    std::shared_ptr<TextField> label = std::make_shared<TextField>();
    std::shared_ptr<DisplayContainer> glowing = std::make_shared<DisplayContainer>();
    // A clip cached as one picture, with two poses of stroked shapes.
    std::shared_ptr<Clip> cached = std::make_shared<Clip>();

    // Children are added from back to front: the ground covers the stage, and layer, picture,
    // label, glow and clip lie above it. Tests read the box's pixels at fixed places, so moving or
    // recolouring it here changes their numbers.
    Scene() {
        stage->setBackgroundColor(0x102030);
        auto ground = std::make_shared<Shape>();
        ground->graphics().beginFill(0x336633);
        ground->graphics().drawRect(0, 0, 200, 150);
        stage->addChild(ground);
        stage->addChild(layer);
        box->graphics().beginFill(0xCC3333);
        box->graphics().drawRect(0, 0, 20, 20);
        box->setPosition(10, 10);
        layer->addChild(box);
        // With half of the line outside the circle the disc reaches 13 from its centre, so it
        // spans x 137 to 163.
        disc->graphics().lineStyle(2, 0xFFFFFF);
        disc->graphics().beginFill(0x3333CC, 0.7);
        disc->graphics().drawCircle(0, 0, 12);
        disc->setPosition(150, 40);
        layer->addChild(disc);
        picture = std::make_shared<Bitmap>(BitmapData::create(16, 16, 0xFFEEDD00));
        picture->setPosition(60, 100);
        stage->addChild(picture);
        TextFormat f;
        f.size = 12;
        f.color = 0xFFFFFF;
        label->setFormat(f);
        label->setBoxSize(80, 20);
        label->setText("Coins 100");
        label->setPosition(100, 120);
        stage->addChild(label);
        auto inner = std::make_shared<Shape>();
        inner->graphics().beginFill(0xFFFFFF);
        inner->graphics().drawRect(0, 0, 10, 10);
        glowing->addChild(inner);
        // A glow can paint outside its 10 by 10 child, so the redrawn area has to follow the
        // filtered picture and not just the child's bounds.
        glowing->setFilters({GlowFilter{}});
        glowing->setPosition(100, 60);
        stage->addChild(glowing);
        // The poses differ in size: with their lines they reach 7 and 10 from the centre. Going
        // from the large one to the small one must therefore restore a ring of background.
        for (double r : {6.0, 9.0}) {
            auto pose = std::make_shared<Shape>();
            pose->graphics().lineStyle(2, 0xFFFF00);
            pose->graphics().beginFill(0xCC00CC);
            pose->graphics().drawCircle(10, 10, r);
            cached->addFrame({pose});
        }
        // A playing clip would change pose on ticks, and the unchanged stage would then have
        // something to draw.
        cached->stop();
        cached->setCacheAsBitmap(true);
        // Fractions of a pixel make the edges of the cached picture depend on where exactly it is
        // placed.
        cached->setPosition(30.25, 60.5);
        stage->addChild(cached);
    }
};

TEST(FrameDamage, AnUnchangedStageDrawsNothing) {
    Scene s;
    // The first frame counts as a change, although nothing was set after the scene was built.
    // Without it the loop below would find that frame pending.
    ASSERT_TRUE(s.stage->renderChanges());  // the first frame
    EXPECT_EQ(s.stage->framesDrawn(), 1u);
    int handlerRuns = 0;
    s.stage->addEventListener(display_event::ENTER_FRAME, [&](Event&) {
        ++handlerRuns;
        // Writing the value a property already has must not mark the object as changed, or a
        // handler like this one would cause a redraw on each tick.
        s.box->setX(s.box->x());  // writes that change nothing
        s.disc->setAlpha(s.disc->alpha());
    });
    for (int i = 0; i < 20; ++i) {
        // tick() runs the ENTER_FRAME handler, so its writes are in place before the stage is
        // asked whether it needs drawing.
        s.stage->tick();
        EXPECT_FALSE(s.stage->needsRender());
        EXPECT_FALSE(s.stage->renderChanges());
    }
    EXPECT_EQ(handlerRuns, 20);
    EXPECT_EQ(s.stage->framesDrawn(), 1u);
}

TEST(FrameDamage, EachKindOfChangeRedrawsWhatAWholeFrameShows) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        bool small;  // redraws well under half of the frame
    };
    const std::vector<Case> cases = {
        {"move", [](Scene& s) { s.box->setX(40); }, true},
        {"alpha", [](Scene& s) { s.disc->setAlpha(0.3); }, true},
        {"hide", [](Scene& s) { s.disc->setVisible(false); }, true},
        {"tint",
         [](Scene& s) {
             // The box's 0xCC3333 loses its red, and its green goes from 51 to 251.
             ColorTransform green;
             green.redMultiplier = 0;
             green.greenOffset = 200;
             s.box->setColorTransform(green);
         },
         true},
        {"shape redrawn",
         [](Scene& s) {
             // The box shrinks from 20 to 8 a side, so the ground must come back where the old
             // square showed.
             s.box->graphics().clear();
             s.box->graphics().beginFill(0x00FFFF);
             s.box->graphics().drawRect(0, 0, 8, 8);
         },
         true},
        {"pixels drawn into",
         [](Scene& s) {
             // Only the pixel data is touched and the Bitmap gets no call, so the change has to be
             // noticed through the data.
             s.picture->bitmapData()->fillRect({4, 4, 8, 8}, 0xFF0000FF);
         },
         true},
        {"text", [](Scene& s) { s.label->setText("Coins 250"); }, true},
        {"removed", [](Scene& s) { s.layer->removeChild(s.disc.get()); }, true},
        {"added",
         [](Scene& s) {
             // The dot goes directly onto the stage, and a change to the stage's own child list
             // redraws all it holds. That is why this case is not marked small.
             auto dot = std::make_shared<Shape>();
             dot->graphics().beginFill(0xFF00FF);
             dot->graphics().drawCircle(5, 5, 5);
             dot->setPosition(20, 120);
             s.stage->addChild(dot);
         },
         false},
        {"replaced",
         [](Scene& s) {
             s.layer->removeChild(s.disc.get());
             // Dropping the last reference frees the disc, and the new shape may get the same
             // address. Telling pieces apart by address alone could take one for the other.
             s.disc.reset();
             auto dot = std::make_shared<Shape>();
             dot->graphics().beginFill(0xFF00FF);
             dot->graphics().drawCircle(0, 0, 6);
             dot->setPosition(120, 30);
             s.layer->addChild(dot);
         },
         true},
        {"drawn on another stage and back",
         [](Scene& s) {
             // Rendering on the second stage settles the disc's pending changes there. The first
             // stage must still restore the old place at x 150 and draw the new one at 140.
             auto other = std::make_shared<Stage>(200, 150);
             other->addChild(s.disc);
             other->render();
             s.disc->setX(140);
             s.layer->addChild(s.disc);
         },
         true},
        {"restacked", [](Scene& s) { s.layer->swapChildren(s.box.get(), s.disc.get()); }, true},
        {"masked",
         [](Scene& s) {
             // The box, from 10 to 30 both ways, fits inside the mask, while the disc lies wholly
             // outside and disappears.
             s.layer->setMask(MaskShape{{0, 0, 100, 30}});
         },
         false},
        {"filtered subtree changed", [](Scene& s) { s.glowing->getChildAt(0)->setX(4); }, true},
        {"filtered subtree moved by a fraction", [](Scene& s) { s.glowing->setX(103.6); }, true},
        {"cached picture moved by a fraction", [](Scene& s) { s.cached->setPosition(31.9, 59.4); },
         true},
        {"cached picture shows a pose again",
         [](Scene& s) {
             // Pose 1 was cached at x 30.25 and returns at 36.7, with another fraction of a pixel.
             // The two frames in between make the clip really show pose 2 and move before pose 1
             // comes back.
             s.cached->gotoAndStop(2);
             s.stage->renderChanges();
             s.cached->setX(36.7);
             s.stage->renderChanges();
             s.cached->gotoAndStop(1);
         },
         true},
        {"background", [](Scene& s) { s.stage->setBackgroundColor(0x000000); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case keeps one change from adding to the damage of the next.
        Scene s;
        // The scale is the smaller of 300 / 200 and 150 / 150, which leaves 100 pixels of width as
        // bars beside the stage.
        s.stage->setWindowSize(300, 150);  // letterboxed, scaled 1:1
        // Draws the first, whole frame. Without it the next call would have no earlier frame to
        // redraw in part.
        ASSERT_TRUE(s.stage->renderChanges());
        c.change(s);
        ASSERT_TRUE(s.stage->renderChanges());
        if (c.small) {
            EXPECT_LT(damagedArea(*s.stage), 300 * 150 / 2.0);
        }
        // The partial frame must be copied before render() draws the whole one, or the comparison
        // would set a frame against itself.
        auto partial = pixelsOf(*s.stage->frameBuffer());
        s.stage->render();
        EXPECT_TRUE(partial == pixelsOf(*s.stage->frameBuffer()));
        // render() also settles pending changes, so nothing may be left to draw after it.
        EXPECT_FALSE(s.stage->renderChanges());
    }
}

// Pieces that come and go over many frames (their places in the tracker
// reused, new objects where old ones were) still redraw what a whole frame
// shows.
TEST(FrameDamage, PiecesThatComeAndGoOverManyFrames) {
    Scene s;
    auto pile = std::make_shared<DisplayContainer>();
    s.stage->addChild(pile);
    ASSERT_TRUE(s.stage->renderChanges());
    std::vector<std::shared_ptr<Shape>> dots;
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        // Two frames out of three add a dot, and so does a frame that finds the list empty.
        if (frame % 3 != 2 || dots.empty()) {
            auto dot = std::make_shared<Shape>();
            // The factor runs from 40 to 235, so the three channels stay equal greys and none
            // carries into the next.
            dot->graphics().beginFill(0x010101u * static_cast<std::uint32_t>(40 + 5 * frame));
            dot->graphics().drawRect(0, 0, 6, 6);
            // The remainders keep a 6 pixel dot inside the 200 by 150 stage: at most 189 + 6
            // across and 139 + 6 down.
            dot->setPosition((frame * 37) % 190, (frame * 23) % 140);
            (frame % 2 ? s.layer : pile)->addChild(dot);
            dots.push_back(dot);
        }
        if (frame % 2 && dots.size() > 2) {
            // gone refers to the slot in the list. The last dot takes over that slot and the end
            // is popped, which also works when gone is the last one. The removed dot loses its
            // last reference here, so a later dot may reuse its memory.
            auto& gone = dots[static_cast<std::size_t>(frame) % dots.size()];
            gone->removeFromParent();
            gone = dots.back();
            dots.pop_back();
        }
        // Some frames neither add nor remove a dot, frame 2 for one. Moving the box gives them a
        // change too, which the next assertion needs.
        s.box->setX(s.box->x() + 1);
        ASSERT_TRUE(s.stage->renderChanges());
        auto partial = pixelsOf(*s.stage->frameBuffer());
        s.stage->render();
        ASSERT_TRUE(partial == pixelsOf(*s.stage->frameBuffer()));
    }
}

// A crowd of changing pictures in two rows (effects over a battle): far too
// many to merge one by one, they redraw their rows and not the gap between,
// and the frame equals the one drawn whole.
TEST(FrameDamage, ACrowdInRowsRedrawsItsRowsOnly) {
    auto stage = std::make_shared<Stage>(400, 300);
    stage->setBackgroundColor(0x102030);
    std::vector<std::shared_ptr<Bitmap>> crowd;
    for (int i = 0; i < 40; ++i) {
        auto b = std::make_shared<Bitmap>(BitmapData::create(8, 10, 0x80FF0000));
        // Two rows of twenty, 19 apart: x runs from 4 to 373, with one row at y 20 to 30 and the
        // other at 240 to 250.
        b->setPosition(4 + (i % 20) * 19, i < 20 ? 20 : 240);
        stage->addChild(b);
        crowd.push_back(b);
    }
    ASSERT_TRUE(stage->renderChanges());
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            // Runs from 40 to 79 in frame 1, 80 to 119 in frame 2 and 120 to 159 in frame 3, so no
            // picture keeps its colour from one frame to the next.
            const auto shade = static_cast<std::uint32_t>(frame * 40 + i);
            // The fill is half transparent, so pixels left from the frame before would show
            // through if the rows were not cleared first.
            crowd[i]->bitmapData()->fillRect({0, 0, 8, 10}, 0x80000000u | (0x0101u * shade));
        }
        ASSERT_TRUE(stage->renderChanges());
        EXPECT_LE(stage->lastDamage().size(), 8u);
        // Two rows of about 400 by 14, not the 400 by 234 around both.
        EXPECT_LT(damagedArea(*stage), 400 * 40);
        // The bare rows are 369 by 10, 7380 together, so passing 7400 means that the gaps between
        // pictures and a small margin are redrawn too.
        EXPECT_GT(damagedArea(*stage), 2 * 370 * 10);
        auto partial = pixelsOf(*stage->frameBuffer());
        stage->render();
        EXPECT_TRUE(partial == pixelsOf(*stage->frameBuffer()));
    }
}

TEST(FrameDamage, AResizeAndAScreenshotRequestDraw) {
    // Declared first and so destroyed last, the virtual runtime outlives the scene and the driver
    // that run on it.
    ScopedVirtualRuntime rt;
    Scene s;
    // The last option is false here and true in the next test, where the driver draws by itself.
    DisplayDriver driver(*s.stage, {false, "test", false});
    driver.start();
    rt.advance(500);
    EXPECT_EQ(s.stage->framesDrawn(), 0u);  // headless: nothing asked for
    auto path = ::testing::TempDir() + "/dvk_damage_" + std::to_string(::getpid()) + ".png";
    // No frame has been drawn yet, so writePng has to draw one, which the frame count then shows.
    ASSERT_TRUE(s.stage->writePng(path));
    EXPECT_EQ(s.stage->framesDrawn(), 1u);
    auto back = BitmapData::loadPng(path);
    ASSERT_TRUE(back);
    // (15, 15) lies in the box, which covers 10 to 30 both ways. Without a set window size the
    // picture is unscaled.
    EXPECT_EQ(back->getPixel32(15, 15), 0xFFCC3333u);
    std::remove(path.c_str());

    s.stage->setWindowSize(400, 300);
    ASSERT_TRUE(s.stage->renderChanges());
    EXPECT_EQ(s.stage->frameBuffer()->width(), 400);
    // A new window size leaves nothing of the old frame to keep, so the damage is the full 400 by
    // 300.
    EXPECT_EQ(damagedArea(*s.stage), 400.0 * 300);
    EXPECT_EQ(s.stage->frameBuffer()->getPixel32(30, 30), 0xFFCC3333u);  // scaled by 2
}

TEST(FrameDamage, TheDriverDrawsOnlyFramesThatChanged) {
    ScopedVirtualRuntime rt;
    Scene s;
    int rendered = 0;
    s.stage->addEventListener(display_event::RENDERED, [&](Event&) { ++rendered; });
    DisplayDriver driver(*s.stage, {false, "test", true});
    driver.start();
    rt.advance(1000);
    // frameCount counts ticks and not drawings: a second of virtual time gives 35 of them but a
    // single RENDERED event.
    EXPECT_EQ(s.stage->frameCount(), 35u);
    EXPECT_EQ(rendered, 1);
    s.box->setX(50);
    rt.advance(1000);
    EXPECT_EQ(rendered, 2);
    // The box now starts at x 50, so (55, 15) lies inside it.
    EXPECT_EQ(s.stage->frameBuffer()->getPixel32(55, 15), 0xFFCC3333u);
}

// A scene that starts with an opaque backdrop is not cleared first where the
// backdrop covers the redrawn area: the frame must still equal one drawn on
// a cleared buffer, over stale pixels, in every case where it does not cover.
TEST(FrameDamage, AnOpaqueBackdropReplacesTheClearingOnlyWhereItCovers) {
    struct Case {
        const char* name;
        // Builds a new object on each call, because every case is drawn twice on separate stages.
        std::function<DisplayObjectPtr()> make;
    };
    auto backdrop = [](double x, double w, double alpha) {
        auto sh = std::make_shared<Shape>();
        sh->graphics().beginFill(0x00AA00, alpha);
        sh->graphics().drawRect(0, 0, w, 30);
        // The half-transparent square mixes with what is under it, so its colour comes out right
        // only over the finished fill.
        sh->graphics().beginFill(0xFFFFFF, 0.5);
        sh->graphics().drawRect(5, 5, 10, 10);
        sh->setX(x);
        return sh;
    };
    // The lambdas hold backdrop by reference, so it must outlive this list. "wider than the stage"
    // runs from -3.5 to 46.5 and covers all 40 pixels, "narrower" leaves 20 to 40 bare, and "half
    // a pixel in" covers the first column only in part.
    const std::vector<Case> cases = {
        {"covers all", [&] { return backdrop(0, 40, 1); }},
        {"wider than the stage", [&] { return backdrop(-3.5, 50, 1); }},
        {"narrower", [&] { return backdrop(0, 20, 1); }},
        {"half a pixel in", [&] { return backdrop(0.5, 40, 1); }},
        {"see-through fill", [&] { return backdrop(0, 40, 0.5); }},
        {"faded object",
         [&] {
             // The fill itself is opaque, but the object's alpha lets the background through, so
             // looking at the fill alone would be wrong.
             auto sh = backdrop(0, 40, 1);
             sh->setAlpha(0.5);
             return sh;
         }},
        {"tinted parent",
         [&] {
             // The tint comes from the parent: the green fill must show with red 90 added, not in
             // the colour it was drawn with.
             auto c = std::make_shared<DisplayContainer>();
             c->addChild(backdrop(0, 40, 1));
             ColorTransform t;
             t.redOffset = 90;
             c->setColorTransform(t);
             return c;
         }},
        {"turned",
         [&] {
             // Turned about (-20, 0), the top edge runs from about y 3.5 at the left of the stage
             // to about 10.6 at the right. The wedge above it, including pixel (0, 0), stays
             // uncovered.
             auto sh = backdrop(-20, 80, 1);
             sh->setRotation(10);
             return sh;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Draws the case on a new stage. With stale set, the buffer first gets a full red frame
        // whose shape is then removed, so an area neither cleared nor covered would show red.
        auto drawn = [&](bool stale) {
            auto stage = std::make_shared<Stage>(40, 30);
            stage->setBackgroundColor(0x336699);
            if (stale) {
                auto red = std::make_shared<Shape>();
                red->graphics().beginFill(0xFF0000);
                red->graphics().drawRect(0, 0, 40, 30);
                stage->addChild(red);
                stage->render();
                stage->removeChildren();
            }
            stage->addChild(c.make());
            stage->render();
            return pixelsOf(*stage->frameBuffer());
        };
        const auto fresh = drawn(false);
        EXPECT_EQ(drawn(true), fresh);
        // The shift leaves the alpha of pixel (0, 0), which several cases do not cover fully.
        EXPECT_EQ(fresh[0] >> 24, 0xFFu);  // nothing left uncleared
    }
    auto stage = std::make_shared<Stage>(40, 30);
    stage->setBackgroundColor(0x336699);
    stage->addChild(backdrop(0, 40, 1));
    stage->render();
    // (30, 20) lies outside the white square, so it shows the plain fill and not the stage's
    // background.
    EXPECT_EQ(stage->frameBuffer()->getPixel32(30, 20), 0xFF00AA00u);
}

}  // namespace
}  // namespace dvk

namespace dvk {
namespace {

// Groups of pictures two containers deep (as the iso map's entities are):
// a group in which nothing changed is not walked again, and what changes
// deep inside, or around, groups kept whole still redraws what a whole
// frame shows.
struct Groups {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 150);
    std::vector<std::shared_ptr<DisplayContainer>> outer, inner;
    std::vector<std::shared_ptr<Bitmap>> pictures;
    BitmapDataPtr shared = BitmapData::create(6, 6, 0xFF30C030);

    // Builds twelve chains of outer group, inner group and picture in a grid of four by three, 45
    // apart. An index names the same chain in all three lists until a test moves things around.
    Groups() {
        stage->setBackgroundColor(0x102030);
        for (int i = 0; i < 12; ++i) {
            auto o = std::make_shared<DisplayContainer>();
            auto in = std::make_shared<DisplayContainer>();
            // Every third shows the shared pixels, the rest their own.
            auto data =
                i % 3 ? BitmapData::create(10, 8, 0xFF000000u | (0x1F3F5Fu * (i + 1))) : shared;
            auto pic = std::make_shared<Bitmap>(data);
            pic->setPosition(2, 1);
            in->addChild(pic);
            // The offsets add up: the first picture stands at 5 + 3 + 2 = 10 across and 5 + 2 + 1
            // = 8 down.
            in->setPosition(3, 2);
            o->addChild(in);
            o->setPosition((i % 4) * 45 + 5, (i / 4) * 45 + 5);
            stage->addChild(o);
            outer.push_back(o);
            inner.push_back(in);
            pictures.push_back(pic);
        }
    }
};

TEST(FrameDamage, GroupsWithoutChangesAreKeptWhole) {
    Groups g;
    // The tracker is driven directly instead of through the stage, so walked() can be read after
    // each update.
    DamageTracker tracker;
    const Rect view{0, 0, 200, 150};
    tracker.update(*g.stage, {}, view);
    const std::size_t all = tracker.walked();
    // The first update knows nothing yet and visits all 36 objects, three for each group.
    EXPECT_EQ(all, 3u * g.outer.size());
    EXPECT_TRUE(tracker.update(*g.stage, {}, view).empty());
    EXPECT_EQ(tracker.walked(), g.outer.size());  // each group's top only
    g.pictures[4]->setX(5);
    EXPECT_FALSE(tracker.update(*g.stage, {}, view).empty());
    // The twelve tops, plus the inner group and the picture of the one chain that changed.
    EXPECT_EQ(tracker.walked(), g.outer.size() + 2);
    // A moved group walks again what lies below it.
    g.outer[7]->setY(60);
    EXPECT_FALSE(tracker.update(*g.stage, {}, view).empty());
    EXPECT_EQ(tracker.walked(), g.outer.size() + 2);
    // Pixels drawn into in place, below a group kept whole.
    g.pictures[5]->bitmapData()->fillRect({0, 0, 4, 4}, 0xFFFF0000);
    // Drawing into pixels marks no display object. versionsChanged() reports it until the next
    // update takes the new state over.
    EXPECT_TRUE(tracker.versionsChanged());
    auto damage = tracker.update(*g.stage, {}, view);
    ASSERT_EQ(damage.size(), 1u);
    // Point (1, 1) of the picture lies in the 4 by 4 corner just filled, and the damage is given
    // in stage coordinates.
    EXPECT_TRUE(damage[0].contains(g.pictures[5]->localToGlobal({1, 1}).x,
                                   g.pictures[5]->localToGlobal({1, 1}).y));
    EXPECT_FALSE(tracker.versionsChanged());
}

TEST(FrameDamage, ChangesInAndAroundKeptGroupsRedrawWhatAWholeFrameShows) {
    struct Case {
        const char* name;
        std::function<void(Groups&)> change;
        // Redraws well under half of the frame (not when the stage's own
        // child list changed: that redraws all it holds).
        bool small = true;
    };
    const std::vector<Case> cases = {
        {"picture moved", [](Groups& g) { g.pictures[1]->setX(-3); }},
        {"inner group moved", [](Groups& g) { g.inner[2]->setPosition(9, 9); }},
        {"outer group moved", [](Groups& g) { g.outer[5]->setX(g.outer[5]->x() + 7); }},
        {"picture hidden", [](Groups& g) { g.pictures[6]->setVisible(false); }},
        {"inner group hidden", [](Groups& g) { g.inner[7]->setVisible(false); }},
        {"outer group faded", [](Groups& g) { g.outer[8]->setAlpha(0.4); }},
        {"outer group tinted",
         [](Groups& g) {
             ColorTransform t;
             t.blueOffset = 120;
             g.outer[9]->setColorTransform(t);
         }},
        {"outer group masked",
         [](Groups& g) {
             g.outer[10]->setMask(MaskShape{{0, 0, 8, 6}});
         }},
        {"shared pixels drawn into",
         [](Groups& g) {
             // Pictures 0, 3, 6 and 9 show this data, so one fill must redraw four places in
             // groups that were otherwise kept.
             g.shared->fillRect({1, 1, 3, 3}, 0xFFFFFFFF);
         }},
        {"own pixels drawn into",
         [](Groups& g) {
             g.pictures[4]->bitmapData()->fillRect({0, 0, 5, 5}, 0xFF0000FF);
         }},
        {"inner group removed", [](Groups& g) { g.outer[1]->removeChild(g.inner[1].get()); }},
        {"inner group moved to another", [](Groups& g) { g.outer[11]->addChild(g.inner[2]); }},
        {"picture replaced",
         [](Groups& g) {
             g.inner[3]->removeChild(g.pictures[3].get());
             // The old picture is freed before the new one is made, so the new one may take over
             // its address.
             g.pictures[3].reset();
             auto pic = std::make_shared<Bitmap>(BitmapData::create(4, 4, 0xFFFFFF00));
             g.inner[3]->addChild(pic);
         }},
        {"restacked", [](Groups& g) { g.stage->swapChildren(g.outer[0].get(), g.outer[1].get()); },
         false},
        {"drawn on another stage and back",
         [](Groups& g) {
             auto other = std::make_shared<Stage>(200, 150);
             other->addChild(g.outer[6]);
             other->render();
             // Adding the group back puts it on top of the stage's list, so the order has changed
             // as well as the parent.
             g.stage->addChild(g.outer[6]);
         },
         false},
        {"drawn off screen",
         [](Groups& g) {
             // Off-screen drawing of a shown group clears its dirty marks.
             auto into = BitmapData::create(40, 40, 0);
             // The move is still unseen by the stage when draw() runs, so renderChanges() must
             // find it by other means than the dirty marks.
             g.pictures[0]->setX(6);
             into->draw(*g.outer[0]);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Groups g;
        ASSERT_TRUE(g.stage->renderChanges());
        // A few frames with another group changing, so the rest is kept.
        for (int i = 0; i < 3; ++i) {
            // The picture starts at y 1 and goes to 2, 3 and 4, so each round has a real change
            // and the assertion below holds.
            g.pictures[11]->setY(2 + i);
            ASSERT_TRUE(g.stage->renderChanges());
        }
        c.change(g);
        ASSERT_TRUE(g.stage->renderChanges());
        if (c.small) {
            EXPECT_LT(damagedArea(*g.stage), 200 * 150 / 2.0);
        }
        auto partial = pixelsOf(*g.stage->frameBuffer());
        g.stage->render();
        EXPECT_TRUE(partial == pixelsOf(*g.stage->frameBuffer()));
        EXPECT_FALSE(g.stage->renderChanges());
    }
}

// Many frames of changes at every depth, objects coming and going and
// groups moving between parents: every partial frame equals the whole one.
TEST(FrameDamage, KeptGroupsOverManyFrames) {
    Groups g;
    ASSERT_TRUE(g.stage->renderChanges());
    // The fixed start value gives the same series of numbers in every run, so a failing frame can
    // be reproduced.
    std::uint32_t seed = 11;
    auto next = [&seed](std::uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        // The upper half is used because the low bits of such a generator repeat after short
        // cycles. Before the remainder the value is at most 65535.
        return (seed >> 16) % n;
    };
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE(frame);
        const std::size_t i = next(12);
        switch (next(6)) {
            case 0:
                g.pictures[i]->setX(next(8));
                break;
            case 1:
                g.inner[i]->setVisible(!g.inner[i]->visible());
                break;
            case 2:
                g.outer[i]->setPosition(next(160), next(110));
                break;
            case 3:
                // Only the inner group moves and its picture goes along, so pictures[i] stays a
                // child of inner[i] whatever happens here. An outer group may end up with several
                // inner groups or with none.
                g.outer[next(12)]->addChild(g.inner[i]);
                break;
            case 4:
                g.pictures[i]->bitmapData()->fillRect({0, 0, 3, 3}, 0xFF000000u | next(0xFFFFFF));
                break;
            default: {
                auto pic = std::make_shared<Bitmap>(BitmapData::create(5, 5, 0xFFAA00AAu));
                g.inner[i]->removeChild(g.pictures[i].get());
                // Overwriting the slot drops the last reference to the old picture, so a later one
                // may be created at its address.
                g.pictures[i] = pic;
                pic->setPosition(next(6), next(6));
                g.inner[i]->addChild(pic);
            }
        }
        // The result is not asserted, because a step may change nothing, for instance when setX
        // gets the value it already has.
        g.stage->renderChanges();
        auto partial = pixelsOf(*g.stage->frameBuffer());
        g.stage->render();
        // Stops at the first frame that differs, since later partial frames would build on other
        // changes; the trace gives its number.
        ASSERT_TRUE(partial == pixelsOf(*g.stage->frameBuffer()));
    }
}

}  // namespace
}  // namespace dvk
