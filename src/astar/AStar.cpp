#include "astar/AStar.h"

#include <algorithm>
#include <cstdlib>

#include "iso/Tile.h"
#include "runtime/Log.h"

namespace dvk::astar {

namespace {
constexpr int kSolveMaxWeight = 3;
// Set membership by tile index; the lists keep the order of entry.
enum : char { kNone = 0, kOpen = 1, kClosed = 2 };
}  // namespace

AStar::AStar(const IAStarGraph& graph, TileTest test) : graph_(graph), test_(std::move(test)) {}

double AStar::distance(int a, int b) const {
    const iso::Tile* ta = graph_.getTile(a);
    const iso::Tile* tb = graph_.getTile(b);
    if (!ta || !tb) return 0;
    const int dx = std::abs(ta->gridX() - tb->gridX());
    const int dy = std::abs(ta->gridY() - tb->gridY());
    const int m = std::min(dx, dy);
    return COST_DIAG * m + (dx + dy) - 2 * m;
}

bool AStar::enterable(int x, int y, int maxWeight) const {
    if (!test_(x, y)) return false;
    const iso::Tile* t = graph_.getTileAt(x, y);
    return t && t->walkWeight <= maxWeight;
}

std::vector<int> AStar::getNeighbors(int index, int maxWalkWeight) const {
    std::vector<int> out;
    const iso::Tile* t = graph_.getTile(index);
    if (!t) return out;
    const int w = graph_.gridWidth(), l = graph_.gridLength();
    const int x = t->gridX(), y = t->gridY();
    auto add = [&](int nx, int ny) {
        if (const iso::Tile* n = graph_.getTileAt(nx, ny)) out.push_back(n->index);
    };
    if (x > 0 && enterable(x - 1, y, maxWalkWeight)) add(x - 1, y);
    if (y > 0 && enterable(x, y - 1, maxWalkWeight)) add(x, y - 1);
    if (x < w - 1 && enterable(x + 1, y, maxWalkWeight)) add(x + 1, y);
    if (y < l - 1 && enterable(x, y + 1, maxWalkWeight)) add(x, y + 1);
    auto diagonal = [&](int dx, int dy) {
        if (test_(x + dx, y) && test_(x, y + dy) && enterable(x + dx, y + dy, maxWalkWeight))
            add(x + dx, y + dy);
    };
    if (x > 0 && y > 0) diagonal(-1, -1);
    if (x < w - 1 && y > 0) diagonal(1, -1);
    if (x > 0 && y < l - 1) diagonal(-1, 1);
    if (x < w - 1 && y < l - 1) diagonal(1, 1);
    return out;
}

std::vector<int> AStar::createPath(int end, int start) const {
    std::vector<int> path;
    int at = end;
    // Bounded by the tile count, so a damaged parent chain cannot loop.
    for (std::size_t steps = 0; steps <= parent_.size(); ++steps) {
        if (at < 0 || at >= static_cast<int>(parent_.size()) || parent_[at] == -1) break;
        path.push_back(at);
        at = parent_[at];
    }
    path.push_back(start);
    return path;
}

std::vector<int> AStar::solve(int start, int goal) {
    goalReached_ = false;
    const int n = graph_.size();
    if (start < 0 || start >= n || goal < 0 || goal >= n) {
        log::error("AStar: start " + std::to_string(start) + " or goal " + std::to_string(goal) +
                   " is not a tile of the graph (" + std::to_string(n) + " tiles)");
        return {};
    }
    g_.assign(n, 0);
    h_.assign(n, 0);
    f_.assign(n, 0);
    parent_.assign(n, -1);
    std::vector<char> state(n, kNone);
    width_ = graph_.gridWidth();
    length_ = graph_.gridLength();

    std::vector<int> open{start}, closed;
    state[start] = kOpen;
    h_[start] = distance(start, goal);
    f_[start] = h_[start];

    while (!open.empty()) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < open.size(); ++i)
            if (f_[open[i]] < f_[open[best]]) best = i;
        const int tile = open[best];
        if (tile == goal) {
            goalReached_ = true;
            return createPath(goal, start);
        }
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
        closed.push_back(tile);
        state[tile] = kClosed;
        for (int nb : getNeighbors(tile, kSolveMaxWeight)) {
            if (state[nb] == kClosed) continue;
            const double cost = g_[tile] + distance(tile, nb);
            if (state[nb] == kOpen && !(cost < g_[nb])) continue;
            if (state[nb] == kNone) {
                open.push_back(nb);
                state[nb] = kOpen;
            }
            parent_[nb] = tile;
            g_[nb] = cost;
            h_[nb] = distance(nb, goal);
            f_[nb] = cost + h_[nb];
        }
    }
    int nearest = closed.front();
    double nearestDistance = distance(nearest, goal);
    for (int t : closed) {
        const double d = distance(t, goal);
        if (d < nearestDistance) {
            nearest = t;
            nearestDistance = d;
        }
    }
    return createPath(nearest, start);
}

}  // namespace dvk::astar
