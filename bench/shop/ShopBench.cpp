// Opening the build shop on the buildings' tab (made, tab chosen, its first
// page of six cells laid out, drawn) against building the same display tree
// by hand in the same run; and 60 frames of one second of the cooldown
// screen while its price stays, against the same screen with its frame
// handler stopped, with the price rewrites counted.

#include <benchmark/benchmark.h>

#include "game/GameFontsEN.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerTimeQueue.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/MapConfig.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/shared/Image.h"
#include "game/view/gui/shop/ShopItemPanel.h"
#include "game/view/popup/CleanTimeQueuePopup.h"
#include "game/view/popup/ShopPopup.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {
namespace {

// player is a bare pointer. The constructor's own shared_ptr ends with the constructor, so the
// pointer is good only while GameObjectManager keeps this player active.
struct World {
    ScopedVirtualRuntime runtime;
    GameServices context;
    Stage stage{1024, 768};
    SpritePtr layer = std::make_shared<Sprite>();
    Player* player = nullptr;

    World() {
        GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                              "/assets/database.local.xml");
        for (const char* library : {"/ui.json", "/icons.json"})
            SymbolRegistry::global().load(std::string(DVK_ART_DIR) + library);
        AppConfig::text.populate("build=Build\nclose=Close\nHouse=House\nFarm=Farm\n");
        MapConfig::getInstance().populate(
            {{"assets_url", "/assets/"}, {"shop_assets_url", "/assets/shop"}});
        auto p = std::make_shared<Player>();
        // The player's values are set before it is made active, so code that reads the active
        // player finds them filled in.
        p->setLevel(3);
        p->coin = 1000;
        p->points = 100;
        player = p.get();
        GameObjectManager::getInstance().setActivePlayer(p);
        stage.addChild(layer);
    }
};

// One World serves all four benchmarks, so each has to take its display objects off the layer
// again, or the next one would draw them too.
World& world() {
    static World w;
    return w;
}

void draw(World& w) {
    w.runtime.advance(30);
    w.stage.tick();
    benchmark::DoNotOptimize(w.stage.render());
}

void BM_OpenShopOnSixCells(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        // A new shop is made in every pass, so construction is part of the measured time. The tab
        // is chosen before the shop joins the layer, and the single draw therefore shows the
        // filled page.
        auto shop = Popup::create<ShopPopup>();
        shop->changeTab(0);
        w.layer->addChild(shop);
        draw(w);
        // Removal and disposal are separate steps: the first takes the shop off the shared layer,
        // the second ends the popup itself. Both are inside the timed pass.
        shop->removeFromParent();
        shop->dispose();
    }
}

// The same tree: the scaled background, the title, close and back
// pictures, and six cells of a face, a picture, a name, a price icon and a
// price.
void BM_SameTreeByHand(benchmark::State& state) {
    World& w = world();
    auto& reg = SymbolRegistry::global();
    auto clip = [&reg](const char* name) {
        auto c = reg.createClip(name);
        c->gotoAndStop(1);
        return c;
    };
    // Made once ahead of the loop, so the passes time only the use of the font names.
    const GameFontsEN fonts;
    for (auto _ : state) {
        auto root = std::make_shared<Sprite>();
        auto bg = clip(ShopPopup::BACKGROUND);
        bg->setCacheAsBitmap(true);
        // The scale is the wanted size over the art's own size: art 300 wide would get 2 for a
        // WIDTH of 600. The qualified call uses DisplayObject's width even where the clip's class
        // overrides it, and it has to be read before the scale is set.
        bg->setScaleX(ShopPopup::WIDTH / bg->DisplayObject::width());
        bg->setScaleY(ShopPopup::HEIGHT / bg->DisplayObject::height());
        root->addChild(bg);
        auto title = clip(ShopPopup::TITLE);
        title->getChild<TextField>("TitleText")->setText("Build");
        root->addChild(title);
        root->addChild(clip(ShopPopup::CLOSE));
        root->addChild(clip(ShopPopup::BACK));
        for (int i = 0; i < 6; ++i) {
            auto cell = std::make_shared<Sprite>();
            // Three cells to a row: i % 3 is the column and i / 3 the row. Cell 4 is column 1, row
            // 1, so it lands at x = 52 + 173 = 225 and y = 56 + 163 = 219.
            cell->setPosition(52 + (i % 3) * 173, 56 + (i / 3) * 163);
            cell->addChild(clip(ShopItemPanel::PANEL));
            auto picture = std::make_shared<Image>("/assets/shop/building/House.png", 90, 90);
            picture->setPosition(39, 30);
            cell->addChild(picture);
            auto name = TextFieldFactory::getInstance().create(fonts.titleFontFamily(), 20, 0,
                                                               "center", 134);
            name->setText("House");
            cell->addChild(name);
            cell->addChild(IconFactory::getIconByType("coin", 30));
            auto price =
                TextFieldFactory::getInstance().create(fonts.textFontFamily(), 18, 0, "center", 60);
            price->setText("80");
            cell->addChild(price);
            root->addChild(cell);
        }
        w.layer->addChild(root);
        draw(w);
        root->removeFromParent();
    }
}

// A cooldown of a day, well inside its last bracket: the price stays.
std::shared_ptr<CleanTimeQueuePopup> cooldownScreen(World& w) {
    // The player is shared, so a queue made for an earlier benchmark may be found here. It is then
    // reused and only its times are set again.
    PlayerTimeQueue* q = w.player->getPlayerTimeQueueById(PlayerTimeQueue::PVE_BATTLE);
    if (!q) {
        auto made = std::make_shared<PlayerTimeQueue>();
        made->typeId = PlayerTimeQueue::PVE_BATTLE;
        w.player->usertimequeue().push_back(made);
        // q outlives the local shared_ptr, so it relies on the player's list to keep the queue
        // alive.
        q = made.get();
    }
    // This comes to 2592000, while updatetime is the current time in seconds. Both are written for
    // each new screen, so a cooldown aged by an earlier benchmark is not carried over.
    q->activatetime = 86400 * 30;
    q->updatetime = DateUtil::getDatabaseMillisForRightNow() / 1000;
    auto screen = Popup::create<CleanTimeQueuePopup>(PlayerTimeQueue::PVE_BATTLE,
                                                     CleanTimeQueuePopup::CLEANTIME);
    // The screen is left on the layer, and the caller has to remove and dispose it.
    w.layer->addChild(screen);
    return screen;
}

// Sixty steps of 1000 / 60 ms, about 16.7 each, add up to one second of virtual time. Nothing
// waits for the real clock, so the measured time is the work of 60 frames.
void second(World& w) {
    for (int i = 0; i < 60; ++i) {
        w.runtime.advance(1000.0 / 60);
        w.stage.tick();
        benchmark::DoNotOptimize(w.stage.render());
    }
}

void BM_CooldownSecondWithoutHandler(benchmark::State& state) {
    World& w = world();
    auto screen = cooldownScreen(w);
    screen->dispose();  // stops the frame handler; the screen stays shown
    for (auto _ : state) second(w);
    screen->removeFromParent();
}

void BM_CooldownSecond(benchmark::State& state) {
    World& w = world();
    auto screen = cooldownScreen(w);
    double rewrites = 0, seconds = 0;
    for (auto _ : state) {
        // priceRewrites is a running count, so each second takes the difference: 4 before and 4
        // after adds 0.
        const int before = screen->priceRewrites();
        second(w);
        rewrites += screen->priceRewrites() - before;
        seconds += 1;
    }
    state.counters["price_rewrites_per_second"] = rewrites / seconds;
    // Has to be read before dispose, which stops the frame handler. A 1 shows that the screen was
    // still running when the timing ended.
    state.counters["running"] = screen->running() ? 1 : 0;
    screen->removeFromParent();
    screen->dispose();
}

BENCHMARK(BM_SameTreeByHand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenShopOnSixCells)->Unit(benchmark::kMicrosecond);
// The screen without its handler runs first. What BM_CooldownSecond takes beyond it is the cost of
// the handler.
BENCHMARK(BM_CooldownSecondWithoutHandler)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CooldownSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dvk

BENCHMARK_MAIN();
