// The home map while nothing on it changes: what one display frame costs
// the program (playheads, enter-frame handlers, tweens, drawing what
// changed), as a share of the frame period. Beside it, the same frame drawn
// whole every time, as it was before frames were skipped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "game/GameRootView.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/HomeMapLayout.h"
#include "game/control/render/IsoMapObjectSkinRenderManager.h"
#include "game/model/InitialGameArea.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerProp.h"
#include "game/view/PlaceholderHomeView.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Tween.h"

namespace {

using namespace dvk;

constexpr double kWidth = 1024, kHeight = 768;

struct HomeMap {
    Stage stage{static_cast<int>(kWidth), static_cast<int>(kHeight)};
    std::shared_ptr<GameRootView> root = std::make_shared<GameRootView>();
    std::shared_ptr<GameIsoStage> iso = std::make_shared<GameIsoStage>(kWidth, kHeight);
    HomeMapLayout layout{*iso};

    HomeMap() {
        stage.addChild(root);
        layout.layout(InitialGameArea::layoutText());
        root->setIsoStage(iso);
        root->buildLayers(kWidth, kHeight);
        auto bar = PlaceholderHomeView::makeStatusBar(kWidth);
        bar->setText(PlaceholderHomeView::statusText({"player", 12, 5000, 500, 500, 100, 21}));
        root->hudContainer->addChild(bar);
        stage.render();
        if (stage.lastRenderStats().drawn < 3)
            throw std::runtime_error("the home map is not drawn");
    }
};

using Clock = std::chrono::steady_clock;

// The time of one frame as a share of the frame period (1 is a whole core).
void reportPeriodShare(benchmark::State& state, Clock::duration spent, double fps) {
    double perFrame =
        std::chrono::duration<double>(spent).count() /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["period_share"] = perFrame * fps;
}

void BM_IdleHomeMapFrame(benchmark::State& state) {
    HomeMap map;
    Clock::duration spent{};
    for (auto _ : state) {
        auto start = Clock::now();
        map.stage.tick();
        TweenEngine::instance().update();
        benchmark::DoNotOptimize(map.stage.renderChanges());
        spent += Clock::now() - start;
    }
    reportPeriodShare(state, spent, map.stage.frameRate());
}
BENCHMARK(BM_IdleHomeMapFrame)->Unit(benchmark::kMicrosecond);

// The same idle frame with a new player's objects on the map: the starting
// roads and walls and the tree, skinned from the generated art, with the
// skin renderer running on the display frames.
void BM_IdleHomeMapWithNewPlayersObjects(benchmark::State& state) {
    const std::string art = DVK_ART_DIR;
    for (const char* lib : {"/prop/road1_SW.anim", "/prop/wall1_SW.anim", "/prop/tree1_SW.anim"})
        SymbolRegistry::global().load(art + lib);
    auto& gom = GameObjectManager::getInstance();
    if (!gom.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml").ok)
        throw std::runtime_error("the sample database did not load");
    auto player = std::make_shared<Player>();
    auto place = [&](const char* itemid, int x, int y, bool roadOrWall) {
        auto p = std::make_shared<PlayerProp>();
        p->setItemid(itemid);
        p->setGridX(x);
        p->setGridY(y);
        roadOrWall ? player->addRoad_walls(p) : player->addProps(p);
    };
    for (int x : {10, 11, 12}) place("230001", x, 12, true);
    for (int x : {9, 10}) place("240001", x, 9, true);
    place("260001", 14, 14, false);
    player->setExpanedMapPoints({{8, 8}});
    HomeMap map;
    PlayerMapObjects objects(map.iso->gameMap());
    objects.create(*player);
    auto& renderer = IsoMapObjectSkinRenderManager::getInstance();
    renderer.setFrameSource(&map.stage);
    renderer.start();
    map.stage.tick();
    map.stage.render();
    Clock::duration spent{};
    for (auto _ : state) {
        auto start = Clock::now();
        map.stage.tick();
        TweenEngine::instance().update();
        benchmark::DoNotOptimize(map.stage.renderChanges());
        spent += Clock::now() - start;
    }
    reportPeriodShare(state, spent, map.stage.frameRate());
    state.counters["objects"] = double(objects.views().size());
    renderer.dispose();
    objects.clear();
    SymbolRegistry::global().clear();
}
BENCHMARK(BM_IdleHomeMapWithNewPlayersObjects)->Unit(benchmark::kMicrosecond);

void BM_HomeMapWholeFrame(benchmark::State& state) {
    HomeMap map;
    Clock::duration spent{};
    for (auto _ : state) {
        auto start = Clock::now();
        map.stage.tick();
        TweenEngine::instance().update();
        benchmark::DoNotOptimize(map.stage.render().get());
        spent += Clock::now() - start;
    }
    reportPeriodShare(state, spent, map.stage.frameRate());
}
BENCHMARK(BM_HomeMapWholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
