#pragma once
// A player logged in against dvk-gateway, whose island the game controller
// lays out on a home stage: the set-up the gateway tests of the island share.
// Each test names its own device, so each plays a fresh player.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "../../../../support/GatewayProcess.h"
#include "../../../business/CommandTestSupport.h"
#include "GatewayMapPort.h"
#include "MapArtSetup.h"
#include "game/control/GameController.h"
#include "game/control/area/AvatarController.h"
#include "game/control/area/PlayerBuildingManager.h"
#include "game/view/context/MapProgressBars.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "net/loader/TavroLoadItem.h"
#include "net/loader/TavroLoadService.h"
#include "proxy/DeploymentSettings.h"
#include "proxy/SpecialGameServerProxy.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk::test {

class GatewayHomeTest : public ::testing::Test {
protected:
    explicit GatewayHomeTest(std::string device) : device_(std::move(device)) {}

    void SetUp() override {
        ASSERT_GT(gateway.port(), 0) << "dvk-gateway did not start";
        DeploymentSettings::install(
            DeploymentSettings::load(std::string(DVK_SOURCE_DIR) + "/assets/deploy/test.settings"));
        AppConfig::text.populate(
            "server_error=Server error\nerrorMsg=Message:\ngohome=Going home\nloading=Loading\n"
            "buildingStatusClearing=Clearing\n");
        testing::useSampleMapSettingsAndArt(gateway.url(""));
        loadSampleDatabase();
        resetCommandState();
        ports = std::make_unique<RecordingPorts>(services());
        services().setCommands(&sender);
        GameController::getInstance().setIsoStage(iso);
        mapPort = makeMapPort();
        services().setMap(mapPort.get());
        GameController::installProtocolServices();
        const std::string address = gateway.url("/dvk/ipad_server/www/amf/gateway.php");
        session =
            std::make_shared<GameSession>(Value::object({{"uid", device_}, {"gateway", address}}));
        GameSession::setActiveSession(session);
        proxy = std::make_shared<SpecialGameServerProxy>(address);
        CommandController::createInstance(proxy);
        iso->setProgressBarFactory(makeMapProgressBar);
        stage.addChild(iso);
    }
    void TearDown() override {
        AvatarController::getInstance().clearWorkOrder();
        PlayerBuildingManager::getInstance().dispose();
        GameController::getInstance().dispose();
        services().setMap(nullptr);
        mapPort.reset();
        ports.reset();
        resetCommandState();
        GameSession::setActiveSession(nullptr);
        DateUtil::reset();
        TavroLoadService::destroyInstance();
        TavroLoadItem::setAssetHost("");
        SymbolRegistry::global().clear();
    }

    // The controller's map port; a test that needs more of the map gives its
    // own.
    virtual std::unique_ptr<testing::GatewayMapPort> makeMapPort() {
        return std::make_unique<testing::GatewayMapPort>(GameController::getInstance());
    }
    // What else runs on each turn of the loop (a frame, a state pass).
    virtual void onTurn() {}

    bool runUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Runtime::loop().turn();
            onTurn();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Sends the stage a frame, as the display does on each turn.
    void frame() {
        Event e(display_event::ENTER_FRAME);
        iso->dispatchEvent(e);
    }
    static PlayerMapObjects& objects() { return GameController::getInstance().objects(); }
    bool idle() const { return !proxy->hasActiveRequest() && proxy->requestQueueSize() == 0; }
    void settle() {
        ASSERT_TRUE(runUntil([this] { return idle(); }));
    }
    // Logs in (or loads the game again) and waits for the skinned home.
    Player& home() {
        const std::size_t before = mapPort->shown.size();
        GameController::getInstance().startGame();
        EXPECT_TRUE(runUntil(
            [&] { return mapPort->shown.size() > before && idle() && !objects().loading(); }));
        return *GameObjectManager::getInstance().activePlayer();
    }

    GatewayProcess gateway{{"--assets", DVK_ART_DIR}};
    net::CurlHttpTransport curl{Runtime::loop()};
    net::HttpTransport::Scoped transport{curl};
    Stage stage{1024, 768};
    std::shared_ptr<GameIsoStage> iso = std::make_shared<GameIsoStage>(1024, 768);
    std::unique_ptr<testing::GatewayMapPort> mapPort;
    std::unique_ptr<RecordingPorts> ports;
    CommandControllerSender sender;
    ScopedProtocolServices protocol;
    std::shared_ptr<GameSession> session;
    std::shared_ptr<SpecialGameServerProxy> proxy;

private:
    std::string device_;
};

}  // namespace dvk::test
