// The entity kinds: the building key table, facings, construction steps and
// the pets' defence rings.
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "TestSkins.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerProp.h"
#include "iso/IsoBuilding.h"
#include "iso/IsoFlooring.h"
#include "iso/IsoMapEntityEvents.h"
#include "iso/IsoPet.h"
#include "iso/IsoProp.h"
#include "iso/Map.h"
#include "iso/Tile.h"

namespace dvk::iso {
namespace {

// Building 1 covers 3 by 3 tiles and is finished at step 4; building 2 covers 2 by 2 and is
// finished at step 3. The pet stands on one tile and defends two more in each direction. The tests
// below rely on these numbers.
constexpr const char* kDatabase = R"(<dvk:database xmlns:dvk="urn:test">
<Group id="Building">
  <Building id="1" type="government" total_construct_step="4" base_cache_key="City" grid="3_3"/>
  <Building id="2" type="industry" total_construct_step="3" base_cache_key="Mill" grid="2_2"/>
</Group>
<Group id="Pet">
  <Pet id="9" base_cache_key="Wolf" defence_grid_width="2" grid="1_1"/>
</Group>
</dvk:database>)";

TEST(BuildingKey, TheRulesInOrder) {
    struct Case {
        int s, t, dataid;
        const char* type;
        int level;
        const char* key;
    };
    // For a total of 4, steps 0 to 2 give the shared Building_3_3 art with the step in the key,
    // step 3 gives City_4, and the finished building uses its level, City_2. A total of 3 goes
    // with Building_2_2. A finished industry building stays at 1 even at level 5, while a house
    // follows its level.
    const std::vector<Case> cases = {
        {0, 4, 7, "government", 2, "Building_3_3_0_SW"},
        {1, 4, 7, "government", 2, "Building_3_3_1_SW"},
        {2, 4, 7, "academy", 2, "Building_3_3_2_SW"},
        {3, 4, 7, "government", 2, "City_4_SW"},
        {4, 4, 7, "government", 2, "City_2_SW"},
        {1, 4, -1, "government", 2, "City_2_SW"},  // not confirmed: the finished art
        {1, 3, 7, "hero", 1, "Building_2_2_1_SW"},
        {0, 3, 7, "house", 1, "Building_2_2_0_SW"},
        {0, 3, 7, "market", 1, "Building_2_2_0_SW"},
        {0, 3, 7, "unknown", 1, ""},  // no skin while built
        {3, 3, 7, "industry", 5, "City_1_SW"},
        {3, 3, 7, "house", 5, "City_5_SW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " step " + std::to_string(c.s));
        EXPECT_EQ(IsoBuilding::cacheKeyFor(c.s, c.t, c.dataid, c.type, c.level, "SW", "City"),
                  c.key);
    }
}

// Loads the small database and an empty map of 24 by 24 tiles, and makes records and pets for the
// tests.
struct KindFixture : ::testing::Test {
    Map map{nullptr};
    void SetUp() override {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(kDatabase));
        // The manager is filled before any record is made, since the entities look up their key
        // and sizes by item id.
        GameObjectManager::getInstance().init(doc);
        ASSERT_TRUE(map.initializeLayout(R"(<Map width="24" height="24"/>)"));
    }
    std::shared_ptr<PlayerBuilding> building(const char* itemid, int step, int x, int y) {
        auto b = std::make_shared<PlayerBuilding>();
        b->setItemid(itemid);
        // A data id of -1 would select the finished art, so a real id is needed for the
        // construction step to show in the key.
        b->setDataid(7);
        b->setConstruct_step(step);
        b->setGridX(x);
        b->setGridY(y);
        return b;
    }
    std::shared_ptr<PlayerPet> pet(int x, int y) {
        auto p = std::make_shared<PlayerPet>();
        p->setItemid("9");
        p->setLevel(1);
        p->setGridX(x);
        p->setGridY(y);
        return p;
    }
    std::shared_ptr<IsoPet> placePet(PlayerPet& record, int width = 1, int length = 1) {
        auto e = IsoStaticEntity::create<IsoPet>(record);
        // The footprint is set before the pet joins the map, because joining marks the tiles
        // around that footprint.
        e->setFootprint(width, length);
        map.addObject(e);
        return e;
    }
    static int listed(const Tile& t, const IsoMapEntity* e) {
        // Counts entries and does not just look for one, so a pet listed twice on a tile is
        // noticed.
        return static_cast<int>(std::count(t.defencers.begin(), t.defencers.end(), e));
    }
};

TEST_F(KindFixture, AFacingChangeRekeysAndRetakesTiles) {
    auto record = building("2", 1, 4, 4);
    record->setDirection("SW");
    auto e = IsoStaticEntity::create<IsoBuilding>(*record);
    e->setFootprint(2, 2);
    map.addObject(e);
    EXPECT_EQ(e->cacheKey(), "Building_2_2_1_SW");
    EXPECT_EQ(e->tiles().size(), 4u);
    int changes = 0;
    auto h = e->listen(IsoMapEntityEvent::CHANGE_DIRECTION, [&](Event&) { ++changes; });
    // One call has to change the key, write the facing to the record and leave the building with
    // its four tiles.
    e->setDirection("SE");
    EXPECT_EQ(e->cacheKey(), "Building_2_2_1_SE");
    EXPECT_EQ(record->direction(), "SE");
    EXPECT_EQ(e->tiles().size(), 4u);
    // Setting the facing it already has sends no second event.
    e->setDirection("SE");
    EXPECT_EQ(changes, 1);
}

TEST_F(KindFixture, AConstructionStepKeepsTheTiles) {
    // Skins for just the two steps used here, so that hasSkin can hold after the change of step.
    testing::TestSkinLibrary skins{{{"Building_3_3_0_SW", 1}, {"Building_3_3_1_SW", 1}}};
    auto record = building("1", 0, 6, 6);
    auto e = IsoStaticEntity::create<IsoBuilding>(*record);
    e->setFootprint(3, 3);
    map.addObject(e);
    ASSERT_EQ(e->cacheKey(), "Building_3_3_0_SW");
    EXPECT_EQ(e->walkWeight(), 1);
    EXPECT_EQ(map.getTileAt(7, 7)->walkWeight(), 1);
    e->setConstruct_step(1);
    EXPECT_EQ(e->cacheKey(), "Building_3_3_1_SW");
    EXPECT_TRUE(e->hasSkin());
    EXPECT_EQ(e->tiles().size(), 9u);
    // The far corner of the footprint: 6 + 3 - 1 = 8 on both axes.
    EXPECT_EQ(map.getTileAt(8, 8)->owner(), e.get());
    // Three tiles of 32 units each.
    EXPECT_EQ(e->width(), 96);
    EXPECT_EQ(e->toXMLElement(), R"(<Building type="Building" dir="SW" x="6" y="6"/>)");
}

TEST_F(KindFixture, DefenceRings) {
    struct Case {
        int x, y;
        int tiles, fromX, fromY, toX, toY;
    };
    // The ring reaches two tiles out: from (5, 5) it runs from 3 to 7, which is 5 * 5 = 25 tiles.
    // At the corner (0, 0) the map's edge cuts it to 0 to 2, which leaves 9.
    for (const Case& c : {Case{5, 5, 25, 3, 3, 7, 7}, Case{0, 0, 9, 0, 0, 2, 2}}) {
        SCOPED_TRACE(std::to_string(c.x));
        auto record = pet(c.x, c.y);
        auto e = placePet(*record);
        EXPECT_EQ(e->ringTiles().size(), static_cast<std::size_t>(c.tiles));
        // Goes over the whole map, so a mark outside the ring is found as well as a gap inside it.
        for (int x = 0; x < 24; ++x)
            for (int y = 0; y < 24; ++y) {
                const bool in = x >= c.fromX && x <= c.toX && y >= c.fromY && y <= c.toY;
                EXPECT_EQ(listed(*map.getTileAt(x, y), e.get()), in ? 1 : 0) << x << "," << y;
            }
        e->setMapTileOwnership();  // marking again lists it once
        EXPECT_EQ(listed(*map.getTileAt(c.x, c.y), e.get()), 1);
        // Tiles list pets by pointer, so the pet is taken off before it goes out of scope and the
        // next case starts.
        map.removeMapObject(e.get());
    }
}

TEST_F(KindFixture, AMovedPetTakesBackOnlyItsOwnMarks) {
    // The rings overlap: the first covers 3 to 7 and the second 4 to 8, so (5, 5) lies in both and
    // (3, 3) only in the first.
    auto r1 = pet(5, 5), r2 = pet(6, 6);
    auto first = placePet(*r1);
    auto second = placePet(*r2);
    first->moveToGrid(15, 15);
    // The other pet's marks on the old footprint stay; the moved one is gone
    // from its old ring, also outside its old footprint.
    EXPECT_EQ(listed(*map.getTileAt(5, 5), second.get()), 1);
    EXPECT_EQ(listed(*map.getTileAt(5, 5), first.get()), 0);
    EXPECT_EQ(listed(*map.getTileAt(3, 3), first.get()), 0);
    EXPECT_EQ(listed(*map.getTileAt(15, 15), first.get()), 1);
    map.removeMapObject(first.get());
    EXPECT_EQ(listed(*map.getTileAt(15, 15), first.get()), 0);
    EXPECT_EQ(listed(*map.getTileAt(6, 6), second.get()), 1);
}

TEST_F(KindFixture, APetWithoutALengthMarksNoRing) {
    auto record = pet(5, 5);
    // With a length of 0 not even the pet's own tile is marked, but the pet still has its key and
    // is active.
    auto e = placePet(*record, 1, 0);
    EXPECT_TRUE(e->ringTiles().empty());
    EXPECT_TRUE(map.getTileAt(5, 5)->defencers.empty());
    EXPECT_EQ(e->cacheKey(), "Wolf_1_SW");
    EXPECT_TRUE(e->active());
    e->setLevel(3);
    EXPECT_EQ(e->cacheKey(), "Wolf_3_SW");
}

TEST(Flooring, FacingAndTileFlagsFromTheKey) {
    // Both floorings have the same second argument, so the differences come from the key alone.
    IsoFlooring se("Ground_SE", "grass");
    EXPECT_EQ(se.facing(), "SE");
    EXPECT_TRUE(se.isWalkable());
    EXPECT_TRUE(se.isBuildable());
    // XY is not a facing, so the facing stays empty.
    IsoFlooring sky("Sky_XY", "grass");
    EXPECT_EQ(sky.facing(), "");
    EXPECT_FALSE(sky.isWalkable());
    EXPECT_FALSE(sky.isBuildable());
}

}  // namespace
}  // namespace dvk::iso
