// The cost of the display tree: one 1024 x 768 frame of 500 bitmap sprites
// (alpha and scale) and 50 text fields drawn through the tree, against the
// same pictures (and the same text layouts) painted directly with cairo.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace {

using namespace dvk;

// One picture's placement, used alike by the tree and by the direct painting; image is an index
// into Scene::images.
struct Sprite {
    int image;
    double x, y, scale, alpha;
};

// Everything both benchmarks draw. It is filled once and then only read, so the two sides paint
// the same pictures at the same places.
struct Scene {
    std::vector<BitmapDataPtr> images;
    std::vector<Sprite> sprites;
    std::vector<std::pair<Point, std::string>> texts;

    Scene() {
        // Eight pictures of 48 x 48: discs with a ring, partly transparent.
        for (int i = 0; i < 8; ++i) {
            auto b = BitmapData::create(48, 48);
            cairo_t* cr = cairo_create(b->surface());
            // Radius 22 plus half of the 3 pixel ring reaches 23.5, just inside the 24 pixels from
            // centre to edge.
            cairo_arc(cr, 24, 24, 22, 0, 2 * M_PI);
            // The three bits of i choose the colour: i = 5 (binary 101) gives red 0.9, green 0.3
            // and blue 0.7.
            cairo_set_source_rgba(cr, (i & 1) ? 0.9 : 0.2, (i & 2) ? 0.8 : 0.3, (i & 4) ? 0.7 : 0.1,
                                  0.9);
            // Keeps the path, which the ring's stroke then follows.
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_destroy(cr);
            // The drawing went straight to the cairo surface, so the bitmap has to be told that
            // its pixels changed.
            b->markChanged();
            images.push_back(b);
        }
        // Deterministic placement.
        unsigned seed = 12345;
        // A linear congruential generator with a fixed start; the unsigned product may wrap. Bits
        // 16 to 30 give 0 to 32767, scaled to 0 to 1 with both ends included.
        auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return ((seed >> 16) & 0x7FFF) / 32767.0;
        };
        for (int i = 0; i < 500; ++i)
            sprites.push_back(
                {i % 8, next() * 1000, next() * 740, 0.5 + next(), 0.3 + 0.7 * next()});
        // Five columns 200 apart and ten rows 74 apart. Label 49 is in column 4, row 9, at (820,
        // 686), so its 190 x 24 box still ends inside the frame.
        for (int i = 0; i < 50; ++i)
            texts.push_back({{20 + (i % 5) * 200.0, 20 + (i / 5) * 74.0},
                             "Label " + std::to_string(i) + ": 12 345"});
    }
};

// Built on the first call and kept until the program ends.
const Scene& scene() {
    static Scene s;
    return s;
}

// Adds the sprites first and the texts after them, so the texts lie on top, as in the direct
// painting. The 500 bitmaps share eight images.
std::shared_ptr<Stage> treeStage(bool withText) {
    auto stage = std::make_shared<Stage>(1024, 768);
    for (const auto& s : scene().sprites) {
        auto b = std::make_shared<Bitmap>(scene().images[s.image], true);
        b->setPosition(s.x, s.y);
        b->setScale(s.scale);
        b->setAlpha(s.alpha);
        stage->addChild(b);
    }
    if (withText)
        for (const auto& [p, t] : scene().texts) {
            auto tf = std::make_shared<TextField>();
            TextFormat f;
            f.size = 16;
            f.color = 0xFFFFFF;
            tf->setFormat(f);
            tf->setBoxSize(190, 24);
            tf->setText(t);
            tf->setPosition(p.x, p.y);
            stage->addChild(tf);
        }
    return stage;
}

void BM_TreeFrame(benchmark::State& state) {
    bool withText = state.range(0) != 0;
    auto stage = treeStage(withText);
    // The tree is built beforehand and does not change, so the loop times drawing alone.
    for (auto _ : state) benchmark::DoNotOptimize(stage->render().get());
    state.SetLabel(withText ? "500 sprites + 50 texts" : "500 sprites");
}
BENCHMARK(BM_TreeFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Paints the scene in the tree's order. The fields made here join no stage; they only supply their
// layouts.
void BM_DirectCairo(benchmark::State& state) {
    bool withText = state.range(0) != 0;
    auto frame = BitmapData::create(1024, 768);
    // The same text fields supply the layouts, made once as the tree keeps them.
    std::vector<std::shared_ptr<TextField>> fields;
    if (withText)
        for (const auto& [p, t] : scene().texts) {
            auto tf = std::make_shared<TextField>();
            TextFormat f;
            f.size = 16;
            f.color = 0xFFFFFF;
            tf->setFormat(f);
            tf->setText(t);
            fields.push_back(tf);
        }
    for (auto _ : state) {
        cairo_t* cr = cairo_create(frame->surface());
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        for (const auto& s : scene().sprites) {
            // Without the save and restore each sprite's translation and scale would add to those
            // of the sprites before it.
            cairo_save(cr);
            // Translating before scaling leaves the position unscaled: x = 300 at scale 0.5 stays
            // at 300.
            cairo_translate(cr, s.x, s.y);
            cairo_scale(cr, s.scale, s.scale);
            cairo_set_source_surface(cr, scene().images[s.image]->surface(), 0, 0);
            // The filter belongs to the pattern that the line above has just made, so it must be
            // set again for each sprite.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint_with_alpha(cr, s.alpha);
            cairo_restore(cr);
        }
        // Fields and texts were filled in the same order, so one index serves both; without texts
        // the loop does nothing.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            cairo_move_to(cr, scene().texts[i].first.x + 2, scene().texts[i].first.y + 2);
            pango_cairo_show_layout(cr, fields[i]->layout());
        }
        cairo_destroy(cr);
        benchmark::DoNotOptimize(frame.get());
    }
    state.SetLabel(withText ? "500 sprites + 50 texts" : "500 sprites");
}
BENCHMARK(BM_DirectCairo)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
