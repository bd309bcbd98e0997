/*
 * Builds the shared button clips as four labelled frames each, from small tables with one row per
 * state. The row order is the frame order, so moving a row changes which frame number a state has.
 * Panels elsewhere place these clips by the two keys set in addButtonArt, and renaming a key means
 * changing those placements too.
 */
#include "ButtonArt.h"

#include <cstdint>

#include "Placements.h"

namespace dvk::artgen {

namespace {

struct Look {
    const char* label;
    std::uint32_t top, bottom, line;
    // Added to the caption's y of 9; the down row's 1 gives 10, so the text sinks while its
    // gradient is reversed.
    double dy;
};

// Frames 1 up, 2 over, 3 down, 4 disabled.
constexpr Look kCommonLooks[] = {{"up", 0x6fc04a, 0x2f7a1c, 0x1d4a10, 0},
                                 {"over", 0x8fe06a, 0x3f9a2c, 0x1d4a10, 0},
                                 {"down", 0x2f7a1c, 0x6fc04a, 0x1d4a10, 1},
                                 {"disabled", 0xb0b0b0, 0x7a7a7a, 0x4a4a4a, 0}};

json commonButton() {
    // The caption field starts empty: a screen's registration or a skinned
    // button's own caption gives the text.
    json frames = json::array();
    for (const auto& l : kCommonLooks) {
        json children = json::array();
        children.push_back(gradientRoundRect(0, 0, 140, 44, 20, l.top, l.bottom, 2, l.line));
        children.push_back(
            text("ButtonText", 4, 9 + l.dy, 132, 28, "", 18, 0xffffff, "center", true));
        frames.push_back({{"label", l.label}, {"children", children}});
    }
    // The scale9 values fit the 140 by 44 face when read as x, y, width and height: 20 + 100
    // leaves 20 at the right and 12 + 20 leaves 12 at the bottom.
    return {{"kind", "clip"}, {"play", false}, {"scale9", {20, 12, 100, 20}}, {"frames", frames}};
}

json closeButton() {
    // A red disc with a white cross, its centre at the origin.
    struct CloseLook {
        const char* label;
        std::uint32_t fill, line, cross;
    };
    const CloseLook looks[] = {{"up", 0xc03020, 0x5a1008, 0xffffff},
                               {"over", 0xe05040, 0x5a1008, 0xffffff},
                               {"down", 0x902010, 0x5a1008, 0xe0e0e0},
                               {"disabled", 0x8a8a8a, 0x404040, 0xd0d0d0}};
    json frames = json::array();
    for (const auto& l : looks) {
        // The twelve points run around the outline of the cross, symmetric about the origin. The
        // arm tips lie about 11 pixels out, well inside the disc's radius of 18, and only the
        // colour differs between frames.
        json cross = polygon(json::array({{-9, -6},
                                          {-6, -9},
                                          {0, -3},
                                          {6, -9},
                                          {9, -6},
                                          {3, 0},
                                          {9, 6},
                                          {6, 9},
                                          {0, 3},
                                          {-6, 9},
                                          {-9, 6},
                                          {-3, 0}}),
                             l.cross);
        frames.push_back({{"label", l.label},
                          {"children", json::array({circle(0, 0, 18, l.fill, 2, l.line), cross})}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

}  // namespace

void addButtonArt(json& symbols) {
    symbols["dvk.gameUI.CommonButton"] = commonButton();
    symbols["dvk.gameUI.CloseButton"] = closeButton();
}

}  // namespace dvk::artgen
