// A* beside a plain breadth-first search over a flat grid with the same moves
// (eight directions, no cutting of corners) and the same tile test, on each of
// the four grids; compare the ratio of each pair, not the times. BM_AStar is
// the search by the map's walkability, BM_AStarTileTest by a caller's test.
#include <benchmark/benchmark.h>

#include <vector>

#include "../../tests/astar/PathMaps.h"
#include "astar/AStar.h"
#include "iso/Map.h"

namespace dvk {
namespace {

constexpr const char* kHome = R"(<Map width="24" height="24"/>)";

const testing::PathGrid& grid(int i) {
    static const std::vector<testing::PathGrid> grids = testing::pathGrids();
    return grids[static_cast<std::size_t>(i)];
}

// The search as the game runs it: by the map's walkability, the blocked
// tiles owned by an entity that cannot be walked through.
void BM_AStar(benchmark::State& state) {
    const testing::PathGrid& g = grid(static_cast<int>(state.range(0)));
    const testing::PathMap field(g);
    astar::AStar a(field.map);
    for (auto _ : state)
        for (auto [s, e] : g.queries) benchmark::DoNotOptimize(a.solve(s, e));
    state.SetLabel(g.name);
}
BENCHMARK(BM_AStar)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The same searches with a tile test of the caller's over an open map.
void BM_AStarTileTest(benchmark::State& state) {
    const testing::PathGrid& g = grid(static_cast<int>(state.range(0)));
    iso::Map map(nullptr);
    map.initializeLayout(kHome);
    astar::AStar a(map, [&g](int x, int y) { return g.open(x, y); });
    for (auto _ : state)
        for (auto [s, e] : g.queries) benchmark::DoNotOptimize(a.solve(s, e));
    state.SetLabel(g.name);
}
BENCHMARK(BM_AStarTileTest)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The baseline: the shortest path by breadth-first search, stopping at the
// goal, on a flat parent array and queue made per search.
void BM_Bfs(benchmark::State& state) {
    const testing::PathGrid& g = grid(static_cast<int>(state.range(0)));
    constexpr int W = testing::PathGrid::kSide, L = testing::PathGrid::kSide;
    for (auto _ : state)
        for (auto [s, e] : g.queries) {
            std::vector<int> parent(W * L, -2);
            std::vector<int> queue;
            queue.reserve(W * L);
            queue.push_back(s);
            parent[s] = -1;
            for (std::size_t head = 0; head < queue.size(); ++head) {
                const int t = queue[head];
                if (t == e) break;
                const int x = t / L, y = t % L;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) {
                        const int nx = x + dx, ny = y + dy;
                        if ((!dx && !dy) || nx < 0 || ny < 0 || nx >= W || ny >= L) continue;
                        if (!g.open(nx, ny) ||
                            (dx && dy && (!g.open(x + dx, y) || !g.open(x, y + dy))))
                            continue;
                        const int n = nx * L + ny;
                        if (parent[n] != -2) continue;
                        parent[n] = t;
                        queue.push_back(n);
                    }
            }
            std::vector<int> path;
            for (int t = e; t >= 0 && parent[t] != -2; t = parent[t]) path.push_back(t);
            benchmark::DoNotOptimize(path);
        }
    state.SetLabel(g.name);
}
BENCHMARK(BM_Bfs)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dvk

BENCHMARK_MAIN();
