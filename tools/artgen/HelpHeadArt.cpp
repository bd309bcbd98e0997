/*
 * Builds the symbols of the help bubble as JSON shapes and adds them to the caller's symbol
 * object. The parts refer to each other by name: the context clip places the detail panel and the
 * head, and the panel places the two buttons, so a renamed key must change in both places.
 */
#include "HelpHeadArt.h"

#include <cstdint>

#include "Placements.h"

namespace dvk::artgen {

namespace {

// Four labelled frames that do not play by themselves. "over" adds 0x18 to each colour channel,
// for example 0xc0 to 0xd8; a channel above 0xe7 would carry into its neighbour. "down" swaps the
// gradient and lowers the caption by 1 px, and "disabled" ignores the given colours.
json button(std::uint32_t top, std::uint32_t bottom) {
    struct Look {
        const char* label;
        std::uint32_t top, bottom;
        double dy;
    };
    const Look looks[] = {{"up", top, bottom, 0},
                          {"over", top + 0x181818, bottom + 0x181818, 0},
                          {"down", bottom, top, 1},
                          {"disabled", 0xb0b0b0, 0x7a7a7a, 0}};
    json frames = json::array();
    for (const auto& l : looks) {
        json children = json::array();
        children.push_back(gradientRoundRect(0, 0, 86, 28, 12, l.top, l.bottom, 1.5, 0x3a2410));
        children.push_back(
            text("ButtonText", 2, 5 + l.dy, 82, 20, "", 13, 0xffffff, "center", true));
        frames.push_back({{"label", l.label}, {"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

json head() {
    json children = json::array();
    // The tail points down at the helped object.
    children.push_back(polygon(json::array({{26, 70}, {35, 80}, {44, 70}}), 0xfff4d8, 2, 0x6a3a10));
    // Comes after the tail and reaches down to y 72, so it covers the tail's base at y 70.
    children.push_back(gradientRoundRect(0, 0, 70, 72, 16, 0xfff4d8, 0xf0c878, 2, 0x6a3a10));
    children.push_back(rect(10, 11, 50, 50, 0xd8e4ec, 1, 0x8a6a40));
    return stillClip(children);
}

// The panel starts at x 30, beneath the 70 px wide head, so its contents begin at 78. The buttons
// are 86 px wide and take 78 to 164 and 172 to 258, within the panel's right edge at 268.
json detail() {
    json children = json::array();
    children.push_back(gradientRoundRect(30, 2, 238, 76, 16, 0xfaf0dc, 0xe0c898, 2, 0x6a3a10));
    children.push_back(text("nameText", 78, 8, 184, 22, "", 15, 0x3a2410, "left", true));
    children.push_back(symbol("dvk.gameUI.HelpHeadAcceptButton", "acceptBtn", 78, 40));
    children.push_back(symbol("dvk.gameUI.HelpHeadCancelButton", "cancelBtn", 172, 40));
    return stillClip(children);
}

}  // namespace

void addHelpHeadArt(json& symbols) {
    symbols["dvk.gameUI.HelpHeadAcceptButton"] = button(0x6fc04a, 0x2f7a1c);
    symbols["dvk.gameUI.HelpHeadCancelButton"] = button(0xd06040, 0x8a2a14);
    symbols["dvk.gameUI.HelpHeadFrame"] = head();
    symbols["dvk.gameUI.HelpHeadDetail"] = detail();
    // The head follows the panel so that it lies over the panel's left end.
    symbols["dvk.gameUI.ConfirmHelpUserHeadContext"] =
        stillClip(json::array({symbol("dvk.gameUI.HelpHeadDetail", "detail", 0, 0),
                               symbol("dvk.gameUI.HelpHeadFrame", "head", 0, 0)}));
}

}  // namespace dvk::artgen
