#pragma once
// World points of the iso scene and the 2:1 projection between world and
// screen: screen x = x - y, screen y = (x + y) / 2 - z.

#include <cmath>

namespace dvk::iso {

struct Pt3 {
    double x = 0, y = 0, z = 0;
    bool operator==(const Pt3&) const = default;
};

// Whole pixels round half up, also for negative values.
inline double roundPixel(double v) {
    return std::floor(v + 0.5);
}

// Overwrites the world point with its screen projection (z kept).
inline Pt3& isoToScreen(Pt3& p) {
    const double sx = p.x - p.y;
    const double sy = (p.x + p.y) / 2 - p.z;
    p.x = sx;
    p.y = sy;
    return p;
}

// Overwrites the screen point (with its z) with the world point.
inline Pt3& screenToIso(Pt3& p) {
    const double x = p.x / 2 + p.y + p.z;
    const double y = p.y - p.x / 2 + p.z;
    p.x = x;
    p.y = y;
    return p;
}

}  // namespace dvk::iso
