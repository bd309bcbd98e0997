// Each pair runs beside its baseline; compare the ratio, not the times.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <deque>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "../../tests/game/view/iso/map/LaidOutMap.h"
#include "astar/AStar.h"
#include "game/control/render/IsoMapObjectSkinRenderManager.h"
#include "game/services/GameServices.h"
#include "game/view/iso/GameIsoStage.h"
#include "iso/IsoMapEntity.h"
#include "iso/IsoStaticEntity.h"
#include "iso/Map.h"
#include "iso/MapEntityCache.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {
namespace {

constexpr int kSprites = 300;
constexpr int kSkinW = 128, kSkinH = 96;  // a building skin
constexpr const char* kHome = R"(<Map title="QOV" width="24" height="24"/>)";

BitmapDataPtr skin(int i) {
    auto b = BitmapData::create(kSkinW, kSkinH, 0);
    b->fillRect({8, 8, kSkinW - 16.0, kSkinH - 16.0}, 0xFF000000u | (0x203040u * (i % 7 + 1)));
    return b;
}

// The 300 entities of a crowded home, each owning the tile it stands on.
struct Crowd {
    std::shared_ptr<GameIsoStage> iso = std::make_shared<GameIsoStage>(1024, 768);
    std::vector<std::shared_ptr<iso::IsoMapEntity>> entities;
    std::vector<BitmapDataPtr> skins;
    Crowd() {
        testing::layOutMap(*iso, kHome);
        for (int i = 0; i < kSprites; ++i) {
            auto e = std::make_shared<iso::IsoMapEntity>();
            const int gx = (i * 7) % 24, gy = (i * 13 / 7) % 24;
            e->setGrid(gx, gy, 1, 1);
            e->moveTo(gx * 32.0, gy * 32.0, 0);
            e->setSize(32, 32, 40);
            skins.push_back(skin(i));
            auto pic = std::make_shared<Bitmap>(skins.back());
            pic->setPosition(-kSkinW / 2.0, -kSkinH + 16.0);
            e->setSprites({pic});
            iso->gameMap().addObject(e);
            if (auto* t = iso->gameMap().getTileAt(gx, gy); t && !t->owner()) t->setOwner(e.get());
            entities.push_back(e);
        }
        iso->update(true);
    }
};

void BM_StageFullRedraw300(benchmark::State& state) {
    Crowd c;
    // Only the sprites: the background is not part of the comparison.
    c.iso->floorBackGroundScene()->container()->setVisible(false);
    Stage stage(1024, 768);
    stage.addChild(c.iso);
    for (auto _ : state) benchmark::DoNotOptimize(stage.render());
}
BENCHMARK(BM_StageFullRedraw300)->Unit(benchmark::kMillisecond);

void BM_CairoPrecomputedOrder300(benchmark::State& state) {
    Crowd c;
    // The same bitmaps at the same device places, in the stage's final order.
    struct Draw {
        cairo_surface_t* s;
        double x, y;
    };
    std::vector<Draw> order;
    for (const auto& child : c.iso->scene()->children()) {
        auto* e = static_cast<iso::IsoMapEntity*>(child.get());
        auto pic = e->sprites()[0];
        Point p = pic->localToGlobal({0, 0});
        order.push_back({static_cast<Bitmap&>(*pic).bitmapData()->surface(), p.x, p.y});
    }
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 768);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(frame);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr, 0, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const auto& d : order) {
            cairo_set_source_surface(cr, d.s, d.x, d.y);
            cairo_paint(cr);
        }
        cairo_destroy(cr);
        cairo_surface_flush(frame);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(frame));
    }
    cairo_surface_destroy(frame);
}
BENCHMARK(BM_CairoPrecomputedOrder300)->Unit(benchmark::kMillisecond);

// The same places (and, at 3000, ten on each) shown by static entities whose
// skins come from the skin cache (three keys of the generated art), a third
// of them animating on every frame; each frame is drawn whole. Compare with
// the cairo case of the same count.
class SkinnedEntity : public iso::IsoStaticEntity {
public:
    using IsoStaticEntity::IsoStaticEntity;
    std::string assetURL() const override { return "bench"; }
    int animationDelay() const override { return 1; }
};

// The skinned entities (300 unless asked otherwise) on bought land, in a
// run of their own (a fresh skin cache, so the first entity of each key
// builds its skin). Past 576 several stand on each tile.
struct SkinnedCrowd {
    GameServices run;
    std::shared_ptr<GameIsoStage> iso = std::make_shared<GameIsoStage>(1024, 768);
    std::vector<std::shared_ptr<SkinnedEntity>> entities;
    long rasterisations = 0;
    explicit SkinnedCrowd(int count = kSprites) {
        const std::string art = DVK_ART_DIR;
        for (const char* lib :
             {"/building/House_1_SW.anim", "/building/Farm_1_SW.anim", "/pet/p910101_1_SW.anim"})
            SymbolRegistry::global().load(art + lib);
        testing::layOutMap(*iso, kHome);
        iso->floorBackGroundScene()->container()->setVisible(false);
        for (const auto& t : iso->gameMap().tiles()) t->setExpaned(true);
        for (int i = 0; i < count; ++i) {
            const char* key = i % 3 == 0 ? "p910101_1_SW" : i % 3 == 1 ? "House_1_SW" : "Farm_1_SW";
            auto e = iso::IsoStaticEntity::create<SkinnedEntity>(key);
            e->setActive(i % 3 == 0);
            e->setFootprint(1, 1);
            iso->gameMap().addObject(e);
            e->moveToGrid((i * 7) % 24, (i * 13 / 7) % 24);
            entities.push_back(e);
        }
        iso->update(true);
        rasterisations = iso::MapEntityCache::getInstance().rasterisations;
    }
    ~SkinnedCrowd() { SymbolRegistry::global().clear(); }
};

void BM_StageFullRedrawSkinned(benchmark::State& state) {
    SkinnedCrowd c(static_cast<int>(state.range(0)));
    Stage stage(1024, 768);
    stage.addChild(c.iso);
    auto& renderer = IsoMapObjectSkinRenderManager::getInstance();
    for (auto _ : state) {
        renderer.onFrame();
        benchmark::DoNotOptimize(stage.render());
    }
    state.counters["rasterisations"] = double(c.rasterisations);
    state.counters["skin_keys"] = 3;
    state.counters["drawn"] = stage.lastRenderStats().drawn;
    state.counters["culled"] = stage.lastRenderStats().culled;
}
BENCHMARK(BM_StageFullRedrawSkinned)->Arg(kSprites)->Arg(3000)->Unit(benchmark::kMillisecond);

// Its baseline: the frames those entities show drawn with plain cairo at the
// same device places, in the stage's final order; the animated third swap
// their frame on every pass as the renderer makes them.
struct CairoSkinnedFrames {
    struct Draw {
        const std::vector<SkinFrame>* frames;
        double x, y;
        bool animated;
    };
    std::vector<Draw> order;
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 768);
    std::size_t tick = 0;
    // (`crowd` drawn once on a stage, so that every place is known)
    explicit CairoSkinnedFrames(const SkinnedCrowd& crowd) {
        for (const auto& child : crowd.iso->scene()->children()) {
            auto* e = dynamic_cast<SkinnedEntity*>(child.get());
            if (!e) continue;
            Point p = e->displayObject()->localToGlobal({0, 0});
            order.push_back({&e->frames(), p.x - e->frames()[e->frameIndex()].x,
                             p.y - e->frames()[e->frameIndex()].y, e->active()});
        }
    }
    ~CairoSkinnedFrames() { cairo_surface_destroy(frame); }
    CairoSkinnedFrames(const CairoSkinnedFrames&) = delete;
    CairoSkinnedFrames& operator=(const CairoSkinnedFrames&) = delete;
    void draw() {
        ++tick;
        cairo_t* cr = cairo_create(frame);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr, 0, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const auto& d : order) {
            const SkinFrame& f = (*d.frames)[d.animated ? tick % d.frames->size() : 0];
            cairo_set_source_surface(cr, f.bitmap->surface(), d.x + f.x, d.y + f.y);
            cairo_paint(cr);
        }
        cairo_destroy(cr);
        cairo_surface_flush(frame);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(frame));
    }
};

void BM_CairoPrecomputedOrderSkinned(benchmark::State& state) {
    SkinnedCrowd c(static_cast<int>(state.range(0)));
    Stage stage(1024, 768);
    stage.addChild(c.iso);
    stage.render();
    CairoSkinnedFrames cairo(c);
    for (auto _ : state) cairo.draw();
}

BENCHMARK(BM_CairoPrecomputedOrderSkinned)->Arg(kSprites)->Arg(3000)->Unit(benchmark::kMillisecond);

// The two above taken in turn, each iteration one stage frame and one cairo
// frame of the same crowd, so that a machine that speeds up or slows down
// during the run moves both: "times_cairo" is the stage's time over cairo's.
// Each meets the caches the other left.
void BM_StageAgainstCairoSkinned(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    SkinnedCrowd c(static_cast<int>(state.range(0)));
    Stage stage(1024, 768);
    stage.addChild(c.iso);
    stage.render();
    CairoSkinnedFrames cairo(c);
    auto& renderer = IsoMapObjectSkinRenderManager::getInstance();
    double staged = 0, direct = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        cairo.draw();
        auto mid = Clock::now();
        renderer.onFrame();
        benchmark::DoNotOptimize(stage.render());
        auto end = Clock::now();
        const double took = std::chrono::duration<double>(end - mid).count();
        direct += std::chrono::duration<double>(mid - start).count();
        staged += took;
        state.SetIterationTime(took);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["cairo_ms"] = direct / n * 1e3;
    state.counters["times_cairo"] = direct > 0 ? staged / direct : 0;
}
BENCHMARK(BM_StageAgainstCairoSkinned)
    ->Arg(kSprites)
    ->Arg(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Frames without a change: counts the depth sorts they ran (should be 0).
void BM_IdleFramesDepthSorts(benchmark::State& state) {
    Crowd c;
    Stage stage(1024, 768);
    stage.addChild(c.iso);
    stage.tick();
    stage.render();
    const long before = c.iso->scene()->layoutRuns();
    long frames = 0;
    for (auto _ : state) {
        stage.tick();
        benchmark::DoNotOptimize(stage.renderChanges());
        ++frames;
    }
    state.counters["sorts"] = double(c.iso->scene()->layoutRuns() - before);
    state.counters["frames"] = double(frames);
}
BENCHMARK(BM_IdleFramesDepthSorts);

// The laid-out idle home map, one frame at 35 frames a second: the share of
// the 1/35 s period a frame costs is reported as "share_of_frame".
void BM_IdleHomeMapFrame(benchmark::State& state) {
    auto iso = std::make_shared<GameIsoStage>(1024, 768);
    testing::layOutMap(*iso, kHome);
    Stage stage(1024, 768);
    stage.addChild(iso);
    stage.tick();
    stage.render();
    for (auto _ : state) {
        stage.tick();
        benchmark::DoNotOptimize(stage.renderChanges());
    }
    // (CPU seconds per frame) / (1/35 s)
    state.counters["share_of_frame"] =
        benchmark::Counter(double(state.iterations()) / 35.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_IdleHomeMapFrame)->Unit(benchmark::kMicrosecond);

std::vector<Point> points(int n) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> x(0, 1024), y(0, 768);
    std::vector<Point> out;
    for (int i = 0; i < n; ++i) out.push_back({x(rng), y(rng)});
    return out;
}

void BM_TileAndOwnerUnderPoints(benchmark::State& state) {
    Crowd c;
    Stage stage(1024, 768);
    stage.addChild(c.iso);
    const auto pts = points(10000);
    for (auto _ : state) {
        int owned = 0;
        // The stage's conversions: one matrix for all points, then the grid.
        const Matrix toScene = c.iso->scene()->container()->concatenatedMatrix().inverted();
        for (const Point& p : pts) {
            Point local = toScene.apply(p);
            GridPoint g = iso::Map::screenToGrid(local.x, local.y);
            if (const iso::Tile* t = c.iso->gameMap().getTileAt(g.x, g.y); t && t->owner()) ++owned;
        }
        benchmark::DoNotOptimize(owned);
    }
}
BENCHMARK(BM_TileAndOwnerUnderPoints)->Unit(benchmark::kMicrosecond);

void BM_DisplayTreeHitTestSamePoints(benchmark::State& state) {
    Crowd c;
    Stage stage(1024, 768);
    stage.addChild(c.iso);
    const auto pts = points(10000);
    for (auto _ : state) {
        int hits = 0;
        for (const Point& p : pts)
            if (stage.objectUnder(p)) ++hits;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_DisplayTreeHitTestSamePoints)->Unit(benchmark::kMicrosecond);

// The home map with walls and the same start and goal pairs for both.
struct Walls {
    iso::Map map{nullptr};
    std::set<int> blocked;
    std::vector<std::pair<int, int>> queries;
    Walls() {
        map.initializeLayout(kHome);
        for (int y = 0; y < 20; ++y) blocked.insert(map.getTileIndex(6, y));
        for (int y = 4; y < 24; ++y) blocked.insert(map.getTileIndex(12, y));
        for (int x = 14; x < 22; ++x) blocked.insert(map.getTileIndex(x, 10));
        std::mt19937 rng(3);
        std::uniform_int_distribution<int> tile(0, map.size() - 1);
        while (queries.size() < 50) {
            int a = tile(rng), b = tile(rng);
            if (!blocked.count(a) && !blocked.count(b)) queries.emplace_back(a, b);
        }
    }
    bool open(int x, int y) const {
        return !blocked.count(map.getTileIndex(x, y)) && map.isTileWalkable(x, y);
    }
};

void BM_AStarWalls24(benchmark::State& state) {
    Walls w;
    astar::AStar a(w.map, [&w](int x, int y) { return w.open(x, y); });
    for (auto _ : state)
        for (auto [s, g] : w.queries) benchmark::DoNotOptimize(a.solve(s, g));
}
BENCHMARK(BM_AStarWalls24)->Unit(benchmark::kMicrosecond);

// A plain breadth-first search over the same moves (no corner cutting).
void BM_BfsWalls24(benchmark::State& state) {
    Walls w;
    const int W = w.map.gridWidth(), L = w.map.gridLength();
    for (auto _ : state)
        for (auto [s, g] : w.queries) {
            std::vector<int> parent(w.map.size(), -2);
            std::deque<int> q{s};
            parent[s] = -1;
            while (!q.empty()) {
                int t = q.front();
                q.pop_front();
                if (t == g) break;
                const int x = t / L, y = t % L;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) {
                        const int nx = x + dx, ny = y + dy;
                        if ((!dx && !dy) || nx < 0 || ny < 0 || nx >= W || ny >= L) continue;
                        if (!w.open(nx, ny) ||
                            (dx && dy && (!w.open(x + dx, y) || !w.open(x, y + dy))))
                            continue;
                        const int n = nx * L + ny;
                        if (parent[n] != -2) continue;
                        parent[n] = t;
                        q.push_back(n);
                    }
            }
            std::vector<int> path;
            for (int t = g; t >= 0 && parent[t] != -2; t = parent[t]) path.push_back(t);
            benchmark::DoNotOptimize(path);
        }
}
BENCHMARK(BM_BfsWalls24)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dvk

BENCHMARK_MAIN();
