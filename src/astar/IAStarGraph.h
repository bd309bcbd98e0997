#pragma once
// The graph the path finder searches: a grid of tiles numbered column by
// column (index = x * gridLength + y).

#include <cstdint>
#include <span>

namespace dvk::iso {
class Tile;
}

namespace dvk::astar {

// What a search needs of a tile, in one byte: whether it may be walked on,
// and its walk weight (negative weights as 0, heavy ones capped).
struct WalkCell {
    static constexpr std::uint8_t kWalkable = 0x80, kWeight = 0x7f;
    static constexpr std::uint8_t make(bool walkable, int weight) {
        const int w = weight < 0 ? 0 : weight > kWeight ? kWeight : weight;
        return static_cast<std::uint8_t>((walkable ? kWalkable : 0) | w);
    }
};

class IAStarGraph {
public:
    virtual ~IAStarGraph() = default;
    virtual int gridWidth() const = 0;
    virtual int gridLength() const = 0;
    virtual int size() const = 0;
    virtual iso::Tile* getTile(int index) const = 0;
    virtual iso::Tile* getTileAt(int x, int y) const = 0;
    virtual bool isTileWalkable(int x, int y) const = 0;
    virtual bool isTileDrivable(int x, int y) const = 0;
    // Every tile's walk cell by index, kept up to date by the graph, so that
    // a search by walkability reads an array instead of asking tile by tile.
    // Empty when the graph keeps none.
    virtual std::span<const std::uint8_t> walkCells() const { return {}; }
};

}  // namespace dvk::astar
