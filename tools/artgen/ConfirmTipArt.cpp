/*
 * Builds two round buttons that differ only in colours and mark: button() puts the same finished
 * mark on the disc of both frames and changes just the fill.
 */
#include "ConfirmTipArt.h"

#include <cstdint>

#include "Placements.h"

namespace dvk::artgen {

namespace {

// Radius and centre of the disc: 32 - 30 leaves 2 pixels at each side of the 64-pixel box for the
// outline.
constexpr double kR = 30, kC = 32;

json button(std::uint32_t normal, std::uint32_t over, std::uint32_t line, const json& mark) {
    json frames = json::array();
    const std::uint32_t fills[] = {normal, over};
    const char* labels[] = {"up", "over"};
    for (int i = 0; i < 2; ++i)
        frames.push_back(
            {{"label", labels[i]},
             {"children", json::array({circle(kC, kC, kR, fills[i], 3, line), mark})}});
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

json tick() {
    return polygon(json::array({{16, 33}, {22, 27}, {29, 34}, {44, 17}, {50, 23}, {29, 46}}),
                   0xffffff, 1, 0x1d4a10);
}

json cross() {
    json pts = json::array();
    const double p[][2] = {{-13, -8}, {-8, -13}, {0, -5}, {8, -13}, {13, -8}, {5, 0},
                           {13, 8},   {8, 13},   {0, 5},  {-8, 13}, {-13, 8}, {-5, 0}};
    // The table holds offsets from the disc's centre, unlike tick(), whose points are already in
    // box coordinates; (-13, -8) becomes (19, 24).
    for (const auto& q : p) pts.push_back({kC + q[0], kC + q[1]});
    return polygon(pts, 0xffffff, 1, 0x5a1008);
}

}  // namespace

void addConfirmTipArt(json& symbols) {
    symbols["dvk.gameUI.yes"] = button(0x3f9a2c, 0x6fc04a, 0x1d4a10, tick());
    symbols["dvk.gameUI.no"] = button(0xc03020, 0xe05040, 0x5a1008, cross());
}

}  // namespace dvk::artgen
