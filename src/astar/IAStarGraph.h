#pragma once
// The graph the path finder searches: a grid of tiles numbered column by
// column (index = x * gridLength + y).

namespace dvk::iso {
class Tile;
}

namespace dvk::astar {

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
};

}  // namespace dvk::astar
