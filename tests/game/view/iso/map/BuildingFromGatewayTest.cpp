// A house bought from dvk-gateway built step by step through clicks: each
// step's bar, Build and its reward; then a Build the gateway refuses shows
// the error popup, and the next load shows the server's step again.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../../../../support/GatewayProcess.h"
#include "../../../business/CommandTestSupport.h"
#include "GatewayHome.h"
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

// Drives the building view against the gateway. onTurn() gives each waiting turn a stage frame,
// which moves the bars, and a state pass, which moves the records. A test therefore clicks and
// then waits with runUntil() instead of moving a clock.
class BuildingFromGatewayTest : public GatewayHomeTest {
protected:
    BuildingFromGatewayTest() : GatewayHomeTest("device-builder") {}
    void SetUp() override {
        GatewayHomeTest::SetUp();
        // Only the popup's text is kept. The callback is dropped, so nothing in these tests
        // confirms an error popup.
        ports->showConfirm = [this](const std::string& text, std::function<void()>) {
            popups.push_back(text);
        };
    }
    // A frame of the stage and a state pass each turn.
    void onTurn() override {
        frame();
        PlayerBuildingManager::getInstance().onTick();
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
        // The expectation is non-fatal because ASSERT_TRUE needs a function returning void. The
        // house enters the building manager only after this wait, so its state passes start with
        // the server's id in place.
        EXPECT_TRUE(runUntil([&] { return idle() && house->dataid() > 0; }));
        PlayerBuildingManager::getInstance().add(house);
        return view;
    }

    std::vector<std::string> popups;
};

TEST_F(BuildingFromGatewayTest, ThreeStepsWithBuildAndRewardsThenARefusedBuild) {
    Player& p = home();
    // Enough coins and room for 10 more people, so that neither purchase depends on what the
    // loaded home happens to hold.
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
        // The view counts the step up by itself, even for a Build that is refused later, so the
        // step alone does not show that the server has answered. idle() is waited for as well.
        ASSERT_TRUE(runUntil([&] { return record.construct_step() == step && idle(); }));
        // The expected total grows to 5, 15 and then 35 above the starting exp.
        granted += rewards[step - 1];
        EXPECT_EQ(GameObjectManager::getInstance().activePlayer()->exp, expBefore + granted);
    }
    // Three steps at 4 energy each.
    EXPECT_EQ(p.energy(), energyBefore - 12);
    // The product starts with the last step, without another click.
    EXPECT_EQ(record.product_id(), "320003");
    ASSERT_TRUE(runUntil([&] { return record.state() == PlayerBuilding::PRODUCING; }));
    EXPECT_TRUE(popups.empty());

    // A house the server does not know: its Build is refused.
    auto stray = buyHouse(p, 13, 9);
    const int strayId = stray->playerBuilding()->dataid();
    // Only the client's record gets the foreign id. The server keeps the house under strayId at
    // step 0, which is how the reloaded home is searched below.
    stray->playerBuilding()->setDataid(strayId + 100000);
    ASSERT_TRUE(
        runUntil([&] { return stray->playerBuilding()->state() == PlayerBuilding::CONSTRUCTING; }));
    stray->onClick();
    // The step reaches 1 although the Build is refused: the client does not take it back, and only
    // the next load corrects it.
    ASSERT_TRUE(runUntil([&] {
        return idle() && stray->playerBuilding()->construct_step() == 1 && !popups.empty();
    }));
    EXPECT_EQ(popups.size(), 1u) << "the error popup";

    // Both are singletons and outlive the loaded home, so the old order and the old records are
    // dropped before the second load.
    AvatarController::getInstance().clearWorkOrder();
    PlayerBuildingManager::getInstance().dispose();
    Player& again = home();
    // Without this flag a home that lacks the house would pass, since the check in the loop would
    // not run.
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
