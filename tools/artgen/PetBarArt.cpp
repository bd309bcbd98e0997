/*
 * Builds the pet list's bar and its cell as two separate clips that share the badge symbol. The
 * bar places its page buttons, tab and badge by symbol name, and the tab places its two arrows the
 * same way. The bar holds no cells itself; it only leaves room for them above the buttons.
 */
#include "PetBarArt.h"

#include <cstdint>

#include "Placements.h"

namespace dvk::artgen {

namespace {

// A small page button: frames up, over, down, disabled; `points` is its
// arrow.
json pagerButton(const json& points) {
    struct Look {
        const char* label;
        std::uint32_t fill, arrow;
    };
    const Look looks[] = {{"up", 0x8a5a2a, 0xfff0c0},
                          {"over", 0xaa7a4a, 0xffffff},
                          {"down", 0x6a3a10, 0xe0d0a0},
                          {"disabled", 0x7a7a7a, 0xb0b0b0}};
    // The arrow keeps its shape in all four frames and changes colour only, so `points` has to fit
    // the 26 by 22 button.
    json frames = json::array();
    for (const auto& l : looks)
        frames.push_back({{"label", l.label},
                          {"children", json::array({roundRect(0, 0, 26, 22, 8, l.fill, 1, 0x3a1a08),
                                                    polygon(points, l.arrow)})}});
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

json arrow(const json& points) {
    return {{"kind", "clip"},
            {"play", false},
            {"frames", json::array({{{"children", json::array({polygon(points, 0xfff0c0)})}}})}};
}

json tab() {
    json children = json::array();
    children.push_back(gradientRoundRect(0, 0, 53, 200, 12, 0x9a5a2a, 0x6a3410, 2, 0x3a1a08));
    // Both arrows are placed at 0, 0 because their offset is in their own points, x 18 to 36 and y
    // 20 to 40. They cover the same spot and are told apart by name.
    children.push_back(symbol("dvk.gameUI.PetListTabOpenArrow", "b5", 0, 0));
    children.push_back(symbol("dvk.gameUI.PetListTabCloseArrow", "b7", 0, 0));
    children.push_back(text("t", 2, 90, 49, 24, "", 14, 0xfff0c0, "center", true));
    return stillClip(std::move(children));
}

json badge() {
    // Centred on the origin, so whoever places it gives the centre and not a corner: at (80, 10)
    // in the cell it spans x 68 to 92, flush with the cell's right edge.
    json children = json::array({circle(0, 0, 12, 0xd02010, 2, 0xffffff),
                                 text("t", -12, -9, 24, 18, "0", 12, 0xffffff, "center", true)});
    return stillClip(std::move(children));
}

json bar() {
    // The list (x 0..232, two columns of cells from x 37.6) and the tab on
    // its right edge.
    json children = json::array();
    children.push_back(gradientRoundRect(0, 0, 232, 300, 14, 0xf0dca0, 0xc8a860, 2, 0x6a3410));
    // The buttons are 26 wide, so the pairs take x 40 to 102 and 150 to 212, with a gap of 48
    // between them.
    children.push_back(symbol("dvk.gameUI.PetListFirstButton", "b1", 40, 268));
    children.push_back(symbol("dvk.gameUI.PetListPrevButton", "b2", 76, 268));
    children.push_back(symbol("dvk.gameUI.PetListNextButton", "b3", 150, 268));
    children.push_back(symbol("dvk.gameUI.PetListLastButton", "b4", 186, 268));
    // Starts 3 inside the list's right edge at 232, so no seam shows between the two.
    children.push_back(symbol("dvk.gameUI.PetListTab", "b", 229, 50));
    children.push_back(symbol("dvk.gameUI.PetListBadge", "num", 274, 54));
    return stillClip(std::move(children));
}

json holder() {
    return {
        {"kind", "clip"},
        {"play", false},
        {"frames",
         json::array({{{"children", json::array({rect(0, 0, 60, 60, 0xfff8e0, 1, 0x8a6a3a)})}}})}};
}

json cell() {
    json children = json::array();
    children.push_back(roundRect(0, 0, 92, 76, 10, 0xe8c880, 1, 0x6a3410));
    // The holder is 60 square and ends at 64 in both directions, inside the cell of 92 by 76.
    children.push_back(symbol("dvk.gameUI.PetListPictureHolder", "c", 4, 4));
    children.push_back(symbol("dvk.gameUI.PetListBadge", "t1", 80, 10));
    children.push_back(text("t2", 62, 52, 28, 20, "0", 14, 0x3a1a08, "right", true));
    return stillClip(std::move(children));
}

}  // namespace

void addPetBarArt(json& symbols) {
    // Two arrow heads are given as one run of six points. The last-page button mirrors them about
    // x 13, the middle of the button: 5 becomes 21 and 12 becomes 14.
    symbols["dvk.gameUI.PetListFirstButton"] =
        pagerButton(json::array({{5, 11}, {12, 4}, {12, 18}, {14, 11}, {21, 4}, {21, 18}}));
    symbols["dvk.gameUI.PetListPrevButton"] =
        pagerButton(json::array({{7, 11}, {19, 4}, {19, 18}}));
    symbols["dvk.gameUI.PetListNextButton"] = pagerButton(json::array({{19, 11}, {7, 4}, {7, 18}}));
    symbols["dvk.gameUI.PetListLastButton"] =
        pagerButton(json::array({{21, 11}, {14, 4}, {14, 18}, {12, 11}, {5, 4}, {5, 18}}));
    symbols["dvk.gameUI.PetListTabOpenArrow"] = arrow(json::array({{18, 20}, {36, 30}, {18, 40}}));
    symbols["dvk.gameUI.PetListTabCloseArrow"] = arrow(json::array({{36, 20}, {18, 30}, {36, 40}}));
    symbols["dvk.gameUI.PetListTab"] = tab();
    symbols["dvk.gameUI.PetListBadge"] = badge();
    symbols["dvk.gameUI.PetListPictureHolder"] = holder();
    symbols["dvk.gameUI.PetListBar"] = bar();
    symbols["dvk.gameUI.PetListPanel"] = cell();
}

}  // namespace dvk::artgen
