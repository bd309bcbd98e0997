#include "astar/AStar.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <limits>

#include "iso/Tile.h"
#include "runtime/Log.h"

namespace dvk::astar {

namespace {
constexpr int kSolveMaxWeight = 3;
enum : std::uint8_t { kNone = 0, kOpen = 1, kClosed = 2 };
// What a search knows of a tile: asked at all, passes the tile test, and
// may be entered (passes and its walk weight is within the search's).
enum : std::uint8_t { kAsked = 1, kPasses = 2, kEnterable = 4 };

double kingDistance(int dx, int dy) {
    dx = std::abs(dx);
    dy = std::abs(dy);
    const int m = std::min(dx, dy);
    return AStar::COST_DIAG * m + (dx + dy) - 2 * m;
}
}  // namespace

// What a walk cell tells a search, for each of its 256 values.
constexpr auto kCellFlags = [] {
    std::array<std::uint8_t, 256> out{};
    for (int v = 0; v < 256; ++v)
        if (v & WalkCell::kWalkable)
            out[v] = (v & WalkCell::kWeight) <= kSolveMaxWeight ? kAsked | kPasses | kEnterable
                                                                : kAsked | kPasses;
    return out;
}();

AStar::AStar(const IAStarGraph& graph) : graph_(graph) {}

AStar::AStar(const IAStarGraph& graph, TileTest test) : graph_(graph), test_(std::move(test)) {}

double AStar::distance(int a, int b) const {
    const iso::Tile* ta = graph_.getTile(a);
    const iso::Tile* tb = graph_.getTile(b);
    if (!ta || !tb) return 0;
    return kingDistance(ta->gridX() - tb->gridX(), ta->gridY() - tb->gridY());
}

bool AStar::passes(int x, int y) const {
    return test_ ? test_(x, y) : graph_.isTileWalkable(x, y);
}

bool AStar::enterable(int x, int y, int maxWeight) const {
    if (!passes(x, y)) return false;
    const iso::Tile* t = graph_.getTileAt(x, y);
    return t && t->walkWeight() <= maxWeight;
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
        if (passes(x + dx, y) && passes(x, y + dy) && enterable(x + dx, y + dy, maxWalkWeight))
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
    for (std::size_t steps = 0; steps <= nodes_.size(); ++steps) {
        if (at < 0 || at >= static_cast<int>(nodes_.size())) break;
        const int parent = nodes_[static_cast<std::size_t>(at)].parent;
        if (parent == -1) break;
        path.push_back(at);
        at = parent;
    }
    path.push_back(start);
    return path;
}

// The tile test and the walk weight of a tile, asked once per search: both
// are fixed while a search runs, and most tiles are looked at several times.
std::uint8_t AStar::askTile(int index, int x, int y) {
    std::uint8_t known = kAsked;
    if (passes(x, y)) {
        known |= kPasses;
        const iso::Tile* t = graph_.getTileAt(x, y);
        if (t && t->walkWeight() <= kSolveMaxWeight) known |= kEnterable;
    }
    tiles_[static_cast<std::size_t>(index)] = known;
    return known;
}

// A lowered cost queues an early entry behind later ones: rare, so a plain
// insertion keeps the bucket in order.
[[gnu::noinline]] void AStar::insertInOrder(Bucket& bucket, std::uint32_t entry) {
    const auto from = bucket.keys.begin() + static_cast<std::ptrdiff_t>(bucket.head);
    bucket.keys.insert(std::upper_bound(from, bucket.keys.end(), entry), entry);
}

std::vector<int> AStar::solve(int start, int goal) {
    goalReached_ = false;
    const int n = graph_.size();
    if (start < 0 || start >= n || goal < 0 || goal >= n) {
        log::error("AStar: start " + std::to_string(start) + " or goal " + std::to_string(goal) +
                   " is not a tile of the graph (" + std::to_string(n) + " tiles)");
        return {};
    }
    width_ = graph_.gridWidth();
    length_ = graph_.gridLength();
    if (width_ <= 0 || length_ <= 0 || width_ * length_ != n) {
        log::error("AStar: a graph of " + std::to_string(n) + " tiles is not a grid of " +
                   std::to_string(width_) + " by " + std::to_string(length_));
        return {};
    }
    // By the graph's walkability, its walk cells say all at once; a test of
    // the caller's is asked once per tile and search, the answer kept.
    const std::span<const std::uint8_t> cells = graph_.walkCells();
    if (!test_ && cells.size() == static_cast<std::size_t>(n))
        return search(start, goal,
                      [table = kCellFlags.data(), cells = cells.data()](int index, int, int) {
                          return table[cells[index]];
                      });
    tiles_.assign(static_cast<std::size_t>(n), 0);
    if (cells.size() == static_cast<std::size_t>(n))
        // the walk weights from the cells, without a look at the tiles
        return search(start, goal,
                      [this, tiles = tiles_.data(), cells = cells.data()](int index, int x, int y) {
                          std::uint8_t known = tiles[index];
                          if (known) return known;
                          known = test_(x, y) ? kCellFlags[cells[index] | WalkCell::kWalkable]
                                              : std::uint8_t{kAsked};
                          tiles[index] = known;
                          return known;
                      });
    return search(start, goal, [this, tiles = tiles_.data()](int index, int x, int y) {
        const std::uint8_t known = tiles[index];
        return known ? known : askTile(index, x, y);
    });
}

template <class TileFlags>
std::vector<int> AStar::search(int start, int goal, TileFlags flags) {
    const int n = width_ * length_;
    nodes_.assign(static_cast<std::size_t>(n), Node{});
    entered_.resize(static_cast<std::size_t>(n));
    // f never exceeds a step per tile plus the widest distance to the goal.
    open_.resize(std::max(open_.size(), static_cast<std::size_t>(n + width_ + length_ + 1)));
    for (std::size_t f = 0; f < openUsed_; ++f) {
        open_[f].keys.clear();
        open_[f].head = 0;
    }
    // Locals, so that stores into the lists need not reload them.
    const int L = length_, W = width_;
    Node* const nodes = nodes_.data();
    Entered* const entered = entered_.data();
    Bucket* const open = open_.data();
    std::size_t used = 0;  // buckets filled in this search

    const int goalX = goal / L, goalY = goal % L;
    auto toGoal = [&](int x, int y) { return std::max(std::abs(x - goalX), std::abs(y - goalY)); };
    std::uint32_t entries = 0;
    std::size_t lowest = 0, queued = 0;  // the lowest f that may be queued; keys queued
    auto push = [&](int f, std::uint32_t entry) {
        const auto at = static_cast<std::size_t>(f);
        Bucket& bucket = open[at];
        if (bucket.keys.empty() || bucket.keys.back() < entry) [[likely]]
            bucket.keys.push_back(entry);
        else
            insertInOrder(bucket, entry);
        lowest = std::min(lowest, at);
        used = std::max(used, at + 1);
        ++queued;
    };
    {
        Node& s = nodes[start];
        s.f = toGoal(start / L, start % L);
        s.list = kOpen;
        entered[entries] = {start, start / L, start % L};
        push(s.f, entries++);
    }
    // The fallback end: the first closed tile strictly nearest to the goal.
    int nearest = start;
    int nearestDistance = std::numeric_limits<int>::max();

    while (queued > 0) {
        while (open[lowest].head == open[lowest].keys.size()) ++lowest;
        Bucket& bucket = open[lowest];
        const Entered at = entered[bucket.keys[bucket.head++]];
        const int tile = at.tile, x = at.x, y = at.y;
        if (bucket.head == bucket.keys.size()) {
            bucket.keys.clear();
            bucket.head = 0;
        }
        --queued;
        Node& cur = nodes[tile];
        // A superseded key: its tile is closed or queued again at a lower f.
        if (cur.list != kOpen || cur.f != static_cast<int>(lowest)) continue;
        if (tile == goal) {
            goalReached_ = true;
            openUsed_ = used;
            return createPath(goal, start);
        }
        cur.list = kClosed;
        if (const int d = toGoal(x, y); d < nearestDistance) {
            nearest = tile;
            nearestDistance = d;
        }
        // The tiles one step away that may be entered: straight steps, then
        // diagonals between two passing tiles, in the order the expansion is
        // defined by. Neighbours by index: x +- 1 is +- length, y +- 1 is +- 1.
        struct Step {
            int index, x, y;
        };
        Step steps[8];
        int count = 0;
        const bool west = x > 0, north = y > 0, east = x < W - 1, south = y < L - 1;
        const std::uint8_t w = west ? flags(tile - L, x - 1, y) : 0;
        const std::uint8_t nn = north ? flags(tile - 1, x, y - 1) : 0;
        const std::uint8_t e = east ? flags(tile + L, x + 1, y) : 0;
        const std::uint8_t s = south ? flags(tile + 1, x, y + 1) : 0;
        if (w & kEnterable) steps[count++] = {tile - L, x - 1, y};
        if (nn & kEnterable) steps[count++] = {tile - 1, x, y - 1};
        if (e & kEnterable) steps[count++] = {tile + L, x + 1, y};
        if (s & kEnterable) steps[count++] = {tile + 1, x, y + 1};
        if ((w & nn & kPasses) && (flags(tile - L - 1, x - 1, y - 1) & kEnterable))
            steps[count++] = {tile - L - 1, x - 1, y - 1};
        if ((e & nn & kPasses) && (flags(tile + L - 1, x + 1, y - 1) & kEnterable))
            steps[count++] = {tile + L - 1, x + 1, y - 1};
        if ((w & s & kPasses) && (flags(tile - L + 1, x - 1, y + 1) & kEnterable))
            steps[count++] = {tile - L + 1, x - 1, y + 1};
        if ((e & s & kPasses) && (flags(tile + L + 1, x + 1, y + 1) & kEnterable))
            steps[count++] = {tile + L + 1, x + 1, y + 1};

        const int cost = cur.g + 1;
        for (int k = 0; k < count; ++k) {
            const Step& step = steps[k];
            Node& next = nodes[step.index];
            if (next.list == kClosed) continue;
            if (next.list == kOpen && !(cost < next.g)) continue;
            if (next.list == kNone) {
                next.list = kOpen;
                next.entry = entries;
                entered[entries++] = {step.index, step.x, step.y};
            }
            next.parent = tile;
            next.g = cost;
            next.f = cost + toGoal(step.x, step.y);
            push(next.f, next.entry);
        }
    }
    openUsed_ = used;
    return createPath(nearest, start);
}

}  // namespace dvk::astar
