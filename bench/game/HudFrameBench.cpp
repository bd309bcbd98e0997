// One second of display frames at 35 fps of the laid-out home island with
// 300 objects (the skins animating), a construction bar running over one
// building, a coin drop thrown every second and the HUD over it (a counter
// counting), headless, on a virtual clock moved on 1/35 s a frame: the
// process CPU time of those 35 frames, in ms
// (`cpu_ms_per_second`, to stay under 150). Beside it in the same run, the
// same pictures painted with plain cairo calls: every leaf of the display
// tree drawn once into a surface of its own beforehand, then painted in
// display order onto a frame-sized surface 35 times; `ratio` is the first
// over the second. The program redraws only what changed (the animating
// skins, the counting number); `drawn_per_frame` says how many leaves that
// was.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <time.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "../../tests/game/view/iso/map/LaidOutMap.h"
#include "BenchHome.h"
#include "game/GameRootView.h"
#include "game/control/render/IsoMapObjectSkinRenderManager.h"
#include "game/model/GameDatabase.h"
#include "game/model/InitialGameArea.h"
#include "game/model/player/ActivePlayerUpdateEvent.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/view/context/MapProgressBars.h"
#include "game/view/gui/GUI.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "game/view/loot/LootManager.h"
#include "iso/IsoMapEntity.h"
#include "runtime/Runtime.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"

namespace {

using namespace dvk;

constexpr double kWidth = 1024, kHeight = 768;
constexpr int kFps = 35;

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void sendPlayerUpdate() {
    ActivePlayerUpdateEvent e(ActivePlayerUpdateEvent::UPDATE);
    GameObjectManager::getInstance().dispatchEvent(e);
}

// The home island with its objects and the HUD, started on a stage.
struct HomeWithHud {
    ScopedVirtualRuntime runtime;
    Stage screen{static_cast<int>(kWidth), static_cast<int>(kHeight)};
    std::shared_ptr<GameRootView> root = std::make_shared<GameRootView>();
    std::shared_ptr<GameIsoStage> iso = std::make_shared<GameIsoStage>(kWidth, kHeight);
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::unique_ptr<PlayerMapObjects> objects;
    std::shared_ptr<GUI> hud;

    HomeWithHud() {
        bench::loadDatabaseAndArt();
        auto packet = amf::AMFPacket::decode(bench::homeReplyBytes());
        GameDatabase::applyProperties(*player, packet.messages.at(0).body["response"][0]["data"]);
        player->setUserLevelAndMaxEnergy(player->exp);
        GameObjectManager::getInstance().setActivePlayer(player);
        testing::layOutMap(*iso);
        root->setIsoStage(iso);
        HudHost host;
        host.stageWidth = kWidth;
        host.stageHeight = kHeight;
        host.zoomStage = [this](double f) { iso->zoom(f); };
        hud = std::make_shared<GUI>(host);
        root->hudContainer->addChild(hud);
        screen.addChild(root);
        root->buildLayers(kWidth, kHeight);
        if (!hud->started()) throw std::runtime_error("the HUD did not start");
        objects = std::make_unique<PlayerMapObjects>(iso->gameMap());
        objects->create(*player);
        if (objects->views().size() != 300) throw std::runtime_error("not 300 objects");
        auto& renderer = IsoMapObjectSkinRenderManager::getInstance();
        renderer.setFrameSource(&screen);
        renderer.start();
        hud->setState(GUI::DEFAULT);
        iso->setProgressBarFactory(makeMapProgressBar);
        LootManager::getInstance().attach(iso, root->cursorContainer);
        LootManager::getInstance().setRandom([] { return 0.5; });
        barTarget = iso->gameMap().getBuildingById("1001");
        if (!barTarget) throw std::runtime_error("no building 1001");
        sendPlayerUpdate();
        screen.tick();
        screen.render();
    }
    ~HomeWithHud() {
        LootManager::getInstance().clear();
        IsoMapObjectSkinRenderManager::getInstance().dispose();
        objects->clear();
        Tween::killAll();
    }
    void frame(int n) {
        // Every tenth frame the purse changes, so a counter counts.
        if (n % 10 == 0) {
            player->coin += 25;
            sendPlayerUpdate();
        }
        // A bar always runs; a drop is thrown every second.
        if (!barRunning) {
            barRunning = true;
            iso->showConstructionProgressBar(*barTarget, [this] { barRunning = false; });
        }
        if (n % kFps == 0)
            LootManager::getInstance().showLootIcon(LootDrop{5, "100001", ""}, barTarget->x(),
                                                    barTarget->y(), barTarget->height());
        runtime.advance(1000.0 / kFps);
        screen.tick();
        TweenEngine::instance().update();
        benchmark::DoNotOptimize(screen.renderChanges());
        drawn += screen.lastRenderStats().drawn;
    }
    long drawn = 0;  // leaves drawn over all frames
    GameMap::EntityPtr barTarget;
    bool barRunning = false;
};

// One picture of the tree, drawn beforehand, and where it goes.
struct Piece {
    cairo_surface_t* surface;
    double x, y;
};

void collect(const DisplayObject& o, const Rect& screenRect, std::vector<Piece>& out) {
    if (!o.visible() || o.alpha() <= 0) return;
    const auto* c = dynamic_cast<const DisplayContainer*>(&o);
    if (c && !c->children().empty() && !o.cacheAsBitmap() && o.filters().empty()) {
        for (const auto& child : c->children()) collect(*child, screenRect, out);
        return;
    }
    const Matrix parent = o.parent() ? o.parent()->concatenatedMatrix() : Matrix{};
    Rect b = (parent * o.matrix()).apply(o.contentBounds());
    const double x0 = std::max(b.x, screenRect.x), y0 = std::max(b.y, screenRect.y);
    const double x1 = std::min(b.right(), screenRect.right());
    const double y1 = std::min(b.bottom(), screenRect.bottom());
    if (x1 <= x0 || y1 <= y0) return;
    const int w = static_cast<int>(std::ceil(x1 - x0)), h = static_cast<int>(std::ceil(y1 - y0));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    RenderContext ctx;
    ctx.cr = cr;
    ctx.matrix = Matrix::translation(-x0, -y0) * parent;
    ctx.clip = Rect{0, 0, static_cast<double>(w), static_cast<double>(h)};
    Renderer r;
    r.draw(o, ctx);
    cairo_destroy(cr);
    out.push_back({s, x0, y0});
}

void paintPieces(const std::vector<Piece>& pieces, cairo_surface_t* frame) {
    cairo_t* cr = cairo_create(frame);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    for (const Piece& p : pieces) {
        cairo_set_source_surface(cr, p.surface, p.x, p.y);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(frame);
}

void BM_HomeWithHudOneSecondOfFrames(benchmark::State& state) {
    // Made once for every run of the benchmark: the map's tear-down ends
    // the run's game data with it.
    static HomeWithHud& home = *new HomeWithHud;
    std::vector<Piece> pieces;
    collect(*home.root, Rect{0, 0, kWidth, kHeight}, pieces);
    cairo_surface_t* frame = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(kWidth), static_cast<int>(kHeight));
    double program = 0, plain = 0;
    int n = 0;
    home.drawn = 0;  // each run of the benchmark counts its own frames
    for (auto _ : state) {
        const double t0 = cpuMs();
        for (int i = 0; i < kFps; ++i) home.frame(n++);
        const double t1 = cpuMs();
        for (int i = 0; i < kFps; ++i) paintPieces(pieces, frame);
        const double t2 = cpuMs();
        program += t1 - t0;
        plain += t2 - t1;
    }
    const double runs =
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["cpu_ms_per_second"] = program / runs;
    state.counters["plain_cairo_ms_per_second"] = plain / runs;
    state.counters["ratio"] = program / std::max(1e-9, plain);
    state.counters["pieces"] = static_cast<double>(pieces.size());
    state.counters["drawn_per_frame"] = static_cast<double>(home.drawn) / std::max(1, n);
    for (const Piece& p : pieces) cairo_surface_destroy(p.surface);
    cairo_surface_destroy(frame);
}
BENCHMARK(BM_HomeWithHudOneSecondOfFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
