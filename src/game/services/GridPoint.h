#pragma once
// An integer tile coordinate of the iso map.

namespace dvk {

struct GridPoint {
    int x = 0;
    int y = 0;
    GridPoint() = default;
    GridPoint(int gx, int gy) : x(gx), y(gy) {}
    int gridX() const { return x; }
    int gridY() const { return y; }
    bool operator==(const GridPoint&) const = default;
};

}  // namespace dvk
