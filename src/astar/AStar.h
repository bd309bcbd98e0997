#pragma once
// A* over the tiles of a graph: eight directions without cutting corners,
// every step costs 1, tiles filtered by walk weight. When the goal cannot be
// reached the path leads to the reachable tile nearest to it. Paths run from
// the end tile back to the start, both included.

#include <functional>
#include <vector>

#include "astar/IAStarGraph.h"

namespace dvk::astar {

class AStar {
public:
    using TileTest = std::function<bool(int x, int y)>;
    static constexpr double COST_DIAG = 1;

    AStar(const IAStarGraph& graph, TileTest test);

    // An index outside the graph gives an empty path.
    std::vector<int> solve(int start, int goal);
    bool hasReachedGoal() const { return goalReached_; }
    double distance(int a, int b) const;
    std::vector<int> getNeighbors(int index, int maxWalkWeight = 0) const;
    std::vector<int> createPath(int end, int start) const;

private:
    bool enterable(int x, int y, int maxWeight) const;

    const IAStarGraph& graph_;
    TileTest test_;
    int width_ = 0, length_ = 0;
    std::vector<double> g_, h_, f_;
    std::vector<int> parent_;
    bool goalReached_ = false;
};

}  // namespace dvk::astar
