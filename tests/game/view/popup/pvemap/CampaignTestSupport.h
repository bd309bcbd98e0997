/*
 * Builds a complete campaign in the fixture's constructor and takes it down in its destructor, so
 * a test only places the player, shows a map and sends pointer events. The singletons reach the
 * fixture through callbacks and service pointers, and what they are told ends up in plain members
 * that the test reads afterwards. Time moves only when a test calls advance, which drives both the
 * virtual clock and the tweens. Data, player and layers are set up before the managers are
 * attached, and the managers are destroyed before the members they refer to.
 */
#pragma once
// A campaign on a 1024 by 768 stage: the sample game data with a third
// island in the forest region (so that one map shows every status), a
// player on a given island and map, the UI art, the PVE map and popup
// layers, stand-ins for the HUD's buttons and registry, and ports that
// record the tutorial, message-box and offer calls.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/pvemap/PveMapPopupManager.h"
#include "runtime/Runtime.h"
#include "runtime/display/Clip.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"

namespace dvk::test {

// A test sets helping and step by hand. The calls are only counted, so doNextStep does not change
// the step that currentStepId reports.
struct TutorialQuests : IUserHelpService {
    bool helping = false;
    std::optional<std::int32_t> step;
    int nextSteps = 0, stops = 0;
    bool inHelpingForNewUser() const override { return helping; }
    std::optional<std::int32_t> currentStepId() const override { return step; }
    std::int32_t stepIdNum() const override { return step.value_or(0); }
    void doNextStep() override { ++nextSteps; }
    void stopHelp() override { ++stops; }
};

// Boxes are not shown and no callback runs by itself: a test answers a box by calling ok or
// cancel. Only the callbacks of the latest box are kept, though a plain message leaves an earlier
// cancel in place.
struct RecordedBoxes : IMessageBoxService {
    std::vector<std::string> texts;
    std::function<void()> ok, cancel;
    void showMessage(const std::string& text, std::function<void()> o) override {
        texts.push_back(text);
        ok = std::move(o);
    }
    void showConfirm(const std::string& text, std::function<void()> o, std::function<void()> c,
                     const std::string&, const std::string&) override {
        texts.push_back(text);
        ok = std::move(o);
        cancel = std::move(c);
    }
};

struct RecordedOffers : IShopService {
    std::vector<std::string> missing;
    // Each shortfall becomes one text, such as "coin:400" for 400 missing coins. The callback is
    // dropped, so in these tests an offer does not lead to a purchase.
    void showNeedResource(const std::vector<ResourceShortfall>& s,
                          std::function<void(int)>) override {
        for (const auto& r : s) missing.push_back(r.prop + ":" + std::to_string(r.num));
    }
};

class CampaignStage : public ::testing::Test {
protected:
    static constexpr double W = 1024, H = 768;

    CampaignStage() : stage(static_cast<int>(W), static_cast<int>(H)) {
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        for (const auto& [k, v] : std::vector<std::pair<const char*, const char*>>{
                 {"senlin", "Forest"},
                 {"shamo", "Desert"},
                 {"PveWorldMap1", "Forest"},
                 {"PveWorldMap2", "Desert"},
                 {"gohomeTip", "Back"},
                 {"fight", "Fight"},
                 {"attack", "Attack"},
                 {"firstattack", "first win"},
                 {"Level", "Level"},
                 {"playerexp", "Player exp"},
                 {"petexp", "Pet exp"},
                 {"gamble_t1", "Reward: "},
                 {"pet", "pet "},
                 {"Zhenfajiangli2", "gear "},
                 {"pet_981101", "Boar King"},
                 {"shoes_813001", "Leather Shoes"},
                 {"Island_name_2000001", "Green Cove"},
                 {"Island_tips_5", "Your home island"}})
            AppConfig::text.setValue(k, v);
        // A method of its own because the ASSERT macros inside it return from their function,
        // which a constructor does not allow.
        loadDatabase();
        // Must come before placePlayer, which writes through this pointer.
        player->pveBattleStatus = std::make_shared<PlayerPVEStatus>();
        GameObjectManager::getInstance().setActivePlayer(player);
        player->setMaxEnergy(0);
        player->setEnergy(10);
        placePlayer(2000002, 1010201);

        pveLayer = std::make_shared<Sprite>();
        popupLayer = std::make_shared<Sprite>();
        // The map layer is added first, so the popup layer lies above it and popups cover the map.
        stage.addChild(pveLayer);
        stage.addChild(popupLayer);
        PopupHost popupHost;
        popupHost.layer = popupLayer;
        popupHost.stageWidth = W;
        popupHost.stageHeight = H;
        popupHost.stage = &stage;
        PopupManager::instance().attach(popupHost);

        prev = hudButton();
        next = hudButton();
        PveMapHost host;
        host.layer = pveLayer;
        host.stage = &stage;
        host.stageWidth = W;
        host.stageHeight = H;
        // As the HUD's map state: both buttons shown, then the current map
        // sets them up.
        host.setHudState = [this](const std::string& s) {
            hudStates.push_back(s);
            // Both buttons are shown before refreshButtons hides the ones the region does not
            // need; in the other order a hidden button would come back. With no current map both
            // stay visible.
            prev->setVisible(true);
            next->setVisible(true);
            if (PVEMapPopup* m = manager().currentlyPopup()) m->refreshButtons();
        };
        host.prevButton = [this] { return prev; };
        host.nextButton = [this] { return next; };
        // A name registered again replaces its earlier object, so a test sees the latest one.
        host.registerNamed = [this](const std::string& name, const DisplayObjectPtr& o) {
            registry[name] = o;
        };
        host.startPve = [this](const std::string& id, bool replay) {
            started.emplace_back(id, replay);
        };
        manager().attach(host);
        // The services get the addresses of the fixture's own members, which is why the destructor
        // puts the defaults back.
        services().setHelp(&quests);
        services().setMessages(&boxes);
        services().setShop(&offers);
    }
    // This body runs while the members still exist, so the managers can let go of layers and
    // callbacks that point into the fixture. The tween engine and the symbol registry are shared
    // by all tests of the process, so leftovers would reach the next one.
    ~CampaignStage() override {
        services().restoreDefaults();
        PveMapPopupManager::destroyInstance();
        PopupManager::destroyInstance();
        Tween::killAll();
        SymbolRegistry::global().clear();
    }

    static PveMapPopupManager& manager() { return PveMapPopupManager::getInstance(); }

    // The sample data, with island 2000004 (a copy of 2000003) as the
    // forest's third island.
    void loadDatabase() {
        pugi::xml_document doc;
        ASSERT_TRUE(
            doc.load_file((std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml").c_str()));
        pugi::xml_node root = doc.document_element();
        for (pugi::xml_node group : root.children("Group")) {
            if (std::string(group.attribute("id").value()) == "PveWorldMap")
                for (pugi::xml_node region : group.children("PveWorldMap"))
                    if (std::string(region.attribute("id").value()) == "1")
                        region.attribute("island_ids").set_value("2000001,2000002,2000004");
            if (std::string(group.attribute("id").value()) == "Island") {
                // Only the id and the name of the copy are changed; its other attributes stay
                // those of the group's last island.
                pugi::xml_node third = group.append_copy(group.last_child());
                third.attribute("id").set_value("2000004");
                third.attribute("name").set_value("Island_name_2000004");
            }
        }
        // The document is handed over after the edits, since the loaded records would not show
        // later changes to it.
        GameObjectManager::getInstance().init(doc);
    }

    // Changes only the data. A map already on screen keeps its look until it is shown again or its
    // next() is called.
    void placePlayer(std::int32_t island, std::int32_t map) {
        player->pveBattleStatus->nowislandid = island;
        player->pveBattleStatus->nowmapindex = map;
    }

    static ClipPtr hudButton() {
        auto b = std::make_shared<Clip>();
        auto t = std::make_shared<TextField>();
        t->setName("ButtonText");
        // A text that no region has, so a label that was not set up is easy to tell from one that
        // was.
        t->setText("unset");
        b->addChild(t);
        return b;
    }
    static std::string label(const ClipPtr& button) {
        return button->getChild<TextField>("ButtonText")->text();
    }

    // Runs the virtual clock and brings the tweens to its time.
    void advance(double ms) {
        // The clock moves first, as the tweens take their state from it. They are updated once per
        // call, so a long step jumps straight to its end without the states between.
        rt.advance(ms);
        TweenEngine::instance().update();
    }
    // A press and release at a stage point.
    void clickAt(Point p) {
        stage.injectMouseMove(p.x, p.y);
        stage.injectMouseDown(p.x, p.y);
        stage.injectMouseUp(p.x, p.y);
    }
    void dragBy(Point from, double dx, double dy) {
        stage.injectMouseMove(from.x, from.y);
        stage.injectMouseDown(from.x, from.y);
        // The whole distance is one move: from (500, 400) by (-120, -70) the pointer goes straight
        // to (380, 330) and is released there.
        stage.injectMouseMove(from.x + dx, from.y + dy);
        stage.injectMouseUp(from.x + dx, from.y + dy);
    }
    // The stage point at the middle of an object.
    static Point centreOf(const DisplayObject& o) {
        // Measured against no parent, so the result follows an island even after its map was
        // dragged. Bounds at (100, 50) of size 40 by 20 give (120, 60).
        Rect b = o.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }

    // Declared first, so the virtual clock exists before the stage and the other members are built
    // and outlives them when they are destroyed.
    ScopedVirtualRuntime rt;
    Stage stage;
    std::shared_ptr<Player> player = std::make_shared<Player>();
    SpritePtr pveLayer, popupLayer;
    ClipPtr prev, next;
    std::vector<std::string> hudStates;
    std::map<std::string, DisplayObjectPtr> registry;
    // Each started fight as its map id and whether it is a replay, in the order of the clicks.
    std::vector<std::pair<std::string, bool>> started;
    TutorialQuests quests;
    RecordedBoxes boxes;
    RecordedOffers offers;
};

}  // namespace dvk::test
