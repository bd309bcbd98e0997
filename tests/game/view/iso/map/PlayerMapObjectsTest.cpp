// The player's objects on the home map, with their skin libraries fetched
// from dvk-gateway: placeholders first, skins on arrival, the views' kinds
// and lists, and pictures of the home and of the entity looks.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "../../../../support/GatewayProcess.h"
#include "LaidOutMap.h"
#include "MapArtSetup.h"
#include "Screenshot.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerGarbage.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerProp.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerViews.h"
#include "game/view/iso/map/GameMapCovers.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "iso/IsoExtendCover.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "iso/MapEntityCache.h"
#include "iso/Tile.h"
#include "net/loader/TavroLoadItem.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"
#include "net/loader/cache/TavroCacheManager.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk {
namespace {

constexpr const char* kHome = R"(<Map title="QOV" width="24" height="24"/>)";

class PlayerMapObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto r = GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                                       "/assets/database.local.xml");
        ASSERT_TRUE(r.ok) << r.error;
        ASSERT_GT(gateway.port(), 0) << "dvk-gateway did not start";
        testing::useSampleMapSettingsAndArt(gateway.url(""));
        player = std::make_shared<Player>();
        GameObjectManager::getInstance().setActivePlayer(player);
        // The new player's block, bought before the map is laid out.
        player->setExpanedMapPoints({{8, 8}});
        testing::layOutMap(*iso, kHome);
        stage.addChild(iso);
    }
    void TearDown() override {
        objects.clear();
        testing::clearMap(*iso);
        TavroLoadService::destroyInstance();
        TavroLoadItem::setAssetHost("");
        SymbolRegistry::global().clear();
    }
    bool runUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Runtime::loop().turn();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    template <class T>
    std::shared_ptr<T> record(const char* itemid, int x, int y, const char* facing = "SW") {
        auto r = std::make_shared<T>();
        r->setItemid(itemid);
        r->setDataid(++serial);
        r->setGridX(x);
        r->setGridY(y);
        r->setDirection(facing);
        return r;
    }
    // A new player's roads and walls and the bought middle block.
    void newPlayersHome() {
        for (int x : {10, 11, 12}) player->addRoad_walls(record<PlayerProp>("230001", x, 12));
        for (int x : {9, 10}) player->addRoad_walls(record<PlayerProp>("240001", x, 9));
        player->addProps(record<PlayerProp>("260001", 14, 14));
        player->setExpanedMapPoints({{8, 8}});
    }
    void render() {
        iso->update(true);
        stage.render();
    }

    GatewayProcess gateway{{"--assets", DVK_ART_DIR}};
    net::CurlHttpTransport curl{Runtime::loop()};
    net::HttpTransport::Scoped transport{curl};
    Stage stage{1024, 768};
    std::shared_ptr<GameIsoStage> iso = std::make_shared<GameIsoStage>(1024, 768);
    PlayerMapObjects objects{iso->gameMap()};
    std::shared_ptr<Player> player;
    int serial = 100;
};

TEST_F(PlayerMapObjectsTest, PlaceholdersFirstThenSkinsFromOneBatch) {
    newPlayersHome();
    objects.create(*player);
    ASSERT_EQ(objects.views().size(), 6u);
    // Three libraries: the road, the wall and the tree, asked for once each.
    EXPECT_EQ(objects.requestedLibraries(),
              (std::vector<std::string>{"/assets/prop/road1_SW.anim", "/assets/prop/tree1_SW.anim",
                                        "/assets/prop/wall1_SW.anim"}));
    auto* road = dynamic_cast<GameIsoPlayerProp*>(objects.roadViews().front().get());
    ASSERT_TRUE(road);
    EXPECT_TRUE(road->showsPlaceholder());
    ASSERT_TRUE(runUntil([&] { return !objects.loading(); }));
    EXPECT_EQ(objects.reskinned(), 6);
    EXPECT_TRUE(road->hasSkin());
    EXPECT_FALSE(road->showsPlaceholder());
    EXPECT_EQ(road->frames().size(), 15u);
    EXPECT_EQ(road->frameIndex(), 0);  // skin 1 until the road tiling chooses
    EXPECT_EQ(iso::MapEntityCache::getInstance().rasterisations, 3);

    // Roads lie on the road layer; walls stand on the main one with the tree.
    EXPECT_EQ(road->scene(), iso::IsoStageConstants::ROAD_SCENE);
    EXPECT_TRUE(iso->roadScene()->contains(road));
    ASSERT_EQ(objects.wallViews().size(), 2u);
    for (const auto& w : objects.wallViews()) {
        auto* wall = dynamic_cast<iso::IsoMapEntity*>(w.get());
        ASSERT_TRUE(wall);
        EXPECT_TRUE(iso->scene()->contains(wall));
        EXPECT_FALSE(iso->roadScene()->contains(wall));
    }
    EXPECT_EQ(iso->gameMap().getTileAt(10, 12)->owner(), road);
    // The bought block is lit, the rest darker.
    EXPECT_TRUE(road->inExpandedArea());
    EXPECT_EQ(iso->gameMap().expandedIsoMapEntities().size(), 6u);

    render();
    EXPECT_TRUE(testing::matchesScreenshot(stage, "home_new_player"));
}

TEST_F(PlayerMapObjectsTest, AHomeWithAnObjectOfEveryKind) {
    newPlayersHome();
    player->setExpanedMapPoints({{8, 8}, {16, 8}});
    // The map was laid out with one block bought; the second is bought now,
    // as a purchase does: its tiles join the land and its cover goes.
    GameMapCovers& covers = iso->gameMap().covers();
    for (const auto& cover : covers.extendCovers())
        if (cover->gridPoint == GridPoint{16, 8}) {
            covers.removeIsoExtendCover(cover.get());
            break;
        }
    covers.clearPlayerExpansionMapLayout({16, 8});
    player->addPlayerBuilding(record<PlayerBuilding>("210001", 16, 10));  // finished house
    player->buildings().back()->setConstruct_step(3);
    player->addPlayerBuilding(record<PlayerBuilding>("220001", 19, 13));  // farm being built
    player->buildings().back()->setConstruct_step(1);
    player->addPlayerBuilding(record<PlayerBuilding>("200001", 2, 2, "SE"));  // outside: darker
    player->buildings().back()->setConstruct_step(1);
    auto pet = record<PlayerPet>("910101", 13, 12);
    pet->setLevel(1);
    player->addPets(pet);
    player->addGarbages(record<PlayerGarbage>("250001", 8, 20));
    player->addProps(record<PlayerProp>("260003", 17, 17));
    objects.create(*player);
    ASSERT_TRUE(runUntil([&] { return !objects.loading(); }));
    for (const auto& v : objects.views()) {
        auto* e = dynamic_cast<iso::IsoStaticEntity*>(v.get());
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->hasSkin()) << e->cacheKey();
    }
    auto* site = dynamic_cast<GameIsoPlayerBuilding*>(objects.views()[0].get());
    ASSERT_TRUE(site);
    EXPECT_EQ(site->cacheKey(), "House_1_SW");
    auto* farm = dynamic_cast<GameIsoPlayerBuilding*>(objects.views()[1].get());
    EXPECT_EQ(farm->cacheKey(), "Building_2_2_1_SW");
    EXPECT_EQ(farm->tiles().size(), 4u);
    EXPECT_FALSE(dynamic_cast<GameIsoPlayerBuilding*>(objects.views()[2].get())->inExpandedArea());
    render();
    EXPECT_TRUE(testing::matchesScreenshot(stage, "home_every_kind"));
}

// A small object beside a big building and behind it is drawn before it,
// whatever the order they were made in.
TEST_F(PlayerMapObjectsTest, AnObjectBehindABuildingIsDrawnBeforeIt) {
    player->addPlayerBuilding(record<PlayerBuilding>("200001", 12, 0));  // 4 by 4
    player->buildings().back()->setConstruct_step(3);
    player->addGarbages(record<PlayerGarbage>("250001", 10, 2));  // behind, to the west
    player->addGarbages(record<PlayerGarbage>("600001", 13, 5));  // in front
    objects.create(*player);
    render();  // with the placeholders, before the skins arrive
    ASSERT_TRUE(runUntil([&] { return !objects.loading(); }));
    render();
    const auto& order = iso->scene()->children();
    auto at = [&](const MapObjectRefPtr& v) {
        auto* e = dynamic_cast<iso::IsoMapEntity*>(v.get());
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i].get() == e) return int(i);
        return -1;
    };
    const int building = at(objects.views()[0]), behind = at(objects.views()[1]),
              front = at(objects.views()[2]);
    ASSERT_GE(building, 0);
    EXPECT_LT(behind, building);
    EXPECT_GT(front, building);
}

// Walls are sorted with the buildings and pets: the player's, the initial
// ones and those of the land decorations alike; only roads lie apart.
TEST_F(PlayerMapObjectsTest, WallsAreDrawnInDepthOrderWithBuildingsAndPets) {
    player->addPlayerBuilding(record<PlayerBuilding>("200001", 12, 0));  // 4 by 4
    player->buildings().back()->setConstruct_step(3);
    player->addRoad_walls(record<PlayerProp>("240001", 10, 2));  // behind, to the west
    player->addRoad_walls(record<PlayerProp>("240001", 13, 5));  // in front
    auto pet = record<PlayerPet>("910101", 14, 6);               // in front of the wall
    pet->setLevel(1);
    player->addPets(pet);
    player->addRoad_walls(record<PlayerProp>("230001", 12, 6));  // a road under them
    objects.create(*player);
    ASSERT_TRUE(runUntil([&] { return !objects.loading(); }));
    render();
    const auto& order = iso->scene()->children();
    auto at = [&](const MapObjectRefPtr& v) {
        auto* e = dynamic_cast<iso::IsoMapEntity*>(v.get());
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i].get() == e) return int(i);
        return -1;
    };
    const auto& views = objects.views();
    ASSERT_EQ(views.size(), 5u);
    const int building = at(views[0]), behind = at(views[1]), front = at(views[2]),
              road = at(views[3]), petAt = at(views[4]);
    ASSERT_GE(building, 0);
    ASSERT_GE(behind, 0) << "the wall behind is on the main layer";
    ASSERT_GE(front, 0) << "the wall in front is on the main layer";
    EXPECT_LT(behind, building);
    EXPECT_GT(front, building);
    EXPECT_GT(petAt, front);
    EXPECT_EQ(road, -1) << "the road lies on the road layer";
    EXPECT_TRUE(iso->roadScene()->contains(dynamic_cast<iso::IsoMapEntity*>(views[3].get())));

    // A new player's initial walls go to the main layer too.
    const auto inits = GameObjectManager::getInstance().getWallRoadInInit();
    objects.addInitialRoadsAndWalls(inits);
    int walls = 0;
    for (const auto& v : objects.views()) {
        auto* e = dynamic_cast<iso::IsoMapEntity*>(v.get());
        if (!e || !e->isWall()) continue;
        ++walls;
        EXPECT_TRUE(iso->scene()->contains(e)) << e->toString();
    }
    EXPECT_GT(walls, 2) << "the initial records hold walls";
}

TEST_F(PlayerMapObjectsTest, TheViewsKindsAndTheirListsOnRemoval) {
    newPlayersHome();
    player->addPlayerBuilding(record<PlayerBuilding>("224", 16, 16));
    player->addGarbages(record<PlayerGarbage>("250002", 3, 3));
    objects.create(*player);
    struct Case {
        std::size_t index;
        MapObjectRef::Kind kind;
        int type;
        bool road, wall, pet;
    };
    const Case cases[] = {
        {1, MapObjectRef::Kind::Road, 1001, true, false, true},
        {4, MapObjectRef::Kind::Wall, 2001, false, true, false},
        {6, MapObjectRef::Kind::Decoration, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto* p = dynamic_cast<GameIsoPlayerProp*>(objects.views()[c.index].get());
        ASSERT_TRUE(p);
        EXPECT_EQ(p->kind(), c.kind);
        EXPECT_EQ(p->type(), c.type);
        EXPECT_EQ(p->isRoad(), c.road);
        EXPECT_EQ(p->isWall(), c.wall);
        EXPECT_EQ(p->canPlacePet(), c.pet);
    }
    ASSERT_TRUE(runUntil([&] { return !objects.loading(); }));
    auto* road = dynamic_cast<GameIsoPlayerProp*>(objects.views()[1].get());
    road->changeSkin(5);
    EXPECT_EQ(road->frameIndex(), 4);

    // Each view takes its model out of the list of its kind.
    auto* building = dynamic_cast<GameIsoPlayerBuilding*>(objects.views()[0].get());
    building->realyToDestry();
    EXPECT_TRUE(player->buildings().empty());
    EXPECT_EQ(iso->gameMap().getTileAt(16, 16)->owner(), nullptr);
    road->realyToDestry();
    EXPECT_EQ(player->road_walls().size(), 4u);
    auto* garbage = dynamic_cast<GameIsoPlayerGarbage*>(objects.views().back().get());
    garbage->realyToDestry();
    EXPECT_TRUE(player->garbages().empty());
    EXPECT_EQ(player->props().size(), 1u);
}

// The looks of one entity at zoom 1: the hover glow, the darkening outside
// the bought land and the placeholder of a missing skin.
TEST_F(PlayerMapObjectsTest, HighlightedDarkenedAndPlaceholderEntities) {
    player->addPlayerBuilding(record<PlayerBuilding>("210001", 1, 1));
    player->buildings().back()->setConstruct_step(3);
    player->addPlayerBuilding(record<PlayerBuilding>("210001", 4, 1));
    player->buildings().back()->setConstruct_step(3);
    // A facing the art does not have: its library is missing.
    player->addPlayerBuilding(record<PlayerBuilding>("220007", 7, 1, "NE"));
    player->buildings().back()->setConstruct_step(2);
    player->setExpanedMapPoints({{0, 0}});
    // The layout pass marks the block bought now.
    iso->gameMap().createPlayerExpansionMapLayout();
    objects.create(*player);
    ASSERT_TRUE(runUntil([&] { return !objects.loading(); }));
    for (int x = 4; x < 6; ++x)
        for (int y = 1; y < 3; ++y) iso->gameMap().getTileAt(x, y)->setExpaned(false);
    auto* lit = dynamic_cast<GameIsoPlayerBuilding*>(objects.views()[0].get());
    auto* dark = dynamic_cast<GameIsoPlayerBuilding*>(objects.views()[1].get());
    auto* missing = dynamic_cast<GameIsoPlayerBuilding*>(objects.views()[2].get());
    lit->highLighted(true);
    EXPECT_FALSE(dark->inExpandedArea());
    EXPECT_TRUE(missing->showsPlaceholder());
    render();
    EXPECT_TRUE(testing::matchesScreenshot(stage, "entity_looks"));
}

// Entries the map leaves out: each is either skipped by rule or logged with
// its list, id and field; the views made are the ones counted, so the ready
// count still comes to its end.
TEST_F(PlayerMapObjectsTest, EntriesLeftOutAndTheReadyCount) {
    struct Case {
        const char* name;
        std::function<void()> add;
        const char* logged;  // nullptr: left out without a line
    };
    const std::vector<Case> cases = {
        {"no building kind",
         [&] { player->addPlayerBuilding(record<PlayerBuilding>("999999", 10, 10)); },
         "buildings[dataid 101]: itemid \"999999\" names no kind"},
        {"a -1 position", [&] { player->addProps(record<PlayerProp>("260001", -1, 4)); }, nullptr},
        {"off the map", [&] { player->addGarbages(record<PlayerGarbage>("250001", 30, 3)); },
         "garbages[dataid 101]: iso_x 30, iso_y 3 lies off the map"},
        {"a kind-300 prop but the signpost",
         [&] { player->addProps(record<PlayerProp>("241004", 12, 12)); }, nullptr},
        {"no prop kind", [&] { player->addRoad_walls(record<PlayerProp>("777", 12, 13)); },
         "road_walls[dataid 101]: itemid \"777\" names no kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        objects.clear();
        testing::clearMap(*iso);
        testing::layOutMap(*iso, kHome);
        player = std::make_shared<Player>();
        GameObjectManager::getInstance().setActivePlayer(player);
        player->setExpanedMapPoints({{8, 8}});
        serial = 100;
        c.add();
        player->addProps(record<PlayerProp>("241005", 14, 14));  // the signpost stands
        log::Capture lines;
        objects.create(*player);
        ASSERT_EQ(objects.views().size(), 1u);
        EXPECT_EQ(objects.entityTotal(), 1);
        if (c.logged) {
            EXPECT_TRUE(lines.contains(c.logged)) << lines.text();
        }
        ASSERT_TRUE(runUntil([&] { return !objects.loading(); }));
        EXPECT_EQ(objects.readyCount(), 1);
        EXPECT_TRUE(objects.allReady());
    }
}

// A new player's initial roads and walls: only the rows whose tile has no
// road or wall yet are placed, and a second pass adds nothing.
TEST_F(PlayerMapObjectsTest, OnlyTheMissingInitialRoadsAndWallsArePlaced) {
    player->addRoad_walls(record<PlayerProp>("230001", 10, 12));
    player->addRoad_walls(record<PlayerProp>("240001", 9, 9));
    objects.create(*player);
    ASSERT_EQ(objects.views().size(), 2u);
    auto inits = GameObjectManager::getInstance().getWallRoadInInit();
    ASSERT_EQ(inits.size(), 5u) << "three roads and two walls in the sample database";
    EXPECT_EQ(objects.addInitialRoadsAndWalls(inits), 3);
    EXPECT_EQ(objects.roadViews().size(), 3u);
    EXPECT_EQ(objects.wallViews().size(), 2u);
    EXPECT_EQ(objects.entityTotal(), 5);
    EXPECT_EQ(objects.addInitialRoadsAndWalls(inits), 0) << "all of them stand now";
    for (const auto& v : objects.roadViews())
        EXPECT_EQ(
            dynamic_cast<MapObjectRef*>(iso->gameMap().getTileAt(v->gridX(), v->gridY())->owner()),
            v.get());
    ASSERT_TRUE(runUntil([&] { return !objects.loading(); }));
    EXPECT_TRUE(objects.allReady());
}

}  // namespace
}  // namespace dvk
