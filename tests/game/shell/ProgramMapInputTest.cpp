// The running program's island under the pointer: a drag pans it within
// the window of offsets, the roads show joined, and a press and a near
// release on a building pick it and click it (its action bar puts it in
// move mode), and one on a garbage piece queues its clearing; the shop's pick is carried by the
// area controller, the building action bar opens over the HUD and the plates read its zoom.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "../../support/ProgramRoot.h"
#include "ProgramSteps.h"
#include "game/control/GameController.h"
#include "game/control/area/AreaController.h"
#include "game/control/area/AvatarController.h"
#include "game/control/area/CameraController.h"
#include "game/shell/DvkProgram.h"
#include "game/shell/ProgramParts.h"
#include "game/model/ShopItem.h"
#include "game/model/player/GameObjectManager.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/shop/ShopHost.h"
#include "game/view/gui/shop/ShopItemPanel.h"
#include "game/view/iso/map/BuildingViewLinks.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "game/view/tooltip/TownZoom.h"
#include "iso/IsoStaticEntity.h"
#include "iso/Map.h"
#include "iso/Tile.h"
#include "runtime/Runtime.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;

// The island settled: its skins are there and the buildings have taken their
// states (a building still being made takes no click).
bool islandSettled(GameController& c) {
    if (!c.targetPlayer() || c.objects().loading() || c.map().buildings().empty()) return false;
    for (const auto& b : c.map().buildings())
        if (static_cast<GameIsoPlayerBuilding&>(*b).modelPtr()->state() ==
            PlayerBuilding::NOT_PLACED)
            return false;
    return true;
}

TEST(ProgramMapInput, DragsPanRoadsJoinAndAPressPicksABuilding) {
    fs::path root = test::freshProgramRoot("dvk-map-input");

    DvkProgram program;
    test::ProgramSteps steps;
    ProgramParts* running = nullptr;
    bool checked = false;
    program.onStartupComplete = [&](ProgramParts& partsNow) {
        running = &partsNow;
        steps.then(
            [&] { return islandSettled(running->controller); },
            [&] {
                ProgramParts& parts = *running;
                checked = true;
                HomeMapView& home = parts.homeMap;
                ASSERT_TRUE(home.camera());
                EXPECT_TRUE(home.camera()->started());
                EXPECT_TRUE(home.picking().started());
                // Some road joins another (skin 2, frame 1, is a lone piece).
                GameMap& map = home.stage()->gameMap();
                Stage& stage = parts.stage;
                ASSERT_FALSE(map.roadProps().empty());
                int joined = 0;
                for (const auto& r : map.roadProps())
                    if (auto* s = dynamic_cast<iso::IsoStaticEntity*>(r.get());
                        s && s->frameIndex() != 1)
                        ++joined;
                EXPECT_GT(joined, 0);

                // A press on a building's tile picks it; the near release clicks it.
                auto centreOf = [&](const iso::IsoMapEntity& e) {
                    const GridPoint g = e.gridPoint();
                    iso::Pt3 a = iso::Map::gridToScreen(g);
                    iso::Pt3 b = iso::Map::gridToScreen({g.x + 1, g.y + 1});
                    return home.stage()->scene()->container()->localToGlobal(
                        {(a.x + b.x) / 2, (a.y + b.y) / 2});
                };
                // The first of the list whose centre is well inside the
                // screen, above `bottom`, and that centre.
                Point at;
                auto firstOnScreen = [&](const auto& list, double bottom) {
                    for (const auto& e : list) {
                        at = centreOf(*e);
                        if (at.x > 40 && at.x < 984 && at.y > 40 && at.y < bottom)
                            return static_cast<iso::IsoMapEntity*>(e.get());
                    }
                    return static_cast<iso::IsoMapEntity*>(nullptr);
                };
                iso::IsoMapEntity* building = firstOnScreen(map.buildings(), 728);
                ASSERT_TRUE(building) << "no building on the screen";
                stage.injectMouseMove(at.x, at.y);
                stage.injectMouseDown(at.x, at.y);
                EXPECT_EQ(home.picking().lastIsoMaoEntity(), building);
                EXPECT_TRUE(building->isOver());
                stage.injectMouseUp(at.x + 5, at.y + 5);
                EXPECT_EQ(home.picking().lastIsoMaoEntity(), nullptr);
                EXPECT_FALSE(building->isOver());
                // The producing main building opens its action bar, which puts
                // it in move mode; picking rests until the move ends.
                auto* clicked = static_cast<GameIsoPlayerBuilding*>(building);
                EXPECT_EQ(clicked->modelPtr()->state(), PlayerBuilding::PRODUCING);
                ASSERT_TRUE(BuildingClickTips::getInstance().building());
                EXPECT_EQ(&BuildingClickTips::getInstance().building()->record(),
                          clicked->modelPtr().get());
                ASSERT_TRUE(parts.area);
                EXPECT_TRUE(parts.area->isPlacingMapObject());
                EXPECT_FALSE(home.picking().started());
                parts.area->cancelPlacement();
                BuildingClickTips::getInstance().hide();
                EXPECT_FALSE(parts.area->isPlacingMapObject());
                EXPECT_TRUE(home.picking().started());
                EXPECT_EQ(map.getTileAt(clicked->gridX(), clicked->gridY())->owner(), building)
                    << "the building back on its tiles";
                // The plates read the HUD's zoom.
                EXPECT_EQ(TownZoom::getInstance().atMinimum(), parts.hud->atMinZoom());

                // A click on a garbage piece queues its clearing.
                iso::IsoMapEntity* garbage = firstOnScreen(map.garbages(), 600);
                ASSERT_TRUE(garbage) << "no garbage on the screen";
                EXPECT_FALSE(garbage->inWorkOrder());
                stage.injectMouseMove(at.x, at.y);
                stage.injectMouseDown(at.x, at.y);
                EXPECT_EQ(home.picking().lastIsoMaoEntity(), garbage);
                stage.injectMouseUp(at.x + 3, at.y - 2);
                EXPECT_TRUE(garbage->inWorkOrder());
                bool queued = false;
                for (const auto& o :
                     AvatarController::getInstance().neededToFinishedWorkOderQueue())
                    queued =
                        queued || o->target().get() == dynamic_cast<IWorkOrderTarget*>(garbage);
                EXPECT_TRUE(queued);
                AvatarController::getInstance().clearWorkOrder();

                // A drag pans, and holds at the window's edge.
                auto& main = *home.stage()->mainContainer();
                const double x0 = main.x(), y0 = main.y();
                stage.injectMouseMove(500, 400);
                stage.injectMouseDown(500, 400);
                stage.injectMouseMove(560, 380);
                EXPECT_TRUE(home.isDragging());
                EXPECT_EQ(main.x(),
                          std::clamp(x0 + 60, CameraController::kMinX, CameraController::kMaxX));
                EXPECT_EQ(main.y(),
                          std::clamp(y0 - 20, CameraController::kMinY, CameraController::kMaxY));
                // Far past the window, beside the HUD's buttons (over them a
                // drag stops).
                stage.injectMouseMove(880, 540);
                EXPECT_EQ(main.x(), CameraController::kMaxX);
                EXPECT_EQ(main.y(), CameraController::kMaxY);
                stage.injectMouseUp(880, 540);
                EXPECT_FALSE(home.isDragging());

                // The shop's pick is placed through the area controller; picking
                // rests while it is carried.
                ASSERT_TRUE(parts.area);
                const ShopItem* house = GameObjectManager::getInstance().getShopItemById("700001");
                ASSERT_TRUE(house && ShopItemPanel::host().addBuildingToMap);
                ShopItemPanel::host().addBuildingToMap(*house,
                                                       parts.services.map().idleGridPoint(2, 2));
                EXPECT_TRUE(parts.area->isPlacingMapObject());
                EXPECT_FALSE(home.picking().started());
                parts.area->cancelPlacement();
                EXPECT_FALSE(parts.area->isPlacingMapObject());
                EXPECT_TRUE(home.picking().started());

                // The building views' action bar opens over the HUD.
                auto& bar = BuildingClickTips::getInstance();
                auto* view = static_cast<GameIsoPlayerBuilding*>(building);
                BuildingViewLinks::getInstance().showActionBar(*view);
                ASSERT_TRUE(bar.building());
                EXPECT_EQ(&bar.building()->record(), view->modelPtr().get());
                EXPECT_EQ(bar.view()->parent(), parts.hud.get());
                bar.hide();
                parts.area->cancelPlacement();
                Runtime::loop().quit(DvkProgram::EXIT_OK);
            });
        steps.start();
    };
    int status = program.run(DVK_EXE_PATH,
                             {"--headless", "--root", root.string(), "--settings",
                              (root / "assets/deploy/test.settings").string(), "--seconds", "60"});
    EXPECT_EQ(status, DvkProgram::EXIT_OK);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(steps.finished());
    fs::remove_all(root);
}

// A building being moved and dropped on unbought land stays there over its
// blocked footprint; the first press on a land cover away from it puts it
// back on its tiles and ends the move.
TEST(ProgramMapInput, APressOnACoverAfterABlockedDropCancelsTheMoveAtOnce) {
    fs::path root = test::freshProgramRoot("dvk-map-cover-press");
    DvkProgram program;
    test::ProgramSteps steps;
    ProgramParts* running = nullptr;
    bool checked = false;
    program.onStartupComplete = [&](ProgramParts& partsNow) {
        running = &partsNow;
        steps.then(
            [&] { return islandSettled(running->controller); },
            [&] {
                ProgramParts& parts = *running;
                checked = true;
                HomeMapView& home = parts.homeMap;
                GameMap& map = home.stage()->gameMap();
                Stage& stage = parts.stage;
                auto screenOf = [&](double gx, double gy) {
                    return home.stage()->scene()->container()->localToGlobal(
                        {(gx - gy) * 32, (gx + gy) * 16});
                };
                auto onScreen = [](Point p) {
                    return p.x > 120 && p.x < 900 && p.y > 120 && p.y < 600;
                };
                // A small building on the screen, and two unbought tiles on
                // the screen, far from it and from each other.
                iso::IsoMapEntity* building = nullptr;
                for (const auto& b : map.buildings())
                    if (onScreen(screenOf(b->gridX() + 0.5, b->gridY() + 0.5)) &&
                        static_cast<GameIsoPlayerBuilding&>(*b).modelPtr()->state() ==
                            PlayerBuilding::PRODUCING)
                        building = b.get();
                ASSERT_TRUE(building) << "no producing building on the screen";
                const GridPoint home0 = building->gridPoint();
                std::vector<GridPoint> unbought;
                for (int x = 0; x < 24; ++x)
                    for (int y = 0; y < 24; ++y) {
                        iso::Tile* t = map.getTileAt(x, y);
                        if (t && !t->expaned() && !t->owner() &&
                            onScreen(screenOf(x + 0.5, y + 0.5)))
                            unbought.push_back({x, y});
                    }
                ASSERT_GE(unbought.size(), 2u);
                const GridPoint drop = unbought.front();
                GridPoint far = unbought.back();
                for (const GridPoint& g : unbought)
                    if (std::abs(g.x - drop.x) + std::abs(g.y - drop.y) >
                        std::abs(far.x - drop.x) + std::abs(far.y - drop.y))
                        far = g;

                ASSERT_TRUE(parts.area);
                // A tap on the producing building opens its action bar and
                // puts it in move mode, as a player starts a move.
                Point p = screenOf(home0.x + 0.5, home0.y + 0.5);
                stage.injectMouseMove(p.x, p.y);
                stage.injectMouseDown(p.x, p.y);
                stage.injectMouseUp(p.x + 2, p.y + 1);
                ASSERT_TRUE(parts.area->isPlacingMapObject());
                ASSERT_TRUE(BuildingClickTips::getInstance().building());
                // The drag onto the unbought tile, and the release there.
                stage.injectMouseMove(p.x, p.y);
                stage.injectMouseDown(p.x, p.y);
                p = screenOf(drop.x + 0.5, drop.y + 0.5);
                stage.injectMouseMove(p.x, p.y);
                stage.injectMouseUp(p.x, p.y);
                ASSERT_TRUE(parts.area->isPlacingMapObject()) << "a blocked drop waits";
                EXPECT_EQ(building->gridPoint(), home0);
                // One press on the far cover.
                p = screenOf(far.x + 0.5, far.y + 0.5);
                stage.injectMouseMove(p.x, p.y);
                stage.injectMouseDown(p.x, p.y);
                stage.injectMouseUp(p.x, p.y);
                EXPECT_FALSE(parts.area->isPlacingMapObject()) << "the first press cancels";
                EXPECT_EQ(building->gridPoint(), home0);
                EXPECT_EQ(parts.area->areaState(), "HOME");
                BuildingClickTips::getInstance().hide();
                if (parts.area->isPlacingMapObject()) parts.area->cancelPlacement();
                Runtime::loop().quit(DvkProgram::EXIT_OK);
            });
        steps.start();
    };
    int status = program.run(DVK_EXE_PATH,
                             {"--headless", "--root", root.string(), "--settings",
                              (root / "assets/deploy/test.settings").string(), "--seconds", "60"});
    EXPECT_EQ(status, DvkProgram::EXIT_OK);
    EXPECT_TRUE(checked);
    fs::remove_all(root);
}

}  // namespace
}  // namespace dvk
