// A player's home as dvk-gateway keeps it: a new player's start, then a
// home with a building under construction, a finished one and a pet bought
// through the real commands, laid out and skinned from the art the gateway
// serves; and a visit to the NPC neighbour through the real game controller,
// the way home, and a visit's reply that comes after the return home.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "../../../../support/GatewayProcess.h"
#include "../../../business/CommandTestSupport.h"
#include "GatewayHome.h"
#include "MapArtSetup.h"
#include "Screenshot.h"
#include "game/business/BuildBuildingCommand.h"
#include "game/business/BuyBuildingCommand.h"
#include "game/business/BuyPetCommand.h"
#include "game/control/GameController.h"
#include "game/model/Building.h"
#include "game/model/InitialGameArea.h"
#include "game/view/gui/producePanel/GuiProduceIndustryPanel.h"
#include "game/view/popup/BuildingUpGradePopup.h"
#include "game/view/popup/ProducePopup.h"
#include "game/view/popup/WorkInProgressPopup.h"
#include "game/util/MapConfig.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "iso/IsoStaticEntity.h"
#include "net/loader/TavroLoadItem.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"
#include "net/loader/cache/TavroCacheManager.h"
#include "proxy/DeploymentSettings.h"
#include "proxy/SpecialGameServerProxy.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk::test {
namespace {

// Each test here follows one round: home() loads the player, the real commands or screens change
// him, settle() waits for the gateway's answers, and a further home() reads back what the gateway
// kept. Checks made before the reload see the client's own state; checks after it see the stored
// one, so both sides are covered.
class HomeFromGatewayTest : public GatewayHomeTest {
protected:
    HomeFromGatewayTest() : GatewayHomeTest("device-home") {}
    // The map is updated before the stage draws, because the screenshot comparison that follows
    // reads the stage and must find the current positions on it.
    void render() {
        iso->update(true);
        stage.render();
    }
};

TEST_F(HomeFromGatewayTest, ANewPlayerThenBoughtBuildingsAndAPet) {
    Player& fresh = home();
    EXPECT_EQ(fresh.road_walls().size(), 5u);
    EXPECT_EQ(objects().roadViews().size() + objects().wallViews().size(),
              fresh.road_walls().size())
        << "the server's starting roads stand; none is doubled";
    EXPECT_EQ(objects().roadViews().size(), 3u);
    EXPECT_EQ(objects().wallViews().size(), 2u);
    // The cast is to a reference, so a view of another type throws std::bad_cast and fails the
    // test rather than being passed over.
    for (const auto& v : objects().views())
        EXPECT_TRUE(dynamic_cast<iso::IsoStaticEntity&>(*v).hasSkin());
    render();
    EXPECT_TRUE(testing::matchesScreenshot(stage, "home_gateway_new_player"));

    // Only a second name for the same player. Each load replaces the player, so neither name is
    // used after the next home() below.
    Player& p = fresh;
    // A farm left under construction, a house built to the end and a pet.
    auto farm = std::make_shared<PlayerBuilding>();
    farm->setItemid("220001");
    farm->setIso_x(13);
    farm->setIso_y(9);
    p.addPlayerBuilding(farm);
    std::make_shared<BuyBuildingCommand>("700002", "industry",
                                         viewOf(MapObjectRef::Kind::Building, farm))
        ->execute();
    auto house = std::make_shared<PlayerBuilding>();
    house->setItemid("210001");
    house->setIso_x(9);
    house->setIso_y(13);
    p.addPlayerBuilding(house);
    std::make_shared<BuyBuildingCommand>("700001", "house",
                                         viewOf(MapObjectRef::Kind::Building, house))
        ->execute();
    settle();
    // The purchase must have given the record its id by now. ASSERT ends the test here otherwise,
    // since the build commands below work on this same record.
    ASSERT_GT(house->dataid(), 0);
    const Building* rec = house->building();
    ASSERT_TRUE(rec);
    // Steps run from 1 up to and including the total: with a total of 3, three commands go out for
    // steps 1, 2 and 3. The step is set on the record before its command is made, and settle()
    // ends each round so that the next step does not start before the last is answered.
    for (int step = 1; step <= rec->total_construct_step; ++step) {
        house->setConstruct_step(step);
        std::make_shared<BuildBuildingCommand>(*house, [] {})->execute();
        settle();
    }
    auto pet = std::make_shared<PlayerPet>();
    pet->setItemid("910101");
    pet->setIso_x(14);
    pet->setIso_y(13);
    // The pet goes in through the object manager, unlike the buildings, which are added to the
    // player directly. Its view is looked up only afterwards.
    GameObjectManager::getInstance().addUserPet(pet);
    std::make_shared<BuyPetCommand>("700201", viewOf(MapObjectRef::Kind::Pet, pet))->execute();
    settle();

    // A fresh load: the counts below come from what the gateway stored, not from the records added
    // above. Buildings are 1 + 2 = 3 and pets 2 + 1 = 3.
    Player& again = home();
    EXPECT_EQ(again.buildings().size(), 3u) << "the starting main building, the farm and the house";
    EXPECT_EQ(again.pets().size(), 3u) << "the two a new player starts with and the bought one";
    std::vector<std::string> keys;
    for (const auto& v : objects().views()) {
        auto& e = dynamic_cast<iso::IsoStaticEntity&>(*v);
        EXPECT_TRUE(e.hasSkin()) << e.cacheKey();
        keys.push_back(e.cacheKey());
    }
    auto has = [&](const std::string& k) {
        return std::find(keys.begin(), keys.end(), k) != keys.end();
    };
    // All keys joined into one line, so that a failed lookup prints what was on the map instead.
    std::string all;
    for (const auto& k : keys) all += k + " ";
    // The farm had no build command after its purchase, while the house went through all its
    // steps; the two keys tell a building site from a finished building.
    EXPECT_TRUE(has("Building_2_2_0_SW")) << "the farm under construction: " << all;
    EXPECT_TRUE(has("House_1_SW"));
    EXPECT_TRUE(has("p910101_0_SW")) << "a bought pet has level 0";
    render();
    EXPECT_TRUE(testing::matchesScreenshot(stage, "home_gateway_every_kind"));
}

// A visit to the NPC neighbour and the way home, on the same gateway.
class VisitFromGatewayTest : public HomeFromGatewayTest {
protected:
    // Runs `ask` and waits until every request is answered and the island
    // it lays out is skinned.
    void showAfter(const std::function<void()>& ask) {
        // The count is taken before the request, so a layout that completes inside ask() is still
        // noticed. A grown count is not enough by itself: the map port records a player as soon as
        // his objects are created, when their art may still be loading. Hence the further wait for
        // idle requests and for loading to end.
        const std::size_t before = mapPort->shown.size();
        ask();
        ASSERT_TRUE(runUntil(
            [&] { return mapPort->shown.size() > before && idle() && !objects().loading(); }));
    }
    // count_if gives a signed number; the cast lets the result be compared with container sizes
    // without a sign mismatch.
    std::size_t viewsOf(MapObjectRef::Kind k) const {
        return static_cast<std::size_t>(
            std::count_if(objects().views().begin(), objects().views().end(),
                          [k](const MapObjectRefPtr& v) { return v->kind() == k; }));
    }
    // Ids are gathered in a set, so the comparison with buildingIds() does not depend on the order
    // in which views were created, and a repeated id counts once.
    std::set<int> buildingViewIds() const {
        std::set<int> ids;
        for (const auto& v : objects().views())
            if (v->kind() == MapObjectRef::Kind::Building) ids.insert(v->record().dataid());
        return ids;
    }
    static std::set<int> buildingIds(const Player& p) {
        std::set<int> ids;
        for (const auto& b : p.buildings()) ids.insert(b->dataid());
        return ids;
    }
    // The own island of a new player: every object of his start has a view.
    void expectOwnIsland(const Player& own) {
        // Holds only for a player who has changed nothing since his start, because the 3 roads and
        // 2 walls are fixed numbers. The other kinds are compared with the player's own lists. The
        // target player is asserted before it is dereferenced.
        GameController& game = GameController::getInstance();
        EXPECT_EQ(game.state(), GameController::HOME);
        ASSERT_TRUE(game.targetPlayer());
        EXPECT_EQ(game.targetPlayer()->gameuid, own.gameuid);
        EXPECT_EQ(viewsOf(MapObjectRef::Kind::Road), 3u);
        EXPECT_EQ(viewsOf(MapObjectRef::Kind::Wall), 2u);
        EXPECT_EQ(viewsOf(MapObjectRef::Kind::Decoration), own.props().size()) << "the tree";
        EXPECT_EQ(viewsOf(MapObjectRef::Kind::Garbage), own.garbages().size());
        EXPECT_EQ(buildingViewIds(), buildingIds(own)) << "the main building";
    }
};

TEST_F(VisitFromGatewayTest, TheNeighboursIslandThenHomeAndAStaleVisitReplyIsDropped) {
    GameController& game = GameController::getInstance();
    // Gameuid 1 is the NPC neighbour. Ordinary players are numbered from 2, which the check on
    // ownUid below relies on.
    const Value npc = Value::object({{"gameuid", "1"}, {"uid", ""}});

    showAfter([&] { game.startGame(); });
    Player* ownPtr = GameObjectManager::getInstance().activePlayer();
    ASSERT_TRUE(ownPtr);
    const Player& own = *ownPtr;
    // The registry's player is replaced by each load; keep his id.
    const std::string ownUid = own.gameuid;
    EXPECT_GE(std::stoi(ownUid), 2) << "players get ids from 2";
    EXPECT_EQ(own.props().size(), 1u) << "a new player starts with the tree";
    EXPECT_FALSE(own.garbages().empty()) << "and the garbage of his starting blocks";
    ASSERT_EQ(own.buildings().size(), 1u) << "and a finished main building";
    expectOwnIsland(own);

    showAfter([&] { game.visitNeighbor(npc); });
    EXPECT_EQ(game.state(), GameController::NEIGHBOR);
    EXPECT_EQ(game.oldState(), GameController::HOME);
    Player* neighbour = game.targetPlayer();
    ASSERT_TRUE(neighbour);
    EXPECT_EQ(neighbour->gameuid, "1");
    // Pointer equality: the controller's target must be the very object the registry holds as
    // neighbour, not an equal copy.
    EXPECT_EQ(neighbour, GameObjectManager::getInstance().neighborPlayer.get());
    EXPECT_GT(neighbour->buildings().size(), 1u) << "a building of each shop kind";
    EXPECT_EQ(buildingViewIds(), buildingIds(*neighbour)) << "only his buildings are shown";
    // The player's road_walls() list holds roads and walls together, so the two view counts are
    // added before they are compared with it.
    EXPECT_EQ(viewsOf(MapObjectRef::Kind::Road) + viewsOf(MapObjectRef::Kind::Wall),
              neighbour->road_walls().size());
    // The player's own island did have garbage, so a view left standing from it would make this
    // count rise above 0.
    EXPECT_EQ(viewsOf(MapObjectRef::Kind::Garbage), 0u) << "the neighbour owns no garbage";
    for (const auto& v : objects().views())
        EXPECT_TRUE(dynamic_cast<iso::IsoStaticEntity&>(*v).hasSkin()) << v->record().itemid();

    showAfter([&] { game.goHome(); });
    // The active player is fetched again because going home loads him anew; the reference taken at
    // the start may no longer be the current one.
    expectOwnIsland(*GameObjectManager::getInstance().activePlayer());

    // A visit, then home before its reply: the visit's reply is dropped, and
    // only the own island is laid out.
    const int before = game.mapRequest();
    // The two lists mark different moments: asked grows when a layout begins, after the old map
    // may be cleared, and shown grows once objects are created. Checking both shows that the late
    // reply neither began a layout nor finished one.
    const std::size_t askedBefore = mapPort->asked.size();
    const std::size_t shownBefore = mapPort->shown.size();
    // No waiting here: the visit must still be unanswered when goHome() is called. showAfter()
    // then waits until no request is open, so the visit's reply has also arrived before the counts
    // are checked.
    game.visitNeighbor(npc);
    showAfter([&] { game.goHome(); });
    // Both calls take a number, the visit and the way home: from 5 the counter goes to 7. The
    // visit's number is then no longer the latest one.
    EXPECT_EQ(game.mapRequest(), before + 2);
    // Asserted, not just expected, because back() on the next line needs a list that is not empty.
    ASSERT_EQ(mapPort->asked.size(), askedBefore + 1) << "the visit's reply tore nothing down";
    EXPECT_EQ(mapPort->asked.back(), ownUid);
    ASSERT_EQ(mapPort->shown.size(), shownBefore + 1) << "the visit's reply laid nothing out";
    EXPECT_EQ(mapPort->shown.back(), ownUid);
    expectOwnIsland(*GameObjectManager::getInstance().activePlayer());
}

// A lumberyard bought and built through the real commands, then set to work
// through a cell of its production screen: the gateway keeps the product.
TEST_F(HomeFromGatewayTest, AProductStartedOnTheProductionScreen) {
    Player& p = home();
    std::vector<std::string> errors;
    // Gateway refusals land in this list instead of a popup. The lambda refers to the local list,
    // so it must not be called after the test body ends.
    ports->showServerErrorPopup = [&](const std::string& t) { errors.push_back(t); };
    // Raises the amounts only where they are too low: 200 coins become 1000, while 1500 stay 1500.
    p.coin = std::max(p.coin, 1000);
    p.setEnergy(std::max(p.energy(), 10));
    auto mill = std::make_shared<PlayerBuilding>();
    mill->setItemid("220007");
    // Free opened land (the gateway refuses any other).
    mill->setIso_x(9);
    mill->setIso_y(13);
    p.addPlayerBuilding(mill);
    auto view = viewOf(MapObjectRef::Kind::Building, mill);
    std::make_shared<BuyBuildingCommand>("700003", "industry", view)->execute();
    settle();
    // Without an id from the gateway, neither the build steps nor the search after the reload
    // would have a building to refer to.
    ASSERT_GT(mill->dataid(), 0);
    for (int step = 1; step <= mill->building()->total_construct_step; ++step) {
        mill->setConstruct_step(step);
        std::make_shared<BuildBuildingCommand>(*mill, [] {})->execute();
        settle();
    }
    // The last construction step must leave the building idle and waiting for work before a
    // product can be chosen.
    ASSERT_TRUE(mill->isWaittingProducing());
    auto screen = ProducePopup::make(view);
    ASSERT_TRUE(screen);
    ASSERT_EQ(ProducePopup::productList(*mill->building()), std::vector<std::string>{"320010"});
    // The cell is made on its own and not picked out of the screen. It is given the one product id
    // that the screen's list was just checked to hold.
    GuiProduceIndustryPanel cell;
    cell.setData(Value("320010"));
    // Read after the purchase and the building steps, so that the product's price is the only
    // change measured.
    const std::int32_t coins = p.coin;
    cell.onClick();
    // Checked before settle(): the client takes the 20 coins at the click, not when the reply
    // comes. From 900 coins the click leaves 880.
    EXPECT_EQ(p.coin, coins - 20);
    settle();
    // front() is evaluated only when the check fails, and then the list has at least one entry.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(mill->isProducing());

    Player& again = home();
    // The flag makes the test fail when no building matches; the loop alone would then check
    // nothing. The earlier record is still held by its shared pointer, so its id can be used after
    // the reload.
    bool found = false;
    for (const auto& b : again.buildings())
        if (b->dataid() == mill->dataid()) {
            found = true;
            EXPECT_EQ(b->product_id(), "320010");
        }
    EXPECT_TRUE(found);
}

// The same product finished at once on the finish-now screen: the gateway
// charges the client's price and the building reads ready to harvest on
// both sides.
TEST_F(HomeFromGatewayTest, AProductionFinishedForPointsIsReadyToHarvest) {
    Player& p = home();
    std::vector<std::string> errors;
    ports->showServerErrorPopup = [&](const std::string& t) { errors.push_back(t); };
    p.coin = std::max(p.coin, 1000);
    p.setEnergy(std::max(p.energy(), 10));
    auto mill = std::make_shared<PlayerBuilding>();
    mill->setItemid("220007");
    // Free opened land (the gateway refuses any other).
    mill->setIso_x(9);
    mill->setIso_y(13);
    p.addPlayerBuilding(mill);
    auto view = viewOf(MapObjectRef::Kind::Building, mill);
    std::make_shared<BuyBuildingCommand>("700003", "industry", view)->execute();
    settle();
    ASSERT_GT(mill->dataid(), 0);
    for (int step = 1; step <= mill->building()->total_construct_step; ++step) {
        mill->setConstruct_step(step);
        std::make_shared<BuildBuildingCommand>(*mill, [] {})->execute();
        settle();
    }
    ASSERT_TRUE(mill->isWaittingProducing());
    auto screen = ProducePopup::make(view);
    ASSERT_TRUE(screen);
    ASSERT_EQ(ProducePopup::productList(*mill->building()), std::vector<std::string>{"320010"});
    GuiProduceIndustryPanel cell;
    cell.setData(Value("320010"));
    const std::int32_t coins = p.coin;
    cell.onClick();
    EXPECT_EQ(p.coin, coins - 20);
    settle();
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(mill->isProducing());
    // The gateway's points (the purchase above paid some there only).
    Player& loaded = home();
    const std::int32_t points = loaded.points;
    // The price checked below is 3, so fewer points could not pay for it.
    ASSERT_GE(points, 3);
    auto finishing = WorkInProgressPopup::make(view);
    ASSERT_TRUE(finishing);
    EXPECT_EQ(finishing->price(), 3) << "1200 s left: the 1800 s bracket";
    finishing->finish();
    // Points and state change on the client at once, before the gateway has answered.
    EXPECT_EQ(loaded.points, points - 3);
    EXPECT_TRUE(mill->isReadyToHarvest());
    settle();
    EXPECT_TRUE(errors.empty()) << errors.front();

    Player& again = home();
    // Read from the gateway's own account: had it charged another price than the client, the two
    // would differ here. From 10 points both sides must reach 7.
    EXPECT_EQ(again.points, points - 3);
    bool found = false;
    for (const auto& b : again.buildings())
        if (b->dataid() == mill->dataid()) {
            found = true;
            EXPECT_TRUE(b->isReadyToHarvest());
        }
    EXPECT_TRUE(found);
}

// A house bought and built, then raised a level on its upgrade screen: the
// gateway keeps the level and takes the same coins.
TEST_F(HomeFromGatewayTest, AHouseUpgradedOnItsUpgradeScreen) {
    Player& p = home();
    std::vector<std::string> errors;
    ports->showServerErrorPopup = [&](const std::string& t) { errors.push_back(t); };
    p.setEnergy(std::max(p.energy(), 20));
    auto house = std::make_shared<PlayerBuilding>();
    house->setItemid("210001");
    house->setIso_x(9);
    house->setIso_y(13);
    p.addPlayerBuilding(house);
    auto view = viewOf(MapObjectRef::Kind::Building, house);
    std::make_shared<BuyBuildingCommand>("700001", "house", view)->execute();
    settle();
    ASSERT_GT(house->dataid(), 0);
    for (int step = 1; step <= house->building()->total_construct_step; ++step) {
        house->setConstruct_step(step);
        std::make_shared<BuildBuildingCommand>(*house, [] {})->execute();
        settle();
    }
    ASSERT_TRUE(errors.empty()) << errors.front();

    Player& loaded = home();
    // The reload made new records, so the upgrade has to work on the loaded player's house and not
    // on the one built above. It is found again by its id.
    std::shared_ptr<PlayerBuilding> built;
    for (const auto& b : loaded.buildings())
        if (b->dataid() == house->dataid()) built = b;
    ASSERT_TRUE(built);
    const std::int32_t coins = loaded.coin;
    ASSERT_GE(coins, 300);
    auto& screen = BuildingUpGradePopup::instance();
    // Called for its effect and not for a result: it sets the house that the shared screen works
    // on.
    screen.getBuilding(viewOf(MapObjectRef::Kind::Building, built));
    // The button takes no argument and follows the screen's current action, so the action is
    // confirmed before the press.
    ASSERT_EQ(screen.action(), BuildingUpGradePopup::Action::Upgrade);
    screen.pressButton();
    // The level goes from 1 to 2 and 300 coins leave before any reply. The reload further down
    // then checks that the gateway arrived at the same two values.
    EXPECT_EQ(built->level(), 2);
    EXPECT_EQ(loaded.coin, coins - 300);
    settle();
    EXPECT_TRUE(errors.empty()) << errors.front();

    Player& again = home();
    EXPECT_EQ(again.coin, coins - 300);
    bool found = false;
    for (const auto& b : again.buildings())
        if (b->dataid() == house->dataid()) {
            found = true;
            EXPECT_EQ(b->level(), 2);
        }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace dvk::test
