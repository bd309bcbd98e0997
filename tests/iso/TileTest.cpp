/*
 * Sets entities of different roles on a tile in different orders and checks who ends up as owner,
 * who as uper, and which flags the tile then reports. The entities come from TestEntities.h, and
 * their fixed answers are what the flag checks read back through the tile.
 */
#include <gtest/gtest.h>

#include "TestEntities.h"
#include "iso/Tile.h"

namespace dvk::iso {
namespace {

using testing::building;
using testing::pet;
using testing::road;
using testing::TestEntity;
using Role = IsoMapEntity::TileRole;

TEST(TileOccupancy, RoadsAndPetsShareATile) {
    {  // a pet on a road stands on top; the road keeps the tile
        Tile t(0, 0);
        auto r = road();
        auto p = pet();
        t.setOwner(r.get());
        t.setOwner(p.get());
        EXPECT_EQ(t.owner(), r.get());
        EXPECT_EQ(t.uper(), p.get());
        EXPECT_TRUE(t.isDrivable());
        // The road itself answers false to isBuildable, and the tile passes on its owner's answer.
        EXPECT_FALSE(t.isBuildable());
    }
    {  // a road laid under a pet takes the tile and lifts the pet on top
        Tile t(0, 0);
        auto r = road();
        auto p = pet();
        t.setOwner(p.get());
        t.setOwner(r.get());
        EXPECT_EQ(t.owner(), r.get());
        EXPECT_EQ(t.uper(), p.get());
        EXPECT_TRUE(t.isDrivable());
    }
    {  // with the upper place taken, the pet is left off the tile
        Tile t(0, 0);
        auto r = road();
        auto p = pet(), other = pet("Pet_2");
        t.setOwner(p.get());
        t.setUper(other.get());
        t.setOwner(r.get());
        // Pet_1 owned the tile and Pet_2 was above it. The road pushes Pet_1 out without an error
        // and Pet_2 keeps its place.
        EXPECT_EQ(t.owner(), r.get());
        EXPECT_EQ(t.uper(), other.get());
    }
}

TEST(TileOccupancy, AnyOtherConflictThrowsAndLeavesTheTile) {
    Tile t(3, 4);
    t.index = 76;
    auto r = road();
    auto b = building();
    t.setOwner(r.get());
    try {
        t.setOwner(b.get());
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The whole text is compared: cache keys of both entities, the index as Tile76 and the
        // constructor's position.
        EXPECT_STREQ(e.what(),
                     "Building_2_2_1_SW can't take ownership over tile [Tile76: (3, 4)] because "
                     "it is already owned by Road_1_SW");
    }
    // The refusal must come before any change, so owner and flags are still the road's.
    EXPECT_EQ(t.owner(), r.get());
    EXPECT_TRUE(t.isDrivable());
    t.setOwner(r.get());  // the owner again: refreshed, no error
    EXPECT_EQ(t.owner(), r.get());
}

TEST(TileOccupancy, HeroSeaPropsAndReleasingTheOwner) {
    Tile t(1, 1);
    TestEntity hero("Hero", Role::Hero);
    t.setOwner(&hero);
    // A hero is ignored silently: no owner and no exception.
    EXPECT_EQ(t.owner(), nullptr);
    TestEntity seaProp("Boat", Role::SeaProp);
    t.isSea = 0;
    t.setOwner(&seaProp);
    // With isSea at 0 the sea prop is turned away without an error; at -1 the same call succeeds.
    EXPECT_EQ(t.owner(), nullptr);
    t.isSea = -1;
    t.setOwner(&seaProp);
    EXPECT_EQ(t.owner(), &seaProp);
    t.setOwner(nullptr);

    auto b = building();
    t.setOwner(b.get());
    EXPECT_FALSE(t.isWalkable());
    EXPECT_EQ(t.walkWeight(), 1);
    auto p = pet();
    t.setUper(p.get());
    t.setOwner(nullptr);
    EXPECT_TRUE(t.isWalkable());
    EXPECT_TRUE(t.isBuildable());
    EXPECT_FALSE(t.isDrivable());
    EXPECT_EQ(t.walkWeight(), 0);
    // Releasing the owner resets the flags and the weight but does not move the pet down into the
    // owner's place.
    EXPECT_EQ(t.uper(), p.get());
}

TEST(Tile, FlagsDefencersDistanceAndDispose) {
    Tile t(3, 4);
    auto b = building();
    t.setExpaned(true);
    t.setOwner(b.get());
    // The flag set earlier reaches an owner that arrives later, and a later change is passed on to
    // it as well.
    EXPECT_TRUE(b->inExpandedArea());
    t.setExpaned(false);
    EXPECT_FALSE(b->inExpandedArea());
    auto p = pet();
    t.addDefencer(p.get());
    t.addDefencer(p.get());
    EXPECT_EQ(t.defencers.size(), 1u);
    // From (3, 4) to (0, 0) is sqrt(9 + 16) = 5.
    EXPECT_DOUBLE_EQ(t.getDistanceTo(0, 0), 5);
    EXPECT_DOUBLE_EQ(t.getDistanceToTile(Tile(3, 0)), 4);
    t.setExpaned(true);
    t.isSea = 2;
    t.setLand(false);
    t.setWalkWeight(1);
    t.dispose();
    EXPECT_EQ(t.owner(), nullptr);
    EXPECT_FALSE(t.expaned());
    EXPECT_TRUE(b->inExpandedArea());  // the former owner is not touched
    EXPECT_EQ(t.isSea, -1);
    EXPECT_TRUE(t.land());
    // Unlike setOwner(nullptr), dispose leaves the weight at 1.
    EXPECT_EQ(t.walkWeight(), 1);
}

}  // namespace
}  // namespace dvk::iso
