#include "BattleUiArt.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "Placements.h"

namespace dvk::artgen {

namespace {

// Frame f (1 to 100) fills f per cent of a 60 x 8 bar.
json healthBar(std::uint32_t fill) {
    json frames = json::array();
    for (int f = 1; f <= 100; ++f) {
        json children = json::array({rect(0, 0, 60, 8, 0x301010, 1, 0x000000)});
        children.push_back(rect(1, 1, 58.0 * f / 100, 6, fill));
        frames.push_back({{"children", children}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// The crit skills of the sample database (CritSkill rows), by name.
constexpr const char* kSkills[] = {"c1", "c2", "c3", "c6", "c8", "c10", "c14", "c17", "c18", "c19"};

std::uint32_t skillColour(int i) {
    constexpr std::uint32_t colours[] = {0xff6020, 0x20a0ff, 0xffd020, 0x40d060, 0xd040d0};
    return colours[i % 5];
}

// A burst that grows over eight frames around the fighter's middle, with
// the skill's name.
json skillClip(const std::string& name, std::uint32_t colour) {
    json frames = json::array();
    for (int f = 0; f < 8; ++f) {
        double r = 12 + f * 7;
        json burst = circle(0, -50, r, colour, 3, 0xffffff);
        burst["alpha"] = 1 - f * 0.1;
        frames.push_back({{"children", json::array({burst, text("n", -30, -60, 60, 20, name, 13,
                                                                0xffffff, "center", true)})}});
    }
    return {{"kind", "clip"}, {"frames", frames}};
}

json skillIcon(const std::string& name, std::uint32_t colour) {
    return stillClip(json::array({roundRect(0, 0, 16, 16, 4, colour, 1, 0x000000),
                                  text("n", 0, 2, 16, 12, name, 8, 0x000000, "center", true)}));
}

// A cell of the battle grid: a flat diamond around its origin, the point a
// fighter stands on.
json gridCell(const std::string& name, double x, double y, std::uint32_t fill) {
    json cell = polygon(json::array({json::array({-45, 0}), json::array({0, -20}),
                                     json::array({45, 0}), json::array({0, 20})}),
                        fill, 1, 0x202020);
    cell["name"] = name;
    cell["x"] = x;
    cell["y"] = y;
    return cell;
}

// The two three-by-three grids, relative to the grid's place (150, 350) in
// the 1250 x 650 world: the player's columns left of the middle with column 0
// in front, the enemy's mirrored on the right.
json battleGrid() {
    json cells = json::array();
    for (int c = 0; c < 9; ++c) {
        const int col = c % 3, row = c / 3;
        cells.push_back(gridCell("grid" + std::to_string(c), 300 - col * 120 + row * 20,
                                 -100 + row * 100, 0x4080c0));
        cells.push_back(gridCell("right_grid" + std::to_string(c), 650 + col * 120 - row * 20,
                                 -100 + row * 100, 0xc05040));
    }
    return stillClip(cells);
}

// The energy gauge of a side: frame f fills f per cent.
json energyGauge(std::uint32_t fill) {
    json frames = json::array();
    for (int f = 1; f <= 100; ++f)
        frames.push_back({{"children", json::array({rect(0, 0, 200, 14, 0x202020, 1, 0x000000),
                                                    rect(1, 1, 198.0 * f / 100, 12, fill)})}});
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// One side's bar: the head holder, the gauge and its number.
json energySide(const std::string& gauge, bool left) {
    const double headX = left ? 0 : 218, gaugeX = left ? 92 : 10;
    json c = json::array({roundRect(0, 0, 300, 90, 12, 0x1c2430, 2, 0xd0b060),
                          symbol("com.dvk.gameUI.BattleVsHead", "headC", headX, 0),
                          symbol(gauge, "maskBar", gaugeX, 52),
                          text("num", gaugeX, 24, 200, 22, "0", 16, 0xffffff, "center", true)});
    return stillClip(c);
}

json headHolder() {
    return stillClip(json::array({roundRect(6, 10, 70, 70, 8, 0x303848, 1, 0x808080)}));
}

// A round face standing for a player without a profile picture.
json noProfileHead() {
    return stillClip(json::array({rect(0, 0, 50, 50, 0x8090a0), circle(25, 19, 10, 0xd0d8e0),
                                  roundRect(9, 33, 32, 17, 12, 0xd0d8e0)}));
}

json returnButton() {
    json frames = json::array();
    for (std::uint32_t fill : {0x506070u, 0x6a8098u})
        frames.push_back({{"children", json::array({roundRect(0, 0, 110, 40, 14, fill, 2, 0xe0e0e0),
                                                    text("ButtonText", 0, 10, 110, 22, "Skip", 16,
                                                         0xffffff, "center", true)})}});
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// The princess who guides the first battles, with her speech bubble.
json princessHelp() {
    return stillClip(json::array(
        {polygon(json::array({json::array({-30, 0}), json::array({30, 0}), json::array({12, -70}),
                              json::array({-12, -70})}),
                 0xe070b0, 2, 0x602040),
         circle(0, -85, 16, 0xf8d8c0, 1, 0x604030),
         polygon(
             json::array({json::array({-14, -98}), json::array({-8, -112}), json::array({0, -102}),
                          json::array({8, -112}), json::array({14, -98})}),
             0xf0d020),
         roundRect(30, -150, 170, 50, 12, 0xffffff, 2, 0x404040),
         text("tip", 36, -140, 158, 30, "Watch them fight!", 14, 0x202020, "center", true)}));
}

// The flash before a crit skill: a ring that opens over ten frames.
json critPreaction() {
    json frames = json::array();
    for (int f = 0; f < 10; ++f) {
        json ring = circle(0, 0, 10 + f * 6, 0xfff060, 4, 0xff8000);
        ring["alpha"] = 1 - f * 0.08;
        frames.push_back({{"children", json::array({ring})}});
    }
    return {{"kind", "clip"}, {"frames", frames}};
}

// A formation skill: its cast in the middle of the field (12 frames) and its
// strike on a grid's centre (30 frames, the amounts shown 20 before the end).
json formationCast(std::uint32_t colour, int skill) {
    json frames = json::array();
    for (int f = 0; f < 12; ++f) {
        json disc = circle(0, 0, 20 + f * 8, colour, 3, 0xffffff);
        disc["alpha"] = 0.9 - f * 0.05;
        frames.push_back({{"children", json::array({disc, text("n", -60, -12, 120, 24,
                                                               "Formation " + std::to_string(skill),
                                                               18, 0xffffff, "center", true)})}});
    }
    return {{"kind", "clip"}, {"frames", frames}};
}

json formationStrike(std::uint32_t colour) {
    json frames = json::array();
    for (int f = 0; f < 30; ++f) {
        const double grow = f < 15 ? f : 30 - f;
        json burst = polygon(json::array({json::array({0, -60 - grow * 4}), json::array({40, 0}),
                                          json::array({0, 30}), json::array({-40, 0})}),
                             colour, 2, 0xffffff);
        burst["alpha"] = 0.85;
        json ring = circle(0, 0, 30 + f * 5, colour, 3, 0xffffff);
        ring["alpha"] = 0.4;
        frames.push_back({{"children", json::array({ring, burst})}});
    }
    return {{"kind", "clip"}, {"frames", frames}};
}

}  // namespace

void addBattleUiArt(json& s) {
    s["BattleGrid"] = battleGrid();
    s["com.dvk.gameUI.BattleVsHead"] = headHolder();
    s["com.dvk.gameUI.BattleVsPlayerGauge"] = energyGauge(0x40a0ff);
    s["com.dvk.gameUI.BattleVsEnemyGauge"] = energyGauge(0xff6040);
    s["com.dvk.gameUI.BattleVsPlayer"] = energySide("com.dvk.gameUI.BattleVsPlayerGauge", true);
    s["com.dvk.gameUI.BattleVsEnemy"] = energySide("com.dvk.gameUI.BattleVsEnemyGauge", false);
    s["com.dvk.gameUI.BattleVs"] =
        stillClip(json::array({symbol("com.dvk.gameUI.BattleVsPlayer", "playerBar", 0, 0),
                               text("vs", 300, 28, 80, 36, "VS", 28, 0xffd040, "center", true),
                               symbol("com.dvk.gameUI.BattleVsEnemy", "enemyBar", 380, 0)}));
    s["dvk.gameUI.NoProfileHead"] = noProfileHead();
    s["dvk.gameUI.ReturnButton"] = returnButton();
    s["PrincessHelp"] = princessHelp();
    s["com.dvk.skill.CritSkillPreaction"] = critPreaction();
    constexpr std::uint32_t formationColours[] = {0xff5020, 0xffc020, 0x40a0ff, 0x40e070};
    for (int k = 1; k <= 4; ++k) {
        const std::string key = "zf" + std::to_string(k);
        s[key + "_attacking"] = formationCast(formationColours[k - 1], k);
        s[key + "_attacked"] = formationStrike(formationColours[k - 1]);
    }
    s["dvk.gameUI.PlayerHeathBar"] = healthBar(0x30d040);
    s["dvk.gameUI.EnemyHeathBar"] = healthBar(0xe03030);
    int i = 0;
    for (const char* name : kSkills) {
        const std::string base = std::string("com.dvk.skill.") + name;
        s[base] = skillClip(name, skillColour(i));
        s[base + "_icon"] = skillIcon(name, skillColour(i));
        ++i;
    }
}

}  // namespace dvk::artgen
