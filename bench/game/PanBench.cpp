// Dragging a new player's home map under the HUD: one pan step (the view moved a few pixels, the
// changed area drawn) beside the cost of blitting the layers cached as
// bitmaps at their new place directly, in a window-sized frame. Compare
// the ratio, not the times.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <stdexcept>
#include <vector>

#include "../../tests/game/view/iso/map/LaidOutMap.h"
#include "game/GameRootView.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/view/gui/GUI.h"
#include "game/view/iso/GameIsoStage.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"

namespace {

using namespace dvk;

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kStep = 4, kStepsEachWay = 24;

struct HomeMap {
    Stage stage{kWidth, kHeight};
    std::shared_ptr<GameRootView> root = std::make_shared<GameRootView>();
    std::shared_ptr<GameIsoStage> iso = std::make_shared<GameIsoStage>(kWidth, kHeight);
    std::shared_ptr<GUI> hud;
    int step = 0;

    HomeMap() {
        // A new player's home: the centre block bought, covers on the others.
        auto player = std::make_shared<Player>();
        player->setExpanedMapPoints({{8, 8}});
        GameObjectManager::getInstance().setActivePlayer(player);
        if (!SymbolRegistry::global().has(GUI::MAIN_UI))
            SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        HudHost host;
        host.stageWidth = kWidth;
        host.stageHeight = kHeight;
        hud = std::make_shared<GUI>(host);
        stage.addChild(root);
        testing::layOutMap(*iso);
        root->setIsoStage(iso);
        root->buildLayers(kWidth, kHeight);
        root->hudContainer->addChild(hud);
        root->loadingScreen().hide();
        stage.render();
        if (stage.lastRenderStats().drawn < 3)
            throw std::runtime_error("the home map is not drawn");
    }
    // Back and forth along a diagonal, as a drag does.
    void pan() {
        const int way = (step++ / kStepsEachWay) % 2 ? -1 : 1;
        iso->panBy(way * kStep, way * kStep / 2);
    }
};

void BM_PanStep(benchmark::State& state) {
    HomeMap map;
    for (auto _ : state) {
        map.pan();
        benchmark::DoNotOptimize(map.stage.renderChanges());
    }
    state.counters["cached_reused"] = map.stage.lastRenderStats().cached;
}
BENCHMARK(BM_PanStep)->Unit(benchmark::kMicrosecond);

// The surfaces of the outermost objects cached as bitmaps after a frame.
void collectCached(const DisplayObject& obj, std::vector<const DisplayObject*>& out) {
    if (!obj.visible()) return;
    if (obj.cacheAsBitmap() && obj.surfaceCache().surface) {
        out.push_back(&obj);
        return;
    }
    if (auto* c = dynamic_cast<const DisplayContainer*>(&obj))
        for (const auto& child : c->children()) collectCached(*child, out);
}

// Its baseline: the frame cleared and every cached layer's surface painted
// at the place the same pan step moves it to.
void BM_BlitCachedLayersAtTheirNewPlace(benchmark::State& state) {
    HomeMap map;
    std::vector<const DisplayObject*> cached;
    collectCached(map.stage, cached);
    if (cached.empty()) throw std::runtime_error("nothing on the home map is cached");
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    double dx = 0, dy = 0;
    for (auto _ : state) {
        const int way = (map.step++ / kStepsEachWay) % 2 ? -1 : 1;
        dx -= way * kStep;
        dy -= way * kStep / 2;
        cairo_t* cr = cairo_create(frame);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const DisplayObject* o : cached) {
            const auto& c = o->surfaceCache();
            cairo_set_source_surface(cr, c.surface, c.origin.x + dx, c.origin.y + dy);
            cairo_paint(cr);
        }
        cairo_destroy(cr);
        cairo_surface_flush(frame);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(frame));
    }
    state.counters["layers"] = double(cached.size());
    cairo_surface_destroy(frame);
}
BENCHMARK(BM_BlitCachedLayersAtTheirNewPlace)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
