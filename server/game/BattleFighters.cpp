/*
 * Derives battle numbers from the rule tables: pet levels and health, fighters, formation bonuses
 * and the crit and corps rules of a battle. Experience becomes a level through levelOfExp, the
 * level becomes health through healthAtLevel, and fighter takes a finished health value and adds
 * the kind's other stats. formationPower first asks corpsRuleMet whether the troops qualify. The
 * methods are const and keep no state between calls, and missing rows mostly fall back to base
 * values.
 */
#include "BattleFighters.h"

#include <algorithm>
#include <cmath>

namespace dvk::gateway {

namespace {

// Compares whole entries, so "1" is not found in "12,13".
bool listedIn(const std::string& list, const std::string& id) {
    for (const std::string& entry : splitText(list, ','))
        if (entry == id) return true;
    return false;
}

// A per-level percentage list ("5" or "5,7,9"): the entry of the level, the
// last one past its end.
double atLevel(const std::string& list, std::int64_t level) {
    auto parts = splitText(list, ',');
    if (parts.empty()) return 0;
    // Levels are 1-based and anything below 1 counts as 1: in "5,7,9" level 2 reads 7 and level 5
    // reads 9.
    std::size_t i = static_cast<std::size_t>(std::max<std::int64_t>(1, level) - 1);
    if (i >= parts.size()) i = parts.size() - 1;
    double v = 0;
    try {
        v = std::stod(parts[i]);
    } catch (...) {
        v = 0;
    }
    // stod also accepts "nan" and "inf", and clamp would let a NaN through, hence the finite test
    // first.
    return std::isfinite(v) ? std::clamp(v, 0.0, 100.0) : 0;
}

}  // namespace

// The level is the one before the first row that needs more than `exp`. With ids 1, 2, 3 at
// battleNum 0, 10, 30, exp 10 stops at id 3 and gives 2, while exp 30 passes all rows and gives
// the last id. Rows must therefore come in ascending order.
std::int64_t BattleFighters::levelOfExp(double exp) const {
    auto rows = rules_.rows("PetLevel");
    if (rows.empty()) return 1;
    for (const RuleRow* row : rows)
        if (RuleData::attrReal(*row, "battleNum") > exp) return RuleData::attrInt(*row, "id") - 1;
    return RuleData::attrInt(*rows.back(), "id", 1);
}

// If several pets are of this kind the last one decides; with none the level is 1.
std::int64_t BattleFighters::kindLevel(const std::vector<ObjectRecord>& pets,
                                       const std::string& kind) const {
    std::int64_t level = 1;
    for (const ObjectRecord& pet : pets)
        if (pet.itemid == kind) level = levelOfExp(static_cast<double>(pet.exp));
    return level;
}

std::int64_t BattleFighters::healthAtLevel(const std::string& kind, std::int64_t level) const {
    const double base = rules_.real("Pet", kind, "health", 0);
    if (level <= 1) return static_cast<std::int64_t>(base);
    const RuleRow* row = rules_.row("PetLevel", std::to_string(level));
    if (!row) return static_cast<std::int64_t>(base);
    // The bonus is a fraction of the base, cut to a whole number before it is added: base 55 with
    // health 0.25 gives 55 + 13 = 68.
    return static_cast<std::int64_t>(
        std::trunc(base + std::trunc(base * RuleData::attrReal(*row, "health"))));
}

std::int64_t BattleFighters::campaignEnemyHealth(const RuleRow& map,
                                                 const std::string& kind) const {
    const double base = rules_.real("Pet", kind, "health", 0);
    // The map's level raises ordinary listed enemies; bosses, special kinds and kinds outside
    // pet_ids keep their base health.
    if (!listedIn(RuleData::attr(map, "pet_ids"), kind) ||
        listedIn(RuleData::attr(map, "boss_id"), kind) ||
        rules_.integer("Pet", kind, "is_special", 0) != 0)
        return static_cast<std::int64_t>(base);
    const RuleRow* row = rules_.row("PvePetLevel", RuleData::attr(map, "pet_level"));
    if (!row) return static_cast<std::int64_t>(base);
    return static_cast<std::int64_t>(
        std::trunc(base + std::trunc(base * RuleData::attrReal(*row, "health"))));
}

std::optional<Fighter> BattleFighters::fighter(const std::string& kind,
                                               std::int64_t maxHealth) const {
    if (!rules_.row("Pet", kind) || maxHealth < 1) return std::nullopt;
    Fighter f;
    f.itemid = kind;
    f.maxHealth = f.health = maxHealth;
    f.armor = rules_.integer("Pet", kind, "armor", 0);
    // Level 1.5 gives 20 + 15 = 35; a kind without a level counts as 1 and gets 30.
    f.attack =
        20 + static_cast<std::int64_t>(std::trunc(rules_.real("Pet", kind, "level", 1) * 10));
    f.corps = static_cast<int>(rules_.integer("Pet", kind, "corps_id", 0));
    f.critSkill = static_cast<int>(rules_.integer("Pet", kind, "CritSkill", 0));
    return f;
}

// Matches by text: the corps ids of the troops are sorted, joined and searched for `require`, so
// `require` has to list its ids in ascending order. Repeated ids ask for that many troops, and an
// empty `require` is met by any troops.
bool BattleFighters::corpsRuleMet(const std::string& require,
                                  const std::vector<std::string>& kinds) const {
    std::vector<std::int64_t> corps;
    for (const std::string& kind : kinds) {
        if (ruleInt(kind, 0) <= 0 || !rules_.row("Pet", kind)) continue;
        const std::int64_t c = rules_.integer("Pet", kind, "corps_id", 0);
        // Corps that `require` does not mention are dropped, or they would split the run: for
        // "13", corps 3, 2, 1 become "13" rather than "123".
        if (require.find(std::to_string(c)) != std::string::npos) corps.push_back(c);
    }
    std::sort(corps.begin(), corps.end());
    std::string run;
    for (std::int64_t c : corps) run += std::to_string(c);
    return run.find(require) != std::string::npos;
}

// An unknown formation, an unmet corps rule or a missing effect row returns the default power.
FormationPower BattleFighters::formationPower(std::int64_t formationId, std::int64_t level,
                                              const BattleGrid& troops) const {
    FormationPower power;
    const RuleRow* formation = rules_.row("ZhenFa", std::to_string(formationId));
    if (!formation) return power;
    std::vector<std::string> kinds;
    for (const auto& f : troops)
        if (f) kinds.push_back(f->itemid);
    if (!corpsRuleMet(RuleData::attr(*formation, "require"), kinds)) return power;
    const RuleRow* effect = rules_.row("ZhenFaEffect", RuleData::attr(*formation, "effect"));
    if (!effect) return power;
    power.damagePercent = atLevel(RuleData::attr(*effect, "damage"), level);
    power.defensePercent = atLevel(RuleData::attr(*effect, "defense"), level);
    power.regHpPercent = atLevel(RuleData::attr(*effect, "regHp"), level);
    const std::string skill = RuleData::attr(*effect, "skill");
    // Without a matching skill row the percentages still apply and the skill fields keep their
    // defaults.
    if (const RuleRow* cast = rules_.row("ZhenFaSkill", skill)) {
        power.skillId = static_cast<int>(ruleInt(skill, 0));
        // Clamped while still wide, so an oversized table value cannot wrap when narrowed to int.
        power.activateRound = static_cast<int>(
            std::clamp<long long>(RuleData::attrInt(*cast, "activate_round", 1), 1, 1000));
        power.targets = static_cast<int>(
            std::clamp<long long>(RuleData::attrInt(*cast, "target_num", 9), 1, 9));
    }
    return power;
}

// Writes into the setup's tables by row id, so a later row with the same id replaces the earlier
// one.
void BattleFighters::fillRules(BattleSetup& setup) const {
    for (const RuleRow* row : rules_.rows("CritSkill")) {
        CritSkillRule crit;
        crit.ratio = std::clamp(RuleData::attrReal(*row, "ratio", 1), 0.0, 100.0);
        // Held to 1 to 9: a table value of 0 becomes 1 and 12 becomes 9.
        crit.effectUnit = static_cast<int>(
            std::clamp<long long>(RuleData::attrInt(*row, "effect_unit", 1), 1, 9));
        crit.energy =
            std::clamp<std::int64_t>(RuleData::attrInt(*row, "energy"), 0, BattleRule::kMaxEnergy);
        setup.crits[static_cast<int>(RuleData::attrInt(*row, "id"))] = crit;
    }
    for (const RuleRow* row : rules_.rows("Corps"))
        setup.badTarget[static_cast<int>(RuleData::attrInt(*row, "id"))] =
            static_cast<int>(RuleData::attrInt(*row, "badTarget"));
}

}  // namespace dvk::gateway
