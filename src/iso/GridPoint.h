#pragma once
// An integer tile coordinate of the iso map; (-1, -1) when unset.

#include <cmath>
#include <string>

#include "runtime/iso/IsoMath.h"

namespace dvk {

struct GridPoint {
    static constexpr double kTileSize = 32;
    int x = -1;
    int y = -1;
    GridPoint() = default;
    GridPoint(int gx, int gy) : x(gx), y(gy) {}
    int gridX() const { return x; }
    int gridY() const { return y; }
    // The tile's corner nearest the origin, in world units (a new point).
    iso::Pt3 pt() const { return {x * kTileSize, y * kTileSize, 0}; }
    // Straight-line distance of the world corners: 32 times the tiles.
    double distanceTo(const GridPoint& o) const {
        return std::hypot((x - o.x) * kTileSize, (y - o.y) * kTileSize);
    }
    bool equals(const GridPoint* o) const { return o && o->x == x && o->y == y; }
    std::string toString() const {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
    bool operator==(const GridPoint&) const = default;
};

}  // namespace dvk
