#pragma once
// Four 24 by 24 grids for the path finder and the same start and goal pairs
// for each: open ground, walls, 30% random obstacles, and a goal closed in by
// blocked tiles. Blocked tiles are flat by tile index
// (x * length + y), the map's own numbering.

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace dvk::testing {

struct PathGrid {
    static constexpr int kSide = 24;
    std::string name;
    std::vector<unsigned char> blocked = std::vector<unsigned char>(kSide * kSide, 0);
    std::vector<std::pair<int, int>> queries;  // start and goal tile indices

    static int index(int x, int y) { return x * kSide + y; }
    bool open(int x, int y) const {
        return x >= 0 && y >= 0 && x < kSide && y < kSide && !blocked[index(x, y)];
    }
    void block(int x, int y) { blocked[index(x, y)] = 1; }
};

// 50 pairs of open tiles; with a goal given, every pair ends there.
inline void addQueries(PathGrid& g, unsigned seed, int goal = -1) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> tile(0, PathGrid::kSide * PathGrid::kSide - 1);
    while (g.queries.size() < 50) {
        const int a = tile(rng), b = goal >= 0 ? goal : tile(rng);
        if (!g.blocked[a] && !g.blocked[b] && a != b) g.queries.emplace_back(a, b);
    }
}

inline std::vector<PathGrid> pathGrids() {
    std::vector<PathGrid> out(4);
    out[0].name = "open ground";
    addQueries(out[0], 1);

    out[1].name = "walls";
    for (int y = 0; y < 20; ++y) out[1].block(6, y);
    for (int y = 4; y < 24; ++y) out[1].block(12, y);
    for (int x = 14; x < 22; ++x) out[1].block(x, 10);
    addQueries(out[1], 3);

    out[2].name = "30% obstacles";
    std::mt19937 rng(11);
    std::bernoulli_distribution obstacle(0.3);
    for (int x = 0; x < PathGrid::kSide; ++x)
        for (int y = 0; y < PathGrid::kSide; ++y)
            if (obstacle(rng)) out[2].block(x, y);
    addQueries(out[2], 5);

    out[3].name = "enclosed goal";
    for (int x = 15; x <= 21; ++x)
        for (int y = 15; y <= 21; ++y)
            if (x != 18 || y != 18) out[3].block(x, y);
    addQueries(out[3], 7, PathGrid::index(18, 18));
    return out;
}

}  // namespace dvk::testing
