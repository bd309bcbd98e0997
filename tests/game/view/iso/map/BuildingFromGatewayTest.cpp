// A house bought from dvk-gateway built step by step through clicks: each
// step's bar, Build and its reward; then a Build the gateway refuses shows
// the error popup, and the next load shows the server's step again.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../../../../support/GatewayProcess.h"
#include "../../../business/CommandTestSupport.h"
#include "GatewayMapPort.h"
#include "MapArtSetup.h"
#include "game/business/BuyBuildingCommand.h"
#include "game/control/GameController.h"
#include "game/control/area/AvatarController.h"
#include "game/control/area/PlayerBuildingManager.h"
#include "game/model/Building.h"
#include "game/view/context/MapProgressBars.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "net/loader/TavroLoadItem.h"
#include "net/loader/TavroLoadService.h"
#include "proxy/DeploymentSettings.h"
#include "proxy/SpecialGameServerProxy.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk::test {
namespace {

class BuildingFromGatewayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(gateway.port(), 0) << "dvk-gateway did not start";
        DeploymentSettings::install(
            DeploymentSettings::load(std::string(DVK_SOURCE_DIR) + "/assets/deploy/test.settings"));
        AppConfig::text.populate("server_error=Server error\nerrorMsg=Message:\n");
        testing::useSampleMapSettingsAndArt(gateway.url(""));
        loadSampleDatabase();
        resetCommandState();
        ports = std::make_unique<RecordingPorts>(services());
        ports->showConfirm = [this](const std::string& text, std::function<void()>) {
            popups.push_back(text);
        };
        services().setCommands(&sender);
        GameController::getInstance().setIsoStage(iso);
        mapPort = std::make_unique<testing::GatewayMapPort>(GameController::getInstance());
        services().setMap(mapPort.get());
        GameController::installProtocolServices();
        session = std::make_shared<GameSession>(
            Value::object({{"uid", "device-builder"},
                           {"gateway", gateway.url("/dvk/ipad_server/www/amf/gateway.php")}}));
        GameSession::setActiveSession(session);
        proxy = std::make_shared<SpecialGameServerProxy>(
            gateway.url("/dvk/ipad_server/www/amf/gateway.php"));
        CommandController::createInstance(proxy);
        iso->setProgressBarFactory(makeMapProgressBar);
    }
    void TearDown() override {
        AvatarController::getInstance().clearWorkOrder();
        PlayerBuildingManager::getInstance().dispose();
        GameController::getInstance().dispose();
        services().setMap(nullptr);
        ports.reset();
        resetCommandState();
        GameSession::setActiveSession(nullptr);
        DateUtil::reset();
        TavroLoadService::destroyInstance();
        TavroLoadItem::setAssetHost("");
        SymbolRegistry::global().clear();
    }
    // Turns the loop, with a frame of the stage and a state pass each turn.
    bool runUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Runtime::loop().turn();
            Event frame(display_event::ENTER_FRAME);
            iso->dispatchEvent(frame);
            PlayerBuildingManager::getInstance().onTick();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    bool idle() const { return !proxy->hasActiveRequest() && proxy->requestQueueSize() == 0; }
    Player& home() {
        const std::size_t before = mapPort->shown.size();
        GameController::getInstance().startGame();
        EXPECT_TRUE(runUntil([&] {
            return mapPort->shown.size() > before && idle() &&
                   !GameController::getInstance().objects().loading();
        }));
        return *GameObjectManager::getInstance().activePlayer();
    }
    // A house bought at the tile, with its view on the map.
    std::shared_ptr<GameIsoPlayerBuilding> buyHouse(Player& p, int x, int y) {
        auto house = std::make_shared<PlayerBuilding>();
        house->setItemid("210001");
        house->setIso_x(x);
        house->setIso_y(y);
        p.addPlayerBuilding(house);
        auto view = std::make_shared<GameIsoPlayerBuilding>(house);
        view->initialize();
        iso->gameMap().addObject(view);
        std::make_shared<BuyBuildingCommand>("700001", "house", view->asMapObject())->execute();
        EXPECT_TRUE(runUntil([&] { return idle() && house->dataid() > 0; }));
        PlayerBuildingManager::getInstance().add(house);
        return view;
    }

    GatewayProcess gateway{{"--assets", DVK_ART_DIR}};
    net::CurlHttpTransport curl{Runtime::loop()};
    net::HttpTransport::Scoped transport{curl};
    std::shared_ptr<GameIsoStage> iso = std::make_shared<GameIsoStage>(1024, 768);
    std::unique_ptr<testing::GatewayMapPort> mapPort;
    std::unique_ptr<RecordingPorts> ports;
    CommandControllerSender sender;
    ScopedProtocolServices protocol;
    std::shared_ptr<GameSession> session;
    std::shared_ptr<SpecialGameServerProxy> proxy;
    std::vector<std::string> popups;
};

TEST_F(BuildingFromGatewayTest, ThreeStepsWithBuildAndRewardsThenARefusedBuild) {
    Player& p = home();
    p.coin = std::max(p.coin, 1000);
    p.populationmax = p.population + 10;
    auto house = buyHouse(p, 9, 13);
    PlayerBuilding& record = *house->playerBuilding();
    EXPECT_EQ(house->cacheKey(), "Building_2_2_0_SW") << "the site shows once the id is there";
    const int expBefore = p.exp;
    const int energyBefore = p.energy();
    const int rewards[] = {5, 10, 20};
    int granted = 0;
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(runUntil([&] { return record.state() == PlayerBuilding::CONSTRUCTING; }));
        house->onClick();
        ASSERT_TRUE(house->inWorkOrder());
        ASSERT_TRUE(runUntil([&] { return record.construct_step() == step && idle(); }));
        granted += rewards[step - 1];
        EXPECT_EQ(GameObjectManager::getInstance().activePlayer()->exp, expBefore + granted);
    }
    EXPECT_EQ(p.energy(), energyBefore - 12);
    EXPECT_EQ(record.product_id(), "320003");
    ASSERT_TRUE(runUntil([&] { return record.state() == PlayerBuilding::PRODUCING; }));
    EXPECT_TRUE(popups.empty());

    // A house the server does not know: its Build is refused.
    auto stray = buyHouse(p, 13, 9);
    const int strayId = stray->playerBuilding()->dataid();
    stray->playerBuilding()->setDataid(strayId + 100000);
    ASSERT_TRUE(
        runUntil([&] { return stray->playerBuilding()->state() == PlayerBuilding::CONSTRUCTING; }));
    stray->onClick();
    ASSERT_TRUE(runUntil([&] {
        return idle() && stray->playerBuilding()->construct_step() == 1 && !popups.empty();
    }));
    EXPECT_EQ(popups.size(), 1u) << "the error popup";

    AvatarController::getInstance().clearWorkOrder();
    PlayerBuildingManager::getInstance().dispose();
    Player& again = home();
    bool found = false;
    for (const auto& b : again.buildings())
        if (b->dataid() == strayId) {
            found = true;
            EXPECT_EQ(b->construct_step(), 0) << "the server's step";
        }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace dvk::test
