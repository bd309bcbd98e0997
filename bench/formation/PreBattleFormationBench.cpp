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

namespace dvk {
namespace {

class ArtPictures : public ITavroLoadService {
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
    void load(const LoadItemPtr& item) override {
        auto& slot = cache[item->url()];
        if (!slot) {
            std::string path = item->url();
            if (path.rfind("/assets/", 0) == 0) path = std::string(DVK_ART_DIR) + path.substr(7);
            slot = BitmapData::loadPng(path);
            if (!slot) slot = BitmapData::create(1, 1);
        }
        item->setData(LoadData::ofBitmap(std::make_shared<Bitmap>(slot)));
    }
    void precache(const std::string&) override {}
    std::shared_ptr<ITavroCacheManager> cacheManager() const override { return nullptr; }
    std::shared_ptr<ITavroBandwidthProfiler> bandwidthProfiler() const override { return nullptr; }
    std::string toString() const override { return "ArtPictures"; }
    std::map<std::string, BitmapDataPtr> cache;
};

struct World {
    ScopedVirtualRuntime runtime;
    GameServices context;
    ArtPictures pictures;
    Stage stage{1024, 768};
    SpritePtr layer = std::make_shared<Sprite>();

    World() {
        // The sample database with formations 5 to 12 added.
        std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml");
        std::stringstream all;
        all << in.rdbuf();
        std::string xml = all.str();
        std::string rows;
        for (int id = 5; id <= 12; ++id)
            rows += "<ZhenFa id=\"" + std::to_string(id) + "\" name=\"zhenfa_" +
                    std::to_string(id) +
                    "\" position=\"0,2,4,6,8\" level=\"1,1,1,2,3\" unlock_level=\"" +
                    std::to_string(id) + "\" cash_cost=\"0\" require=\"12\" effect=\"2\"/>\n";
        xml.insert(xml.find("<ZhenFaEffect"), rows);
        const auto path = std::filesystem::temp_directory_path() / "dvk-bench-formations.xml";
        std::ofstream(path) << xml;
        GameObjectManager::getInstance().load(path.string());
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
        StartBattlePopupInfoPopup::setHost(host);
        BitmapTextFactory::setAtlasFolder(std::string(DVK_ART_DIR) + "/digits");
    }
};

World& world() {
    static World w;
    return w;
}

void BM_OpenPreBattlePopup(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        auto popup = Popup::create<StartBattlePopupInfoPopup>();
        popup->changeMode(2);
        w.layer->addChild(popup);
        popup->activate();
        w.runtime.advance(30);
        w.stage.tick();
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
    auto& digits = BitmapTextFactory::instance();
    for (auto _ : state) {
        auto root = std::make_shared<Sprite>();
        auto art = reg.createClip(StartBattlePopupInfoPopup::ART);
        root->addChild(art);
        auto page = art->getChild<Clip>("info2");
        art->getChildByName("info1")->setVisible(false);
        for (int i = 0; i < 9; ++i) {
            auto cell = page->getChild<Clip>("prePetCeil" + std::to_string(i));
            if (i == 0 || i == 4) {
                auto picture = std::make_shared<Image>("/assets/pet/p910101.png", 90, 90);
                picture->setScaleX(-1);
                cell->addChild(picture);
            }
            if (i % 4 == 0)
                cell->addChild(digits.createTextBitmap(std::to_string(i / 4 + 1), "type"));
        }
        for (int s = 1; s <= 8; ++s) {
            auto picture = std::make_shared<Image>("/assets/pet/p930102.png", 90, 90);
            picture->setScaleX(-1);
            page->getChild<Clip>("ImageBG" + std::to_string(s))->addChild(picture);
            if (auto t = page->getChild<TextField>("level_text" + std::to_string(s)))
                t->setText("Lv.1   0/10");
            auto choice = page->getChild<Clip>("mapgrid" + std::to_string(s));
            choice->addChild(std::make_shared<Image>(
                "/assets/icon/zhenxing" + std::to_string(s % 5) + ".png", 80, 80));
            if (s == 1)
                choice->addChild(std::make_shared<Image>("/assets/icon/zhenxingx.png", 80, 80));
            if (s == 8)
                choice->addChild(std::make_shared<Image>("/assets/icon/zhenxing0.png", 80, 80));
        }
        page->addChild(std::make_shared<Image>("/assets/icon/fangyu.png", 40, 40));
        w.layer->addChild(root);
        w.runtime.advance(30);
        w.stage.tick();
        benchmark::DoNotOptimize(w.stage.render());
        root->removeFromParent();
    }
}

BENCHMARK(BM_SameTreeByHand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenPreBattlePopup)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dvk

BENCHMARK_MAIN();
