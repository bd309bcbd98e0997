/*
 * Checks the path finder against paths worked out by hand, against the map's walk cells as tiles
 * change, and against a slow reference search on four grids. Paths are compared tile by tile, so
 * the choice among equally short ones is fixed as well as the length. They run from the end back
 * to the start, and when the goal cannot be reached they end at the nearest tile that can, with
 * hasReachedGoal() telling the two apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "PathMaps.h"
#include "astar/AStar.h"
#include "iso/Map.h"

namespace dvk::astar {
namespace {

constexpr const char* kOpen24 = R"(<Map width="24" height="24"/>)";

// A 24 by 24 map; the tile test fails on the blocked tiles.
struct Field {
    iso::Map map{nullptr};
    std::set<std::pair<int, int>> blocked;
    // The test reads `blocked` at the moment of the search, so a case may change the set between
    // searches on the same Field. The map is declared earlier because the finder is built over it.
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
    // Several three-step routes lead from (0, 0) to (3, 1); the expected one wins since straight
    // neighbours are entered before diagonal ones and equal f goes to the earliest entry. With (6,
    // 5) blocked, the diagonal from (5, 5) to (6, 6) would cut its corner, so the path takes two
    // steps. The wall forces a detour by (4, 0), entered straight from (3, 0) because the diagonal
    // from (3, 1) would touch (4, 1). Walled in, the start is the sole tile reached and is the
    // whole path.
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
    // Of the tiles touching the goal, (9, 9) alone is 7 steps away, the others being 8 or more.
    // Seven diagonal steps make 8 entries, and no other route is that short.
    ASSERT_EQ(path.size(), 8u);
    EXPECT_EQ(path.front(), std::make_pair(9, 9));
    for (std::size_t i = 0; i < path.size(); ++i)
        EXPECT_EQ(path[i], std::make_pair(9 - int(i), 9 - int(i)));
}

TEST(AStar, WalkWeightsUpToThreeAreEnteredAlike) {
    Field f;
    f.map.getTileAt(1, 0)->setWalkWeight(3);
    // Going by (1, 1) is just as short, so a path that stays on (1, 0) shows that weight 3 adds no
    // cost.
    EXPECT_EQ(f.solve({0, 0}, {2, 0}), (Path{{2, 0}, {1, 0}, {0, 0}}));
    f.map.getTileAt(1, 0)->setWalkWeight(4);
    f.map.getTileAt(2, 0)->setWalkWeight(4);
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
    // The order is part of the result, as it settles ties between equal paths: four straight
    // neighbours first, then the diagonals. Tiles off the map are left out, so the corner (0, 23)
    // has three.
    EXPECT_EQ(coords(f.astar.getNeighbors(f.at(5, 5))),
              (Path{{4, 5}, {5, 4}, {6, 5}, {5, 6}, {4, 4}, {6, 4}, {4, 6}, {6, 6}}));
    EXPECT_EQ(coords(f.astar.getNeighbors(f.at(0, 23))), (Path{{0, 22}, {1, 23}, {1, 22}}));
    // A diagonal step counts as one, so the distance is the larger of the two differences: max(3,
    // 1) = 3.
    EXPECT_DOUBLE_EQ(f.astar.distance(f.at(0, 0), f.at(3, 1)), 3);
}

// The map's walk cells are its tiles' state at every moment: a search by
// them sees an entity placed or taken away, a changed weight, a wider grid.
TEST(AStar, TheMapsWalkCellsFollowItsTiles) {
    // Declared before the map, so it outlives the tiles that are given its raw pointer.
    auto wall = iso::testing::building();  // not walkable, weight 1
    iso::Map map(nullptr);
    map.initializeLayout(kOpen24);
    // Fetches the cells anew at each call, so it stays valid after the grid is widened below.
    auto cell = [&](int x, int y) { return map.walkCells()[std::size_t(map.getTileIndex(x, y))]; };
    ASSERT_EQ(map.walkCells().size(), 576u);
    EXPECT_EQ(cell(23, 23), WalkCell::kWalkable);

    AStar astar(map);
    auto solve = [&](int x0, int y0, int x1, int y1) {
        return astar.solve(map.getTileIndex(x0, y0), map.getTileIndex(x1, y1)).size();
    };
    // Four steps from x = 2 to x = 6 make five entries.
    EXPECT_EQ(solve(2, 2, 6, 2), 5u);
    for (int y = 0; y < 4; ++y) map.getTileAt(4, y)->setOwner(wall.get());
    // The walkable bit is gone and what remains is the wall's own weight of 1.
    EXPECT_EQ(cell(4, 1), 1);
    auto through = [&](int x, int y) {
        const std::vector<int> path = astar.solve(map.getTileIndex(2, 2), map.getTileIndex(6, 2));
        return std::count(path.begin(), path.end(), map.getTileIndex(x, y)) == 1;
    };
    // Tiles (4, 0) to (4, 3) are taken, so the way leads by (4, 4). It must be entered from (3, 4)
    // and left by (5, 4), since a diagonal there would cut the corner at (4, 3): six steps, seven
    // entries.
    EXPECT_EQ(solve(2, 2, 6, 2), 7u);  // round the wall's end
    EXPECT_TRUE(through(4, 4));
    map.getTileAt(4, 4)->setWalkWeight(4);
    map.getTileAt(4, 5)->setWalkWeight(3);
    EXPECT_EQ(cell(4, 4), WalkCell::kWalkable | 4);
    EXPECT_FALSE(through(4, 4));  // weight 4 is not entered, 3 is
    EXPECT_TRUE(through(4, 5));
    for (int y = 0; y < 4; ++y) map.getTileAt(4, y)->setOwner(nullptr);
    EXPECT_EQ(cell(4, 1), WalkCell::kWalkable);
    EXPECT_EQ(solve(2, 2, 6, 2), 5u);

    map.getTileAt(0, 0)->setWalkWeight(1000);
    map.getTileAt(0, 1)->setWalkWeight(-5);
    // Weights outside the range are clamped, 1000 to the full weight mask and -5 to 0, so neither
    // disturbs the walkable bit.
    EXPECT_EQ(cell(0, 0), WalkCell::kWalkable | WalkCell::kWeight);
    EXPECT_EQ(cell(0, 1), WalkCell::kWalkable);

    // A wider grid keeps its old tiles, each writing its new cell.
    map.getTileAt(10, 10)->setOwner(wall.get());
    map.setGridWidth(30);
    // 30 columns of 24 tiles. The entity placed before the widening must show in the new cells,
    // and taking it away afterwards must reach them too.
    ASSERT_EQ(map.walkCells().size(), 720u);
    EXPECT_EQ(cell(10, 10), 1);
    EXPECT_EQ(cell(29, 23), WalkCell::kWalkable);
    map.getTileAt(10, 10)->setOwner(nullptr);
    EXPECT_EQ(cell(10, 10), WalkCell::kWalkable);
    map.getTileAt(29, 0)->setOwner(wall.get());
    EXPECT_EQ(cell(29, 0), 1);
    map.dispose();
    EXPECT_TRUE(map.walkCells().empty());
}

TEST(AStar, IndicesOutsideTheGraphGiveNoPath) {
    Field f;
    EXPECT_TRUE(f.astar.solve(-1, 5).empty());
    // The last of the 576 tiles has index 575, so 576 is the first one outside.
    EXPECT_TRUE(f.astar.solve(0, 576).empty());
    iso::Map empty(nullptr);
    AStar none(empty, [](int, int) { return true; });
    // Even index 0 is outside a map that has no layout, whatever the tile test answers.
    EXPECT_TRUE(none.solve(0, 0).empty());
}

// The search as it is defined, step by step: the open and closed sets as
// plain lists in order of entry, the lowest f found by a scan from the first
// entry. The fast search must choose exactly the same paths.
struct ReferenceSearch {
    const testing::PathGrid& grid;
    static constexpr int L = testing::PathGrid::kSide;
    bool reached = false;

    // Steps between two tiles on open ground, with a diagonal as one step. An index splits into x
    // = a / L and y = a % L: 27 is (1, 3), so it lies 3 from tile 0. Obstacles can only lengthen
    // the way, so the estimate never exceeds the true remainder.
    static int king(int a, int b) {
        return std::max(std::abs(a / L - b / L), std::abs(a % L - b % L));
    }
    std::vector<int> neighbours(int t) const {
        const int x = t / L, y = t % L;
        // The same order the neighbour test expects; another order would pick other paths among
        // equally short ones.
        const int offsets[8][2] = {{-1, 0},  {0, -1}, {1, 0},  {0, 1},
                                   {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        std::vector<int> out;
        for (const auto& o : offsets) {
            const int nx = x + o[0], ny = y + o[1];
            if (!grid.open(nx, ny)) continue;
            // A diagonal needs both tiles beside it open, not merely one.
            if (o[0] && o[1] && (!grid.open(nx, y) || !grid.open(x, ny))) continue;
            out.push_back(nx * L + ny);
        }
        return out;
    }
    std::vector<int> solve(int start, int goal) {
        std::vector<int> g(L * L, 0), f(L * L, 0), parent(L * L, -1), open{start}, closed;
        f[start] = king(start, goal);
        auto contains = [](const std::vector<int>& list, int t) {
            return std::find(list.begin(), list.end(), t) != list.end();
        };
        auto path = [&](int end) {
            std::vector<int> out;
            // Of the tiles on a path, the start alone keeps parent -1, so the loop ends there and
            // the start is added by hand.
            for (int at = end; parent[at] != -1; at = parent[at]) out.push_back(at);
            out.push_back(start);
            return out;
        };
        reached = false;
        while (!open.empty()) {
            std::size_t best = 0;
            for (std::size_t i = 1; i < open.size(); ++i)
                if (f[open[i]] < f[open[best]]) best = i;
            const int t = open[best];
            if (t == goal) {
                reached = true;
                return path(goal);
            }
            // Erasing keeps the rest in order of entry, which the tie rule rests on; moving the
            // last entry into the gap would change paths.
            open.erase(open.begin() + std::ptrdiff_t(best));
            closed.push_back(t);
            for (int nb : neighbours(t)) {
                if (contains(closed, nb)) continue;
                const int cost = g[t] + 1;
                const bool known = contains(open, nb);
                // An equally cheap route does not replace the parent found first. A cheaper one
                // does, but the tile keeps its place in the open list.
                if (known && !(cost < g[nb])) continue;
                if (!known) open.push_back(nb);
                parent[nb] = t;
                g[nb] = cost;
                f[nb] = cost + king(nb, goal);
            }
        }
        // The first closed tile is the start, so the list is never empty here. Among tiles equally
        // near the goal, the one closed first wins.
        int nearest = closed.front();
        for (int t : closed)
            if (king(t, goal) < king(nearest, goal)) nearest = t;
        return path(nearest);
    }
    // Steps from the start to every tile it reaches, by breadth-first search.
    std::vector<int> steps(int start) const {
        // Each move costs one step, so the first visit to a tile gives its least count; -1 marks
        // tiles not reached.
        std::vector<int> out(L * L, -1), queue{start};
        out[start] = 0;
        for (std::size_t head = 0; head < queue.size(); ++head)
            for (int nb : neighbours(queue[head]))
                if (out[nb] < 0) {
                    out[nb] = out[queue[head]] + 1;
                    queue.push_back(nb);
                }
        return out;
    }
};

TEST(AStar, ChoosesTheDefinedPathsOnFourGridsAndTheyAreShortest) {
    // The grid as a caller's tile test over an open map, and as the map's
    // own walkability (its walk cells).
    for (const bool byWalkCells : {false, true}) {
        for (const testing::PathGrid& grid : testing::pathGrids()) {
            SCOPED_TRACE(grid.name + (byWalkCells ? " by walk cells" : " by tile test"));
            testing::PathMap blocked(grid);
            iso::Map open(nullptr);
            open.initializeLayout(kOpen24);
            AStar astar = byWalkCells
                              ? AStar(blocked.map)
                              : AStar(open, [&grid](int x, int y) { return grid.open(x, y); });
            ReferenceSearch reference{grid};
            int reachedCount = 0;
            for (auto [start, goal] : grid.queries) {
                SCOPED_TRACE(::testing::Message() << "from " << start << " to " << goal);
                const std::vector<int> path = astar.solve(start, goal);
                // Stops the test at the first difference. Past this point the path equals the
                // reference's, which holds at least the start, so front() below is valid.
                ASSERT_EQ(path, reference.solve(start, goal));
                EXPECT_EQ(astar.hasReachedGoal(), reference.reached);
                reachedCount += reference.reached;

                // As short as the breadth-first search makes it, and towards the
                // tile nearest the goal when the goal cannot be reached.
                const std::vector<int> steps = reference.steps(start);
                EXPECT_EQ(astar.hasReachedGoal(), steps[goal] >= 0);
                // The front is the tile where the path ends, and a path of n entries has n - 1
                // steps.
                EXPECT_EQ(int(path.size()) - 1, steps[path.front()]);
                // 48 is above any distance on the grid, which is at most 23, and the start itself
                // is reached, so the loop always lowers it.
                int nearest = ReferenceSearch::L * 2;
                for (int t = 0; t < int(steps.size()); ++t)
                    if (steps[t] >= 0) nearest = std::min(nearest, ReferenceSearch::king(t, goal));
                // Compares distances and not tiles, since several reachable tiles may be equally
                // near the goal.
                EXPECT_EQ(ReferenceSearch::king(path.front(), goal), nearest);
                for (std::size_t i = 1; i < path.size(); ++i) {
                    // Paths run backwards, so the entry before this one is the step taken from it
                    // and must be among its neighbours.
                    const auto next = reference.neighbours(path[i]);
                    EXPECT_NE(std::find(next.begin(), next.end(), path[i - 1]), next.end());
                }
            }
            // Each grid asks both kinds of search, but the enclosed goal only the one.
            if (grid.name == "enclosed goal")
                EXPECT_EQ(reachedCount, 0);
            else
                EXPECT_GT(reachedCount, 0);
        }
    }
}

// One finder serves all these searches, so costs, parents or closed tiles left from one would show
// as a changed path in the next. The walled path must come back exactly after the open one, and a
// search from a tile to itself must report success.
TEST(AStar, SearchesInARowStartAfresh) {
    Field f;
    f.blocked.insert({{4, 1}, {4, 2}, {4, 3}});
    const Path walled = f.solve({2, 2}, {6, 2});
    f.blocked.clear();
    EXPECT_EQ(f.solve({2, 2}, {6, 2}), (Path{{6, 2}, {5, 2}, {4, 2}, {3, 2}, {2, 2}}));
    f.blocked.insert({{4, 1}, {4, 2}, {4, 3}});
    EXPECT_EQ(f.solve({2, 2}, {6, 2}), walled);
    EXPECT_EQ(f.solve({9, 9}, {9, 9}), (Path{{9, 9}}));
    EXPECT_TRUE(f.astar.hasReachedGoal());
}

}  // namespace
}  // namespace dvk::astar
