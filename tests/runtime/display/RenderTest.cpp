#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace dvk {
namespace {

std::shared_ptr<Shape> rectShape(double x, double y, double w, double h, std::uint32_t rgb,
                                 double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// Channels within a tolerance (blending rounds).
void expectPixel(const BitmapData& b, int x, int y, std::uint32_t argb, int tol = 2) {
    std::uint32_t p = b.getPixel32(x, y);
    for (int shift : {24, 16, 8, 0}) {
        int got = (p >> shift) & 0xFF, want = (argb >> shift) & 0xFF;
        EXPECT_NEAR(got, want, tol)
            << "pixel (" << x << "," << y << ") = " << std::hex << p << " want " << argb;
    }
}

class Render : public ::testing::Test {
protected:
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(100, 80);
    const BitmapData& frame() { return *stage->render(); }
};

TEST_F(Render, FillsAlphaAndStackingOrder) {
    stage->setBackgroundColor(0x000000);
    stage->addChild(rectShape(10, 10, 30, 30, 0xFF0000));
    stage->addChild(rectShape(20, 20, 30, 30, 0x0000FF, 0.5));
    const auto& f = frame();
    expectPixel(f, 5, 5, 0xFF000000);
    expectPixel(f, 15, 15, 0xFFFF0000);
    expectPixel(f, 25, 25, 0xFF800080);  // half blue over red
    expectPixel(f, 45, 45, 0xFF000080);  // half blue over black
}

TEST_F(Render, AlphaAndColourTransformsApplyToTheWholeSubtree) {
    stage->setBackgroundColor(0xFFFFFF);
    auto group = std::make_shared<Sprite>();
    group->addChild(rectShape(0, 0, 20, 20, 0xFF8000));
    auto inner = std::make_shared<Sprite>();
    inner->addChild(rectShape(30, 0, 20, 20, 0x00FF00));
    group->addChild(inner);
    stage->addChild(group);

    ColorTransform darker;
    darker.redMultiplier = darker.greenMultiplier = darker.blueMultiplier = 0.4;
    group->setColorTransform(darker);
    expectPixel(frame(), 10, 10, 0xFF663300);
    expectPixel(frame(), 40, 10, 0xFF006600);

    group->setColorTransform({});
    group->setAlpha(0.5);
    inner->setAlpha(0.5);  // alphas multiply: 0.25 over white
    expectPixel(frame(), 10, 10, 0xFFFFBF80);
    expectPixel(frame(), 40, 10, 0xFFBFFFBF);
}

TEST_F(Render, InvisibleTransparentAndOffStageObjectsAreNotDrawn) {
    stage->setBackgroundColor(0x000000);
    auto hidden = rectShape(0, 0, 50, 50, 0xFFFFFF);
    hidden->setVisible(false);
    auto clear = rectShape(0, 0, 50, 50, 0xFFFFFF);
    clear->setAlpha(0);
    auto outside = rectShape(200, 200, 10, 10, 0xFFFFFF);
    auto shown = rectShape(60, 60, 10, 10, 0xFFFFFF);
    for (auto& s : {hidden, clear, outside, shown}) stage->addChild(s);
    expectPixel(frame(), 10, 10, 0xFF000000);
    EXPECT_EQ(stage->lastRenderStats().drawn, 1);
    EXPECT_EQ(stage->lastRenderStats().culled, 3);
}

TEST_F(Render, MasksClipToRectanglesAndRoundedCorners) {
    stage->setBackgroundColor(0x000000);
    auto big = rectShape(0, 0, 100, 80, 0xFFFFFF);
    big->setMask(MaskShape{{10, 10, 40, 40}, 20, 20});
    stage->addChild(big);
    const auto& f = frame();
    expectPixel(f, 30, 30, 0xFFFFFFFF);
    expectPixel(f, 5, 30, 0xFF000000);   // outside the rectangle
    expectPixel(f, 11, 11, 0xFF000000);  // cut by the rounded corner
    expectPixel(f, 30, 11, 0xFFFFFFFF);  // straight edge keeps its pixels
}

TEST_F(Render, StageScalesIntoTheWindowAndCentres) {
    stage->setBackgroundColor(0x000000);
    stage->addChild(rectShape(0, 0, 100, 80, 0x00FF00));
    stage->setWindowSize(300, 160);  // scale 2, 50 pixels of border left and right
    EXPECT_DOUBLE_EQ(stage->renderScale(), 2);
    EXPECT_EQ(stage->renderOffset(), (Point{50, 0}));
    const auto& f = frame();
    EXPECT_EQ(f.width(), 300);
    expectPixel(f, 25, 80, 0xFF000000);
    expectPixel(f, 60, 80, 0xFF00FF00);
    EXPECT_EQ(stage->windowToStage({250, 160}), (Point{100, 80}));
}

TEST_F(Render, GradientsKeepTheirAlphaStops) {
    stage->setBackgroundColor(0x000000);
    auto s = std::make_shared<Shape>();
    s->graphics().beginGradientFill({{0, 0xFFFFFF, 0}, {0.8, 0xFFFFFF, 0.8}, {1, 0xFFFFFF, 1}},
                                    {0, 0}, {100, 0});
    s->graphics().drawRect(0, 0, 100, 80);
    stage->addChild(s);
    const auto& f = frame();
    EXPECT_LE((f.getPixel32(1, 40) >> 16) & 0xFF, 6u);
    EXPECT_NEAR(int((f.getPixel32(40, 40) >> 16) & 0xFF), 102, 4);  // 0.4 of white over black
    EXPECT_NEAR(int((f.getPixel32(99, 40) >> 16) & 0xFF), 254, 3);
}

TEST_F(Render, PathsDrawnWithLinesShowBeforeTheyAreEnded) {
    stage->setBackgroundColor(0x000000);
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(2, 0xFFFFFF);
    s->graphics().moveTo(10, 10);
    s->graphics().lineTo(90, 10);
    stage->addChild(s);
    expectPixel(frame(), 50, 10, 0xFFFFFFFF);
    expectPixel(frame(), 50, 14, 0xFF000000);
}

TEST_F(Render, RepeatingBitmapFillsTile) {
    auto tile = BitmapData::create(4, 4, 0xFF0000FF);
    tile->fillRect({0, 0, 2, 2}, 0xFFFF0000);
    auto s = std::make_shared<Shape>();
    s->graphics().beginBitmapFill(tile);
    s->graphics().drawRect(0, 0, 12, 12);
    stage->addChild(s);
    const auto& f = frame();
    expectPixel(f, 0, 0, 0xFFFF0000);
    expectPixel(f, 9, 9, 0xFFFF0000);  // the third tile's red corner
    expectPixel(f, 10, 10, 0xFF0000FF);
}

TEST_F(Render, ScaledBitmapsWithAndWithoutSmoothing) {
    auto data = BitmapData::create(2, 1, 0xFF000000);
    data->setPixel32(1, 0, 0xFFFFFFFF);
    auto sharp = std::make_shared<Bitmap>(data, false);
    sharp->setScale(10);
    auto smooth = std::make_shared<Bitmap>(data, true);
    smooth->setScale(10);
    smooth->setY(20);
    stage->addChild(sharp);
    stage->addChild(smooth);
    const auto& f = frame();
    expectPixel(f, 9, 5, 0xFF000000);
    expectPixel(f, 10, 5, 0xFFFFFFFF);
    int mid = (f.getPixel32(10, 25) >> 16) & 0xFF;
    EXPECT_GT(mid, 40);
    EXPECT_LT(mid, 215);
}

// Bitmaps of one pixel buffer share its pattern: each paints as it would
// from a buffer of its own, whatever the one before it set (place, scale,
// smoothing), after the pixels change, and once the buffer is disposed.
TEST(SharedPixels, BitmapsOfOneBufferPaintAsWithBuffersOfTheirOwn) {
    auto pixels = BitmapData::create(8, 6, 0);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            pixels->setPixel32(x, y,
                               0x80000000u * ((x + y) % 2) + 0x7F000000u +
                                   0x1F0000u * static_cast<unsigned>(x) + 0x2A * y);
    struct Place {
        double x, y, scale, rotation;
        bool smoothing;
        double alpha;
        bool tinted;
    };
    const std::vector<Place> places = {
        {2.5, 3.25, 1, 0, true, 1, false},    // by a fraction, smoothed
        {14.5, 3.25, 1, 0, false, 1, false},  // the same, sharp
        {26, 2, 2, 0, true, 1, false},        // scaled, smoothed
        {46, 2, 2, 0, false, 1, false},       // scaled, sharp
        {66, 3, 1, 0, true, 1, false},        // on whole pixels
        {86, 3, 1, 90, true, 1, false},       // turned
        {2, 30, 1, 0, true, 0.5, false},      // half transparent
        {14, 30, 1, 0, true, 1, true},        // recoloured
    };
    auto build = [&](bool shared) {
        auto stage = std::make_shared<Stage>(100, 50);
        std::vector<BitmapDataPtr> buffers;
        for (const Place& p : places) {
            buffers.push_back(shared ? pixels : pixels->clone());
            auto b = std::make_shared<Bitmap>(buffers.back(), p.smoothing);
            b->setPosition(p.x, p.y);
            b->setScale(p.scale);
            b->setRotation(p.rotation);
            b->setAlpha(p.alpha);
            if (p.tinted) b->setColorTransform({0.5, 1, 1, 1, 40, 0, 0, 0});
            stage->addChild(b);
        }
        return std::make_pair(stage, buffers);
    };
    auto [sharedStage, sharedBuffers] = build(true);
    auto [ownStage, ownBuffers] = build(false);
    auto expectSameFrames = [&](const char* when) {
        const BitmapData& a = *sharedStage->render();
        const BitmapData& b = *ownStage->render();
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 100; ++x)
                ASSERT_EQ(a.getPixel32(x, y), b.getPixel32(x, y))
                    << when << ": pixel (" << x << "," << y << ")";
    };
    expectSameFrames("first frame");
    expectSameFrames("second frame");
    pixels->fillRect({0, 0, 4, 3}, 0xFF00FF00u);
    for (auto& b : ownBuffers) b->fillRect({0, 0, 4, 3}, 0xFF00FF00u);
    for (auto* stage : {sharedStage.get(), ownStage.get()})
        for (const auto& child : stage->children()) child->invalidate();
    expectSameFrames("pixels changed");
    pixels->dispose();
    for (auto& b : ownBuffers) b->dispose();
    for (auto* stage : {sharedStage.get(), ownStage.get()})
        for (const auto& child : stage->children()) child->invalidate();
    expectSameFrames("buffer disposed");
}

// The flag that spares the walks an object's colours, mask, filters and
// cache follows each of them there and back, and the frame with each
// switched off again is the plain one.
TEST(PlainLook, FollowsColoursMaskFiltersAndCache) {
    struct Change {
        const char* name;
        std::function<void(DisplayObject&)> on, off;
        bool showsOtherPixels;  // (a cache shows the pixels drawn without)
    };
    const std::vector<Change> changes = {
        {"colours",
         [](DisplayObject& o) {
             o.setColorTransform({0.5, 1, 1, 1, 0, 0, 0, 0});
         },
         [](DisplayObject& o) { o.setColorTransform({}); }, true},
        {"mask",
         [](DisplayObject& o) {
             o.setMask(MaskShape{{0, 0, 5, 5}});
         },
         [](DisplayObject& o) { o.setMask(std::nullopt); }, true},
        {"filters", [](DisplayObject& o) { o.setFilters({GlowFilter{}}); },
         [](DisplayObject& o) { o.setFilters({}); }, true},
        {"cache", [](DisplayObject& o) { o.setCacheAsBitmap(true); },
         [](DisplayObject& o) { o.setCacheAsBitmap(false); }, false},
    };
    auto scene = [](std::shared_ptr<Stage>& stage) {
        stage = std::make_shared<Stage>(40, 30);
        auto holder = std::make_shared<DisplayContainer>();
        holder->addChild(rectShape(4, 4, 20, 12, 0x3366CC));
        holder->setAlpha(0.75);
        stage->addChild(holder);
        return holder;
    };
    std::shared_ptr<Stage> plainStage;
    scene(plainStage);
    const BitmapData& plain = *plainStage->render();
    for (const Change& c : changes) {
        std::shared_ptr<Stage> stage;
        auto holder = scene(stage);
        EXPECT_TRUE(holder->plainLook()) << c.name;
        c.on(*holder);
        EXPECT_FALSE(holder->plainLook()) << c.name;
        const BitmapData& changed = *stage->render();
        bool differs = false;
        for (int y = 0; y < 30 && !differs; ++y)
            for (int x = 0; x < 40 && !differs; ++x)
                differs = changed.getPixel32(x, y) != plain.getPixel32(x, y);
        EXPECT_EQ(differs, c.showsOtherPixels) << c.name;
        c.off(*holder);
        EXPECT_TRUE(holder->plainLook()) << c.name;
        const BitmapData& back = *stage->render();
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(back.getPixel32(x, y), plain.getPixel32(x, y))
                    << c.name << " off: pixel (" << x << "," << y << ")";
    }
}

TEST_F(Render, GlowShadowAndGreyFilters) {
    stage->setBackgroundColor(0x000000);
    auto glowing = rectShape(20, 20, 20, 20, 0xFFFFFF);
    glowing->setFilters({GlowFilter{0xFFFF00, 1, 6, 6, 5}});
    stage->addChild(glowing);
    auto grey = rectShape(60, 20, 20, 20, 0xFF0000);
    grey->setFilters({ColorMatrixFilter::grey()});
    stage->addChild(grey);
    const auto& f = frame();
    expectPixel(f, 30, 30, 0xFFFFFFFF);  // the shape itself
    std::uint32_t halo = f.getPixel32(18, 30);
    EXPECT_GT((halo >> 16) & 0xFF, 100u);  // yellow around it
    EXPECT_GT((halo >> 8) & 0xFF, 100u);
    EXPECT_LT(halo & 0xFF, 20u);
    expectPixel(f, 10, 30, 0xFF000000);  // beyond its reach
    std::uint32_t g = f.getPixel32(70, 30);
    EXPECT_EQ((g >> 16) & 0xFF, (g >> 8) & 0xFF);
    EXPECT_EQ((g >> 8) & 0xFF, g & 0xFF);
    EXPECT_NEAR(int(g & 0xFF), 79, 2);  // 0.3086 of red

    auto shadowed = rectShape(0, 0, 10, 10, 0xFFFFFF);
    shadowed->setPosition(40, 55);
    shadowed->setFilters({DropShadowFilter{5, 90, 0xFF0000, 1, 0, 0, 1}});
    stage->addChild(shadowed);
    expectPixel(frame(), 45, 67, 0xFFFF0000);  // below the shape
}

TEST_F(Render, CachedSubtreesRedrawWhenTheyChange) {
    stage->setBackgroundColor(0x000000);
    auto group = std::make_shared<Sprite>();
    auto inside = rectShape(0, 0, 10, 10, 0xFF0000);
    group->addChild(inside);
    group->setCacheAsBitmap(true);
    stage->addChild(group);
    frame();
    EXPECT_EQ(stage->lastRenderStats().cached, 0);
    group->setX(30);  // moving reuses the surface
    expectPixel(frame(), 35, 5, 0xFFFF0000);
    EXPECT_EQ(stage->lastRenderStats().cached, 1);
    inside->graphics().clear();  // content change: redrawn
    inside->graphics().beginFill(0x00FF00);
    inside->graphics().drawRect(0, 0, 10, 10);
    expectPixel(frame(), 35, 5, 0xFF00FF00);
    EXPECT_EQ(stage->lastRenderStats().cached, 0);
}

// A cached clip cycling through its poses paints a pose it showed before
// from the pixels it drew then, while any change inside a pose, or to how
// the frame places a child, draws it afresh. A move by a fraction of a pixel
// paints the cached surface at the nearest pixel.
TEST_F(Render, CachedClipsKeepThePosesTheyShowed) {
    stage->setBackgroundColor(0x000000);
    auto clip = std::make_shared<Clip>();
    std::vector<std::shared_ptr<Shape>> poses;
    for (std::uint32_t rgb : {0xFF0000u, 0x00FF00u, 0x0000FFu}) {
        poses.push_back(rectShape(0, 0, 10, 10, rgb));
        clip->addFrame({poses.back()});
    }
    clip->stop();
    clip->setCacheAsBitmap(true);
    clip->setPosition(20, 20);
    stage->addChild(clip);
    struct Step {
        std::function<void()> change;
        std::uint32_t colour;  // at the clip's middle
        int cached;            // surfaces painted from earlier pixels
    };
    const std::vector<Step> steps = {
        {[&] { clip->gotoAndStop(2); }, 0xFF00FF00, 0},
        {[&] { clip->gotoAndStop(3); }, 0xFF0000FF, 0},
        {[&] { clip->gotoAndStop(1); }, 0xFFFF0000, 1},
        {[&] { clip->gotoAndStop(2); }, 0xFF00FF00, 1},
        {[&] { clip->setX(20.3); }, 0xFF00FF00, 1},
        {[&] { clip->gotoAndStop(1); }, 0xFFFF0000, 1},
        // A pose edited since it was kept is drawn again.
        {[&] {
             poses[1]->graphics().clear();
             poses[1]->graphics().beginFill(0xFFFF00);
             poses[1]->graphics().drawRect(0, 0, 10, 10);
             clip->gotoAndStop(2);
         },
         0xFFFFFF00, 0},
        // So is one whose child the code moved.
        {[&] {
             clip->gotoAndStop(3);
             poses[2]->setX(1);
         },
         0xFF0000FF, 0},
        {[&] { clip->gotoAndStop(2); }, 0xFFFFFF00, 1},
    };
    frame();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        steps[i].change();
        expectPixel(frame(), 25, 25, steps[i].colour);
        EXPECT_EQ(stage->lastRenderStats().cached, steps[i].cached);
    }
    // The moved pose shows at its new place: whole pixels inside, clear
    // outside.
    clip->gotoAndStop(3);
    expectPixel(frame(), 30, 25, 0xFF0000FF);
    expectPixel(frame(), 19, 25, 0xFF000000);
    // A cached surface moved by fractions stays within half a pixel of its
    // place and keeps its edges sharp.
    clip->setCacheAsBitmap(false);
    clip->setCacheAsBitmap(true);
    clip->setPosition(40, 40);
    frame();
    clip->setPosition(40.4, 40.6);
    const BitmapData& moved = frame();
    EXPECT_EQ(stage->lastRenderStats().cached, 1);
    // (the pose's rectangle spans 41 to 50 across and 40 to 49 down; the
    // move shifts it by 0 across and 1 down)
    expectPixel(moved, 41, 45, 0xFF0000FF);
    expectPixel(moved, 50, 45, 0xFF0000FF);
    expectPixel(moved, 51, 45, 0xFF000000);
    expectPixel(moved, 45, 40, 0xFF000000);
    expectPixel(moved, 45, 50, 0xFF0000FF);
}

// A cached clip whose texts change shows the new texts, whether it moves by
// a fraction of a pixel at the same time or returns to a pose it kept: each
// such frame equals the same scene drawn afresh on a new stage.
TEST(CachedTexts, ACachedClipShowsItsNewestTexts) {
    struct Scene {
        std::shared_ptr<Stage> stage = std::make_shared<Stage>(120, 60);
        std::shared_ptr<Clip> clip = std::make_shared<Clip>();
        std::shared_ptr<TextField> posed = std::make_shared<TextField>();   // in both poses
        std::shared_ptr<TextField> nested = std::make_shared<TextField>();  // inside pose 2
        std::shared_ptr<TextField> kept = std::make_shared<TextField>();    // off the timeline
        Scene() {
            stage->setBackgroundColor(0x000000);
            TextFormat f;
            f.size = 14;
            f.color = 0xFFFFFF;
            for (auto* t : {&posed, &nested, &kept}) {
                (*t)->setFormat(f);
                (*t)->setText("10");
            }
            nested->setX(30);
            kept->setY(20);
            auto inner = std::make_shared<Sprite>();
            inner->addChild(nested);
            clip->addFrame({rectShape(0, 0, 60, 40, 0x204080), posed});
            clip->addFrame({rectShape(0, 0, 60, 40, 0x802040), posed, inner});
            clip->addChild(kept);
            clip->stop();
            clip->setCacheAsBitmap(true);
            clip->setPosition(10.25, 5.5);
            stage->addChild(clip);
        }
    };
    using Change = std::function<void(Scene&)>;
    struct Step {
        const char* what;
        Change change;
    };
    const std::vector<Step> steps = {
        {"a second pose", [](Scene& s) { s.clip->gotoAndStop(2); }},
        {"moved by a fraction", [](Scene& s) { s.clip->setX(10.75); }},
        {"a text changes while the clip moves by a fraction",
         [](Scene& s) {
             s.posed->setText("27");
             s.clip->setX(11.4);
         }},
        {"back to the first pose, whose text changed since it was kept",
         [](Scene& s) { s.clip->gotoAndStop(1); }},
        {"a text inside a kept pose changes while it is hidden",
         [](Scene& s) {
             s.nested->setText("35");
             s.clip->gotoAndStop(2);
         }},
        {"a text off the timeline changes on the way back to a kept pose",
         [](Scene& s) {
             s.kept->setText("48");
             s.clip->gotoAndStop(1);
             s.clip->setY(6.1);
         }},
        {"a text changes back to what a kept pose showed",
         [](Scene& s) {
             s.posed->setText("10");
             s.clip->gotoAndStop(2);
             s.clip->setX(11.0);
         }},
    };
    Scene played;
    played.stage->render();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].what);
        steps[i].change(played);
        const BitmapData& shown = *played.stage->render();
        Scene fresh;
        for (std::size_t j = 0; j <= i; ++j) steps[j].change(fresh);
        const BitmapData& drawn = *fresh.stage->render();
        if (i == 1) continue;  // (a whole move is followed at the nearest pixel)
        int differing = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 120; ++x)
                if (shown.getPixel32(x, y) != drawn.getPixel32(x, y)) ++differing;
        EXPECT_EQ(differing, 0);
    }
}

// Vector shapes on the stage are copied from the pixels they drew last; the
// frame must stay what a direct drawing of the same tree gives, after every
// kind of change, and the kept pixels are drawn again only when needed.
TEST_F(Render, KeptShapesDrawWhatADirectDrawingDoes) {
    stage->setBackgroundColor(0x000000);
    auto disc = std::make_shared<Shape>();
    disc->graphics().lineStyle(1.5, 0xFFFFFF, 0.8);
    disc->graphics().beginGradientFill({{0, 0x00FF00, 1}, {1, 0x0000FF, 0.5}}, {-9, 0}, {9, 0});
    disc->graphics().drawCircle(0, 0, 9);
    disc->graphics().beginFill(0xFF8800, 0.6);
    disc->graphics().drawRoundRect(-4, -4, 12, 8, 4);
    disc->setPosition(20.25, 30.5);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(disc);
    stage->addChild(holder);
    auto tiled = std::make_shared<Shape>();  // a bitmap fill is never kept
    tiled->graphics().beginBitmapFill(BitmapData::create(4, 4, 0xFF336699));
    tiled->graphics().drawRect(0, 0, 12, 12);
    tiled->setPosition(70, 10);
    stage->addChild(tiled);
    EXPECT_TRUE(disc->keepsDrawing());
    EXPECT_FALSE(tiled->keepsDrawing());

    auto direct = [&] {
        auto b = BitmapData::create(100, 80, 0xFF000000);
        b->draw(*stage);
        cairo_surface_flush(b->surface());
        return b;
    };
    auto same = [](const BitmapData& a, const BitmapData& b) {
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
        return true;
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        bool keptAgain;  // the same kept pixels serve
    };
    const std::vector<Step> steps = {
        {"first frame", [] {}, false},
        {"unchanged, frame drawn again", [] {}, true},
        {"moved by whole pixels", [&] { disc->setPosition(41.25, 22.5); }, true},
        {"parent moved by whole pixels", [&] { holder->setX(3); }, true},
        {"moved by a fraction", [&] { disc->setX(41.5); }, false},
        {"faded", [&] { disc->setAlpha(0.5); }, false},
        {"parent tinted",
         [&] {
             ColorTransform red;
             red.redOffset = 120;
             holder->setColorTransform(red);
         },
         false},
        {"scaled", [&] { disc->setScale(1.5); }, false},
        {"redrawn",
         [&] {
             disc->graphics().beginFill(0xFFFFFF);
             disc->graphics().drawRect(2, 2, 3, 3);
         },
         false},
        {"partly off the stage", [&] { disc->setPosition(-2.5, 73.5); }, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // (held, so that a new surface cannot take the old one's address)
        cairo_surface_t* before = disc->surfaceCache().surface;
        if (before) cairo_surface_reference(before);
        step.change();
        stage->render();
        EXPECT_TRUE(same(*stage->frameBuffer(), *direct()));
        EXPECT_NE(disc->surfaceCache().surface, nullptr);
        EXPECT_EQ(disc->surfaceCache().surface == before, step.keptAgain);
        EXPECT_EQ(tiled->surfaceCache().surface, nullptr);
        if (before) cairo_surface_destroy(before);
    }
}

// A cached child of a cached parent, both wider than the stage: when the
// parent moves and is drawn afresh, the child's surface (cropped to the
// parent's last surface) serves only where it holds the part now shown.
TEST_F(Render, ACroppedCacheInsideARedrawnCacheIsNotReusedForMore) {
    stage->setBackgroundColor(0x000000);
    auto parent = std::make_shared<Sprite>();
    auto wide = rectShape(0, 0, 300, 20, 0xFF0000);
    wide->setCacheAsBitmap(true);
    parent->addChild(wide);
    parent->setCacheAsBitmap(true);
    stage->addChild(parent);
    struct Step {
        double x;
        int redAt;
    };
    for (const Step& step : {Step{20, 25}, Step{10, 95}, Step{40, 99}, Step{0, 50}}) {
        parent->setX(step.x);
        const BitmapData& f = frame();
        SCOPED_TRACE(step.x);
        expectPixel(f, step.redAt, 5, 0xFFFF0000);
        expectPixel(f, 99, 10, 0xFFFF0000);
        if (step.x > 0) expectPixel(f, static_cast<int>(step.x) - 1, 5, 0xFF000000);
    }
}

// Pixels that differ between two frames of the same size.
int differingPixels(const BitmapData& a, const BitmapData& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.getPixel32(x, y) != b.getPixel32(x, y);
    return n;
}

TEST_F(Render, ACachedLayerWiderThanTheViewPansWithoutRedrawing) {
    stage->setBackgroundColor(0x102030);
    // A layer of 900 by 700 pixels of smooth shapes, cached, in a view of
    // 100 by 80 that a container pans over.
    auto pan = std::make_shared<Sprite>();
    auto layer = std::make_shared<Sprite>();
    for (int i = 0; i < 60; ++i) {
        auto s = std::make_shared<Shape>();
        s->graphics().lineStyle(1.5, 0xFFFFFF, 0.7);
        s->graphics().beginFill(0x203040u * (i % 7 + 1), 0.8);
        s->graphics().drawCircle((i * 97) % 900, (i * 61) % 700, 9 + i % 13);
        s->graphics().endFill();
        s->graphics().moveTo((i * 37) % 900, 0);
        s->graphics().lineTo((i * 53) % 900, 700);
        layer->addChild(s);
    }
    layer->setCacheAsBitmap(true);
    pan->addChild(layer);
    stage->addChild(pan);
    stage->render();
    const cairo_surface_t* kept = layer->surfaceCache().surface;
    ASSERT_NE(kept, nullptr);

    struct Step {
        const char* name;
        double dx, dy;
        bool sameSurface;  // still within the margin the layer keeps
    };
    const Step steps[] = {
        {"a few pixels left", -4, 0, true},    {"diagonal", -6, -3, true},
        {"back right", 10, 2, true},           {"far along x", -300, 0, false},
        {"far along both", -150, -260, false}, {"a few pixels again", 3, -2, true},
        {"back up", 120, 200, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        kept = layer->surfaceCache().surface;
        pan->setPosition(pan->x() + step.dx, pan->y() + step.dy);
        stage->renderChanges();
        EXPECT_EQ(stage->lastRenderStats().cached, 1);
        if (step.sameSurface) {
            EXPECT_EQ(layer->surfaceCache().surface, kept);
        }
        // The frame a fresh drawing of the layer gives, pixel for pixel.
        auto panned = stage->frameBuffer()->clone();
        layer->surfaceCache().reset();
        EXPECT_EQ(differingPixels(*panned, frame()), 0);
    }
}

TEST_F(Render, ScaleNineKeepsCornersOfScaledShapes) {
    stage->setBackgroundColor(0x000000);
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFFFFFF);
    s->graphics().drawRoundRect(0, 0, 20, 20, 10);
    s->setScale9Grid(Rect{5, 5, 10, 10});
    s->setScaleX(4);
    stage->addChild(s);
    const auto& f = frame();
    // With the grid the corner keeps its 5-pixel radius, so (2, 1) is
    // inside; stretched four times it would be cut away.
    expectPixel(f, 2, 1, 0xFFFFFFFF);
    expectPixel(f, 0, 0, 0xFF000000);
    expectPixel(f, 40, 1, 0xFFFFFFFF);
}

TEST_F(Render, ScaleNineClipsKeepBitmapCorners) {
    // A 20 x 20 skin with a red 5 x 5 corner, in a clip with a scale-9 grid.
    auto skin = BitmapData::create(20, 20, 0xFFFFFFFF);
    skin->fillRect({0, 0, 5, 5}, 0xFFFF0000);
    skin->fillRect({15, 0, 5, 5}, 0xFF0000FF);
    auto clip = std::make_shared<Clip>();
    clip->addFrame({std::make_shared<Bitmap>(skin)});
    clip->setScale9Grid(Rect{5, 5, 10, 10});
    clip->setScaleX(4);
    stage->addChild(clip);
    const auto& f = frame();
    expectPixel(f, 2, 2, 0xFFFF0000);
    expectPixel(f, 7, 2, 0xFFFFFFFF);   // stretched, the red would reach x = 20
    expectPixel(f, 77, 2, 0xFF0000FF);  // the right corner keeps its 5 pixels
    expectPixel(f, 73, 2, 0xFFFFFFFF);
    expectPixel(f, 40, 10, 0xFFFFFFFF);
}

}  // namespace
}  // namespace dvk
