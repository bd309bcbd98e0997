// The campaign screens' costs beside their baselines, each in the same run:
// a drag step on the forest's region map (larger than the stage) through
// the stage beside painting the region's cached picture at the new place
// directly with cairo; opening the pre-battle box (made, filled, drawn)
// beside building the same display tree by hand. Compare the ratios.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <pugixml.hpp>
#include <stdexcept>

#include "game/model/battle/BattleOptionStarters.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/services/GameServices.h"
#include "game/view/popup/battle/StartBattle.h"
#include "game/view/popup/pvemap/PveMapPopupManager.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace {

using namespace dvk;

// The stage, the baseline's frame and the host's centring all take this size, so both sides of a
// pair fill the same number of pixels.
constexpr int kWidth = 1024, kHeight = 768;
// 24 steps of 4 pixels carry the pointer 96 across and 48 down, from (500, 400) to (596, 448), and
// then back.
constexpr int kStep = 4, kStepsEachWay = 24;

// Each benchmark function makes its own Campaign, while the registry and the two managers it fills
// are global and outlast it. Members are built in the order written, so the services and the
// runtime exist before the stage and are destroyed after it.
struct Campaign {
    GameServices context;
    ScopedVirtualRuntime rt;
    Stage stage{kWidth, kHeight};
    SpritePtr layer = std::make_shared<Sprite>();
    std::shared_ptr<Player> player = std::make_shared<Player>();
    int step = 0;
    Point pointer{500, 400};

    Campaign() {
        // The registry is shared by all Campaigns, so a known symbol name tells whether the art
        // has been loaded already.
        if (!SymbolRegistry::global().has("senlin"))
            SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        pugi::xml_document doc;
        if (!doc.load_file((std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml").c_str()))
            throw std::runtime_error("no game data");
        GameObjectManager::getInstance().init(doc);
        player->pveBattleStatus = std::make_shared<PlayerPVEStatus>();
        // The same island id stands in the baseline's level_text, and the map index below is the
        // one the pre-battle option is made for.
        player->pveBattleStatus->nowislandid = 2000002;
        player->pveBattleStatus->nowmapindex = 1010201;
        GameObjectManager::getInstance().setActivePlayer(player);
        stage.addChild(layer);
        // The host holds a plain pointer to this Campaign's stage, so it is of use only while this
        // Campaign lives.
        PveMapHost host;
        host.layer = layer;
        host.stage = &stage;
        host.stageWidth = kWidth;
        host.stageHeight = kHeight;
        PveMapPopupManager::getInstance().attach(host);
    }
    // Opens the map, draws it once and presses the button on it, leaving a drag under way that
    // nextMove() continues. The draw has to come first: it fills the statistics checked here and
    // the cached picture the baseline paints.
    PVEMapPopup& showForest() {
        PveMapPopupManager::getInstance().showSpecPopup("senlin");
        stage.render();
        if (stage.lastRenderStats().drawn < 1) throw std::runtime_error("the map is not drawn");
        stage.injectMouseMove(pointer.x, pointer.y);
        stage.injectMouseDown(pointer.x, pointer.y);
        return *PveMapPopupManager::getInstance().currentlyPopup();
    }
    // Back and forth along a diagonal, within the clamp.
    Point nextMove() {
        // Steps 0 to 23 give 0 and go forward, 24 to 47 give 1 and go back, 48 gives 2 and goes
        // forward again from the starting point.
        const int way = (step++ / kStepsEachWay) % 2 ? -1 : 1;
        pointer.x += way * kStep;
        pointer.y += way * kStep / 2.0;
        // The drag benchmark reads the moved pointer and ignores this offset; the baseline adds it
        // to its own position.
        return {way * double(kStep), way * kStep / 2.0};
    }
};

void BM_RegionMapDragStep(benchmark::State& state) {
    Campaign c;
    c.showForest();
    for (auto _ : state) {
        c.nextMove();
        c.stage.injectMouseMove(c.pointer.x, c.pointer.y);
        benchmark::DoNotOptimize(c.stage.renderChanges());
    }
    // Read once after the loop, so it describes the last frame and is not a sum over the frames.
    state.counters["cached_reused"] = c.stage.lastRenderStats().cached;
}
BENCHMARK(BM_RegionMapDragStep)->Unit(benchmark::kMicrosecond);

// Its baseline: the frame cleared and the region's cached picture painted
// where the same step moves it.
void BM_PaintCachedRegionPictureAtItsNewPlace(benchmark::State& state) {
    Campaign c;
    PVEMapPopup& map = c.showForest();
    // A reference into the map's own cache: the surface belongs to the map and is not destroyed
    // here.
    const auto& cache = map.currentlyMC()->surfaceCache();
    if (!cache.surface) throw std::runtime_error("the region's picture is not cached");
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    // The picture's corner in the frame is the drag layer's position plus the cache's origin. No
    // mouse moves are injected in this loop, so the layer stays put and only this point takes the
    // steps.
    Point at{map.dragLayer()->x() + cache.origin.x, map.dragLayer()->y() + cache.origin.y};
    for (auto _ : state) {
        Point d = c.nextMove();
        at.x += d.x;
        at.y += d.y;
        cairo_t* cr = cairo_create(frame);
        // SOURCE replaces the old pixels outright; OVER is set again below so that the picture's
        // transparent parts blend with the black.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_set_source_surface(cr, cache.surface, at.x, at.y);
        cairo_paint(cr);
        cairo_destroy(cr);
        // Cairo asks for a flush before a surface's pixels are reached directly, so that pending
        // drawing is finished and counted.
        cairo_surface_flush(frame);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(frame));
    }
    cairo_surface_destroy(frame);
}
BENCHMARK(BM_PaintCachedRegionPictureAtItsNewPlace)->Unit(benchmark::kMicrosecond);

void BM_OpenPreBattleBox(benchmark::State& state) {
    Campaign c;
    // Made once outside the loop, so only the box's own work is timed.
    auto option = battleoptions::pve("1010201", false);
    for (auto _ : state) {
        auto box = Popup::create<StartBattle>();
        box->showInfo(*option);
        c.layer->addChild(box);
        benchmark::DoNotOptimize(c.stage.renderChanges());
        c.layer->removeChild(box.get());
        // Draws the stage without the box, so the next iteration opens it on an empty layer again.
        // The baseline pays for the same second draw.
        c.stage.renderChanges();
    }
}
BENCHMARK(BM_OpenPreBattleBox)->Unit(benchmark::kMicrosecond);

// Its baseline: the box's art made, cached, its fields filled with the same
// texts and the Attack button placed, by hand, and drawn.
void BM_BuildPreBattleTreeByHand(benchmark::State& state) {
    Campaign c;
    // Each name must be a text field in the box's art, since the loop below uses the lookup's
    // result at once.
    const std::pair<const char*, const char*> fields[] = {
        {"TitleText", "fight"}, {"level_text", "Island_name_2000002"},
        {"t1", "Level"},        {"t2", "3"},
        {"t3", "playerexp"},    {"t4", "14(firstattack)"},
        {"t5", "petexp"},       {"t6", "9(firstattack)"},
        {"reward", ""}};
    for (auto _ : state) {
        auto root = std::make_shared<Sprite>();
        auto main = std::make_shared<Sprite>();
        ClipPtr art = SymbolRegistry::global().createClip(StartBattle::ART);
        art->gotoAndStop(1);
        art->setCacheAsBitmap(true);
        for (const auto& [name, value] : fields) art->getChild<TextField>(name)->setText(value);
        art->getChildByName("b1")->setVisible(false);
        auto b2 = art->getChild<Clip>("b2");
        // Centres the button in the art: art 400 wide and a button 100 wide give x = 150.
        b2->setX((art->width() - b2->width()) / 2);
        b2->getChild<TextField>("ButtonText")->setText("attack");
        main->addChild(art);
        // Measured after the fields and the button are set, so the size is that of the finished
        // art. Art 400 wide lands at (1024 - 400) / 2 = 312.
        main->setPosition((kWidth - art->width()) / 2, (kHeight - art->height()) / 2);
        root->addChild(main);
        c.layer->addChild(root);
        benchmark::DoNotOptimize(c.stage.renderChanges());
        c.layer->removeChild(root.get());
        c.stage.renderChanges();
    }
}
BENCHMARK(BM_BuildPreBattleTreeByHand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
