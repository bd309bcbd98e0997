#pragma once
// A battle script replayed the way the client's playback replays it: the
// player step with its formation heal and formation skill, then its blow,
// then the enemy step; crit self-damage before the blow, crit additions and
// per-cell effects, the crit heal, the counter-blow; the end test after
// every blow and after a formation skill without one. It keeps only
// health, and notes every entry that names a fighter who is not standing,
// every crit 4 that fells its striker and every step played after the end.

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Value.h"

namespace dvk::gateway::testing {

struct Side {
    std::array<std::optional<double>, 9> health;  // none: no fighter in the cell
    std::array<double, 9> maximum{};
    void put(int cell, double h) {
        health[static_cast<std::size_t>(cell)] = h;
        maximum[static_cast<std::size_t>(cell)] = h;
    }
    bool down() const {
        for (const auto& h : health)
            if (h && *h > 0) return false;
        return true;
    }
};

struct PlaybackResult {
    std::string verdict;  // "win", "lose", or "" when the script ran out first
    Side player, enemy;
    std::vector<std::string> faults;
    int blows = 0, counterBlows = 0, crits = 0, formationSkills = 0, heals = 0;
};

class ScriptPlayback {
public:
    ScriptPlayback(Side player, Side enemy) {
        r_.player = player;
        r_.enemy = enemy;
    }

    PlaybackResult play(const Value& battleInfo) {
        const std::size_t n = battleInfo.size();
        endTest();  // a side without fighters counts as down
        if (!r_.verdict.empty() && n > 0) fault("steps after the end");
        for (std::size_t i = 0; i < n && r_.verdict.empty(); ++i) {
            const Value& step = battleInfo[i];
            step_ = static_cast<int>(i);
            heal(step["zhenfaRevert"]);
            if (r_.verdict.empty()) formationSkill(step["zhenfaSkill"]);
            if (r_.verdict.empty() && step["attack"].has("attacker"))
                blow(step["attack"], r_.player, r_.enemy, "player");
            if (r_.verdict.empty() && step["attackBack"].has("attacker"))
                blow(step["attackBack"], r_.enemy, r_.player, "enemy");
            if (!r_.verdict.empty() && i + 1 < n) fault("steps after the end");
        }
        return r_;
    }

private:
    static int integer(const Value& v) { return static_cast<int>(v.toNumber()); }
    void fault(const std::string& what) {
        r_.faults.push_back("step " + std::to_string(step_) + ": " + what);
    }
    // The standing fighter of a cell, or a fault.
    double* standing(Side& side, const Value& cellValue, const char* what) {
        const int cell = integer(cellValue);
        if (cell < 0 || cell > 8 || !side.health[static_cast<std::size_t>(cell)] ||
            *side.health[static_cast<std::size_t>(cell)] <= 0) {
            fault(std::string(what) + " names cell " + std::to_string(cell) +
                  ", where no fighter stands");
            return nullptr;
        }
        return &*side.health[static_cast<std::size_t>(cell)];
    }
    double maximum(Side& side, const Value& cellValue) {
        return side.maximum[static_cast<std::size_t>(integer(cellValue))];
    }
    void hurt(double& h, double amount) { h = std::max(0.0, h - amount); }
    void gain(Side& side, const Value& cell, double& h, double amount) {
        h = std::min(maximum(side, cell), h + amount);
    }
    void endTest() {
        if (!r_.verdict.empty()) return;
        if (r_.player.down())
            r_.verdict = "lose";
        else if (r_.enemy.down())
            r_.verdict = "win";
    }

    void heal(const Value& revert) {
        if (!revert.isObject()) return;
        const bool enemy = revert.has("defenser");
        Side& side = enemy ? r_.enemy : r_.player;
        const Value& entries = revert[enemy ? "defenser" : "attacker"];
        ++r_.heals;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            double* h = standing(side, entries[i]["index"], "a formation heal");
            if (!h) return;  // the playback stops the list there
            gain(side, entries[i]["index"], *h, integer(entries[i]["health_inc"]));
        }
    }

    void formationSkill(const Value& cast) {
        if (!cast.isObject()) return;
        ++r_.formationSkills;
        const bool enemy = cast.has("defenser");
        const int id = integer(cast[enemy ? "defenserSkillId" : "attackerSkillId"]);
        const Value& entries = cast[enemy ? "defenser" : "attacker"];
        Side& casters = enemy ? r_.enemy : r_.player;
        Side& opposite = enemy ? r_.player : r_.enemy;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (id == 1) {
                double* h = standing(opposite, entries[i]["index"], "a formation skill");
                if (!h) break;
                hurt(*h, integer(entries[i]["damage"]));
            } else {
                double* h = standing(casters, entries[i]["index"], "a formation skill");
                if (!h) continue;  // the heal does not stop; neither is fine
                if (id == 4)
                    gain(casters, entries[i]["index"], *h, integer(entries[i]["health_inc"]));
            }
        }
        endTest();
    }

    void blow(const Value& b, Side& strikers, Side& struck, const char* side) {
        ++r_.blows;
        double* striker =
            standing(strikers, b["attacker"], (std::string(side) + " striker").c_str());
        double* target = standing(struck, b["defenser"], (std::string(side) + " target").c_str());
        if (!striker || !target) return;  // the playback skips a fallen striker's blow
        const int skill = integer(b["skill"]);
        const Value& effects = b["skillEffects"];
        double damage = integer(b["damage"]);
        if (skill > 0) ++r_.crits;
        if (skill == 1 || skill == 5)
            for (std::size_t i = 0; i < effects.size(); ++i)
                damage += integer(effects[i]["damage"]);
        if (skill == 4 && effects.size() > 0) {
            hurt(*striker, integer(effects[std::size_t{0}]["damage"]));
            if (*striker <= 0) fault("crit 4 fells its striker");
        }
        hurt(*target, damage);
        if (skill > 0 && skill != 1 && skill != 4 && skill != 5)
            for (std::size_t i = 0; i < effects.size(); ++i) {
                double* h = standing(struck, effects[i]["index"], "a crit effect");
                if (!h) break;
                hurt(*h, integer(effects[i]["damage"]));
            }
        endTest();
        if (!r_.verdict.empty()) return;
        if (skill == 18 && effects.size() > 0)
            gain(strikers, b["attacker"], *striker,
                 std::ceil(integer(effects[std::size_t{0}]["damage"]) / 2.0));
        const int back = integer(b["back_damage"]);
        if (back > 0) {
            ++r_.counterBlows;
            if (*target <= 0) fault("a fallen fighter strikes back");
            if (*striker <= 0) fault("a counter-blow on a fallen striker");
            hurt(*striker, back);
            endTest();
        }
    }

    PlaybackResult r_;
    int step_ = 0;
};

// Whether the playback ended where the outcome says: the verdict (or, for a
// script that runs out, the outcome as skip applies it) and the winners'
// health, cell by cell.
inline std::vector<std::string> disagreements(const PlaybackResult& played, const Value& winer) {
    std::vector<std::string> out = played.faults;
    const bool won = winer["winer"].toString() == "attacker";
    if (!played.verdict.empty() && (played.verdict == "win") != won)
        out.push_back("the playback ends in " + played.verdict + ", the outcome says " +
                      winer["winer"].toString());
    const Side& winners = won ? played.player : played.enemy;
    const Value& army = winer["army"];
    for (int cell = 0; cell < 9; ++cell) {
        const auto& h = winners.health[static_cast<std::size_t>(cell)];
        const Value& entry = army[static_cast<std::size_t>(cell)];
        if (!h) {
            if (entry.has("nowhealth"))
                out.push_back("cell " + std::to_string(cell) + " has no fighter but a nowhealth");
            continue;
        }
        if (*h > 0 && (!entry.has("nowhealth") || entry["nowhealth"].toNumber() != *h))
            out.push_back("cell " + std::to_string(cell) + " stands at " + std::to_string(*h) +
                          ", the outcome says " + entry["nowhealth"].toString());
        if (*h <= 0 && entry.has("nowhealth"))
            out.push_back("cell " + std::to_string(cell) + " fell, the outcome gives it health");
    }
    if (!played.verdict.empty() && !(won ? played.enemy : played.player).down())
        out.push_back("the losers still stand");
    return out;
}

}  // namespace dvk::gateway::testing
