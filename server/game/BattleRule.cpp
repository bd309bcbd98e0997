#include "BattleRule.h"

#include <algorithm>

namespace dvk::gateway {

namespace {

std::vector<int> living(const BattleGrid& g) {
    std::vector<int> cells;
    for (int i = 0; i < 9; ++i)
        if (g[i] && g[i]->health > 0) cells.push_back(i);
    return cells;
}

std::int64_t totalHealth(const BattleGrid& g) {
    std::int64_t sum = 0;
    for (const auto& f : g)
        if (f) sum += std::max<std::int64_t>(0, f->health);
    return sum;
}

std::int64_t startHealth(const BattleGrid& g) {
    std::int64_t sum = 0;
    for (const auto& f : g)
        if (f) sum += f->health;
    return sum;
}

Value blow(int attacker, int defenser, std::int64_t damage) {
    return Value::object({{"attacker", attacker},
                          {"defenser", defenser},
                          {"damage", static_cast<int>(damage)},
                          {"back_damage", 0},
                          {"skill", 0}});
}

// The striker of a round: the living fighters take turns in cell order.
bool strike(BattleGrid& from, BattleGrid& to, int round, Value& out) {
    auto strikers = living(from);
    auto targets = living(to);
    if (strikers.empty() || targets.empty()) return false;
    int s = strikers[static_cast<std::size_t>(round) % strikers.size()];
    int t = targets.front();
    std::int64_t d = BattleRule::damage(*from[s], *to[t]);
    to[t]->health -= d;
    out = blow(s, t, d);
    return true;
}

Value army(const BattleGrid& g) {
    Value cells = Value::array();
    for (const auto& f : g) {
        if (!f)
            cells.push(Null{});
        else if (f->health > 0)
            cells.push(Value::object({{"nowhealth", static_cast<int>(f->health)}}));
        else
            cells.push(Value::object());
    }
    return cells;
}

}  // namespace

std::int64_t BattleRule::damage(const Fighter& striker, const Fighter& target) {
    return std::max<std::int64_t>(1, striker.attack - target.armor / 2);
}

BattleResult BattleRule::fight(BattleGrid attackers, BattleGrid defenders, int attackerSkillId) {
    BattleResult r;
    std::int64_t attackStart = startHealth(attackers), defendStart = startHealth(defenders);
    for (int round = 0; round < kMaxRounds; ++round) {
        if (living(attackers).empty() || living(defenders).empty()) break;
        Value step = Value::object({{"round", round + 1},
                                    {"attacker_energy", 0},
                                    {"defenser_energy", 0},
                                    {"zhenfaSkill", Null{}},
                                    {"zhenfaRevert", Null{}}});
        if (round == 0 && showsFormationSkill(attackerSkillId)) {
            // The cast names its side's cells, its skill id beside the list.
            Value cells = Value::array();
            for (int cell : living(attackers)) cells.push(Value::object({{"index", cell}}));
            step.set("zhenfaSkill", Value::object({{"attacker", cells},
                                                   {"attackerSkillId", attackerSkillId}}));
        }
        Value attack = Value::array(), back = Value::array();
        strike(attackers, defenders, round, attack);
        strike(defenders, attackers, round, back);
        step.set("attack", attack);
        step.set("attackBack", back);
        r.battleInfo.push(step);
    }
    bool attackersUp = !living(attackers).empty();
    bool defendersUp = !living(defenders).empty();
    if (attackersUp && !defendersUp) {
        r.attackerWon = true;
    } else if (attackersUp && defendersUp) {
        // Undecided after the last round: the larger share of health left wins,
        // a tie goes to the defender.
        r.attackerWon = totalHealth(attackers) * std::max<std::int64_t>(1, defendStart) >
                        totalHealth(defenders) * std::max<std::int64_t>(1, attackStart);
    }
    r.winer = Value::object({{"winer", r.attackerWon ? "attacker" : "defenser"},
                             {"army", army(r.attackerWon ? attackers : defenders)}});
    r.attackersAfter = attackers;
    r.defendersAfter = defenders;
    return r;
}

}  // namespace dvk::gateway
