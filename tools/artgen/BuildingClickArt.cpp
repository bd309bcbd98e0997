/*
 * Builds the JSON clips for a building's action bar and for the interim panel with its list rows,
 * and stores each under a symbol name. The helpers gather children in a JSON array, backing shapes
 * first, and wrap them as a still clip or as a list of frames. Larger clips refer to smaller ones
 * by symbol name alone, so the string in a placement has to match the key that addBuildingClickArt
 * stores. The close button's key comes from addButtonArt instead.
 */
#include "BuildingClickArt.h"

#include <cstdint>
#include <string>

#include "Placements.h"

namespace dvk::artgen {

namespace {

constexpr double kBarW = 520, kBarH = 132;
constexpr double kButton = 72;

// A square button of four frames (up, over, down, disabled) with a letter.
json squareButton(const char* letter, std::uint32_t top, std::uint32_t bottom) {
    json frames = json::array();
    const char* labels[] = {"up", "over", "down", "disabled"};
    for (int i = 0; i < 4; ++i) {
        // The over frame sets one bit in each colour channel: 0x6fc04a becomes 0x6fe06a, where
        // 0x6f stays as it is because it already has that bit. An OR cannot carry from one channel
        // into the next, as an addition could.
        std::uint32_t t = i == 3 ? 0xb0b0b0 : (i == 1 ? top | 0x202020 : top);
        std::uint32_t b = i == 3 ? 0x7a7a7a : bottom;
        json children = json::array();
        children.push_back(gradientRoundRect(0, 0, kButton, kButton, 16, t, b, 2, 0x2a1a08));
        children.push_back(
            text("", 0, 18 + (i == 2 ? 1 : 0), kButton, 36, letter, 28, 0xffffff, "center", true));
        frames.push_back({{"label", labels[i]}, {"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// The finish button: a face, the points price, the bar of 100 frames (one
// per percent done) and the time left.
json finishButton() {
    json children = json::array();
    children.push_back(gradientRoundRect(0, 0, 150, kButton, 16, 0x4a8ad0, 0x1a4a90, 2, 0x0a2040));
    children.push_back(text("num", 8, 4, 134, 24, "", 18, 0xffffff, "center", true));
    children.push_back(symbol("dvk.gameUI.BuildingClickProgress", "progress", 10, 32));
    children.push_back(text("time", 8, 46, 134, 22, "", 15, 0xfff0c0, "center", true));
    return stillClip(std::move(children));
}

// Frame f fills 1.3 * f of the 130-pixel track, so frame 50 gives 65 and frame 100 the full 130.
// Counting from 1 keeps frame number and percent equal; even the first frame shows a 1.3-pixel
// sliver.
json progressClip() {
    json frames = json::array();
    for (int f = 1; f <= 100; ++f) {
        json children = json::array();
        children.push_back(rect(0, 0, 130, 10, 0x202020));
        children.push_back(rect(0, 0, 1.3 * f, 10, 0x6fe04a));
        frames.push_back({{"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

json upgradeButton() {
    json children = json::array();
    children.push_back(gradientRoundRect(0, 0, 110, kButton, 16, 0xe0b040, 0x9a6a10, 2, 0x4a3008));
    children.push_back(text("", 0, 8, 110, 30, "UP", 24, 0xffffff, "center", true));
    children.push_back(text("num", 4, 42, 102, 24, "", 17, 0xffffff, "center", true));
    return stillClip(std::move(children));
}

// Drawn around its own origin, so the bar places it by its centre: at (44, 84) the disc spans x 24
// to 64, and the "Lv" box ends at y 81, just above the level holder at y 82.
json levelBadge() {
    json children = json::array();
    children.push_back(circle(0, 0, 20, 0xf0c040, 2, 0x6a4a08));
    // "Lv" above, the level's picture below it (the bar's "level" holder).
    children.push_back(text("", -18, -19, 36, 16, "Lv", 11, 0x3a2410, "center"));
    return stillClip(std::move(children));
}

// One frame without children, used as a mount point for both the bar's "level" and the panel's
// "list". A shape added here would appear in both.
json emptyClip() {
    return {{"kind", "clip"},
            {"play", false},
            {"frames", json::array({{{"children", json::array()}}})}};
}

// The bar: its origin at its top left; the code centres it.
json buildingClick() {
    json c = json::array();
    c.push_back(roundRect(0, 0, kBarW, kBarH, 24, 0x6b3a10));
    c.push_back(gradientRoundRect(4, 4, kBarW - 8, kBarH - 8, 20, 0xfdf3d6, 0xe8d2a0, 2, 0x9a6a30));
    c.push_back(text("text", 19, 8, 220, 26, "", 20, 0x3a2410, "left", true));
    c.push_back(symbol("dvk.gameUI.BuildingClickLevelBadge", "lv", 44, 84));
    c.push_back(symbol("dvk.gameUI.BuildingClickHolder", "level", 32, 82));
    c.push_back(text("collect", 230, 8, 140, 22, "", 16, 0x3a2410, "center", true));
    // The collect, pet, tech and train buttons share one spot, and the wider finish button has the
    // same centre: 264 + 72 / 2 and 225 + 150 / 2 are both 300. Nothing here hides any of them, so
    // choosing which one shows is left to the user of the clip.
    c.push_back(symbol("dvk.gameUI.BuildingClickCollect", "collect_b", 264, 52));
    c.push_back(symbol("dvk.gameUI.BuildingClickFinish", "finish_b", 225, 52));
    c.push_back(symbol("dvk.gameUI.BuildingClickPet", "pet_b", 264, 52));
    c.push_back(symbol("dvk.gameUI.BuildingClickTech", "tech_b", 264, 52));
    c.push_back(symbol("dvk.gameUI.BuildingClickTrain", "train", 264, 52));
    // These two fields occupy the same box, centred at x 450 like the upgrade button below them,
    // so filling both at once would overlap their text.
    c.push_back(text("upgrade2", 390, 28, 120, 22, "", 16, 0x3a2410, "center", true));
    c.push_back(text("upgrade1", 390, 28, 120, 22, "", 16, 0x3a2410, "center", true));
    c.push_back(symbol("dvk.gameUI.BuildingClickUpgrade", "upgrade_b", 395, 52));
    return stillClip(std::move(c));
}

// The interim screens: a panel with a title, a list area and a close button.
json interimPanel(double w, double h) {
    json c = json::array();
    c.push_back(roundRect(0, 0, w, h, 28, 0x6b3a10));
    c.push_back(gradientRoundRect(6, 6, w - 12, h - 12, 22, 0xfdf3d6, 0xe8d2a0, 2, 0x9a6a30));
    c.push_back(text("TitleText", 40, 14, w - 80, 30, "", 22, 0x3a2410, "center", true));
    c.push_back(symbol("dvk.gameUI.BuildingClickHolder", "list", 24, 56));
    c.push_back(symbol("dvk.gameUI.CloseButton", "CloseButton", w - 30, 30));
    return stillClip(std::move(c));
}

json pickButton() {
    json c = json::array();
    c.push_back(gradientRoundRect(0, 0, 54, 24, 10, 0x6fc04a, 0x2f7a1c, 1, 0x1d4a10));
    c.push_back(text("", 0, 2, 54, 20, "OK", 14, 0xffffff, "center", true));
    return stillClip(std::move(c));
}

// One row of an interim list: name, price and a button.
json interimRow() {
    // The width follows from the 500-wide panel: its list starts at x 24, and 24 + 452 leaves the
    // same 24 at the right.
    json c = json::array();
    c.push_back(roundRect(0, 0, 452, 28, 10, 0xf6e6bc, 1, 0x9a6a30));
    c.push_back(text("nameText", 10, 3, 150, 22, "", 16, 0x3a2410, "left"));
    c.push_back(text("priceText", 162, 5, 226, 22, "", 13, 0x3a2410, "left"));
    c.push_back(symbol("dvk.gameUI.InterimPickButton", "pickButton", 392, 2));
    return stillClip(std::move(c));
}

}  // namespace

// Assigning through the key replaces an entry of the same name, so a repeated call leaves the same
// symbols.
void addBuildingClickArt(json& symbols) {
    symbols["dvk.gameUI.BuildingClick"] = buildingClick();
    symbols["dvk.gameUI.BuildingClickCollect"] = squareButton("OK", 0x6fc04a, 0x2f7a1c);
    symbols["dvk.gameUI.BuildingClickPet"] = squareButton("P", 0xd06a4a, 0x8a2a10);
    symbols["dvk.gameUI.BuildingClickTech"] = squareButton("T", 0x6a8ad0, 0x2a4a8a);
    symbols["dvk.gameUI.BuildingClickTrain"] = squareButton("Tr", 0xa06ad0, 0x5a2a8a);
    symbols["dvk.gameUI.BuildingClickFinish"] = finishButton();
    symbols["dvk.gameUI.BuildingClickProgress"] = progressClip();
    symbols["dvk.gameUI.BuildingClickUpgrade"] = upgradeButton();
    symbols["dvk.gameUI.BuildingClickLevelBadge"] = levelBadge();
    symbols["dvk.gameUI.BuildingClickHolder"] = emptyClip();
    symbols["dvk.gameUI.InterimShopPanel"] = interimPanel(500, 560);
    symbols["dvk.gameUI.InterimPickButton"] = pickButton();
    symbols["dvk.gameUI.InterimListRow"] = interimRow();
}

}  // namespace dvk::artgen
