// The shop-to-map road against dvk-gateway: a bought house is dragged onto
// the home through the real stage and confirmed; the coins go at once,
// building/Buy leaves with the shop row and the drop tile, and the reply's
// server id registers the house. A purchase the gateway refuses gives the
// coins back and leaves no building; moving an owned building sends one
// building/Move, dropping it back on its tile sends nothing. The pictures
// show the house following the pointer with its free and its blocked cover
// and the yes/no tip.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../../../support/GatewayProcess.h"
#include "../../view/iso/map/GatewayMapPort.h"
#include "../../view/iso/map/MapArtSetup.h"
#include "CommandTestSupport.h"
#include "Screenshot.h"
#include "game/control/area/AreaController.h"
#include "game/control/area/PlacingMapObjectController.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "game/view/tooltip/ShopBuildingConfirmTip.h"
#include "iso/Tile.h"
#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadItem.h"
#include "net/loader/TavroLoadPriorities.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/TavroLoadSwf.h"
#include "proxy/DeploymentSettings.h"
#include "proxy/SpecialGameServerProxy.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk::test {
namespace {

// The gateway tests' map port, with the registration of replies' ids and
// the area state served by the area controller.
class AreaMapPort : public testing::GatewayMapPort {
public:
    AreaMapPort(GameController& controller, GameMap& map) : GatewayMapPort(controller), map_(map) {}
    void pushContainDataid(MapObjectRef& view) override {
        if (auto* e = dynamic_cast<iso::IsoMapEntity*>(&view)) map_.pushContainDataid(*e);
    }
    std::string areaState() const override { return area ? area->areaState() : "HOME"; }
    AreaController* area = nullptr;

private:
    GameMap& map_;
};

// Records the name of every command before the batcher sends it.
class NamingSender : public ICommandSender {
public:
    void sendCommand(std::shared_ptr<IAmfCommand> command) override {
        names.push_back(command->command());
        CommandController::getInstance().sendCommand(std::move(command));
    }
    std::vector<std::string> names;
};

class AreaFromGatewayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(gateway.port(), 0) << "dvk-gateway did not start";
        DeploymentSettings::install(
            DeploymentSettings::load(std::string(DVK_SOURCE_DIR) + "/assets/deploy/test.settings"));
        AppConfig::text.populate(
            "server_error=Server error\nerrorMsg=Message:\ngohome=Going home\nloading=Loading\n");
        testing::useSampleMapSettingsAndArt(gateway.url(""));
        loadSampleDatabase();
        resetCommandState();
        ports = std::make_unique<RecordingPorts>(services());
        services().setCommands(&sender);
        GameController::getInstance().setIsoStage(iso);
        mapPort = std::make_unique<AreaMapPort>(GameController::getInstance(), iso->gameMap());
        services().setMap(mapPort.get());
        GameController::installProtocolServices();
        session = std::make_shared<GameSession>(
            Value::object({{"uid", "device-area"},
                           {"gateway", gateway.url("/dvk/ipad_server/www/amf/gateway.php")}}));
        GameSession::setActiveSession(session);
        proxy = std::make_shared<SpecialGameServerProxy>(
            gateway.url("/dvk/ipad_server/www/amf/gateway.php"));
        CommandController::createInstance(proxy);
        stage.addChild(iso);
        area = std::make_unique<AreaController>(*iso, stage);
        mapPort->area = area.get();
    }
    void TearDown() override {
        area->dispose();
        mapPort->area = nullptr;
        area.reset();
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
    bool runUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Runtime::loop().turn();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
        Player& p = *GameObjectManager::getInstance().activePlayer();
        area->start(&p);
        area->setState("HOME");
        return p;
    }
    void settle() {
        ASSERT_TRUE(runUntil([this] { return idle(); }));
    }

    Point at(int gx, int gy) {
        const double x = gx * 32 + 16, y = gy * 32 + 16;
        return iso->scene()->container()->localToGlobal({x - y, (x + y) / 2});
    }
    void drag(GridPoint from, std::initializer_list<GridPoint> path) {
        Point p = at(from.x, from.y);
        stage.injectMouseDown(p.x, p.y);
        for (const auto& g : path) {
            p = at(g.x, g.y);
            stage.injectMouseMove(p.x, p.y);
        }
        stage.injectMouseUp(p.x, p.y);
    }
    void pointer(const char* type, GridPoint g) {
        Point p = at(g.x, g.y);
        if (std::string(type) == MouseEvent::MOUSE_DOWN)
            stage.injectMouseDown(p.x, p.y);
        else if (std::string(type) == MouseEvent::MOUSE_UP)
            stage.injectMouseUp(p.x, p.y);
        else
            stage.injectMouseMove(p.x, p.y);
    }
    void yes() {
        MouseEvent click(MouseEvent::CLICK, {});
        ShopBuildingConfirmTip::getInstance().yesButton()->dispatchEvent(click);
    }
    // The house the shop hands over: no server id, at the free starting tile.
    std::shared_ptr<GameIsoPlayerBuilding> shopHouse() {
        auto record = std::make_shared<PlayerBuilding>();
        record->setItemid("210001");
        record->setDataid(-1);
        const GridPoint idle = iso->gameMap().getIdleGridPoint(2, 2);
        record->setIso_x(idle.x);
        record->setIso_y(idle.y);
        auto view = std::make_shared<GameIsoPlayerBuilding>(record);
        view->setGrid(idle.x, idle.y, view->gridWidth(), view->gridLength());
        view->initialize();
        if (!view->hasSkin()) {
            // The shop brings the art of what it sells; here the test does.
            auto library =
                std::make_shared<TavroLoadSwf>(view->assetURL(), TavroLoadPriorities::MAP_PRIORITY);
            bool loaded = false;
            ListenerHandle done =
                library->listen(TavroLoadEvent::LOAD_COMPLETE, [&](Event&) { loaded = true; });
            TavroLoadService::getInstance().load(library);
            EXPECT_TRUE(runUntil([&] { return loaded; }));
            view->initialize();
        }
        EXPECT_TRUE(view->hasSkin());
        return view;
    }
    void render() {
        iso->update(true);
        stage.render();
    }
    int sent(const std::string& name) const {
        return static_cast<int>(std::count(sender.names.begin(), sender.names.end(), name));
    }

    GatewayProcess gateway{{"--assets", DVK_ART_DIR}};
    net::CurlHttpTransport curl{Runtime::loop()};
    net::HttpTransport::Scoped transport{curl};
    Stage stage{1024, 768};
    std::shared_ptr<GameIsoStage> iso = std::make_shared<GameIsoStage>(1024, 768);
    std::unique_ptr<AreaMapPort> mapPort;
    std::unique_ptr<RecordingPorts> ports;
    NamingSender sender;
    ScopedProtocolServices protocol;
    std::shared_ptr<GameSession> session;
    std::shared_ptr<SpecialGameServerProxy> proxy;
    std::unique_ptr<AreaController> area;
};

TEST_F(AreaFromGatewayTest, ABoughtHouseIsPaidPlacedRegisteredAndMoved) {
    Player& p = home();
    const double coins = p.coin;
    const std::size_t buildings = p.buildings().size();

    // The shop's house starts where the map finds room and follows the pointer.
    auto house = shopHouse();
    area->addBuildingToMap(house);
    ASSERT_EQ(area->state(), std::optional<std::string>("PLACING_BUILDING"));
    EXPECT_TRUE(ShopBuildingConfirmTip::getInstance().showing());
    // The pictures are taken mid-drag: a release hides the cover.
    auto* placing = dynamic_cast<PlacingMapObjectController*>(area->currentController());
    ASSERT_TRUE(placing);
    pointer(MouseEvent::MOUSE_DOWN, house->gridPoint());
    pointer(MouseEvent::MOUSE_MOVE, {9, 10});
    pointer(MouseEvent::MOUSE_MOVE, {8, 10});
    EXPECT_TRUE(placing->okToPlace());
    render();
    EXPECT_TRUE(testing::matchesScreenshot(stage, "area/bought_house_free_cover"));
    // Over the starting roads the cover turns red; the house keeps its last free tiles.
    pointer(MouseEvent::MOUSE_MOVE, {9, 11});
    pointer(MouseEvent::MOUSE_MOVE, {10, 11});
    EXPECT_FALSE(placing->okToPlace());
    EXPECT_EQ(house->gridPoint(), GridPoint(8, 10));
    render();
    EXPECT_TRUE(testing::matchesScreenshot(stage, "area/bought_house_blocked_cover"));
    pointer(MouseEvent::MOUSE_MOVE, {9, 10});
    pointer(MouseEvent::MOUSE_MOVE, {8, 10});
    pointer(MouseEvent::MOUSE_UP, {8, 10});
    ASSERT_TRUE(placing->okToPlace());
    EXPECT_EQ(sent("building/Buy"), 0) << "a new object waits for yes";
    yes();
    EXPECT_EQ(p.coin, coins - 80);
    EXPECT_EQ(area->state(), std::optional<std::string>("HOME"));
    ASSERT_EQ(sent("building/Buy"), 1);
    settle();
    const int dataid = house->modelPtr()->dataid();
    ASSERT_GT(dataid, 0);
    EXPECT_EQ(iso->gameMap().buildingMap().at(dataid), house);
    EXPECT_EQ(p.buildings().size(), buildings + 1);
    EXPECT_EQ(p.coin, coins - 80) << "the reply agrees with the client's deduction";

    // Moving it sends one building/Move; dropping it back sends nothing.
    area->onBuildingMove(house);
    drag({8, 10}, {{8, 11}, {8, 12}, {8, 13}});
    EXPECT_EQ(area->state(), std::optional<std::string>("HOME"));
    EXPECT_EQ(house->gridPoint(), GridPoint(8, 13));
    settle();
    EXPECT_EQ(sent("building/Move"), 1);
    area->onBuildingMove(house);
    drag({8, 13}, {{8, 12}, {8, 13}});
    settle();
    EXPECT_EQ(sent("building/Move"), 1);
    EXPECT_EQ(house->gridPoint(), GridPoint(8, 13));
}

TEST_F(AreaFromGatewayTest, APurchaseTheGatewayRefusesGivesTheCoinsBackAndLeavesNoBuilding) {
    Player& p = home();
    const double coins = p.coin;
    const std::size_t buildings = p.buildings().size();
    // The client believes a block is open that the gateway has not sold.
    for (int x = 16; x < 24; ++x)
        for (int y = 16; y < 24; ++y) iso->gameMap().getTileAt(x, y)->setExpaned(true);
    auto house = shopHouse();
    area->addBuildingToMap(house);
    drag(house->gridPoint(), {{12, 16}, {16, 16}, {20, 16}});
    ASSERT_TRUE(dynamic_cast<PlacingMapObjectController*>(area->currentController())->okToPlace());
    yes();
    EXPECT_EQ(p.coin, coins - 80);
    settle();
    EXPECT_EQ(sent("building/Buy"), 1);
    EXPECT_EQ(p.coin, coins);
    EXPECT_EQ(p.buildings().size(), buildings);
    EXPECT_FALSE(iso->gameMap().find(house.get()));
    EXPECT_TRUE(house->disposed());
    EXPECT_EQ(iso->gameMap().getTileAt(20, 16)->owner(), nullptr);
}

}  // namespace
}  // namespace dvk::test
