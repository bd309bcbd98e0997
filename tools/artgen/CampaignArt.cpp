#include "CampaignArt.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "Placements.h"

namespace dvk::artgen {

namespace {

// A wobbly oval of land inside a w by h box from the origin: the island's
// outline, so that a pixel hit test follows the land and not the box.
json landPoints(double x, double y, double w, double h, double wobble) {
    json pts = json::array();
    const int n = 24;
    for (int i = 0; i < n; ++i) {
        double a = 2 * std::numbers::pi * i / n;
        double r = 1 + wobble * std::sin(3 * a) * std::cos(2 * a);
        pts.push_back({x + w / 2 + std::cos(a) * w / 2 * r * 0.96,
                       y + h / 2 + std::sin(a) * h / 2 * r * 0.96});
    }
    return pts;
}

json land(double x, double y, double w, double h, std::uint32_t fill, std::uint32_t shore,
          double wobble = 0.08) {
    return polygon(landPoints(x, y, w, h, wobble), fill, 3, shore);
}

// A padlock centred on (cx, cy).
void padlock(json& c, double cx, double cy) {
    json shackle = circle(cx, cy - 8, 9, 0x8a8a8a, 3, 0x303030);
    c.push_back(shackle);
    c.push_back(roundRect(cx - 13, cy - 6, 26, 22, 6, 0x505050, 2, 0x202020));
    c.push_back(circle(cx, cy + 4, 3, 0x101010));
}

// A flag on a pole whose foot is at (x, y).
void flag(json& c, double x, double y, std::uint32_t colour) {
    c.push_back(rect(x, y - 40, 3, 40, 0x4a2a10));
    c.push_back(polygon(json::array({{x + 3, y - 40}, {x + 30, y - 32}, {x + 3, y - 24}}), colour,
                        1, 0x3a0a08));
}

// A tick on a disc centred on (cx, cy).
void tickDisc(json& c, double cx, double cy) {
    c.push_back(circle(cx, cy, 16, 0x2a6ab0, 2, 0xffffff));
    c.push_back(polygon(json::array({{cx - 9, cy},
                                     {cx - 4, cy - 5},
                                     {cx - 1, cy + 1},
                                     {cx + 8, cy - 9},
                                     {cx + 12, cy - 5},
                                     {cx - 1, cy + 9}}),
                        0xffffff));
}

// A horned skull-like boss mark centred on (cx, cy).
void bossMark(json& c, double cx, double cy, std::uint32_t face) {
    c.push_back(polygon(json::array({{cx - 16, cy - 6}, {cx - 24, cy - 22}, {cx - 8, cy - 12}}),
                        0xe8e0c0, 1, 0x202020));
    c.push_back(polygon(json::array({{cx + 16, cy - 6}, {cx + 24, cy - 22}, {cx + 8, cy - 12}}),
                        0xe8e0c0, 1, 0x202020));
    c.push_back(circle(cx, cy, 15, face, 2, 0x202020));
    c.push_back(circle(cx - 6, cy - 2, 4, 0x101010));
    c.push_back(circle(cx + 6, cy - 2, 4, 0x101010));
}

constexpr double kIslandW = 150, kIslandH = 104;

// The island looks, 150 by 104 from the origin. Locked: grey rock with a
// padlock; current: bright green land with a red flag and a gold rim;
// passed: faded land with a blue tick. Boss islands are larger, carry the
// boss mark and the word BOSS.
json islandLock(bool boss) {
    json c = json::array();
    c.push_back(land(0, 10, kIslandW, kIslandH - 10, boss ? 0x5a5a60 : 0x8a8a90, 0x404048));
    c.push_back(land(30, 30, 60, 30, boss ? 0x6c6c74 : 0x9c9ca2, 0x707078, 0.15));
    if (boss) {
        bossMark(c, 110, 40, 0x9a9a9a);
        c.push_back(text("boss", 20, 74, 110, 20, "BOSS", 14, 0xd0d0d0, "center", true));
    }
    padlock(c, 62, 56);
    return stillClip(c);
}

json islandEnable(bool boss) {
    json c = json::array();
    c.push_back(land(-4, 6, kIslandW + 8, kIslandH - 2, 0xffd040, 0xffd040));
    c.push_back(land(0, 10, kIslandW, kIslandH - 10, 0x3cb043, 0x1d6a20));
    c.push_back(land(28, 28, 70, 34, 0x5ad05a, 0x2a8a2a, 0.15));
    flag(c, 70, 56, 0xe02020);
    if (boss) {
        bossMark(c, 112, 42, 0xe04030);
        c.push_back(text("boss", 20, 74, 110, 20, "BOSS", 14, 0xffffff, "center", true));
    }
    return stillClip(c);
}

json islandPassed(bool boss) {
    json c = json::array();
    c.push_back(land(0, 10, kIslandW, kIslandH - 10, 0x8fb08a, 0x5a7a56));
    c.push_back(land(28, 28, 70, 34, 0xa8c4a2, 0x7a9a76, 0.15));
    if (boss) {
        bossMark(c, 112, 42, 0xb0a090);
        c.push_back(text("boss", 20, 74, 110, 20, "BOSS", 14, 0x405040, "center", true));
    }
    tickDisc(c, 62, 52);
    return stillClip(c);
}

// The home marker: frame 1 plain land, frame 2 with the player's house.
json homeIsland() {
    json plain = json::array({land(0, 10, kIslandW, kIslandH - 10, 0x3c9a43, 0x1d5a20)});
    json withHouse = plain;
    withHouse.push_back(rect(52, 40, 46, 30, 0xf0e0c0, 2, 0x5a3a10));
    withHouse.push_back(
        polygon(json::array({{46, 42}, {75, 18}, {104, 42}}), 0xc03a20, 2, 0x5a1a08));
    withHouse.push_back(rect(68, 52, 14, 18, 0x6a3a10));
    return {{"kind", "clip"},
            {"play", false},
            {"frames", json::array({{{"children", plain}}, {{"children", withHouse}}})}};
}

// The arrow over the current island: a golden arrow pointing down, its tip
// at the bottom of its 48 by 64 box.
json pveAttacking() {
    json c = json::array();
    c.push_back(
        polygon(json::array({{14, 0}, {34, 0}, {34, 34}, {48, 34}, {24, 64}, {0, 34}, {14, 34}}),
                0xffc020, 3, 0x8a4a00));
    return stillClip(c);
}

// The sea with a few waves, w by h from the origin (few shapes: the
// picture's bounds and hit test walk them).
void sea(json& c, double w, double h, std::uint32_t top, std::uint32_t bottom) {
    c.push_back(gradientRoundRect(0, 0, w, h, 0, top, bottom));
    int row = 0;
    for (double y = 80; y < h; y += 240, ++row)
        for (double x = row % 2 ? 200 : 60; x + 36 <= w; x += 320)
            c.push_back(polygon(
                json::array({{x, y}, {x + 18, y - 8}, {x + 36, y}, {x + 18, y - 4}}), 0xd0ecff));
}

// A dotted route between two island boxes' centres.
void route(json& c, double x0, double y0, double x1, double y1) {
    const int n = 6;
    for (int i = 1; i < n; ++i) {
        double t = static_cast<double>(i) / n;
        c.push_back(circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 4, 0xfff4d0));
    }
}

struct IslandSpot {
    const char* name;
    const char* look;
    double x, y;
    const char* id;  // the label: the sample data's island id
};

json regionPicture(double w, double h, std::uint32_t top, std::uint32_t bottom,
                   std::initializer_list<IslandSpot> spots, const std::string& title) {
    json c = json::array();
    sea(c, w, h, top, bottom);
    c.push_back(text("regionTitle", 20, 16, 400, 36, title, 28, 0xffffff, "left", true));
    const IslandSpot* prev = nullptr;
    for (const auto& s : spots) {
        if (prev)
            route(c, prev->x + kIslandW / 2, prev->y + kIslandH / 2, s.x + kIslandW / 2,
                  s.y + kIslandH / 2);
        prev = &s;
    }
    for (const auto& s : spots) {
        c.push_back(symbol(s.look, s.name, s.x, s.y));
        json label = text(std::string(s.name) + "Label", s.x, s.y + kIslandH + 2, kIslandW, 20,
                          s.id, 14, 0xffffff, "center", true);
        c.push_back(label);
    }
    return stillClip(c);
}

// The overview: the sea with the two sample regions as land, the forest on
// the left and the desert on the right, overlapping at one cape.
json worldMap() {
    const double W = 960, H = 640;
    json c = json::array();
    sea(c, W, H, 0x2a7ab8, 0x144a80);
    c.push_back(text("title", 0, 18, W, 40, "World", 30, 0xffffff, "center", true));
    // The region clips are their own symbols, each a named child.
    c.push_back(symbol("WorldMap.senlin", "senlin", 0, 0));
    c.push_back(symbol("WorldMap.shamo", "shamo", 0, 0));
    json l1 = text("PveWorldMap1", 140, 300, 300, 40, "", 26, 0xffffff, "center", true);
    json l2 = text("PveWorldMap2", 540, 330, 300, 40, "", 26, 0x4a2a00, "center", true);
    c.push_back(l1);
    c.push_back(l2);
    return stillClip(c);
}

json worldRegion(bool forest) {
    if (forest)
        return stillClip(
            json::array({polygon(landPoints(60, 120, 480, 400, 0.12), 0x3a9a40, 4, 0x1a5a20),
                         circle(200, 260, 40, 0x2a7a30), circle(300, 420, 34, 0x2a7a30),
                         circle(400, 240, 30, 0x2a7a30)}));
    return stillClip(
        json::array({polygon(landPoints(470, 160, 440, 380, 0.1), 0xe0c070, 4, 0x9a7a30),
                     polygon(json::array({{640, 300}, {680, 250}, {720, 300}}), 0xc8a050),
                     polygon(json::array({{720, 430}, {770, 370}, {820, 430}}), 0xc8a050)}));
}

// The pre-battle box, 420 by 380: title bar, the enemy picture's holder,
// the island's name, three label and value rows, the reward line, the
// strategy and attack buttons and the close button.
json startBattle() {
    const double W = 420, H = 380;
    json c = json::array();
    c.push_back(roundRect(0, 0, W, H, 28, 0x6b3a10));
    c.push_back(gradientRoundRect(6, 6, W - 12, H - 12, 22, 0xfdf3d6, 0xe8d2a0, 2, 0x9a6a30));
    c.push_back(gradientRoundRect(80, 14, W - 160, 34, 18, 0x9a5a2a, 0x6a3410, 2, 0x3a1a08));
    c.push_back(text("TitleText", 90, 18, W - 180, 28, "", 20, 0xfff0c0, "center", true));
    c.push_back(symbol("dvk.gameUI.StartBattle.petimg", "petimg", 30, 70));
    c.push_back(text("level_text", 150, 70, 240, 28, "", 20, 0x5a2a08, "left", true));
    const char* rows[][2] = {{"t1", "t2"}, {"t3", "t4"}, {"t5", "t6"}};
    for (int i = 0; i < 3; ++i) {
        double y = 108 + i * 30;
        c.push_back(text(rows[i][0], 150, y, 110, 24, "", 16, 0x3a2410, "left"));
        c.push_back(text(rows[i][1], 262, y, 140, 24, "", 16, 0x1a1a60, "left", true));
    }
    c.push_back(text("reward", 30, 214, W - 60, 26, "", 16, 0x3a2410, "center", true));
    c.push_back(symbol("dvk.gameUI.CommonButton", "b1", 60, H - 90));
    c.push_back(symbol("dvk.gameUI.CommonButton", "b2", W - 200, H - 90));
    c.push_back(symbol("dvk.gameUI.CloseButton", "CloseButton", W - 30, 30));
    return stillClip(c);
}

// The skip bar: 760 by 50, the skip button at its right.
json startBattlePopup() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 760, 50, 16, 0x202a3a, 2, 0x8090b0));
    c.push_back(symbol("dvk.gameUI.CommonButton", "CancelBtn", 620, 5));
    return stillClip(c);
}

}  // namespace

void addCampaignArt(json& symbols) {
    symbols["WorldMap.senlin"] = worldRegion(true);
    symbols["WorldMap.shamo"] = worldRegion(false);
    symbols["WorldMap"] = worldMap();
    symbols["IslandLock"] = islandLock(false);
    symbols["IslandBoss_Lock"] = islandLock(true);
    symbols["IslandEnable"] = islandEnable(false);
    symbols["IslandPassed"] = islandPassed(false);
    symbols["IslandBoss_Enable"] = islandEnable(true);
    symbols["IslandBoss_Passed"] = islandPassed(true);
    symbols["HomeIsland"] = homeIsland();
    symbols["PveAttacking"] = pveAttacking();
    // Forest: larger than a 1024 by 768 stage on both axes; the home
    // marker, the two sample islands and a third placeholder.
    symbols["senlin"] = regionPicture(1600, 1100, 0x3a9ad0, 0x1a5a90,
                                      {{"island0", "HomeIsland", 330, 720, "home"},
                                       {"island1", "IslandLock", 560, 560, "2000001"},
                                       {"island2", "IslandBoss_Lock", 850, 430, "2000002"},
                                       {"island3", "IslandLock", 1110, 300, "2000004"}},
                                      "Forest");
    // Desert: wider than such a stage, lower than it.
    symbols["shamo"] =
        regionPicture(1400, 560, 0x4a9ac0, 0x2a6a90,
                      {{"island1", "IslandBoss_Lock", 620, 220, "2000003"}}, "Desert");
    symbols["dvk.gameUI.StartBattle.petimg"] =
        stillClip(json::array({roundRect(0, 0, 100, 100, 12, 0xcdb98a, 2, 0x8a6a30)}));
    symbols["dvk.gameUI.StartBattle"] = startBattle();
    symbols["dvk.gameUI.StartBattlePopup"] = startBattlePopup();
}

}  // namespace dvk::artgen
