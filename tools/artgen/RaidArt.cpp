#include "RaidArt.h"

#include "Placements.h"

namespace dvk::artgen {

namespace {

constexpr std::uint32_t kInk = 0x4a2a10;
constexpr std::uint32_t kTitleInk = 0x7a3a10;

json label(const std::string& name, double x, double y, double w, double size,
           std::uint32_t colour = kInk, const std::string& align = "left", bool bold = false) {
    return text(name, x, y, w, size + 8, "", size, colour, align, bold);
}

// A button of two looks (up, over) with its caption in `caption`.
json button(double w, double h, const std::string& caption, std::uint32_t top, std::uint32_t bottom,
            std::uint32_t overTop, double size) {
    json frames = json::array();
    const std::uint32_t tops[] = {top, overTop};
    const char* labels[] = {"up", "over"};
    for (int i = 0; i < 2; ++i) {
        json children = json::array();
        children.push_back(gradientRoundRect(0, 0, w, h, h / 2, tops[i], bottom, 2, 0x2a1a08));
        children.push_back(text(caption, 4, (h - size - 8) / 2, w - 8, size + 8, "", size, 0xffffff,
                                "center", true));
        frames.push_back({{"label", labels[i]}, {"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// The frame both popups share: a dark rim, a parchment face and the title
// plate at the top.
json popupFace(double w, double h, json& c) {
    c.push_back(roundRect(0, 0, w, h, 30, 0x3a2410));
    c.push_back(gradientRoundRect(6, 6, w - 12, h - 12, 24, 0xf6e8c4, 0xdcc08a, 2, 0x8a5a24));
    c.push_back(gradientRoundRect((w - 300) / 2, 10, 300, 40, 20, 0xa0502a, 0x5a2408, 2, 0x2a1004));
    c.push_back(
        text("TitleText", (w - 300) / 2 + 10, 16, 280, 30, "", 20, 0xfff0c0, "center", true));
    c.push_back(symbol("dvk.gameUI.closeSkin", "CloseButton", w - 46, 12));
    return c;
}

// 746 by 378: the entry popup; its list of cells lies at 23, 70 (700 by
// 250), Enter and Buy all share the place under it.
json raidPopup() {
    json c = json::array();
    popupFace(746, 378, c);
    c.push_back(roundRect(20, 66, 706, 258, 16, 0xeed8a8, 1, 0xb08a50));
    c.push_back(symbol("dvk.gameUI.RaidEnterButton", "enterBtn", 293, 330));
    c.push_back(symbol("dvk.gameUI.RaidBuyAllButton", "buyallButton", 263, 330));
    return stillClip(std::move(c));
}

// 170 by 240: one needed item; its picture (148 by 140) goes at 11, 8.
json raidPanel() {
    json c = json::array();
    c.push_back(gradientRoundRect(0, 0, 170, 240, 16, 0xfff6dc, 0xe6cc96, 2, 0x9a6a30));
    c.push_back(roundRect(9, 6, 152, 144, 10, 0xffffff, 1, 0xc0a070));
    c.push_back(label("mname", 6, 152, 158, 15, kTitleInk, "center", true));
    c.push_back(label("mcount", 6, 174, 158, 15, 0x2f6a1c, "center", true));
    c.push_back(symbol("dvk.gameUI.RaidCellButton", "buy", 5, 202));
    c.push_back(symbol("dvk.gameUI.RaidCellButton", "request", 87, 202));
    return stillClip(std::move(c));
}

// 740 by 470: the levels popup. The guide picture goes at 14, 60; the three
// level panels stand on the right, the entries and the cooldown under them,
// the reward pictures (85 by 85) along the bottom from the left.
json raidLevelPopup() {
    json c = json::array();
    popupFace(740, 470, c);
    c.push_back(roundRect(12, 58, 189, 289, 12, 0xeed8a8, 1, 0xb08a50));
    for (int i = 0; i < 3; ++i)
        c.push_back(
            symbol("dvk.gameUI.RaidLevelPanel", "panel" + std::to_string(i + 1), 212, 54 + i * 88));
    c.push_back(label("countText", 214, 322, 110, 15, kTitleInk, "left", true));
    c.push_back(label("countNum", 326, 320, 60, 18, 0x2f6a1c, "left", true));
    c.push_back(symbol("dvk.gameUI.RaidWideButton", "MoreCountBtn", 392, 318));
    c.push_back(label("timeText", 214, 356, 110, 15, kTitleInk, "left", true));
    c.push_back(label("timeNum", 326, 354, 130, 18, 0xa02a10, "left", true));
    c.push_back(symbol("dvk.gameUI.RaidWideButton", "FightNowBtn", 560, 318));
    c.push_back(roundRect(12, 378, 716, 88, 12, 0xeed8a8, 1, 0xb08a50));
    for (int i = 0; i < 4; ++i)
        c.push_back(
            symbol("dvk.gameUI.RaidRewardSlot", "reward" + std::to_string(i), 24 + i * 95, 379.5));
    return stillClip(std::move(c));
}

// 512 by 84: frame 1 an open level, frame 2 a locked one with its lock text;
// the level's picture (80 by 80) goes at 8, 2.
json raidLevelPanel() {
    json frames = json::array();
    for (int i = 0; i < 2; ++i) {
        const bool locked = i == 1;
        json children = json::array();
        children.push_back(gradientRoundRect(0, 0, 512, 84, 16, locked ? 0xd8d0c0 : 0xfff4d4,
                                             locked ? 0xa8a090 : 0xe8c888, 2, 0x7a5a30));
        children.push_back(roundRect(6, 1, 84, 82, 10, locked ? 0x8a8478 : 0xffffff, 1, 0x7a5a30));
        if (locked) children.push_back(label("lockText", 104, 30, 260, 16, 0x8a1a10, "left", true));
        children.push_back(symbol("dvk.gameUI.RaidAttackButton", "AttackBtn", 386, 20));
        frames.push_back({{"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// 85 by 85: where a reward picture goes.
json rewardSlot() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 85, 85, 10, 0xfaf0d8, 1, 0xc0a070));
    return stillClip(std::move(c));
}

}  // namespace

void addRaidArt(json& symbols) {
    symbols["dvk.gameUI.RaidPopup"] = raidPopup();
    symbols["dvk.gameUI.RaidPanel"] = raidPanel();
    symbols["dvk.gameUI.RaidLevelPopup"] = raidLevelPopup();
    symbols["dvk.gameUI.RaidLevelPanel"] = raidLevelPanel();
    symbols["dvk.gameUI.RaidRewardSlot"] = rewardSlot();
    symbols["dvk.gameUI.RaidEnterButton"] =
        button(160, 40, "Text_build", 0x6fc04a, 0x2f7a1c, 0x8ad860, 18);
    symbols["dvk.gameUI.RaidBuyAllButton"] =
        button(220, 40, "ButtonText", 0xe8a040, 0x9a5a10, 0xf8c060, 17);
    symbols["dvk.gameUI.RaidCellButton"] =
        button(78, 32, "SelectButtonText", 0x4a90d0, 0x1a4a8a, 0x6ab0f0, 11);
    symbols["dvk.gameUI.RaidAttackButton"] =
        button(112, 44, "buttonText", 0xd05a2a, 0x7a2a08, 0xf07a4a, 18);
    symbols["dvk.gameUI.RaidWideButton"] =
        button(150, 36, "ButtonText", 0x6fc04a, 0x2f7a1c, 0x8ad860, 15);
}

}  // namespace dvk::artgen
