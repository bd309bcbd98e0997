/*
 * Simulates a battle round by round on one BattleSetup, changing the fighters' health in place and
 * writing each amount into that round's step. A round runs the formation's heal, its skill, the
 * attackers' blow, then the defenders' blow, with an end test between them so that a decided
 * battle gets no further blows. The helpers share the setup by reference, so the outcome, the
 * surviving army and the grids handed back are all read from the same fighters the rounds changed.
 * Nothing is random: equal setups give equal scripts.
 */
#include "BattleRule.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace dvk::gateway {

namespace {

// Cells come out in ascending order, which both the choice of target and the striker's turn rely
// on. The list is a snapshot, so callers can hurt fighters while walking it.
std::vector<int> living(const BattleGrid& g) {
    std::vector<int> cells;
    for (int i = 0; i < 9; ++i)
        if (g[i] && g[i]->health > 0) cells.push_back(i);
    return cells;
}

// A grid with no fighters at all counts as down, just like one whose fighters have all fallen.
bool down(const BattleGrid& g) {
    return living(g).empty();
}

std::int64_t totalHealth(const BattleGrid& g) {
    std::int64_t sum = 0;
    for (const auto& f : g)
        if (f) sum += std::max<std::int64_t>(0, f->health);
    return sum;
}

// Counts fallen and wounded fighters at their full maximum, so it is meaningful once `fight` has
// raised each maxHealth to at least the health.
std::int64_t startHealth(const BattleGrid& g) {
    std::int64_t sum = 0;
    for (const auto& f : g)
        if (f) sum += f->maxHealth;
    return sum;
}

// Health and damage are kept in 64 bits; the clamp touches just the number written to the script.
Value num(std::int64_t n) {
    return Value(static_cast<int>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX)));
}

// Takes health as the playback does: never below 0.
void hurt(Fighter& f, std::int64_t amount) {
    f.health = std::max<std::int64_t>(0, f.health - amount);
}

// Needs maxHealth to be no lower than health, which `fight` sets up first; otherwise a heal would
// take health away.
void heal(Fighter& f, std::int64_t amount) {
    f.health = std::min(f.maxHealth, f.health + amount);
}

// The two percentages multiply rather than add, and the result is cut, not rounded: 100 with 50 up
// and 25 down is 112.5, giving 112. Even a reduction of 100 percent leaves 1.
std::int64_t scaled(std::int64_t amount, double percentUp, double percentDown) {
    double d = static_cast<double>(amount) * (1 + percentUp / 100) * (1 - percentDown / 100);
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::trunc(d)));
}

// The state of one running battle. It borrows the setup, which must outlive it, and `who` is 0 for
// the attackers and 1 for the defenders throughout, also as the index into `energy`.
struct Fight {
    BattleSetup& s;
    std::int64_t energy[2] = {0, 0};  // attackers, defenders
    bool over = false;
    bool attackersWon = false;

    BattleGrid& side(int who) { return who == 0 ? s.attackers : s.defenders; }
    // The blow of `who` on the other side: its formation's attack up, the
    // target side's defence up.
    std::int64_t blowDamage(int who, const Fighter& striker, const Fighter& target) const {
        // Only the attackers have a formation, so its attack bonus applies when they strike and
        // its defence bonus when the defenders do. Counter-blows pass through here with the sides
        // swapped.
        return scaled(BattleRule::damage(striker, target), who == 0 ? s.formation.damagePercent : 0,
                      who == 1 ? s.formation.defensePercent : 0);
    }

    // The playback's end test: the attackers are tested first.
    void endTest() {
        // The first decision stands; later calls cannot turn it. If both sides are down at once,
        // the attackers lose.
        if (over) return;
        if (down(s.attackers)) {
            over = true;
            attackersWon = false;
        } else if (down(s.defenders)) {
            over = true;
            attackersWon = true;
        }
    }

    Value formationHeal(int round) {
        if (s.formation.regHpPercent <= 0 || round <= 1) return Null{};
        Value entries = Value::array();
        for (int cell : living(s.attackers)) {
            Fighter& f = *s.attackers[cell];
            if (f.health >= f.maxHealth) continue;
            // The amount is at least 1 but no more than what is missing, so the script names
            // exactly what was applied. With a maximum of 250 and 5 percent the heal is 12; at 245
            // health it shrinks to 5.
            std::int64_t inc = std::max<std::int64_t>(
                1, static_cast<std::int64_t>(std::trunc(static_cast<double>(f.maxHealth) *
                                                        s.formation.regHpPercent / 100)));
            inc = std::min(inc, f.maxHealth - f.health);
            heal(f, inc);
            entries.push(Value::object({{"index", cell}, {"health_inc", num(inc)}}));
        }
        if (entries.size() == 0) return Null{};
        return Value::object({{"attacker", entries}});
    }

    // Casts in the single round equal to `activateRound`, and gives null when the id is out of
    // range or no entry results.
    Value formationSkill(int round) {
        const FormationPower& f = s.formation;
        if (f.skillId < 1 || f.skillId > 4 || round != f.activateRound) return Null{};
        Value entries = Value::array();
        const auto casters = living(s.attackers);
        const std::size_t limit = static_cast<std::size_t>(std::max(1, f.targets));
        if (f.skillId == 1) {
            // Half the strongest caster's attack on each target.
            std::int64_t strongest = 0;
            for (int cell : casters) strongest = std::max(strongest, s.attackers[cell]->attack);
            // The amount ignores the target's armour and the formation's percentages: a strongest
            // attack of 75 takes 37 from each target.
            const std::int64_t amount = std::max<std::int64_t>(1, strongest / 2);
            for (int cell : living(s.defenders)) {
                if (entries.size() >= limit) break;
                hurt(*s.defenders[cell], amount);
                entries.push(Value::object({{"index", cell}, {"damage", num(amount)}}));
            }
        } else if (f.skillId == 4) {
            // A tenth of its maximum to each hurt caster.
            for (int cell : casters) {
                if (entries.size() >= limit) break;
                Fighter& c = *s.attackers[cell];
                if (c.health >= c.maxHealth) continue;
                const std::int64_t inc =
                    std::min(c.maxHealth - c.health, std::max<std::int64_t>(1, c.maxHealth / 10));
                heal(c, inc);
                entries.push(Value::object({{"index", cell}, {"health_inc", num(inc)}}));
            }
        } else {
            // Skills 2 and 3 carry no amount, so their entries name just the casters' cells.
            for (int cell : casters) {
                if (entries.size() >= limit) break;
                entries.push(Value::object({{"index", cell}}));
            }
        }
        if (entries.size() == 0) return Null{};
        return Value::object({{"attacker", entries}, {"attackerSkillId", f.skillId}});
    }

    // One side's blow in this round, with its crit skill and counter-blow;
    // the empty list when the side has no striker or the other no target.
    Value blow(int who, int round) {
        BattleGrid& mine = side(who);
        BattleGrid& theirs = side(1 - who);
        const auto strikers = living(mine);
        const auto targets = living(theirs);
        if (strikers.empty() || targets.empty()) return Value::array();
        // Strikers take turns by round, counted over those still living. With cells 0, 4 and 7
        // standing, round 5 gives 4 % 3 = 1, so cell 4 strikes. A death shortens the list and
        // shifts the later turns.
        const int sc = strikers[static_cast<std::size_t>(round - 1) % strikers.size()];
        const int tc = targets.front();
        Fighter& striker = *mine[sc];
        Fighter& target = *theirs[tc];
        const std::int64_t base = blowDamage(who, striker, target);

        int skill = 0;
        const CritSkillRule* crit = nullptr;
        // A crit fires as soon as the side's shared energy covers its cost, and is paid before
        // this blow earns its own energy. With 50 energy and a cost of 30, the side ends the blow
        // at 30.
        if (auto it = s.crits.find(striker.critSkill);
            striker.critSkill > 0 && it != s.crits.end() && energy[who] >= it->second.energy) {
            skill = striker.critSkill;
            crit = &it->second;
            energy[who] -= crit->energy;
        }
        const auto critAmount = [&](std::int64_t of) {
            return std::max<std::int64_t>(
                1, static_cast<std::int64_t>(std::trunc(static_cast<double>(of) * crit->ratio)));
        };

        std::int64_t damage = base;
        Value effects = Value::array();
        // The target loses base and extra in one step, but the script lists them apart. With base
        // 20 and ratio 1.5, the effect says 10, the target loses 30 and `damage` goes back to 20,
        // or the extra would count twice. A ratio of 1 or less adds nothing.
        if (skill == 1 || skill == 5) {
            // The extra is added to the blow's damage; its cell is not read.
            const std::int64_t extra = critAmount(base) - base;
            if (extra > 0) {
                effects.push(Value::object({{"index", tc}, {"damage", num(extra)}}));
                damage += extra;
            }
            hurt(target, damage);
            damage = base;
        } else if (skill == 4) {
            // The striker pays a tenth of its maximum first, never its last point.
            const std::int64_t self =
                std::min(striker.health - 1, std::max<std::int64_t>(1, striker.maxHealth / 10));
            if (self > 0) {
                effects.push(Value::object({{"index", sc}, {"damage", num(self)}}));
                hurt(striker, self);
            }
            damage = critAmount(base);
            hurt(target, damage);
        } else {
            hurt(target, damage);
            if (skill > 0) {
                // Per-cell effects after the blow: the struck fighter first
                // while it stands, then the others in cell order.
                std::vector<int> cells;
                if (target.health > 0) cells.push_back(tc);
                for (int cell : living(theirs))
                    if (cell != tc) cells.push_back(cell);
                // One amount serves all the cells, worked out from the blow on the first target;
                // the other fighters' own armour plays no part.
                const std::int64_t amount = critAmount(base);
                for (int cell : cells) {
                    if (effects.size() >= static_cast<std::size_t>(std::max(1, crit->effectUnit)))
                        break;
                    hurt(*theirs[cell], amount);
                    effects.push(Value::object({{"index", cell}, {"damage", num(amount)}}));
                }
            }
        }
        // Only a side's own blow earns energy; a counter-blow gives none.
        energy[who] = std::min(BattleRule::kMaxEnergy, energy[who] + BattleRule::kEnergyPerBlow);

        Value out = Value::object({{"attacker", sc},
                                   {"defenser", tc},
                                   {"damage", num(damage)},
                                   {"back_damage", 0},
                                   {"skill", skill}});
        if (effects.size() > 0) out.set("skillEffects", effects);
        // Tested before the crit heal and the counter-blow, so neither happens once the battle is
        // decided.
        endTest();
        if (over) return out;
        if (skill == 18 && effects.size() > 0) {
            // Half of the first effect's damage, rounded up: 15 heals 8, within the striker's
            // maximum.
            const std::int64_t first = effects[std::size_t{0}]["damage"].toInt32();
            heal(striker, (first + 1) / 2);
        }
        // A surviving target the striker's corps is weak against strikes back
        // for half its blow.
        auto weak = s.badTarget.find(striker.corps);
        if (target.health > 0 && weak != s.badTarget.end() && weak->second == target.corps) {
            const std::int64_t back =
                std::max<std::int64_t>(1, blowDamage(1 - who, target, striker) / 2);
            hurt(striker, back);
            out.set("back_damage", num(back));
            // The counter-blow can fell the last striker, so the end is tested again before the
            // other side would strike.
            endTest();
        }
        return out;
    }
};

// Keeps all nine cells in place: null for an empty cell, an empty object for a fallen fighter,
// `nowhealth` for a standing one.
Value army(const BattleGrid& g) {
    Value cells = Value::array();
    for (const auto& f : g) {
        if (!f)
            cells.push(Null{});
        else if (f->health > 0)
            cells.push(Value::object({{"nowhealth", num(f->health)}}));
        else
            cells.push(Value::object());
    }
    return cells;
}

}  // namespace

// The armour is halved in whole numbers first: attack 30 against armour 15 gives 30 - 7 = 23.
std::int64_t BattleRule::damage(const Fighter& striker, const Fighter& target) {
    return std::max<std::int64_t>(1, striker.attack - target.armor / 2);
}

// The setup is taken by value, so the caller's grids keep their health; the fought ones come back
// in the result.
BattleResult BattleRule::fight(BattleSetup setup) {
    for (auto* grid : {&setup.attackers, &setup.defenders})
        for (auto& f : *grid)
            if (f) {
                f->maxHealth = std::max(f->maxHealth, f->health);
                f->health = std::max<std::int64_t>(0, f->health);
            }
    BattleResult r;
    // Read after the loop above, since a maxHealth left at 0 would otherwise count for nothing.
    const std::int64_t attackStart = startHealth(setup.attackers);
    const std::int64_t defendStart = startHealth(setup.defenders);
    Fight fight{setup};
    // A side with nobody standing loses here, and the script stays without steps.
    fight.endTest();
    for (int round = 1; round <= kMaxRounds && !fight.over; ++round) {
        // The energies are those before the round's blows.
        Value step = Value::object({{"round", round},
                                    {"attacker_energy", num(fight.energy[0])},
                                    {"defenser_energy", num(fight.energy[1])}});
        step.set("zhenfaRevert", fight.formationHeal(round));
        step.set("zhenfaSkill", fight.formationSkill(round));
        // The formation skill may have felled the last defender; the step is still kept, with both
        // blow lists empty.
        fight.endTest();
        Value attack = fight.over ? Value::array() : fight.blow(0, round);
        Value back = fight.over ? Value::array() : fight.blow(1, round);
        step.set("attack", attack);
        step.set("attackBack", back);
        r.battleInfo.push(step);
    }
    // Shares are compared by cross-multiplying, without division: attackers at 60 of 200 against
    // defenders at 50 of 100 give 6000 > 10000, so the defenders win.
    if (fight.over) {
        r.attackerWon = fight.attackersWon;
    } else {
        // Undecided after the last round: the larger share of health left
        // wins, a tie going to the defender.
        r.attackerWon = totalHealth(setup.attackers) * std::max<std::int64_t>(1, defendStart) >
                        totalHealth(setup.defenders) * std::max<std::int64_t>(1, attackStart);
    }
    r.winer = Value::object({{"winer", r.attackerWon ? "attacker" : "defenser"},
                             {"army", army(r.attackerWon ? setup.attackers : setup.defenders)}});
    r.attackersAfter = setup.attackers;
    r.defendersAfter = setup.defenders;
    return r;
}

BattleResult BattleRule::fight(const BattleGrid& attackers, const BattleGrid& defenders,
                               int formationSkill) {
    BattleSetup setup;
    setup.attackers = attackers;
    setup.defenders = defenders;
    // FormationPower's defaults supply the rest: cast in round 1, on up to 9 targets.
    setup.formation.skillId = formationSkill;
    return fight(std::move(setup));
}

}  // namespace dvk::gateway
