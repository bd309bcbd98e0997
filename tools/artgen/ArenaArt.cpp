#include "ArenaArt.h"

#include "Placements.h"

namespace dvk::artgen {

namespace {

constexpr std::uint32_t kInk = 0x4a2a10;

json label(const std::string& name, double x, double y, double w, double size,
           std::uint32_t colour = kInk, const std::string& align = "left", bool bold = false) {
    return text(name, x, y, w, size + 8, "", size, colour, align, bold);
}

// 612 by 540: a framed stone-and-sand face.
json background() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 612, 540, 30, 0x5a3210));
    c.push_back(gradientRoundRect(6, 6, 600, 528, 24, 0xf8ecc8, 0xe2c890, 2, 0x8a5a24));
    return stillClip(std::move(c));
}

// 260 by 52: the plate that carries the screen's name.
json title() {
    json c = json::array();
    c.push_back(gradientRoundRect(0, 0, 260, 52, 24, 0xb0602a, 0x6a2a08, 3, 0x3a1404));
    c.push_back(text("TitleText", 10, 10, 240, 32, "", 24, 0xfff0c0, "center", true));
    return stillClip(std::move(c));
}

// 34 by 34: a red disc with a cross, up and over.
json closeSkin() {
    json frames = json::array();
    const std::uint32_t fills[] = {0xc83a2a, 0xe85a3a};
    const char* labels[] = {"up", "over"};
    for (int i = 0; i < 2; ++i) {
        json children = json::array();
        children.push_back(circle(17, 17, 16, fills[i], 2, 0x5a1008));
        children.push_back(polygon(
            json::array({json::array({9, 12}), json::array({12, 9}), json::array({17, 14}),
                         json::array({22, 9}), json::array({25, 12}), json::array({20, 17}),
                         json::array({25, 22}), json::array({22, 25}), json::array({17, 20}),
                         json::array({12, 25}), json::array({9, 22}), json::array({14, 17})}),
            0xffffff));
        frames.push_back({{"label", labels[i]}, {"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// 290 by 254: the ladder's top, its title in "TitleText"; the rows are
// added by the screen below y 44.
json topList() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 290, 254, 16, 0xf4e2b4, 2, 0xa07a40));
    c.push_back(rect(10, 38, 270, 2, 0xa07a40));
    c.push_back(text("TitleText", 10, 8, 270, 28, "", 18, 0x7a3a10, "center", true));
    return stillClip(std::move(c));
}

// A 64-by-64 portrait frame in two looks (up, chosen).
json portrait() {
    json frames = json::array();
    const std::uint32_t fills[] = {0x8ab0d8, 0xe8b850};
    for (std::uint32_t fill : fills) {
        json children = json::array();
        children.push_back(roundRect(0, 0, 64, 64, 10, fill, 2, 0x2a3a5a));
        children.push_back(circle(32, 24, 12, 0xf4d8b0));
        children.push_back(roundRect(12, 40, 40, 22, 12, 0x3a5a8a));
        frames.push_back({{"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// 256 by 78: one opponent, his portrait "b", rank "t1" and game uid "t2".
json rankPanel() {
    json frames = json::array();
    const std::uint32_t tops[] = {0xfaf0d0, 0xfff8e0};
    const char* labels[] = {"up", "over"};
    for (int i = 0; i < 2; ++i) {
        json children = json::array();
        children.push_back(gradientRoundRect(0, 0, 256, 78, 14, tops[i], 0xe8d098, 2, 0x9a6a30));
        children.push_back(symbol("dvk.gameUI.ArenaPortrait", "b", 8, 7));
        children.push_back(label("t1", 84, 12, 164, 17, 0x7a2a10, "left", true));
        children.push_back(label("t2", 84, 44, 164, 15));
        frames.push_back({{"label", labels[i]}, {"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// 290 by 130: the rank "t1", the reward title "t2", the first and second
// counts "t3" and "t4" (the icon goes at 14, 58), the settlement title "t5"
// and its countdown "t6".
json rewardPanel() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 290, 130, 16, 0xf4e2b4, 2, 0xa07a40));
    c.push_back(label("t1", 12, 8, 266, 17, 0x7a2a10, "left", true));
    c.push_back(label("t2", 12, 32, 266, 15));
    c.push_back(roundRect(12, 56, 54, 54, 8, 0xffffff, 1, 0xc0a070));
    c.push_back(label("t3", 72, 72, 60, 16, 0x2f6a1c, "left", true));
    c.push_back(label("t4", 132, 72, 60, 16, 0x2f6a1c, "left", true));
    c.push_back(label("t5", 196, 56, 86, 14, kInk, "center"));
    c.push_back(label("t6", 196, 82, 86, 16, 0xa02a10, "center", true));
    return stillClip(std::move(c));
}

// A 150-by-40 button with its caption in "text".
json countButton() {
    json frames = json::array();
    const std::uint32_t tops[] = {0x6fc04a, 0x8ad860};
    const char* labels[] = {"up", "over"};
    for (int i = 0; i < 2; ++i) {
        json children = json::array();
        children.push_back(gradientRoundRect(0, 0, 150, 40, 18, tops[i], 0x2f7a1c, 2, 0x1d4a10));
        children.push_back(text("text", 4, 8, 142, 26, "", 16, 0xffffff, "center", true));
        frames.push_back({{"label", labels[i]}, {"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// 564 by 56: "t1" the fights title, "t2" the fights left, "b" the extra fight.
json countPanel() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 564, 56, 16, 0xf4e2b4, 2, 0xa07a40));
    c.push_back(label("t1", 16, 14, 200, 18, 0x7a2a10, "left", true));
    c.push_back(label("t2", 220, 12, 60, 22, 0x2f6a1c, "left", true));
    c.push_back(symbol("dvk.gameUI.ArenaCountButton", "b", 400, 8));
    return stillClip(std::move(c));
}

}  // namespace

void addArenaArt(json& symbols) {
    symbols["dvk.gameUI.background"] = background();
    symbols["dvk.gameUI.title"] = title();
    symbols["dvk.gameUI.closeSkin"] = closeSkin();
    symbols["dvk.gameUI.ArenaTopListPanel"] = topList();
    symbols["dvk.gameUI.ArenaPortrait"] = portrait();
    symbols["dvk.gameUI.ArenaRankPanel"] = rankPanel();
    symbols["dvk.gameUI.ArenaRewardPanel"] = rewardPanel();
    symbols["dvk.gameUI.ArenaCountButton"] = countButton();
    symbols["dvk.gameUI.ArenaCountPanel"] = countPanel();
}

}  // namespace dvk::artgen
