// Opening the recruit screen of a barracks with six unlocked pets (made,
// laid out and drawn) against building the same display tree by hand in the
// same run; and one second (60 frames, each drawn) of the open finish-now
// screen against the same screen without its frame handler, with the text
// rewrites of the running second counted.

#include <benchmark/benchmark.h>

#include "game/model/Pet.h"
#include "game/model/Product.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/services/GameServices.h"
#include "game/services/MapObjectRef.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/view/components/shared/Image.h"
#include "game/view/gui/producePanel/GuiProducePetPanel.h"
#include "game/view/popup/ProducePopup.h"
#include "game/view/popup/WorkInProgressPopup.h"
#include "net/loader/ITavroLoadService.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace dvk {
namespace {

// Pictures never arrive: both sides draw the same empty images.
class NoPictures : public ITavroLoadService {
public:
    void initialize(std::shared_ptr<ITavroCacheManager>,
                    std::shared_ptr<ITavroBandwidthProfiler>) override {}
    ClassDefinition getClassDefinition(const std::string&) const override { return {}; }
    ClassDefinition getDomainClassDefinition(const std::string&,
                                             const std::string&) const override {
        return {};
    }
    bool hasDomainClassDefinition(const std::string&, const std::string&) const override {
        return false;
    }
    bool hasClassDefinition(const std::string&) const override { return false; }
    // The request is dropped and nothing is reported back, so an image that asks for its picture
    // stays as it was made. The time of a network or a disk thus never enters the measurement.
    void load(const LoadItemPtr&) override {}
    void precache(const std::string&) override {}
    std::shared_ptr<ITavroCacheManager> cacheManager() const override { return nullptr; }
    std::shared_ptr<ITavroBandwidthProfiler> bandwidthProfiler() const override { return nullptr; }
    std::string toString() const override { return "NoPictures"; }
};

// The map object the popups are opened for: a building at a fixed cell, with its record. It shares
// ownership of the record, so the record lives at least as long as the view.
class View : public MapObjectRef {
public:
    explicit View(std::shared_ptr<PlayerBuilding> r) : record_(std::move(r)) {}
    Kind kind() const override { return Kind::Building; }
    std::shared_ptr<AbstractGamePlayerAssectObject> recordPtr() const override { return record_; }
    // The same cell, 9 by 9, that `building()` writes into the record; change both together.
    int gridX() const override { return 9; }
    int gridY() const override { return 9; }

private:
    std::shared_ptr<PlayerBuilding> record_;
};

// The six pets of the hand-made grid, in cell order, the first being the selected one.
// `unlockpets` in World lists the same ids, and the two must agree for both sides to show the same
// pets.
const char* const kPets[] = {"910101", "920101", "930102", "940101", "950102", "910103"};

// Holds what both screens need, made once. `Image` is given a plain pointer to `pictures`, so this
// object has to outlive the images; `world()` keeps it until the program ends.
struct World {
    ScopedVirtualRuntime runtime;
    GameServices context;
    NoPictures pictures;
    Stage stage{1024, 768};
    SpritePtr layer = std::make_shared<Sprite>();
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::shared_ptr<View> barracks, farm, doneFarm;

    static std::shared_ptr<PlayerBuilding> building(const char* id) {
        auto b = std::make_shared<PlayerBuilding>();
        b->setItemid(id);
        b->setDataid(1);
        b->setGridX(9);
        b->setGridY(9);
        // The step is set to the record's own total, so the building stands as fully constructed.
        b->setConstruct_step(b->total_construct_step());
        return b;
    }

    World() {
        GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                              "/assets/database.local.xml");
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        // Just the texts these screens are measured with, one key=value to a line; {0} marks where
        // a value is put in.
        AppConfig::text.populate(
            "Barracks=Barracks\nshibing_tip1=Health\nzhaomu=Recruit\n"
            "workInProgressPopupFinish=Finish for {0}\nworkInProgressPopupFinish1=Finish\n");
        MapConfig::getInstance().populate(
            {{"assets_url", "/assets/"},
             {"industryIcon_assets_url", "/assets/icon/industry/$.png"}});
        // Set before the first screen is opened, so that no image is made with another loader.
        Image::setLoadService(&pictures);
        player->coin = 100000;
        player->points = 100000;
        player->unlockpets = Value(std::string("910101,920101,930102,940101,950102,910103"));
        GameObjectManager::getInstance().setActivePlayer(player);
        stage.addChild(layer);
        barracks = std::make_shared<View>(building("230004"));
        auto running = building("220001");
        running->startProduce("320004");
        // 50 minutes left: the clock shows seconds and runs through every
        // iteration (each one second).
        running->setUpdatetimeMs(running->updatetime() - 4200 * 1000.0);
        farm = std::make_shared<View>(running);
        auto over = building("220001");
        over->startProduce("320004");
        // Three hours back is more than this product takes: the other farm has 70 minutes (4200
        // seconds) behind it and 50 to go, two hours in all. This production is therefore over.
        over->setUpdatetimeMs(over->updatetime() - 3 * 3600 * 1000.0);
        doneFarm = std::make_shared<View>(over);
    }
    // Moves the virtual clock, then ticks, then draws, so the frame handlers already see the new
    // time and the drawing shows what they changed. The time is simulated; nothing waits for it.
    void frame(double ms) {
        runtime.advance(ms);
        stage.tick();
        benchmark::DoNotOptimize(stage.render());
    }
};

World& world() {
    // The benchmarks share this one world and so its clock: the milliseconds one of them runs off
    // are also gone from the production that `farm` has running.
    static World w;
    return w;
}

void BM_OpenRecruitScreen(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        // Making, showing and disposing the screen are all inside the loop, so each pass starts
        // without a screen and the closing is measured too.
        auto screen = ProducePopup::make(w.barracks);
        w.layer->addChild(screen);
        w.frame(30);  // the grid's layout and the first selection
        screen->removeFromParent();
        screen->dispose();
    }
}

// The same tree: the army art with its labels and values, and a grid of
// six pet cells, each its frame, the pet's picture and a click area, beside
// the selected pet's large picture.
void BM_RecruitTreeByHand(benchmark::State& state) {
    World& w = world();
    auto& reg = SymbolRegistry::global();
    for (auto _ : state) {
        auto root = std::make_shared<Sprite>();
        auto art = reg.createClip(ProducePopup::MILITARY_ART);
        art->gotoAndStop(1);
        root->addChild(art);
        art->getChild<TextField>("TitleText")->setText("Barracks");
        for (const char* n : {"name1", "name2", "name3", "name4", "name5", "name8"})
            art->getChild<TextField>(n)->setText("Health");
        // If the pet is not found, the values fall back to 0 and the picture to an empty key, and
        // the tree keeps its shape.
        const Pet* first = lookups::pet(kPets[0]);
        // The eight fields show the same number; what counts is that eight texts are set and
        // drawn.
        for (const char* t : {"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"})
            art->getChild<TextField>(t)->setText(std::to_string(first ? first->armor : 0));
        auto grid = std::make_shared<Sprite>();
        for (int i = 0; i < 6; ++i) {
            auto cell = std::make_shared<Sprite>();
            // Two columns and three rows, 113 apart: cell 3 stands at (113, 113) and cell 4 at (0,
            // 226).
            cell->setPosition((i % 2) * 113, (i / 2) * 113);
            auto frame = reg.createClip(GuiProducePetPanel::ART);
            frame->gotoAndStop(1);
            cell->addChild(frame);
            const Pet* pet = lookups::pet(kPets[i]);
            auto picture = std::make_shared<Image>(MapConfig::getInstance().getEquipmentAssectUrl(
                "pets/" + (pet ? pet->base_cache_key : "")));
            cell->addChild(picture);
            auto area = std::make_shared<Sprite>();
            // An alpha of 0 keeps the area unseen while it still has a shape of 110 by 110, which
            // leaves a gap of 3 to the next cell.
            area->graphics().beginFill(0xffffff, 0);
            area->graphics().drawRect(0, 0, 110, 110);
            area->graphics().endFill();
            cell->addChild(area);
            grid->addChild(cell);
        }
        art->addChild(grid);
        art->addChild(std::make_shared<Image>(
            MapConfig::getInstance().getPetIndustryAssectUrl(first ? first->base_cache_key : "")));
        w.layer->addChild(root);
        // The same 30 ms frame as for the real screen, so the clock, tick and drawing weigh
        // equally on both sides.
        w.frame(30);
        root->removeFromParent();
    }
}

// Measures an open screen; it is made before the loop and disposed after it, so opening and
// closing are not timed. `counted` adds the rewrite counters, which only the running production
// reports.
void runSecond(benchmark::State& state, const std::shared_ptr<View>& view, bool counted) {
    World& w = world();
    auto screen = WorkInProgressPopup::make(view);
    w.layer->addChild(screen);
    double times = 0, finishes = 0, seconds = 0;
    for (auto _ : state) {
        // The screen's counters are running totals, so they are read before and after the second
        // and the difference is added.
        const int t = screen->timeRewrites(), f = screen->finishRewrites();
        // 60 frames of 1000 / 60 ms make one virtual second per iteration, so `seconds` equals the
        // number of iterations and the counters below are averages per second.
        for (int i = 0; i < 60; ++i) w.frame(1000.0 / 60);
        times += screen->timeRewrites() - t;
        finishes += screen->finishRewrites() - f;
        seconds += 1;
    }
    if (counted) {
        state.counters["time_rewrites_per_second"] = times / seconds;
        state.counters["finish_rewrites_per_second"] = finishes / seconds;
    }
    // Read while the screen is still open; it shows in the results whether the frame handler was
    // running when the loop ended.
    state.counters["ticking"] = screen->ticking() ? 1 : 0;
    screen->removeFromParent();
    screen->dispose();
}

void BM_FinishNowSecond(benchmark::State& state) {
    runSecond(state, world().farm, true);
}

void BM_FinishNowWithoutFrameHandler(benchmark::State& state) {
    // With the production already over, the screen has no running time to show, which makes it the
    // baseline for `BM_FinishNowSecond`.
    runSecond(state, world().doneFarm, false);
}

// They run in the order of registration, so each baseline comes directly before the screen it is
// compared with.
BENCHMARK(BM_RecruitTreeByHand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenRecruitScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FinishNowWithoutFrameHandler)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FinishNowSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dvk

BENCHMARK_MAIN();
