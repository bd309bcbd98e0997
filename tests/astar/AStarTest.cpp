#include <gtest/gtest.h>

#include <set>

#include "astar/AStar.h"
#include "iso/Map.h"

namespace dvk::astar {
namespace {

constexpr const char* kOpen24 = R"(<Map width="24" height="24"/>)";

// A 24 by 24 map; the tile test fails on the blocked tiles.
struct Field {
    iso::Map map{nullptr};
    std::set<std::pair<int, int>> blocked;
    AStar astar{map, [this](int x, int y) {
                    return !blocked.count({x, y}) && map.isTileWalkable(x, y);
                }};
    Field() { map.initializeLayout(kOpen24); }
    int at(int x, int y) const { return map.getTileIndex(x, y); }
    std::vector<std::pair<int, int>> solve(std::pair<int, int> from, std::pair<int, int> to) {
        std::vector<std::pair<int, int>> out;
        for (int i : astar.solve(at(from.first, from.second), at(to.first, to.second)))
            out.emplace_back(map.getTile(i)->gridX(), map.getTile(i)->gridY());
        return out;
    }
};

using Path = std::vector<std::pair<int, int>>;

TEST(AStar, PathsRunFromTheEndBackToTheStart) {
    struct Case {
        const char* name;
        std::pair<int, int> from, to;
        std::vector<std::pair<int, int>> blocked;
        Path path;
        bool reached;
    };
    const Case cases[] = {
        {"start is goal", {4, 4}, {4, 4}, {}, {{4, 4}}, true},
        {"open map", {0, 0}, {3, 1}, {}, {{3, 1}, {2, 0}, {1, 0}, {0, 0}}, true},
        {"no cutting corners", {5, 5}, {6, 6}, {{6, 5}}, {{6, 6}, {5, 6}, {5, 5}}, true},
        {"wall",
         {2, 2},
         {6, 2},
         {{4, 1}, {4, 2}, {4, 3}},
         {{6, 2}, {5, 1}, {5, 0}, {4, 0}, {3, 0}, {3, 1}, {2, 2}},
         true},
        {"walled in", {0, 0}, {5, 5}, {{1, 0}, {0, 1}, {1, 1}}, {{0, 0}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        f.blocked.insert(c.blocked.begin(), c.blocked.end());
        EXPECT_EQ(f.solve(c.from, c.to), c.path);
        EXPECT_EQ(f.astar.hasReachedGoal(), c.reached);
    }
}

TEST(AStar, AnUnreachableGoalGivesThePathToTheNearestReachableTile) {
    Field f;
    f.blocked.insert({10, 10});
    Path path = f.solve({2, 2}, {10, 10});
    EXPECT_FALSE(f.astar.hasReachedGoal());
    ASSERT_EQ(path.size(), 8u);
    EXPECT_EQ(path.front(), std::make_pair(9, 9));
    for (std::size_t i = 0; i < path.size(); ++i)
        EXPECT_EQ(path[i], std::make_pair(9 - int(i), 9 - int(i)));
}

TEST(AStar, WalkWeightsUpToThreeAreEnteredAlike) {
    Field f;
    f.map.getTileAt(1, 0)->walkWeight = 3;
    EXPECT_EQ(f.solve({0, 0}, {2, 0}), (Path{{2, 0}, {1, 0}, {0, 0}}));
    f.map.getTileAt(1, 0)->walkWeight = 4;
    f.map.getTileAt(2, 0)->walkWeight = 4;
    Path around = f.solve({0, 0}, {2, 0});
    EXPECT_FALSE(f.astar.hasReachedGoal());  // a weight-4 goal is never entered
    for (auto& p : around) EXPECT_NE(p, std::make_pair(1, 0));
}

TEST(AStar, NeighboursInTheirOrderAndAtTheEdges) {
    Field f;
    auto coords = [&](const std::vector<int>& idx) {
        Path out;
        for (int i : idx) out.emplace_back(f.map.getTile(i)->gridX(), f.map.getTile(i)->gridY());
        return out;
    };
    EXPECT_EQ(coords(f.astar.getNeighbors(f.at(5, 5))),
              (Path{{4, 5}, {5, 4}, {6, 5}, {5, 6}, {4, 4}, {6, 4}, {4, 6}, {6, 6}}));
    EXPECT_EQ(coords(f.astar.getNeighbors(f.at(0, 23))), (Path{{0, 22}, {1, 23}, {1, 22}}));
    EXPECT_DOUBLE_EQ(f.astar.distance(f.at(0, 0), f.at(3, 1)), 3);
}

TEST(AStar, IndicesOutsideTheGraphGiveNoPath) {
    Field f;
    EXPECT_TRUE(f.astar.solve(-1, 5).empty());
    EXPECT_TRUE(f.astar.solve(0, 576).empty());
    iso::Map empty(nullptr);
    AStar none(empty, [](int, int) { return true; });
    EXPECT_TRUE(none.solve(0, 0).empty());
}

}  // namespace
}  // namespace dvk::astar
