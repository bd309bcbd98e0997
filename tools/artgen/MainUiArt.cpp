/*
 * Builds the HUD as a set of clips in a JSON object. Small builders each return one clip,
 * addMainUiArt stores them under the kPrefix names, and mainUi places them on the root clip. Clips
 * refer to one another by name string and not by nesting, so a name passed to symbol() has to
 * match a key that addMainUiArt sets; the order of those assignments is free.
 */
#include "MainUiArt.h"

#include <cstdint>
#include <string>

#include "Placements.h"

namespace dvk::artgen {

namespace {

constexpr const char* kPrefix = "dvk.gameUI.MainUI.";

// Frame n of the fill shows n per cent of the track in the fill colour.
json fillClip(double w, double h, std::uint32_t fill) {
    // Frames run from 1 to 100, so there is none for an empty track: the lowest still shows 1 per
    // cent. In ExpFill (w 170) frame 1 draws a fill 1.7 wide, frame 50 one of 85, and frame 100
    // covers the track.
    json frames = json::array();
    for (int n = 1; n <= 100; ++n) {
        json children = json::array();
        children.push_back(roundRect(0, 0, w, h, h, 0x2a1a0a));
        children.push_back(roundRect(0, 0, w * n / 100.0, h, h, fill));
        frames.push_back({{"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// The extra clip adds a step to the name path: from the level panel the experience fill is reached
// as "box", then "exp", and from the energy bar as "box", then "energy".
json box(const std::string& fill, const std::string& childName) {
    return stillClip(json::array({symbol(fill, childName, 0, 0)}));
}

json levelPanel() {
    json c = json::array();
    c.push_back(gradientRoundRect(0, 4, 250, 52, 26, 0x5a3a1a, 0x2e1c0a, 2, 0xd0a040));
    c.push_back(circle(30, 30, 28, 0x3a6ac8, 3, 0xf0d070));
    c.push_back(text("t1", 6, 15, 48, 30, "1", 22, 0xffffff, "center", true));
    // The track is 170 wide, so it spans x 66 to 236 of the 250-wide panel. "t2" has the same x
    // and width and ends at y 30, just above the track's top at 32.
    c.push_back(symbol(std::string(kPrefix) + "ExpBox", "box", 66, 32));
    c.push_back(text("t2", 66, 8, 170, 22, "0/0", 14, 0xfff0c0, "center", true));
    return stillClip(c);
}

json energyBar() {
    json c = json::array();
    c.push_back(gradientRoundRect(0, 8, 150, 44, 22, 0x5a3a1a, 0x2e1c0a, 2, 0xd0a040));
    c.push_back(
        polygon(json::array({{14, 14}, {26, 14}, {20, 28}, {30, 28}, {12, 48}, {18, 32}, {8, 32}}),
                0xffd020, 1, 0x7a5000));
    // Spans x 38 to 142 of a bar 150 wide, so a longer EnergyFill would soon run out of the bar.
    c.push_back(symbol(std::string(kPrefix) + "EnergyBox", "box", 38, 34));
    c.push_back(text("num", 38, 12, 104, 22, "0/0", 15, 0xffffff, "center", true));
    return stillClip(c);
}

json counterBar(std::uint32_t icon, std::uint32_t rim) {
    json c = json::array();
    c.push_back(gradientRoundRect(0, 8, 140, 44, 22, 0x5a3a1a, 0x2e1c0a, 2, 0xd0a040));
    c.push_back(circle(22, 30, 15, icon, 2, rim));
    c.push_back(text("num", 40, 18, 94, 24, "0", 17, 0xffffff, "center", true));
    return stillClip(c);
}

json pveTime() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 110, 26, 12, 0x1b2233, 2, 0xd0a040));
    c.push_back(text("time", 4, 3, 102, 20, "00:00:00", 14, 0xffffcc, "center", true));
    return stillClip(c);
}

json handle(bool pointsRight) {
    json c = json::array();
    c.push_back(gradientRoundRect(0, 0, 36, 76, 14, 0x8a5a2a, 0x5a3410, 2, 0x2a1a08));
    // The tip is at x 26 when pointing right and at x 12 when pointing left; both triangles are
    // centred on y 38, half the handle's height.
    json arrow = pointsRight ? json::array({{12, 24}, {26, 38}, {12, 52}})
                             : json::array({{26, 24}, {12, 38}, {26, 52}});
    c.push_back(polygon(arrow, 0xfff0c0));
    return stillClip(c);
}

// A square button with a picture of its own colour and a caption below.
json squareButton(double size, std::uint32_t top, std::uint32_t bottom, bool badge = false) {
    // The picture scales with `size`, while the caption strip keeps its height. At 80 the circle
    // has radius 20 around (40, 32) and ends at y 52; the caption starts at 56. The caption is
    // empty until text is set on the child "text".
    json c = json::array();
    c.push_back(gradientRoundRect(2, 2, size - 4, size - 4, 18, top, bottom, 3, 0x2a1a08));
    c.push_back(circle(size / 2, size / 2 - 8, size / 4, 0xfff0c0, 2, 0x2a1a08));
    c.push_back(text("text", 0, size - 24, size, 20, "", 12, 0xffffff, "center", true));
    // The badge is 24 wide, so this offset sets it flush with the right edge: x 56 to 80 on a
    // button of 80.
    if (badge) c.push_back(symbol(std::string(kPrefix) + "Badge", "num", size - 24, 0));
    return stillClip(c);
}

json badge() {
    json c = json::array();
    c.push_back(circle(12, 12, 12, 0xd02010, 2, 0xffffff));
    c.push_back(text("t", 0, 3, 24, 18, "0", 12, 0xffffff, "center", true));
    return stillClip(c);
}

json navButton() {
    json c = json::array();
    c.push_back(gradientRoundRect(0, 0, 110, 36, 16, 0x6fc04a, 0x2f7a1c, 2, 0x1d4a10));
    c.push_back(text("ButtonText", 4, 7, 102, 24, "", 15, 0xffffff, "center", true));
    return stillClip(c);
}

json middlePanel() {
    json c = json::array();
    c.push_back(symbol(std::string(kPrefix) + "NavButton", "b1", 0, 0));
    c.push_back(symbol(std::string(kPrefix) + "NavButton", "b2", 190, 0));
    return stillClip(c);
}

json mainUi() {
    const std::string p = kPrefix;
    json c = json::array();
    // The top bars stand edge to edge with widths 250, 150, 140 and 140, hence x 250, 400, 540 and
    // 680. A change to one width moves every bar to its right.
    c.push_back(symbol(p + "LevelPanel", "MainUITopLeft", 0, 0));
    c.push_back(symbol(p + "EnergyBar", "EnergyBar", 250, 0));
    c.push_back(symbol(p + "EssenceBar", "EssenceBar", 400, 0));
    c.push_back(symbol(p + "CoinBar", "CoinBar", 540, 0));
    c.push_back(symbol(p + "MoneyBar", "MoneyBar", 680, 0));
    c.push_back(symbol(p + "PveTime", "pvetime", 280, 56));
    // Both handles stand on the same spot and differ in name and arrow direction only.
    c.push_back(symbol(p + "ShowHandle", "showUI", 900, 600));
    c.push_back(symbol(p + "HideHandle", "hideUI", 900, 600));
    c.push_back(symbol(p + "BuildButton", "BuildButton", 0, 600));
    c.push_back(symbol(p + "BagButton", "BagButton", 84, 600));
    c.push_back(symbol(p + "EquipmentButton", "EquipmentButton", 168, 600));
    c.push_back(symbol(p + "StrengthenButton", "StrengthenButton", 252, 600));
    c.push_back(symbol(p + "ZfButton", "ZfButton", 336, 600));
    c.push_back(symbol(p + "PveButton", "PveButton", 800, 400));
    c.push_back(symbol(p + "PvpButton", "PvpButton", 800, 300));
    c.push_back(symbol(p + "ReturnHomeButton", "ReturnHomeButton", 800, 500));
    c.push_back(symbol(p + "PointsBox", "pointsBox", 600, 80));
    c.push_back(symbol(p + "QuestIcon", "questIcon", 0, 100));
    c.push_back(symbol(p + "TrainIcon", "trainIcon", 0, 180));
    c.push_back(symbol(p + "MidPanel", "midMainUI", 300, 500));
    c.push_back(symbol(p + "Link", "link", 0, 560));
    c.push_back(text("PlayerName", 10, 60, 160, 22, "", 14, 0xffffff, "left"));
    // The rectangle is made without a name, so the key is set by hand to make it a named child
    // like the others.
    json back = rect(6, 58, 170, 26, 0x000000);
    back["name"] = "PlayerNameBack";
    c.push_back(back);
    return stillClip(c);
}

}  // namespace

void addMainUiArt(json& s) {
    const std::string p = kPrefix;
    s[p + "ExpFill"] = fillClip(170, 14, 0x40c0ff);
    s[p + "EnergyFill"] = fillClip(104, 12, 0xffd020);
    s[p + "ExpBox"] = box(p + "ExpFill", "exp");
    s[p + "EnergyBox"] = box(p + "EnergyFill", "energy");
    s[p + "LevelPanel"] = levelPanel();
    s[p + "EnergyBar"] = energyBar();
    s[p + "EssenceBar"] = counterBar(0xb060e0, 0x4a1a6a);
    s[p + "CoinBar"] = counterBar(0xf0c020, 0x7a5000);
    s[p + "MoneyBar"] = counterBar(0x40d0e0, 0x105a6a);
    s[p + "PveTime"] = pveTime();
    s[p + "ShowHandle"] = handle(false);
    s[p + "HideHandle"] = handle(true);
    s[p + "Badge"] = badge();
    s[p + "BuildButton"] = squareButton(80, 0xe09030, 0x9a5010);
    s[p + "BagButton"] = squareButton(80, 0xa07040, 0x6a4020, true);
    s[p + "EquipmentButton"] = squareButton(80, 0x7090b0, 0x405a7a);
    s[p + "StrengthenButton"] = squareButton(80, 0xc05040, 0x7a2a20);
    s[p + "ZfButton"] = squareButton(80, 0x50a060, 0x2a6a30);
    s[p + "PveButton"] = squareButton(86, 0xd04030, 0x802010);
    s[p + "PvpButton"] = squareButton(86, 0x8040c0, 0x4a1a7a);
    s[p + "ReturnHomeButton"] = squareButton(86, 0x40a0d0, 0x1a5a8a);
    s[p + "PointsBox"] = squareButton(70, 0xf0d060, 0xa07a20);
    s[p + "QuestIcon"] = squareButton(70, 0xf0e0a0, 0xb09050);
    s[p + "TrainIcon"] = squareButton(70, 0xa0d0a0, 0x508050);
    s[p + "NavButton"] = navButton();
    s[p + "MidPanel"] = middlePanel();
    json link = navButton();
    s[p + "Link"] = link;
    s["dvk.gameUI.MainUI"] = mainUi();
}

}  // namespace dvk::artgen
