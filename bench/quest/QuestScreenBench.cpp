// Opening the quest screen with five quests of its NPC (the screen built
// once, as in the game: the tabs, the NPC's picture, three task lines with
// their icons and three reward slots filled, then drawn, then closed)
// against building the same display tree by hand in the same run. The
// pictures come from the generated art at once.

#include <benchmark/benchmark.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "FormationBenchSupport.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/quest/Quest.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/components/shared/Image.h"
#include "game/view/components/ui/VBox.h"
#include "game/view/dialog/DialogManager.h"
#include "game/view/popup/QuestPopup.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace dvk {
namespace {

// Both the quest list and the tree built by hand take their tab count from this, so the two sides
// stay comparable when it changes.
constexpr int kQuests = 5;

// Gives the quests the ids 10100 to 10104 and the same NPC, "npc2", which is the name
// BM_OpenQuestScreen passes to show. The short names and explanations are keys of the texts that
// World fills in.
std::string questXml() {
    std::string xml = "<quests>";
    for (int i = 0; i < kQuests; ++i) {
        const std::string id = std::to_string(10100 + i);
        xml += "<quest id=\"" + id + "\" name=\"qn\" npcSpeech=\"qs\" npcId=\"npc2\">" +
               "<task id=\"1\" action=\"clean\" complete=\"3\" explain=\"t1\" icon=\"t_farm\"/>" +
               "<task id=\"2\" action=\"OwnItemNum\" itemId=\"gem0\" complete=\"50\" " +
               "explain=\"t2\" icon=\"t_ore\"/>" +
               "<task id=\"3\" action=\"clean\" complete=\"1\" explain=\"t3\" icon=\"t_battle\"/>" +
               "<reward type=\"Item\" id=\"100001\" count=\"500\"/>" +
               "<reward type=\"Item\" id=\"100003\" count=\"50\"/>" +
               "<reward type=\"Item\" id=\"100000\" count=\"5\"/></quest>";
    }
    return xml + "</quests>";
}

// Member order matters, since members are destroyed in reverse. The quests go before doc, whose
// nodes they were built from, and the runtime and the services context outlast everything declared
// below them.
struct World {
    ScopedVirtualRuntime runtime;
    GameServices context;
    bench::ArtPictures pictures;
    Stage stage{1024, 768};
    SpritePtr layer = std::make_shared<Sprite>();
    pugi::xml_document doc;
    std::vector<std::unique_ptr<Quest>> quests;
    std::vector<Quest*> list;

    World() {
        GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                              "/assets/database.local.xml");
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/icons.json");
        AppConfig::text.populate(
            "qn=A quest\nqs=Every island needs food.\nt1=Clear three trees\nt2=Collect {gem0}\n"
            "t3=Win a battle\nruby=Ruby\nreward=Rewards\nclose=Close\nrenwujieshou=Quests\n");
        MapConfig::getInstance().populate({{"assets_url", "/assets/"},
                                           {"npc_assets_url", "/assets/npcs/$.png"},
                                           {"quest_url", "/assets/quest/"}});
        // The loader gets a pointer to a member, so this World has to outlive the images that load
        // through it. It is set before either benchmark makes a picture.
        Image::setLoadService(&pictures);
        auto player = std::make_shared<Player>();
        player->selfore = "ruby";
        GameObjectManager::getInstance().setActivePlayer(player);
        stage.addChild(layer);
        DialogHost host;
        host.layer = layer;
        host.stageWidth = 1024;
        host.stageHeight = 768;
        host.stage = &stage;
        // The host puts dialogs on the same layer that BM_SameTreeByHand adds its art to, so both
        // trees are drawn from the same place.
        DialogManager::getInstance().attach(host);
        doc.load_string(questXml().c_str());
        for (auto q : doc.child("quests").children("quest")) {
            quests.push_back(std::make_unique<Quest>(q));
            // list holds bare pointers. They survive the growth of quests because only the
            // unique_ptrs move, while each Quest stays where it was allocated.
            list.push_back(quests.back().get());
        }
    }
    // Moves the virtual clock on by 30 ms before the tick, then renders one frame. Both benchmarks
    // end their build with this call, so the frame's cost is in both times. DoNotOptimize keeps
    // the render result in use.
    void draw() {
        runtime.advance(30);
        stage.tick();
        benchmark::DoNotOptimize(stage.render());
    }
};

World& world() {
    // Built on the first call and then shared by both benchmarks. They call world() ahead of their
    // timed loops, so loading the database and the art is not measured.
    static World w;
    return w;
}

void BM_OpenQuestScreen(benchmark::State& state) {
    World& w = world();
    // Makes the screen ahead of the loop, so its one-time construction stays out of the measured
    // time.
    QuestPopup::instance();
    for (auto _ : state) {
        QuestPopup& screen = QuestPopup::instance();
        screen.show(w.list, true, "npc2");
        w.draw();
        // Closing belongs to the timed pass, and it lets the next show start from a closed screen.
        // shared_from_this needs the instance to be owned by a shared_ptr already.
        DialogManager::getInstance().removeDialog(
            std::static_pointer_cast<Dialog>(screen.shared_from_this()));
    }
    // Read after the last close and outside the timing, so it reports what the screen still holds
    // at that point.
    state.counters["tabs"] = static_cast<double>(QuestPopup::instance().questTabs().size());
}

// The same tree: the art, five tabs with their labels in a column, the NPC's
// picture, three task lines with their icons and three reward icons with
// their counts.
void BM_SameTreeByHand(benchmark::State& state) {
    World& w = world();
    auto& reg = SymbolRegistry::global();
    for (auto _ : state) {
        auto art = reg.createClip("dvk.gameUI.QuestDialogPopup2");
        auto column = std::make_shared<VBox>(4);
        for (int i = 0; i < kQuests; ++i) {
            auto tab = reg.createClip("dvk.gameUI.QuestTab");
            // Tab 0 goes to frame 2 and tabs 1 to 4 to frame 1, so one tab looks different from
            // the others.
            tab->gotoAndStop(i == 0 ? 2 : 1);
            tab->getChild<TextField>("ButtonText")->setText("A quest");
            tab->getChildByName("okIcon")->setVisible(false);
            column->addChild(tab);
        }
        art->getChild<DisplayContainer>("QuestTabContainer")->addChild(column);
        art->getChild<TextField>("Text_hint")->setText("Every island needs food.");
        art->getChild<TextField>("TitleText")->setText("Quests");
        art->getChild<DisplayContainer>("NpcImage")
            ->addChild(std::make_shared<Image>("/assets/npcs/Quest_npc2.png"));
        const char* icons[] = {"t_farm", "t_ore", "t_battle"};
        // The children's names count from 1 but the icons array counts from 0, hence i - 1:
        // "icon1" gets t_farm.png and "icon3" gets t_battle.png.
        for (int i = 1; i <= 3; ++i) {
            art->getChild<TextField>("ConditionText_" + std::to_string(i))
                ->setHtmlText("Clear three trees<b>0/3</b>");
            art->getChild<DisplayContainer>("icon" + std::to_string(i))
                ->addChild(std::make_shared<Image>(
                    std::string("/assets/quest/") + icons[i - 1] + ".png", 35, 35, false));
            // Slot 1 gets the coin, slots 2 and 3 the essence. A null icon is skipped, which
            // leaves the tree one picture short but lets the run go on.
            auto icon = IconFactory::getIconByType(i == 1 ? "coin" : "essence", 30);
            if (icon) {
                icon->setWidth(35);
                icon->setHeight(35);
                art->getChild<DisplayContainer>("rewardIcon" + std::to_string(i))->addChild(icon);
            }
            art->getChild<TextField>("RewardText_" + std::to_string(i))->setText("500");
        }
        w.layer->addChild(art);
        w.draw();
        // Without this each pass would leave its art on the shared layer, and later frames would
        // draw all the earlier trees too. The tree is freed at the end of the pass, so that cost
        // is timed as well.
        art->removeFromParent();
    }
}

// Benchmarks run in the order they are registered, so the baseline goes first and its world() call
// does the shared set-up.
BENCHMARK(BM_SameTreeByHand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenQuestScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dvk

BENCHMARK_MAIN();
