/*
 * Pins the static conversions between screen pixels, world units and tiles, with tiles of 32 world
 * units drawn as 2:1 diamonds. World x is sy + sx / 2 and world y is sy - sx / 2; dividing each by
 * 32 and flooring gives the tile.
 */
#include <gtest/gtest.h>

#include "iso/Map.h"

namespace dvk::iso {
namespace {

TEST(MapCoordinates, ScreenToGridFloorsTowardsMinusInfinity) {
    struct Case {
        double sx, sy;
        GridPoint tile;
    };
    // Screen (-1, 0) is world (-0.5, 0.5), so tile (-1, 0). Cutting towards zero would put it in
    // tile (0, 0).
    const Case cases[] = {
        {32, 16, {1, 0}}, {-32, 16, {0, 1}},   {0, 16, {0, 0}},      {-1, 0, {-1, 0}},
        {0, 32, {1, 1}},  {0, -1, {-1, -1}},   {1, 0, {0, -1}},      {-800, 0, {-13, 12}},
        {63, 32, {1, 0}}, {767, 384, {23, 0}}, {0, 767.9, {23, 23}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sx) + ", " + std::to_string(c.sy));
        EXPECT_EQ(Map::screenToGrid(c.sx, c.sy), c.tile);
    }
}

TEST(MapCoordinates, GridWorldAndScreenConversions) {
    EXPECT_EQ(Map::isoToGrid({-1, 0, 0}), GridPoint(-1, 0));
    EXPECT_EQ(Map::isoToGrid({31.9, 32, 0}), GridPoint(0, 1));
    EXPECT_EQ(Map::gridToScreen({1, 1}), (Pt3{0, 32, 0}));
    EXPECT_EQ(Map::gridToScreen({2, 0}), (Pt3{64, 32, 0}));
    EXPECT_EQ(Map::gridToIso(3, 4), (Pt3{96, 128, 0}));
    Pt3 p{64, 32, 0};
    EXPECT_EQ(Map::screenToIso(p), (Pt3{64, 0, 0}));
    // The larger axis difference counts, so (-2, 5) to (1, 1) is max(3, 4) = 4.
    EXPECT_EQ(Map::getDistance({0, 0}, {3, 1}), 3);
    EXPECT_EQ(Map::getDistance({2, 2}, {2, 2}), 0);
    EXPECT_EQ(Map::getDistance({-2, 5}, {1, 1}), 4);
}

TEST(GridPoint, DefaultsDistanceEqualityAndText) {
    GridPoint unset;
    EXPECT_EQ(unset.toString(), "(-1, -1)");
    // Straight-line and in world units: 5 tiles * 32 = 160.
    EXPECT_DOUBLE_EQ(GridPoint(3, 4).distanceTo({0, 0}), 160);
    EXPECT_FALSE(GridPoint(1, 2).equals(nullptr));
    GridPoint same(1, 2);
    EXPECT_TRUE(GridPoint(1, 2).equals(&same));
    EXPECT_EQ(GridPoint(2, 5).pt(), (Pt3{64, 160, 0}));
}

}  // namespace
}  // namespace dvk::iso
