/*
 * Builds the friend bar's symbols out of a few helpers and enters them by name into the caller's
 * JSON object. The bar and the row place their buttons, tab and photo frame by symbol name, so the
 * strings there must match the keys set in addFriendBarArt. Sizes are passed separately from
 * positions, so a resized button needs its place in bar or row checked too.
 */
#include "FriendBarArt.h"

#include <cstdint>

#include "Placements.h"

namespace dvk::artgen {

namespace {

json button(double w, double h, std::uint32_t fill, const char* caption) {
    struct Look {
        const char* label;
        std::uint32_t tint;
    };
    // The tints shift all three channels at once without clamping, so each channel of fill must
    // lie within 0x20 and 0xdf, or it spills into its neighbour. The pillage button's 0xb03a20
    // just fits: pressed, it becomes 0x901a00.
    const Look looks[] = {
        {"up", fill}, {"over", fill + 0x202020}, {"down", fill - 0x202020}, {"disabled", 0x7a7a7a}};
    json frames = json::array();
    for (const auto& l : looks) {
        json children = json::array({roundRect(0, 0, w, h, 8, l.tint, 1, 0x3a1a08)});
        // An empty caption gives a button without a text child; a null one is not allowed.
        if (caption[0])
            children.push_back(text("t", 0, 2, w, h - 2, caption, 11, 0xffffff, "center", true));
        frames.push_back({{"label", l.label}, {"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// The points are in the tab's coordinates, as tab places both arrows at (0, 0). json::array keeps
// the single frame a list, where a bare brace list could turn into an object.
json arrow(const json& points) {
    return {{"kind", "clip"},
            {"play", false},
            {"frames", json::array({{{"children", json::array({polygon(points, 0xfff0c0)})}}})}};
}

json tab() {
    json children = json::array();
    children.push_back(gradientRoundRect(0, 0, 44, 160, 12, 0x2a6a9a, 0x10406a, 2, 0x08203a));
    children.push_back(symbol("dvk.gameUI.FriendBarOpenArrow", "b5", 0, 0));
    children.push_back(symbol("dvk.gameUI.FriendBarCloseArrow", "b7", 0, 0));
    return stillClip(std::move(children));
}

json bar() {
    // The tab on the left edge (x 0..44) stays on screen; the list is right of it.
    json children = json::array();
    // The panel starts at x 40 and the tab ends at 44, so the tab, added later, overlaps it by 4
    // and no gap shows between them.
    children.push_back(gradientRoundRect(40, 0, 230, 320, 14, 0xd8ecf8, 0x90b8d8, 2, 0x10406a));
    children.push_back(symbol("dvk.gameUI.FriendBarTab", "b", 0, 40));
    children.push_back(symbol("dvk.gameUI.FriendBarFirstButton", "b1", 62, 20));
    children.push_back(symbol("dvk.gameUI.FriendBarPrevButton", "b2", 92, 20));
    children.push_back(symbol("dvk.gameUI.FriendBarNextButton", "b3", 206, 20));
    children.push_back(symbol("dvk.gameUI.FriendBarLastButton", "b4", 236, 20));
    children.push_back(symbol("dvk.gameUI.FriendBarInviteButton", "b6", 110, 284));
    return stillClip(std::move(children));
}

json photoFrame() {
    return {
        {"kind", "clip"},
        {"play", false},
        {"frames",
         json::array({{{"children", json::array({rect(0, 0, 36, 36, 0xffffff, 1, 0x10406a)})}}})}};
}

json row() {
    json children = json::array();
    children.push_back(roundRect(0, 0, 196, 46, 8, 0xeef6fc, 1, 0x5a88b0));
    // The 36 pixel frame at (5, 5) leaves an even margin of 5 in the 46 high row and ends at x 41,
    // ahead of the texts at 46.
    children.push_back(symbol("dvk.gameUI.FriendPhotoFrame", "ImageBG", 5, 5));
    children.push_back(text("t1", 46, 4, 100, 18, "", 13, 0x10304a, "left", true));
    children.push_back(text("t2", 46, 24, 80, 16, "", 12, 0x3a5a7a, "left", false));
    // This b2 is the row's own and unrelated to the bar's b2, the previous-page button. It is 50
    // wide, so it ends at 190 of the row's 196.
    children.push_back(symbol("dvk.gameUI.FriendPillageButton", "b2", 140, 12));
    return stillClip(std::move(children));
}

}  // namespace

void addFriendBarArt(json& symbols) {
    symbols["dvk.gameUI.FriendBarFirstButton"] = button(26, 22, 0x2a6a9a, "|<");
    symbols["dvk.gameUI.FriendBarPrevButton"] = button(26, 22, 0x2a6a9a, "<");
    symbols["dvk.gameUI.FriendBarNextButton"] = button(26, 22, 0x2a6a9a, ">");
    symbols["dvk.gameUI.FriendBarLastButton"] = button(26, 22, 0x2a6a9a, ">|");
    symbols["dvk.gameUI.FriendBarInviteButton"] = button(100, 26, 0x3a9a3a, "+");
    symbols["dvk.gameUI.FriendPillageButton"] = button(50, 22, 0xb03a20, "!");
    // The tip at x 12 points left, and swapping 12 and 30 turns the next arrow right. Both are
    // centred on y 80, half the tab's height.
    symbols["dvk.gameUI.FriendBarOpenArrow"] = arrow(json::array({{30, 60}, {12, 80}, {30, 100}}));
    symbols["dvk.gameUI.FriendBarCloseArrow"] = arrow(json::array({{12, 60}, {30, 80}, {12, 100}}));
    symbols["dvk.gameUI.FriendBarTab"] = tab();
    symbols["dvk.gameUI.FriendPhotoFrame"] = photoFrame();
    symbols["dvk.gameUI.FriendBar"] = bar();
    symbols["dvk.gameUI.FriendPanels"] = row();
}

}  // namespace dvk::artgen
