/*
 * Registers one cell clip and 25 cover clips that place it by name, once per tile, so a change to
 * the cell shows in every cover. Both orders of a size exist, since 1 by 2 and 2 by 1 lean
 * different ways on screen.
 */
#include "MoveCoverArt.h"

#include <string>

#include "Placements.h"

namespace dvk::artgen {

namespace {

constexpr const char* kCell = "dvk.gameUI.MoveCoverCell";
// A tile's diamond on screen: 64 across, 32 down, its top corner at 0, 0.
constexpr double kHalfW = 32, kHalfH = 16;
constexpr int kMaxSize = 5;

json diamond(std::uint32_t fill, std::uint32_t line) {
    // The sides move in by twice as much as the top and bottom because the tile is twice as wide
    // as high. The corners (0, 2), (28, 16), (0, 30) and (-28, 16) keep the edges parallel to the
    // tile's.
    const double in = 2;
    return polygon(
        json::array(
            {{0, in}, {kHalfW - 2 * in, kHalfH}, {0, 2 * kHalfH - in}, {-kHalfW + 2 * in, kHalfH}}),
        fill, 1.5, line);
}

json cell() {
    json frames = json::array();
    frames.push_back({{"label", "free"}, {"children", json::array({diamond(0x3fc040, 0x1d6a10)})}});
    frames.push_back(
        {{"label", "blocked"}, {"children", json::array({diamond(0xd03a2a, 0x6a1008)})}});
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// Cell (x, y) sits at the screen point of its tile's top corner.
json cover(int width, int length) {
    // Names count from 1, positions from 0: "grid_2_1" stands at (32, 16) and "grid_1_2" at (-32,
    // 16).
    json children = json::array();
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < length; ++y)
            children.push_back(symbol(kCell,
                                      "grid_" + std::to_string(x + 1) + "_" + std::to_string(y + 1),
                                      (x - y) * kHalfW, (x + y) * kHalfH));
    return stillClip(std::move(children));
}

// A flag on a pole over the target tile.
json targetInfo() {
    json children = json::array();
    // The pole's foot is at y 0, so the clip's origin marks the target point.
    children.push_back(rect(-2, -72, 4, 72, 0x5a3a1a));
    children.push_back(
        polygon(json::array({{2, -72}, {40, -60}, {2, -48}}), 0xf0c020, 1.5, 0x7a5a08));
    children.push_back(circle(0, 0, 6, 0xf0c020, 1.5, 0x7a5a08));
    return stillClip(std::move(children));
}

}  // namespace

void addMoveCoverArt(json& symbols) {
    symbols[kCell] = cell();
    for (int n = 1; n <= kMaxSize; ++n)
        for (int m = 1; m <= kMaxSize; ++m)
            symbols["Move_Cover_" + std::to_string(n) + "_" + std::to_string(m)] = cover(n, m);
    symbols["ExpasionTargetInfo"] = targetInfo();
}

}  // namespace dvk::artgen
