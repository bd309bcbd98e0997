// Each measured case runs beside its baseline over the same pointer points:
// the same events through the stage with the controller off, plus a linear
// scan of the 300 entities' boxes. Compare the ratio, not the times.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/control/area/CameraController.h"
#include "game/services/GameServices.h"
#include "game/view/iso/DisplayObjectMouseController.h"
#include "game/view/iso/GameIsoStage.h"
#include "iso/IsoMapEntity.h"
#include "iso/Map.h"
#include "iso/Tile.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {
namespace {

constexpr int kEntities = 300;
constexpr int kSide = 40;  // the map's tiles per side
constexpr int kPoints = 64;

// 300 entities with building-sized pictures, each owning its tile, on a
// bought 40 x 40 map inside a real stage.
struct Home {
    GameServices run;
    Stage stage{1024, 768};
    std::shared_ptr<GameIsoStage> iso = std::make_shared<GameIsoStage>(1024, 768);
    std::vector<std::shared_ptr<iso::IsoMapEntity>> entities;
    std::vector<BitmapDataPtr> skins;
    std::vector<Point> points;

    Home() {
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        iso->gameMap().initializeLayout(R"(<Map width="40" height="40"/>)");
        for (const auto& t : iso->gameMap().tiles()) t->setExpaned(true);
        stage.addChild(iso);
        for (int i = 0; i < kEntities; ++i) {
            auto e = std::make_shared<iso::IsoMapEntity>();
            // Every other tile of 18 columns by 17 rows.
            const int gx = 2 + (i % 18) * 2, gy = 2 + (i / 18) * 2;
            e->setGrid(gx, gy, 1, 1);
            auto data = BitmapData::create(48, 64, 0);
            data->fillRect({4, 4, 40, 60}, 0xFF406080);
            skins.push_back(data);
            auto pic = std::make_shared<Bitmap>(data);
            pic->setPosition(-24, -56);
            e->setDisplayObject(pic);
            e->setSprites({pic});
            iso->gameMap().addObject(e);
            e->moveToGrid(gx, gy);
            entities.push_back(e);
        }
        iso->update(true);
        // Points spread over the shown map.
        for (int i = 0; i < kPoints; ++i)
            points.push_back({64.0 + (i * 397) % 896, 64.0 + (i * 211) % 640});
    }
    ~Home() { SymbolRegistry::global().clear(); }

    // The baseline's work: the first entity whose picture's box on the
    // stage holds the point.
    iso::IsoMapEntity* scan(Point p) {
        for (const auto& e : entities)
            if (e->displayObject()->getBounds(&stage).contains(p.x, p.y)) return e.get();
        return nullptr;
    }
};

void BM_PointerMovePick(benchmark::State& state) {
    Home h;
    DisplayObjectMouseController picking(*h.iso);
    std::size_t i = 0;
    for (auto _ : state) {
        const Point p = h.points[i++ % kPoints];
        h.stage.injectMouseMove(p.x, p.y);
        if (auto* e = picking.findAtPointer()) picking.onOverIsoObject(*e);
        benchmark::DoNotOptimize(picking.lastIsoMaoEntity());
    }
}
BENCHMARK(BM_PointerMovePick);

void BM_PointerMoveScan(benchmark::State& state) {
    Home h;
    std::size_t i = 0;
    iso::IsoMapEntity* last = nullptr;
    for (auto _ : state) {
        const Point p = h.points[i++ % kPoints];
        h.stage.injectMouseMove(p.x, p.y);
        if (auto* e = h.scan(p); e != last) {
            if (last) last->setIsOver(false);
            if (e) e->setIsOver(true);
            last = e;
        }
        benchmark::DoNotOptimize(last);
    }
}
BENCHMARK(BM_PointerMoveScan);

// The same pair without the stage's own work: the pointer moves outside the
// timed part.
void BM_PickOnly(benchmark::State& state) {
    Home h;
    DisplayObjectMouseController picking(*h.iso);
    std::size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Point p = h.points[i++ % kPoints];
        h.stage.injectMouseMove(p.x, p.y);
        state.ResumeTiming();
        if (auto* e = picking.findAtPointer()) picking.onOverIsoObject(*e);
        benchmark::DoNotOptimize(picking.lastIsoMaoEntity());
    }
}
BENCHMARK(BM_PickOnly);

void BM_ScanOnly(benchmark::State& state) {
    Home h;
    std::size_t i = 0;
    iso::IsoMapEntity* last = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        const Point p = h.points[i++ % kPoints];
        h.stage.injectMouseMove(p.x, p.y);
        state.ResumeTiming();
        if (auto* e = h.scan(p); e != last) {
            if (last) last->setIsOver(false);
            if (e) e->setIsOver(true);
            last = e;
        }
        benchmark::DoNotOptimize(last);
    }
}
BENCHMARK(BM_ScanOnly);

void BM_PressPick(benchmark::State& state) {
    Home h;
    DisplayObjectMouseController picking(*h.iso);
    picking.gates.popupActive = [] { return false; };
    picking.start();
    std::size_t i = 0;
    for (auto _ : state) {
        const Point p = h.points[i++ % kPoints];
        h.stage.injectMouseMove(p.x, p.y);
        h.stage.injectMouseDown(p.x, p.y);
        h.stage.injectMouseUp(p.x, p.y);
        benchmark::DoNotOptimize(picking.lastIsoMaoEntity());
    }
}
BENCHMARK(BM_PressPick);

void BM_PressScan(benchmark::State& state) {
    Home h;
    std::size_t i = 0;
    for (auto _ : state) {
        const Point p = h.points[i++ % kPoints];
        h.stage.injectMouseMove(p.x, p.y);
        h.stage.injectMouseDown(p.x, p.y);
        benchmark::DoNotOptimize(h.scan(p));
        h.stage.injectMouseUp(p.x, p.y);
    }
}
BENCHMARK(BM_PressScan);

// One pointer step of a drag: the camera pans (and holds the window).
void BM_CameraDragStep(benchmark::State& state) {
    Home h;
    CameraController camera(*h.iso);
    camera.gates.popupActive = [] { return false; };
    camera.start();
    h.stage.injectMouseMove(500, 400);
    h.stage.injectMouseDown(500, 400);
    std::size_t i = 0;
    for (auto _ : state) {
        const Point p = h.points[i++ % kPoints];
        h.stage.injectMouseMove(p.x, p.y);
        benchmark::DoNotOptimize(h.iso->mainContainer()->x());
    }
    h.stage.injectMouseUp(500, 400);
}
BENCHMARK(BM_CameraDragStep);

void BM_CameraDragScan(benchmark::State& state) {
    Home h;
    h.stage.injectMouseMove(500, 400);
    h.stage.injectMouseDown(500, 400);
    std::size_t i = 0;
    for (auto _ : state) {
        const Point p = h.points[i++ % kPoints];
        h.stage.injectMouseMove(p.x, p.y);
        benchmark::DoNotOptimize(h.scan(p));
    }
    h.stage.injectMouseUp(500, 400);
}
BENCHMARK(BM_CameraDragScan);

// One pointer step of a carried 2 x 2 building: the tile under the pointer
// and the map's footprint test with its cover.
void BM_PlacementDragStep(benchmark::State& state) {
    Home h;
    auto carried = std::make_shared<iso::IsoMapEntity>();
    carried->setGrid(-1, -1, 2, 2);
    std::size_t i = 0;
    for (auto _ : state) {
        const Point p = h.points[i++ % kPoints];
        h.stage.injectMouseMove(p.x, p.y);
        const Point local = h.iso->scene()->container()->globalToLocal(p);
        const GridPoint g = iso::Map::screenToGrid(local.x, local.y);
        benchmark::DoNotOptimize(
            h.iso->gameMap().addIsoMoveCover(*carried, iso::Map::gridToIso(g.x, g.y), g));
    }
}
BENCHMARK(BM_PlacementDragStep);

void BM_PlacementDragScan(benchmark::State& state) {
    Home h;
    std::size_t i = 0;
    for (auto _ : state) {
        const Point p = h.points[i++ % kPoints];
        h.stage.injectMouseMove(p.x, p.y);
        benchmark::DoNotOptimize(h.scan(p));
    }
}
BENCHMARK(BM_PlacementDragScan);

}  // namespace
}  // namespace dvk

BENCHMARK_MAIN();
