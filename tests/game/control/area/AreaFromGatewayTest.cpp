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
#include "../../view/iso/map/GatewayHome.h"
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

class AreaFromGatewayTest : public GatewayHomeTest {
protected:
    AreaFromGatewayTest() : GatewayHomeTest("device-area") {}
    std::unique_ptr<testing::GatewayMapPort> makeMapPort() override {
        return std::make_unique<AreaMapPort>(GameController::getInstance(), iso->gameMap());
    }
    AreaMapPort& areaPort() { return static_cast<AreaMapPort&>(*mapPort); }
    void SetUp() override {
        GatewayHomeTest::SetUp();
        services().setCommands(&naming);
        area = std::make_unique<AreaController>(*iso, stage);
        areaPort().area = area.get();
    }
    void TearDown() override {
        area->dispose();
        areaPort().area = nullptr;
        area.reset();
        GatewayHomeTest::TearDown();
    }
    Player& home() {
        Player& p = GatewayHomeTest::home();
        area->start(&p);
        area->setState("HOME");
        return p;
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
        return static_cast<int>(std::count(naming.names.begin(), naming.names.end(), name));
    }

    NamingSender naming;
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
