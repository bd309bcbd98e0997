#pragma once
// One cell of the map grid: its owner, an occupant on top of the owner (a
// pet on a road), the properties taken from the owner and the per-tile
// flags of land expansion and invasion.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dvk::iso {

class IsoMapEntity;

class Tile {
public:
    Tile(int gridX, int gridY) : gridX_(gridX), gridY_(gridY) {}
    // A tile is one cell of one grid: a copy would write its map's cell.
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;

    int index = 0;
    int isSea = -1;
    bool isInvaded = false;
    std::vector<IsoMapEntity*> defencers;

    int gridX() const { return gridX_; }
    int gridY() const { return gridY_; }

    IsoMapEntity* owner() const { return owner_; }
    // Applies the occupancy rules; throws std::runtime_error on a conflict
    // and leaves the tile unchanged.
    void setOwner(IsoMapEntity* e);
    IsoMapEntity* uper() const { return uper_; }
    void setUper(IsoMapEntity* e) { uper_ = e; }
    void addDefencer(IsoMapEntity* pet);

    bool expaned() const { return expaned_; }
    void setExpaned(bool v);
    bool land() const { return isLand_; }
    void setLand(bool v) { isLand_ = v; }

    bool isBuildable() const { return isBuildable_; }
    bool isWalkable() const { return isWalkable_; }
    bool isDrivable() const { return isDrivable_; }
    int walkWeight() const { return walkWeight_; }
    void setWalkWeight(int weight);
    // The map's flat copy of this tile's walking state, written whenever it
    // changes (null for a tile outside a map).
    void bindWalkCell(std::uint8_t* cell);

    double getDistanceTo(int x, int y) const;
    double getDistanceToTile(const Tile& other) const {
        return getDistanceTo(other.gridX_, other.gridY_);
    }
    std::string toString() const;
    void dispose();

private:
    void refresh();
    void writeWalkCell() const;

    int gridX_, gridY_;
    IsoMapEntity* owner_ = nullptr;
    IsoMapEntity* uper_ = nullptr;
    bool isBuildable_ = true, isWalkable_ = true, isDrivable_ = false;
    bool expaned_ = false, isLand_ = true;
    int walkWeight_ = 0;
    std::uint8_t* walkCell_ = nullptr;
};

}  // namespace dvk::iso
