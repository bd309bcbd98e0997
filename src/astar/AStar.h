#pragma once
// A* over the tiles of a graph: eight directions without cutting corners,
// every step costs 1, tiles filtered by walk weight. When the goal cannot be
// reached the path leads to the reachable tile nearest to it. Paths run from
// the end tile back to the start, both included. Tiles pass by the graph's
// own walkability, read from its walk cells, or by a test of the caller's.

#include <cstdint>
#include <functional>
#include <vector>

#include "astar/IAStarGraph.h"

namespace dvk::astar {

class AStar {
public:
    using TileTest = std::function<bool(int x, int y)>;
    static constexpr double COST_DIAG = 1;

    explicit AStar(const IAStarGraph& graph);
    AStar(const IAStarGraph& graph, TileTest test);

    // An index outside the graph gives an empty path.
    std::vector<int> solve(int start, int goal);
    bool hasReachedGoal() const { return goalReached_; }
    double distance(int a, int b) const;
    std::vector<int> getNeighbors(int index, int maxWalkWeight = 0) const;
    std::vector<int> createPath(int end, int start) const;

private:
    // One tile's search state, made afresh by each search. Costs count
    // whole steps (every step costs 1), so they are kept as integers.
    struct Node {
        int g = 0, f = 0;
        int parent = -1;
        std::uint32_t entry = 0;  // order of first entry into the open list
        std::uint8_t list = 0;    // none, open or closed
    };
    static_assert(COST_DIAG == 1, "the open list's keys count whole steps");

    std::uint8_t askTile(int index, int x, int y);
    bool passes(int x, int y) const;
    bool enterable(int x, int y, int maxWeight) const;
    // The search itself, over a way of knowing each tile (see solve).
    template <class TileFlags>
    std::vector<int> search(int start, int goal, TileFlags flags);

    const IAStarGraph& graph_;
    TileTest test_;  // empty: the graph's walkability
    int width_ = 0, length_ = 0;
    std::vector<Node> nodes_;
    // The open list, by f: for each f the entry orders queued under it,
    // ascending, so the lowest f comes first and among equal f the earliest
    // entry. Costs only grow along a search and a tile enters once, so keys
    // nearly always arrive in order and are appended. A tile whose cost is
    // lowered is queued again under its first entry order and its superseded
    // key is skipped when it surfaces.
    struct Bucket {
        std::vector<std::uint32_t> keys;
        std::size_t head = 0;  // keys before it are taken
    };
    std::vector<Bucket> open_;
    std::size_t openUsed_ = 0;  // buckets the last search may have left filled
    static void insertInOrder(Bucket& bucket, std::uint32_t entry);
    std::vector<std::uint8_t> tiles_;  // tile test and walk weight, each asked once
    struct Entered {
        int tile, x, y;
    };
    std::vector<Entered> entered_;  // tiles by order of entry
    bool goalReached_ = false;
};

}  // namespace dvk::astar
