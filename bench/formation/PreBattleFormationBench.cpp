// Opening the pre-battle formation popup in mode 2 with nine idle pet kinds
// and twelve formations (built, filled from the default formation, drawn)
// against building the same display tree by hand in the same run. The
// pictures come from the generated art at once.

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
#include "game/view/popup/battle/StartBattlePopupInfoPopup.h"
#include "game/view/tooltip/BitmapTextFactory.h"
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

// Times opening, drawing and disposing of the pre-battle popup in mode 2 against a hand-made tree
// of the same shape. Both benchmarks draw on one World, which loads the database, symbols and
// texts, installs the picture service, gives the active player pets and one saved formation, and
// sets the popup's host and the folder of the digit art. After that setup, each pass attaches its
// tree to the shared layer, advances the virtual clock, ticks, renders and detaches, which leaves
// the layer ready for the next pass.
struct World {
    ScopedVirtualRuntime runtime;
    GameServices context;
    ArtPictures pictures;
    Stage stage{1024, 768};
    SpritePtr layer = std::make_shared<Sprite>();

    World() {
        loadDatabaseWithFormations5To12();
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        AppConfig::text.populate("zhenfa_1=Arrow\nzhenfamiaoshu3=Opens at level \n");
        MapConfig::getInstance().populate(
            {{"assets_url", "/assets/"}, {"pet_assets_url", "/assets/pet/$.anim"}});
        Image::setLoadService(&pictures);
        auto player = std::make_shared<Player>();
        player->setLevel(20);
        // Nine idle kinds, and one more pet of each of the two on the grid.
        const char* kinds[] = {"910101", "910103", "920101", "930102", "940101", "950102",
                               "981101", "982101", "985101", "910101", "920101"};
        for (const char* kind : kinds) {
            auto pet = std::make_shared<PlayerPet>();
            pet->setItemid(kind);
            player->pets().push_back(pet);
        }
        // Fields 0 and 4 of the nine hold a pet, which is why the hand-made tree puts pictures in
        // cells 0 and 4.
        player->zhenfa =
            Value::array({Value::object({{"zhenfaid", 1},
                                         {"status", 1},
                                         {"level", 1},
                                         {"positioninfo", "910101,0,0,0,920101,0,0,0,0"}})});
        GameObjectManager::getInstance().setActivePlayer(player);
        stage.addChild(layer);
        FormationScreenHost host;
        // The host takes plain pointers; the layer member holds the sprite for as long as World
        // exists.
        host.root = layer.get();
        host.cursorLayer = layer.get();
        StartBattlePopupInfoPopup::setHost(host);
        BitmapTextFactory::setAtlasFolder(std::string(DVK_ART_DIR) + "/digits");
    }
};

World& world() {
    // A function-local static, so setup runs once even when the library calls a benchmark several
    // times to settle its iteration count.
    static World w;
    return w;
}

void BM_OpenPreBattlePopup(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        auto popup = Popup::create<StartBattlePopupInfoPopup>();
        // The mode is chosen before the popup joins the layer and is activated, so the first
        // render already shows that mode.
        popup->changeMode(2);
        w.layer->addChild(popup);
        popup->activate();
        w.runtime.advance(30);
        w.stage.tick();
        // Keeps the compiler from treating the rendered result as unused.
        benchmark::DoNotOptimize(w.stage.render());
        popup->removeFromParent();
        popup->dispose();
    }
}

// The same tree: the art, two pets on the grid with the cell numbers, a page
// of eight pets with their level texts, eight formation pictures with the
// selection frame and marker, and the effect icon.
void BM_SameTreeByHand(benchmark::State& state) {
    World& w = world();
    auto& reg = SymbolRegistry::global();
    // Fetched after world() has run, so the atlas folder is already set when the first digits are
    // made.
    auto& digits = BitmapTextFactory::instance();
    for (auto _ : state) {
        auto root = std::make_shared<Sprite>();
        auto art = reg.createClip(StartBattlePopupInfoPopup::ART);
        root->addChild(art);
        auto page = art->getChild<Clip>("info2");
        // The art holds both pages; this one stays in the tree but is hidden, so only info2 shows.
        art->getChildByName("info1")->setVisible(false);
        for (int i = 0; i < 9; ++i) {
            auto cell = page->getChild<Clip>("prePetCeil" + std::to_string(i));
            if (i == 0 || i == 4) {
                auto picture = std::make_shared<Image>("/assets/pet/p910101.png", 90, 90);
                picture->setScaleX(-1);
                cell->addChild(picture);
            }
            // Holds for cells 0, 4 and 8, which get the numbers 1, 2 and 3; cell 8 has a number
            // but no pet.
            if (i % 4 == 0)
                cell->addChild(digits.createTextBitmap(std::to_string(i / 4 + 1), "type"));
        }
        // The slot names in the art count from 1, unlike the grid cells above, which count from 0.
        for (int s = 1; s <= 8; ++s) {
            auto picture = std::make_shared<Image>("/assets/pet/p930102.png", 90, 90);
            picture->setScaleX(-1);
            page->getChild<Clip>("ImageBG" + std::to_string(s))->addChild(picture);
            // A slot without this text field is passed over.
            if (auto t = page->getChild<TextField>("level_text" + std::to_string(s)))
                t->setText("Lv.1   0/10");
            auto choice = page->getChild<Clip>("mapgrid" + std::to_string(s));
            // The remainder keeps the picture number within 0 to 4: slot 4 uses 4, slot 5 goes
            // back to 0 and slot 8 uses 3.
            choice->addChild(std::make_shared<Image>(
                "/assets/icon/zhenxing" + std::to_string(s % 5) + ".png", 80, 80));
            if (s == 1)
                choice->addChild(std::make_shared<Image>("/assets/icon/zhenxingx.png", 80, 80));
            // The last slot gets a second picture, added after its own and so drawn over it.
            if (s == 8)
                choice->addChild(std::make_shared<Image>("/assets/icon/zhenxing0.png", 80, 80));
        }
        page->addChild(std::make_shared<Image>("/assets/icon/fangyu.png", 40, 40));
        w.layer->addChild(root);
        w.runtime.advance(30);
        w.stage.tick();
        benchmark::DoNotOptimize(w.stage.render());
        // Without this the layer would keep every earlier tree, and each render would have more to
        // draw than the last.
        root->removeFromParent();
    }
}

BENCHMARK(BM_SameTreeByHand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenPreBattlePopup)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dvk

BENCHMARK_MAIN();
