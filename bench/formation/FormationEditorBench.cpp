// Opening the formation editor with 40 pets and 12 formations (built, loaded
// with the default formation, laid out and drawn) against building the same
// display tree by hand in the same run. The pictures come from the generated
// art at once.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/battle/zhenfaPopup.h"
#include "net/loader/ITavroLoadService.h"
#include "net/loader/LoadData.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

#include "FormationBenchSupport.h"

namespace dvk {
namespace {

using bench::ArtPictures;
using bench::loadDatabaseWithFormations5To12;

// Times the formation editor from creation to disposal against a display tree put together by
// hand, with both benchmarks using one shared World and so the same art, stage and virtual clock.
// World first loads the database, symbols, texts and picture service, then makes a player with
// pets and a saved formation, then names the layer as the popup's host. Each pass builds a tree,
// adds it to that layer, advances the clock, ticks and renders the stage, and takes the tree off
// again, so that passes don't pile up on the layer.
struct World {
    ScopedVirtualRuntime runtime;
    GameServices context;
    ArtPictures pictures;
    Stage stage{1024, 768};
    SpritePtr layer = std::make_shared<Sprite>();

    World() {
        loadDatabaseWithFormations5To12();
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        AppConfig::text.populate("guiZfButton=Formation\nonzhenfa=In formation\n");
        MapConfig::getInstance().populate(
            {{"assets_url", "/assets/"}, {"pet_assets_url", "/assets/pet/$.anim"}});
        // Images load through a raw pointer to a member of this struct, so World has to outlive
        // them.
        Image::setLoadService(&pictures);
        auto player = std::make_shared<Player>();
        player->setLevel(20);
        const char* kinds[] = {"910101", "920101", "930102", "940101", "950102"};
        for (int i = 0; i < 40; ++i) {
            auto pet = std::make_shared<PlayerPet>();
            // The index wraps over the five kinds, so 40 pets come out as eight of each.
            pet->setItemid(kinds[i % 5]);
            player->pets().push_back(pet);
        }
        // The position string has nine fields: 910101 stands in field 0 and 920101 in field 4, the
        // same two cells that the hand-made tree fills.
        player->zhenfa =
            Value::array({Value::object({{"zhenfaid", 1},
                                         {"status", 1},
                                         {"level", 1},
                                         {"positioninfo", "910101,0,0,0,920101,0,0,0,0"}})});
        GameObjectManager::getInstance().setActivePlayer(player);
        stage.addChild(layer);
        FormationScreenHost host;
        host.root = layer.get();
        host.cursorLayer = layer.get();
        zhenfaPopup::setHost(host);
    }
};

World& world() {
    // Built on the first call and then kept. Both benchmarks call this before their loop, so
    // loading stays out of the measured time.
    static World w;
    return w;
}

void BM_OpenEditor(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        auto editor = Popup::create<zhenfaPopup>();
        editor->changeZhenFa();
        w.layer->addChild(editor);
        editor->activate();
        // Moves the virtual clock on by 30 ms without waiting; the other benchmark takes the same
        // step, so its cost falls on both sides.
        w.runtime.advance(30);
        w.stage.tick();
        benchmark::DoNotOptimize(w.stage.render());
        // Closing is inside the loop, so its cost counts towards the result.
        editor->deactivate();
        editor->removeFromParent();
        editor->dispose();
    }
}

// The same tree: the art, two pets on the grid, a page of eight pets and one
// of six formations, the effect icon and the selection frame.
void BM_SameTreeByHand(benchmark::State& state) {
    World& w = world();
    auto& reg = SymbolRegistry::global();
    for (auto _ : state) {
        auto root = std::make_shared<Sprite>();
        auto art = reg.createClip("dvk.gameUI.zhenfa");
        root->addChild(art);
        auto info = art->getChild<Clip>("info");
        for (const char* cell : {"prePetCeil0", "prePetCeil4"}) {
            auto picture = std::make_shared<Image>("/assets/pet/p910101.png", 90, 90);
            picture->setScaleX(-1);
            info->getChild<Clip>(cell)->addChild(picture);
        }
        auto pets = std::make_shared<Sprite>();
        for (int i = 0; i < 8; ++i) {
            auto entry = std::make_shared<Sprite>();
            // Two columns filled row by row: entry 5 lands at x = 95, y = 210.
            entry->setPosition((i % 2) * 95, (i / 2) * 105);
            entry->addChild(reg.createClip("dvk.gameUI.heroIconPanelBitmap"));
            entry->addChild(std::make_shared<Image>("/assets/pets/p910101.png", 70, 70));
            auto mark = std::make_shared<TextField>();
            // Only the first two entries carry the label, one for each pet on the grid; the others
            // keep an empty text field, so the node count stays the same.
            mark->setText(i < 2 ? "In formation" : "");
            entry->addChild(mark);
            entry->addChild(std::make_shared<Sprite>());
            pets->addChild(entry);
        }
        root->addChild(pets);
        auto formations = std::make_shared<Sprite>();
        for (int i = 0; i < 6; ++i) {
            auto entry = std::make_shared<Sprite>();
            entry->setPosition((i % 2) * 85, (i / 2) * 85);
            // Five picture names serve six entries, so entry 5 uses number 0 again.
            entry->addChild(std::make_shared<Image>(
                "/assets/icon/zhenxing" + std::to_string(i % 5) + ".png", 80, 80));
            if (i == 0) {
                entry->addChild(std::make_shared<Image>("/assets/icon/zhenxingx.png", 80, 80));
                entry->addChild(reg.createClip("dvk.gameUI.Check"));
            }
            formations->addChild(entry);
        }
        root->addChild(formations);
        root->addChild(std::make_shared<Image>("/assets/icon/fangyu.png", 40, 40));
        w.layer->addChild(root);
        w.runtime.advance(30);
        w.stage.tick();
        benchmark::DoNotOptimize(w.stage.render());
        // The layer lets go of the tree here, and the local pointers release it at the end of the
        // pass, still within the measured time.
        root->removeFromParent();
    }
}

BENCHMARK(BM_SameTreeByHand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dvk

BENCHMARK_MAIN();
