#pragma once
// The area tests' island: the sample database, a recording command queue,
// a 24 x 24 home map on a home stage on a display stage (opened land from
// tile 8 to 15 unless a test opens more), the UI art, and an area controller
// over them. Pointer helpers press, drag and release at the centre of a tile.

#include <memory>
#include <string>

#include "CommandTestSupport.h"
#include "game/control/area/AreaController.h"
#include "game/control/area/PlacingMapObjectController.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerProp.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/iso/map/GameIsoPlayerPet.h"
#include "game/view/iso/map/GameIsoPlayerProp.h"
#include "game/view/tooltip/ShopBuildingConfirmTip.h"
#include "iso/Tile.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::test {

struct CountingCamera : IAreaCamera {
    void start() override { ++starts; }
    void stop() override { ++stops; }
    int starts = 0, stops = 0;
};

struct FakeActionBar : IPlacementActionBar {
    bool isDownOver() const override { return downOver; }
    void hide() override { ++hides; }
    bool downOver = false;
    int hides = 0;
};

class AreaTest : public CommandTest {
public:
    void SetUp() override {
        CommandTest::SetUp();
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        ASSERT_TRUE(map().initializeLayout(R"(<Map width="24" height="24"/>)"));
        openLand(8, 15);
        iso->centerOnPt({12 * 32, 12 * 32, 0});
        // The floor takes the pointer, as the world background does.
        iso->graphics().beginFill(0x000000, 0.01);
        iso->graphics().drawRect(0, 0, 2048, 1600);
        iso->graphics().endFill();
        display.addChild(iso);
        ports.pushContainDataid = [this](MapObjectRef& v) {
            if (auto* e = dynamic_cast<iso::IsoMapEntity*>(&v)) map().pushContainDataid(*e);
        };
        ports.removeAllCursors = [this] { ++cursorsRemoved; };
        PlacementPorts p;
        p.camera = &camera;
        p.actionBar = &bar;
        p.refreshRoads = [this] { ++roadRefreshes; };
        p.refreshWalls = [this] { ++wallRefreshes; };
        area = std::make_unique<AreaController>(*iso, display, p);
    }
    void TearDown() override {
        area->dispose();
        area.reset();
        map().dispose();
        SymbolRegistry::global().clear();
        CommandTest::TearDown();
    }

    GameMap& map() { return iso->gameMap(); }
    void openLand(int from, int to) {
        for (const auto& t : map().tiles()) t->setExpaned(false);
        for (int x = from; x <= to; ++x)
            for (int y = from; y <= to; ++y) map().getTileAt(x, y)->setExpaned(true);
    }
    PlacingMapObjectController* placing() {
        return dynamic_cast<PlacingMapObjectController*>(area->currentController());
    }

    // The stage point at the centre of a tile.
    Point at(int gx, int gy) {
        const double x = gx * 32 + 16, y = gy * 32 + 16;
        return iso->scene()->container()->localToGlobal({x - y, (x + y) / 2});
    }
    void press(int gx, int gy) {
        Point p = at(gx, gy);
        display.injectMouseDown(p.x, p.y);
    }
    void moveTo(int gx, int gy) {
        Point p = at(gx, gy);
        display.injectMouseMove(p.x, p.y);
    }
    void release(int gx, int gy) {
        Point p = at(gx, gy);
        display.injectMouseUp(p.x, p.y);
    }
    // Press on the object's tile, move along the cells, release at the last.
    void drag(GridPoint from, std::initializer_list<GridPoint> path) {
        press(from.x, from.y);
        GridPoint last = from;
        for (const auto& p : path) {
            moveTo(p.x, p.y);
            last = p;
        }
        release(last.x, last.y);
    }
    void clickTip(bool yes) {
        auto& tip = ShopBuildingConfirmTip::getInstance();
        auto button = yes ? tip.yesButton() : tip.noButton();
        ASSERT_TRUE(button);
        MouseEvent click(MouseEvent::CLICK, {});
        button->dispatchEvent(click);
    }

    // An owned building (server id above 0) on the map at (x, y).
    std::shared_ptr<GameIsoPlayerBuilding> ownedBuilding(const std::string& itemid, int dataid,
                                                         int x, int y) {
        auto r = std::make_shared<PlayerBuilding>();
        r->setItemid(itemid);
        r->setDataid(dataid);
        r->setGridX(x);
        r->setGridY(y);
        auto v = std::make_shared<GameIsoPlayerBuilding>(r);
        map().addObject(v);
        map().pushContainDataid(*v);
        return v;
    }
    // A building as the shop makes it: no server id, at the idle tile.
    std::shared_ptr<GameIsoPlayerBuilding> shopBuilding(const std::string& itemid, int x, int y) {
        auto r = std::make_shared<PlayerBuilding>();
        r->setItemid(itemid);
        r->setDataid(-1);
        auto v = std::make_shared<GameIsoPlayerBuilding>(r);
        v->setGrid(x, y, v->gridWidth(), v->gridLength());
        r->setGridX(x);
        r->setGridY(y);
        return v;
    }
    std::shared_ptr<GameIsoPlayerProp> shopProp(const std::string& itemid) {
        auto r = std::make_shared<PlayerProp>();
        r->setItemid(itemid);
        r->setGridX(-1);
        r->setGridY(-1);
        return std::make_shared<GameIsoPlayerProp>(r);
    }
    std::shared_ptr<GameIsoPlayerPet> pet(const std::string& itemid, int x, int y) {
        auto r = std::make_shared<PlayerPet>();
        r->setItemid(itemid);
        r->setGridX(x);
        r->setGridY(y);
        auto v = std::make_shared<GameIsoPlayerPet>(r);
        if (x >= 0) map().addObject(v);
        return v;
    }
    std::vector<std::string> sentNames() { return proxy->names(); }

    // Large enough to show the whole map and a margin past its edges.
    Stage display{2048, 1600};
    std::shared_ptr<GameIsoStage> iso = std::make_shared<GameIsoStage>(2048, 1600);
    CountingCamera camera;
    FakeActionBar bar;
    int roadRefreshes = 0, wallRefreshes = 0, cursorsRemoved = 0;
    std::unique_ptr<AreaController> area;
};

}  // namespace dvk::test
