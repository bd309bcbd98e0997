/*
 * Adds two page buttons, drawn by one builder for both directions, and a single-frame pointer
 * arrow. The buttons hold one labelled frame per state, with the same shapes in other colours.
 */
#include "PagerArrowArt.h"

#include "Placements.h"

namespace dvk::artgen {

namespace {

// A round 40 x 40 button with a triangle pointing left (dir -1) or right.
json pageButton(int dir) {
    struct Look {
        const char* label;
        std::uint32_t top, bottom, line, mark;
    };
    // Pressed swaps the two gradient colours of the normal state, which makes the button look
    // pushed in.
    const Look looks[] = {{"up", 0x5fb0e0, 0x1a6a9a, 0x0d3a58, 0xffffff},
                          {"over", 0x8fd0f8, 0x2a8ac0, 0x0d3a58, 0xffffff},
                          {"down", 0x1a6a9a, 0x5fb0e0, 0x0d3a58, 0xe0f0ff},
                          {"disabled", 0xb0b0b0, 0x7a7a7a, 0x4a4a4a, 0xd8d8d8}};
    json frames = json::array();
    for (const auto& l : looks) {
        json children = json::array();
        children.push_back(gradientRoundRect(0, 0, 40, 40, 40, l.top, l.bottom, 2, l.line));
        // The two directions mirror each other about the centre at x 20: a tip at 11 becomes 29,
        // and a back at 25 becomes 15.
        double tip = dir < 0 ? 11 : 29, back = dir < 0 ? 25 : 15;
        children.push_back(
            polygon(json::array({{tip, 20}, {back, 10}, {back, 30}}), l.mark, 1, l.line));
        frames.push_back({{"label", l.label}, {"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// A yellow arrow 36 wide and 48 high whose tip is at the bottom centre.
json arrowSkin() {
    // The origin is the top left corner and the tip is (18, 48), so to point at (100, 100) the
    // clip has to stand at (82, 52).
    json shape =
        polygon(json::array({{11, 0}, {25, 0}, {25, 26}, {36, 26}, {18, 48}, {0, 26}, {11, 26}}),
                0xffd21f, 2, 0x7a4a00);
    return {{"kind", "clip"},
            {"play", false},
            {"frames", json::array({{{"children", json::array({shape})}}})}};
}

}  // namespace

void addPagerArrowArt(json& symbols) {
    symbols["PopupPageLeftBtn2"] = pageButton(-1);
    symbols["PopupPageRightBtn2"] = pageButton(1);
    symbols["ArrowSkin"] = arrowSkin();
}

}  // namespace dvk::artgen
