/*
 * Lets tests drive the shop by mouse on a real stage and read the outcome from recordings:
 * placements, named cells, queued pictures, tutorial calls, messages and sent commands. SetUp
 * loads the database, texts and addresses first, then builds the display tree and attaches the
 * popup manager to it, then gives the cells their host and makes the player. A test adjusts the
 * player or the tutorial, opens the shop and shows a tab; both helpers run frames so that the
 * cells are laid out before they are looked up. The popup and the game database are shared
 * instances that outlive a single test.
 */
#pragma once
// The build shop, the missing-resource prompt and the cooldown screen on a
// real stage: a root scaled to 0.8 with its popup layer, the sample
// database with a few extra rows (coin and energy at 0.35 points a unit;
// a fifth-tab pair whose sell_index texts hold 10 and 9, a pair of equal
// sell_index, an offer in no tab; cooldown brackets whose covering row is
// free and a queue without any), a player, a tutorial whose step the test
// sets, commands recorded instead of sent, and pictures read from the
// generated art.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../popup/battle/FormationEditorStage.h"
#include "game/model/ShopItem.h"
#include "game/model/player/PlayerTimeQueue.h"
#include "game/services/IUserHelpService.h"
#include "game/view/gui/shop/ShopHost.h"
#include "game/view/gui/shop/ShopItemPanel.h"
#include "game/view/gui/shop/ShopTabPanel.h"
#include "game/view/popup/CleanTimeQueuePopup.h"
#include "game/view/popup/NeedResourcePopup.h"
#include "game/view/popup/ShopPopup.h"

namespace dvk::test {

// Patches the sample database as text, writes the result to a temporary file and loads that, so
// the file in the assets folder is never changed.
inline void loadShopDatabase() {
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml");
    std::stringstream all;
    all << in.rdbuf();
    std::string xml = all.str();
    // Replaces the first match only and needs the text character for character, attribute order
    // included. When the sample row changes, the check names the text that was not found instead
    // of leaving the row silently unpatched.
    auto replace = [&](const std::string& from, const std::string& to) {
        const auto at = xml.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        xml.replace(at, from.size(), to);
    };
    replace(R"(name="coin" type="coin" data_type="Account" number="1" ratio_cash="0.01")",
            R"(name="coin" type="coin" data_type="Account" number="1" ratio_cash="0.35")");
    replace(R"(name="energy" type="energy" data_type="Account" number="1" ratio_cash="2")",
            R"(name="energy" type="energy" data_type="Account" number="1" ratio_cash="0.35")");
    // The rows go in front of 700401, whose opening text is repeated at the end so that its own
    // row stays whole. Their order is deliberate: 10 stands before 9 and 790004 before 790003, so
    // a list left in file order fails the sorting test.
    replace("<ShopItem id=\"700401\"",
            "<ShopItem id=\"790001\" type=\"Skill\" item_id=\"510001\" name=\"skill_fireball\" "
            "coin_cost=\"1\" in_store=\"5\" sell_index=\"10\"/>\n  "
            "<ShopItem id=\"790002\" type=\"Skill\" item_id=\"510002\" name=\"skill_heal\" "
            "coin_cost=\"1\" in_store=\"5\" sell_index=\"9\"/>\n  "
            "<ShopItem id=\"790004\" type=\"Skill\" item_id=\"510003\" name=\"skill_shield\" "
            "coin_cost=\"1\" in_store=\"5\" sell_index=\"20\"/>\n  "
            "<ShopItem id=\"790003\" type=\"Skill\" item_id=\"510003\" name=\"skill_shield\" "
            "coin_cost=\"1\" in_store=\"5\" sell_index=\"20\"/>\n  "
            "<ShopItem id=\"790005\" type=\"Skill\" item_id=\"510003\" name=\"skill_shield\" "
            "coin_cost=\"1\" in_store=\"9\" sell_index=\"1\"/>\n  "
            "<ShopItem id=\"790010\" type=\"Item\" item_id=\"100005\" name=\"energy\" "
            "cash_cost=\"3\" in_store=\"4\" sell_index=\"9\"/>\n  "
            "<ShopItem id=\"700401\"");
    replace("<TimeQueueSpeedUp id=\"1\"",
            "<TimeQueueSpeedUp id=\"40\" type=\"9\" time_duration=\"600\" cash_cost=\"0\"/>\n  "
            "<TimeQueueSpeedUp id=\"1\"");
    // The process id keeps test processes that run at the same time from writing to each other's
    // file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("dvk-shop-db-" + std::to_string(::getpid()) + ".xml");
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and the
    // file closed before the load reads it.
    std::ofstream(path) << xml;
    auto r = GameObjectManager::getInstance().load(path.string());
    // Removed before the result is checked, so a failed load leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(r.ok) << r.error;
}

// A tutorial whose running and kept steps the test sets.
struct ScriptedHelp : IUserHelpService {
    // Empty while no step runs; actionItem is then not reported, whatever it holds.
    std::optional<std::int32_t> step;
    std::string actionItem;
    // stepNum is independent of step: setting one does not change the other, so a test that needs
    // both sets both.
    std::int32_t stepNum = 0, oldStep = 0;
    std::optional<std::string> oldItem;
    std::vector<std::string> calls;
    std::optional<std::int32_t> currentStepId() const override { return step; }
    std::int32_t stepIdNum() const override { return stepNum; }
    std::optional<std::string> currentStepActionItem() const override {
        return step ? std::optional<std::string>(actionItem) : std::nullopt;
    }
    std::optional<std::string> oldStepActionItem() const override { return oldItem; }
    std::int32_t oldStepId() const override { return oldStep; }
    // Moves the running step and its item to the kept pair, then clears the step. Without a
    // running step the call is still recorded, but the kept pair stays as it was.
    void stopHelp() override {
        calls.push_back("stop");
        if (step) oldStep = *step, oldItem = actionItem;
        step.reset();
    }
    // Only records the request; the running step changes when a test sets it.
    void showStepHelp(std::int32_t id) override { calls.push_back("show " + std::to_string(id)); }
};

class ShopStage : public CommandTest {
public:
    // The popup layer lies inside the scaled root, so the host's size is given in root units: 1280
    // / 0.8 = 1600 by 960 / 0.8 = 1200.
    static constexpr double kRootScale = 0.8;

protected:
    void SetUp() override {
        CommandTest::SetUp();
        loadShopDatabase();
        // The list belongs to the shared manager, so an item unlocked by one test would otherwise
        // stay open in the next.
        GameObjectManager::getInstance().unlockItemList = Value::array();
        // The blanks at the line ends count: the number follows directly, so "Level " gives "Level
        // 10". Values such as the island's name take the place of {0}.
        AppConfig::text.populate(
            "server_error=Server error\nerrorMsg=Message:\nclose=Close\nbuild=Build\n"
            "buildSheetText_0=Buildings\nbuildSheetText_1=Decorations\nbuildSheetText_2=Pets\n"
            "buildSheetText_3=Items\nbuildSheetText_4=Skills\nhasBeenBuilded=Built \n"
            "requiresMainCityLevel1=Max\nrequiresMainCityLevel=City \nrequiresLevel=Level \n"
            "requires=Needs \npopulation= people\nworkInProgressPopupOr= or \n"
            "unlock_battle=win on {0}\nIsland_name_2000001=Green Cove\n"
            "max_energy_tips=Energy full\nsocialxpbadTooltips=No coins\n"
            "need_resource=Missing\nresourceLack=Not enough\nbuyformoney=Points: \n"
            "buyforresource=Buy: \nok=OK {0}\ncleantime=Finish now\n"
            "workInProgressPopupFinish1=Finished\nskillBuySkillButton=Buy\n"
            "buyAllUseMoney=All for {0}\nHouse=House\nFarm=Farm\n");
        MapConfig::getInstance().populate({{"assets_url", "/assets/"},
                                           {"shop_assets_url", "/assets/shop"},
                                           {"petIcon_assets_url", "/assets/icon/pet/$.png"}});
        Image::setLoadService(&pictures);
        for (const char* library : {"/ui.json", "/icons.json"})
            SymbolRegistry::global().load(std::string(DVK_ART_DIR) + library);
        context.setMessages(&boxes);
        context.setHelp(&help);

        root = std::make_shared<Sprite>();
        root->setScale(kRootScale);
        stage.addChild(root);
        popupLayer = std::make_shared<Sprite>();
        root->addChild(popupLayer);
        PopupHost host;
        host.layer = popupLayer;
        host.stageWidth = 1280 / kRootScale;
        host.stageHeight = 960 / kRootScale;
        host.stage = &stage;
        PopupManager::instance().attach(host);

        ShopHost shop;
        shop.addBuildingToMap = [this](const ShopItem& o, GridPoint at) {
            placed.push_back("building " + o.id + " at " + std::to_string(at.x) + "," +
                             std::to_string(at.y));
        };
        shop.addPropToMap = [this](const ShopItem& o, GridPoint) {
            placed.push_back("prop " + o.id);
        };
        // onMap holds a single id, so one building at a time can be marked as standing on the map.
        shop.homeMapHasBuilding = [this](const std::string& id) { return onMap == id; };
        shop.registerNamed = [this](const std::string& name, DisplayObjectPtr) {
            named.push_back(name);
        };
        shop.preloadPicture = [this](const std::string& url) { preloaded.push_back(url); };
        ShopItemPanel::setHost(shop);
        // Each search for a free place gets this answer, which is why the recorded building
        // placements end in "at 5,6".
        ports.idleGridPoint = [](int, int) { return GridPoint(5, 6); };
        ports.createPetView = [this](std::shared_ptr<PlayerPet> pet) {
            petView = viewOf(MapObjectRef::Kind::Pet, pet);
            return petView;
        };
        ports.addObject = [this](MapObjectRefPtr) { log.push_back("addObject"); };
        ports.onPetMove = [this](MapObjectRefPtr) { log.push_back("onPetMove"); };

        player = &makePlayer();
        // The level and stocks the tests build on; a test that needs others sets them before it
        // shows the tab, since the cells are coloured and locked as they are laid out.
        player->setLevel(3);
        player->coin = 1000;
        player->points = 50;
        auto q = std::make_shared<PlayerTimeQueue>();
        q->typeId = PlayerTimeQueue::ENERGY_PURCHASE;
        player->usertimequeue().push_back(q);
    }
    // Popups close first, while the stage, the context and the player are still in place. The
    // picture service is a member of this fixture, so Image must drop it before the fixture goes,
    // and the tweens are ended so that none runs on into the next test.
    void TearDown() override {
        PopupManager::instance().closeAll();
        Image::setLoadService(nullptr);
        Tween::killAll();
        CommandTest::TearDown();
    }

public:
    // One frame moves the clock on by 30 ms and then ticks the stage, in that order, so the tick
    // sees the new time.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.advance(30);
            stage.tick();
        }
    }
    // The result goes straight to the inject calls, so it has to be in stage coordinates, with the
    // root's scale already applied.
    static Point centre(const DisplayObject& o) {
        const Rect b = o.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // The pointer moves over the object before it is pressed, as a real mouse would. No frame runs
    // here, so effects that need one show only after frames().
    void click(const DisplayObject& o) {
        const Point p = centre(o);
        stage.injectMouseMove(p.x, p.y);
        stage.injectMouseDown(p.x, p.y);
        stage.injectMouseUp(p.x, p.y);
    }
    // Moves in two steps with the button held, so the target sees movement before the full
    // distance is reached. A negative dx drags to the left.
    void drag(Point from, double dx) {
        stage.injectMouseMove(from.x, from.y);
        stage.injectMouseDown(from.x, from.y);
        stage.injectMouseMove(from.x + dx / 2, from.y);
        stage.injectMouseMove(from.x + dx, from.y);
        stage.injectMouseUp(from.x + dx, from.y);
    }
    std::shared_ptr<ShopPopup> openShop() {
        ShopPopup::open();
        frames(2);
        return ShopPopup::instance();
    }
    // Needs the shop to be on its tab grid. n counts from 1, unlike the index taken by changeTab.
    ShopTabPanel* tabCell(int n) {
        for (const auto& c : ShopPopup::instance()->tabGrid()->panelItems)
            if (auto* t = dynamic_cast<ShopTabPanel*>(c.get()))
                if (t->index() == n) return t;
        return nullptr;
    }
    // Gives null when there is no item grid or none of its cells holds the offer. Cells without an
    // offer are skipped. The grid owns the cell, so look it up again after the tab or page
    // changes.
    ShopItemPanel* offerCell(const std::string& offerId) {
        auto grid = ShopPopup::instance()->itemGrid();
        if (!grid) return nullptr;
        for (const auto& c : grid->panelItems)
            if (auto* i = dynamic_cast<ShopItemPanel*>(c.get()))
                if (i->offer() && i->offer()->id == offerId) return i;
        return nullptr;
    }
    // The item grid of tab n (1-based) with its cells laid out.
    void showTab(int n) {
        ShopPopup::instance()->changeTab(n - 1);
        frames(2);
    }
    // The id must be one from the loaded database, as the reference is taken from the record found
    // there.
    const ShopItem& offer(const std::string& id) {
        const ShopItem* o = GameObjectManager::getInstance().getShopItemById(id);
        EXPECT_TRUE(o) << id;
        return *o;
    }
    // Uses the player's queue of that type or adds one. Times are in seconds, so the clock's
    // milliseconds are divided by 1000: 1800 seconds started 100 ago leave 1700.
    void setCooldown(std::int32_t queue, double seconds, double startedAgo) {
        auto* q = player->getPlayerTimeQueueById(queue);
        if (!q) {
            auto made = std::make_shared<PlayerTimeQueue>();
            made->typeId = queue;
            player->usertimequeue().push_back(made);
            q = made.get();
        }
        q->activatetime = seconds;
        q->updatetime = DateUtil::getDatabaseMillisForRightNow() / 1000 - startedAgo;
    }
    std::vector<std::string> sentNames() { return proxy->names(); }
    // The first parameter of the newest command; at least one must have been sent.
    Value lastParams() { return proxy->command(proxy->sent.size() - 1)->params()[0]; }

    Stage stage{1280, 960};
    SpritePtr root, popupLayer;
    ArtPictures pictures;
    RecordedBoxes boxes;
    ScriptedHelp help;
    std::vector<std::string> placed, named, preloaded;
    std::string onMap;
    std::shared_ptr<TestView> petView;
    Player* player = nullptr;
};

}  // namespace dvk::test
