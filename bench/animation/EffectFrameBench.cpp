// One display frame of 50 playing effects, 25 thunder clips and 25 fire
// sprite-sheet copies from the generated art, through the kit and the
// display tree (the controller's pass, then drawing), against the same
// frame bitmaps painted at the same places directly with cairo, in one run.
// And the memory of 50 sprite-sheet copies: the sheet image they hold, in
// bytes, against a copy of it in each.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "game/control/animation/AnimationController.h"
#include "game/control/animation/TextureAtlasController.h"
#include "game/services/GameServices.h"
#include "game/util/MapConfig.h"
#include "game/view/animation/MovieclipAnimation.h"
#include "game/view/animation/SpriteSheetAnimation.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"
#include "net/loader/cache/TavroCacheManager.h"
#include "runtime/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/net/FakeHttpTransport.h"

namespace {

using namespace dvk;

constexpr const char* kHost = "http://fx.bench/";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The kit over a scripted transport that answers with the generated art.
struct Kit {
    ScopedVirtualRuntime runtime;
    net::FakeHttpTransport fake;
    net::HttpTransport::Scoped scoped{fake};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(1250, 650);
    std::shared_ptr<DisplayContainer> layer = std::make_shared<DisplayContainer>();
    GameServices services;
    std::vector<AnimationPtr> playing;

    Kit() {
        stage->addChild(layer);
        MapConfig::getInstance().populate(
            {{"assets_url", std::string(kHost)},
             {"animations_assets_url", std::string(kHost) + "anim/"},
             {"sound_assets_url", std::string(kHost) + "sound/$.wav"}});
        TavroLoadService::getInstance().initialize(std::make_shared<TavroCacheManager>(),
                                                   std::make_shared<TavroBandwidthProfiler>());
        kit().attach(layer, nullptr);
        const std::string samples = std::string(DVK_SOURCE_DIR) + "/assets/animation/";
        kit().initFromSettings(readFile(samples + "animation_settings.xml"), "settings");
        TextureAtlasController::getInstance().initTextureAtlas(
            readFile(samples + "texture_atlas.xml"), "atlas");
        for (const char* id : {"101", "102"}) {
            kit().loadAnimation(id);
            serve("anim/skill_thunder.anim");
            serve("skill/fire.png");
            serve("sound/fire_hit.wav");
        }
    }
    static AnimationController& kit() { return AnimationController::getInstance(); }
    void serve(const std::string& path) {
        long i = fake.find(kHost + path);
        if (i < 0 || !fake.running(static_cast<std::size_t>(i))) return;
        fake.reply(static_cast<std::size_t>(i),
                   net::toBytes(readFile(std::string(DVK_ART_DIR) + "/" + path)));
    }
    // 50 effects on a 10 x 5 grid, alternating kinds, each at its own phase.
    void play50() {
        for (int i = 0; i < 50; ++i) {
            AnimationPtr a = kit().getAnimation(i % 2 ? "101" : "102");
            if (!a) continue;
            kit().playAnimation(a, {80.0 + (i % 10) * 120, 120.0 + (i / 10) * 120}, 1 << 30);
            playing.push_back(a);
            stage->tick();  // staggers the phases
        }
    }
};

Kit& kit() {
    static Kit k;
    static bool started = (k.play50(), true);
    (void)started;
    return k;
}

// What a playing effect shows, and where.
const Bitmap* pictureOf(const AnimationPtr& a) {
    if (auto* s = dynamic_cast<SpriteSheetAnimation*>(a.get()))
        return s->component() ? s->component()->canvas().get() : nullptr;
    return a->canvas().get();
}

void BM_FiftyEffectsThroughKit(benchmark::State& state) {
    Kit& k = kit();
    if (k.playing.size() != 50) {
        state.SkipWithError("the effects did not load");
        return;
    }
    // as the program draws a frame: only where something changed
    for (auto _ : state) {
        k.stage->tick();
        benchmark::DoNotOptimize(k.stage->renderChanges());
    }
    state.SetLabel("25 clips, 25 sprite sheets");
}
BENCHMARK(BM_FiftyEffectsThroughKit)->Unit(benchmark::kMicrosecond);

void BM_FiftyEffectsThroughKitWholeFrame(benchmark::State& state) {
    Kit& k = kit();
    for (auto _ : state) {
        k.stage->tick();
        benchmark::DoNotOptimize(k.stage->render().get());
    }
    state.SetLabel("the whole frame drawn");
}
BENCHMARK(BM_FiftyEffectsThroughKitWholeFrame)->Unit(benchmark::kMicrosecond);

// The two halves of the frame above: the kit's pass (one pixel copy per
// effect) and the tree's drawing of the 50 canvases.
void BM_FiftyEffectsKitPassOnly(benchmark::State& state) {
    Kit& k = kit();
    for (auto _ : state) k.stage->tick();
}
BENCHMARK(BM_FiftyEffectsKitPassOnly)->Unit(benchmark::kMicrosecond);

void BM_FiftyEffectsTreeDrawOnly(benchmark::State& state) {
    Kit& k = kit();
    for (auto _ : state) benchmark::DoNotOptimize(k.stage->render().get());
}
BENCHMARK(BM_FiftyEffectsTreeDrawOnly)->Unit(benchmark::kMicrosecond);

// Every picture each effect can show (the clip's frame bitmaps, the sheet's
// regions cut onto their frame), and its place on the stage.
struct Painted {
    std::vector<BitmapDataPtr> frames;
    Point at;
};

std::vector<Painted> rasterise(Kit& k) {
    std::vector<Painted> out;
    for (const AnimationPtr& a : k.playing) {
        Painted p;
        const Bitmap* shown = pictureOf(a);
        p.at = shown->localToGlobal({0, 0});
        if (auto* clip = dynamic_cast<MovieclipAnimation*>(a.get())) {
            p.frames = *clip->bitmapDataArray();
        } else if (auto* s = dynamic_cast<SpriteSheetAnimation*>(a.get())) {
            auto regions = TextureAtlasController::getInstance().getSubTexture("fire_hit");
            for (const SubTexture& r : *regions) {
                auto frame = BitmapData::create(32, 40);
                frame->copyPixels(*s->component()->sheetImage(), r.region(),
                                  {-double(r.frameX), -double(r.frameY)});
                p.frames.push_back(frame);
            }
        }
        out.push_back(std::move(p));
    }
    return out;
}

void BM_FiftyEffectsDirectCairo(benchmark::State& state) {
    Kit& k = kit();
    if (k.playing.size() != 50) {
        state.SkipWithError("the effects did not load");
        return;
    }
    static std::vector<Painted> painted = rasterise(k);
    auto frame = BitmapData::create(1250, 650);
    std::size_t n = 0;
    for (auto _ : state) {
        cairo_t* cr = cairo_create(frame->surface());
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        for (std::size_t e = 0; e < painted.size(); ++e) {
            const Painted& p = painted[e];
            const BitmapDataPtr& f = p.frames[(n + e) % p.frames.size()];
            cairo_set_source_surface(cr, f->surface(), p.at.x, p.at.y);
            cairo_paint(cr);
        }
        cairo_destroy(cr);
        ++n;
        benchmark::DoNotOptimize(frame.get());
    }
    state.SetLabel("25 clips, 25 sprite sheets");
}
BENCHMARK(BM_FiftyEffectsDirectCairo)->Unit(benchmark::kMicrosecond);

// 50 sprite-sheet copies made: the bytes of the sheet images they hold
// (each distinct image once) against one copy of the sheet in each.
void BM_FiftySheetCopiesMemory(benchmark::State& state) {
    Kit& k = kit();
    std::set<const BitmapData*> sheets;
    std::size_t canvasBytes = 0, sheetBytes = 0, perCopy = 0;
    for (auto _ : state) {
        std::vector<AnimationPtr> copies;
        for (int i = 0; i < 50; ++i) copies.push_back(Kit::kit().getAnimation("101"));
        state.PauseTiming();
        sheets.clear();
        canvasBytes = 0;
        for (const AnimationPtr& a : copies) {
            auto* s = dynamic_cast<SpriteSheetAnimation*>(a.get());
            if (!s || !s->component() || !s->component()->sheetImage()) continue;
            const BitmapData& sheet = *s->component()->sheetImage();
            sheets.insert(&sheet);
            perCopy = std::size_t(sheet.width()) * sheet.height() * 4;
            const BitmapData& canvas = *s->component()->canvas()->bitmapData();
            canvasBytes += std::size_t(canvas.width()) * canvas.height() * 4;
        }
        sheetBytes = 0;
        for (const BitmapData* b : sheets) sheetBytes += std::size_t(b->width()) * b->height() * 4;
        for (auto& a : copies) a->dispose();
        state.ResumeTiming();
    }
    (void)k;
    state.counters["sheet_images"] = double(sheets.size());
    state.counters["sheet_bytes"] = double(sheetBytes);
    state.counters["copy_each_bytes"] = double(perCopy * 50);
    state.counters["canvas_bytes"] = double(canvasBytes);
}
BENCHMARK(BM_FiftySheetCopiesMemory)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
