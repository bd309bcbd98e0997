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

}  // namespace

void addBattleUiArt(json& s) {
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
