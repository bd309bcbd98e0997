#pragma once
// The running program as a user plays it: on a virtual clock, against a
// gateway of its own that takes the time of each request as now, so a test
// can move hours on and let a production run out. Steps wait for what the
// program shows, synthetic presses and releases do the touching.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "../../support/GatewayProcess.h"
#include "../../support/ProgramRoot.h"
#include "ProgramSteps.h"
#include "game/control/GameController.h"
#include "game/shell/DvkProgram.h"
#include "game/model/ShopItem.h"
#include "game/model/player/GameObjectManager.h"
#include "game/shell/ProgramParts.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/shop/ShopItemPanel.h"
#include "game/view/gui/shop/ShopTabPanel.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/ShopPopup.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "iso/Map.h"
#include "runtime/Runtime.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk::test {

class ProgramPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        root_ = freshProgramRoot(std::string("dvk-play-") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        const std::string art = fs::path(DVK_SYMBOL_LIBRARY).parent_path().string();
        // The player has the new-player tutorial behind him.
        gateway_ = std::make_unique<GatewayProcess>(
            std::vector<std::string>{"--assets", (root_ / "assets").string() + ":" + art,
                                     "--clock", "requests", "--new-player-step", "90107"});
        ASSERT_GT(gateway_->port(), 0) << "the gateway did not start";
        // The game's files come from the same gateway.
        settings_ = root_ / "play.settings";
        fs::copy_file(root_ / "assets/deploy/test.settings", settings_);
        std::ofstream(settings_, std::ios::app) << "\nasset_host = " << gateway_->url("") << "\n";
    }
    void TearDown() override {
        gateway_.reset();
        std::filesystem::remove_all(root_);
    }

    // Runs the program until a step quits it; `steps` are added once the
    // start-up completed and run from the next turn on.
    void play(const std::function<void(ProgramParts&)>& addSteps) {
        // One runtime for every run of the process: the program's transfers
        // keep to the loop they first met.
        static ScopedVirtualRuntime runtime;
        clock_ = &runtime.clock();
        DvkProgram program;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(100);
        // While a reply or a file is on its way the virtual clock keeps to
        // real time, so that no time-out runs out before the gateway answers.
        PumpHandle pace = Runtime::loop().pump([giveUp] {
            auto* curl = dynamic_cast<net::CurlHttpTransport*>(&net::HttpTransport::current());
            if (curl && curl->running() > 0)
                std::this_thread::sleep_for(
                    std::chrono::duration<double, std::milli>(Runtime::loop().virtualStepMs));
            // A failed step ends the run at once.
            if (::testing::Test::HasFailure() || std::chrono::steady_clock::now() > giveUp)
                Runtime::loop().quit(99);
        });
        program.onStartupComplete = [&](ProgramParts& parts) {
            parts_ = &parts;
            addSteps(parts);
            steps.start();
        };
        const int status = program.run(
            DVK_EXE_PATH,
            {"--headless", "--root", root_.string(), "--settings", settings_.string(), "--gateway",
             gateway_->url("/dvk/ipad_server/www/amf/gateway.php"), "--seconds", "86400"});
        EXPECT_EQ(status, DvkProgram::EXIT_OK);
        EXPECT_TRUE(steps.finished()) << "stopped before step " << steps.reached();
        parts_ = nullptr;
        clock_ = nullptr;
    }
    void done() { Runtime::loop().quit(DvkProgram::EXIT_OK); }

    // Moves the clock on at once: repeating timers run once, not for every
    // period that passed.
    void jump(double ms) { clock_->advance(ms); }

    GameController& controller() { return parts_->controller; }
    GameMap& map() { return parts_->homeMap.stage()->gameMap(); }
    GameIsoStage& iso() { return *parts_->homeMap.stage(); }
    Stage& stage() { return parts_->stage; }

    // The own island with its skins, every building in its state.
    bool settled() {
        GameController& c = controller();
        if (!c.targetPlayer() || c.objects().loading() || c.map().buildings().empty()) return false;
        for (const auto& b : c.map().buildings())
            if (static_cast<GameIsoPlayerBuilding&>(*b).modelPtr()->state() ==
                PlayerBuilding::NOT_PLACED)
                return false;
        return true;
    }

    // The stage point over the middle of the entity's footprint.
    Point centreOf(const iso::IsoMapEntity& e) {
        const GridPoint g = e.gridPoint();
        const iso::Pt3 a = iso::Map::gridToScreen(g);
        const iso::Pt3 b = iso::Map::gridToScreen({g.x + e.gridWidth(), g.y + e.gridLength()});
        return iso().scene()->container()->localToGlobal({(a.x + b.x) / 2, (a.y + b.y) / 2});
    }
    static bool onScreen(Point p) { return p.x > 40 && p.x < 984 && p.y > 40 && p.y < 600; }
    // A press and a release at the point, as a finger does.
    void touch(Point p) {
        stage().injectMouseMove(p.x, p.y);
        stage().injectMouseDown(p.x, p.y);
        stage().injectMouseUp(p.x + 2, p.y + 1);
    }
    void touch(const iso::IsoMapEntity& e) { touch(centreOf(e)); }
    void touch(const DisplayObject& button) {
        const Rect box = button.getBounds(nullptr);
        touch(Point{box.x + box.width / 2, box.y + box.height / 2});
    }

    // The build shop from the build button, its tab of the kind's offer,
    // then the offer's cell, each pressed a frame after the last showed;
    // `bought` runs right after the cell's press.
    void buyInTheShop(std::int32_t itemId, std::function<void()> bought) {
        steps.then([] { return true; },
                   [this] {
                       ASSERT_TRUE(parts_->hud->buildButton());
                       touch(*parts_->hud->buildButton());
                       ASSERT_TRUE(ShopPopup::hasInstance() && ShopPopup::instance()->stage())
                           << "the shop opened";
                       EXPECT_TRUE(PopupManager::instance().isActive());
                   });
        steps.then([this, itemId] { return shopTab(itemId) != nullptr; },
                   [this, itemId] { touch(*shopTab(itemId)->body()); });
        steps.then([this, itemId] { return shopOffer(itemId) != nullptr; },
                   [this, itemId, bought] {
                       touch(*shopOffer(itemId)->body());
                       if (bought) bought();
                   });
    }
    // The tab cell holding the kind's offer, and the offer's cell, as shown.
    static const ShopItem* offerOfKind(std::int32_t itemId) {
        for (const auto& [key, offer] : GameObjectManager::getInstance().shopItemSingerMap())
            if (offer->item_id == itemId) return offer;
        return nullptr;
    }
    ShopTabPanel* shopTab(std::int32_t itemId) {
        const ShopItem* offer = offerOfKind(itemId);
        if (!offer || !ShopPopup::hasInstance() || !ShopPopup::instance()->tabGrid()) return nullptr;
        for (const auto& c : ShopPopup::instance()->tabGrid()->panelItems)
            if (auto* t = dynamic_cast<ShopTabPanel*>(c.get()))
                if (t->body() && t->body()->stage() && std::to_string(t->index()) == offer->in_store)
                    return t;
        return nullptr;
    }
    ShopItemPanel* shopOffer(std::int32_t itemId) {
        const ShopItem* offer = offerOfKind(itemId);
        if (!offer || !ShopPopup::hasInstance() || !ShopPopup::instance()->itemGrid()) return nullptr;
        for (const auto& c : ShopPopup::instance()->itemGrid()->panelItems)
            if (auto* i = dynamic_cast<ShopItemPanel*>(c.get()))
                if (i->offer() == offer && i->body() && i->body()->stage()) return i;
        return nullptr;
    }

    ProgramSteps steps;

private:
    std::filesystem::path root_, settings_;
    std::unique_ptr<GatewayProcess> gateway_;
    ProgramParts* parts_ = nullptr;
    VirtualClock* clock_ = nullptr;
};

}  // namespace dvk::test
