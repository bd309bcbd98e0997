/*
 * Turns a battle reply into typed steps, outcome and rewards that the battle can play.
 * BattleReply::read takes an already parsed Value, while readTutorial starts from JSON text,
 * converts it with valueFromJson and fills the steps alone. Both send their step list through
 * readSteps and readStep, which hand the blows, casts and heals to small readers. Input of the
 * wrong shape is mostly logged and replaced by an empty or default part, so that one bad entry
 * does not discard the rest.
 */
#include "game/model/battle/BattleReply.h"

#include <nlohmann/json.hpp>

#include "game/model/battle/BattleValues.h"
#include "game/util/GameLog.h"

namespace dvk {

namespace {

using battlevalues::integer;

// Side `a` wins whenever it is present, even as an empty list. The result refers into the caller's
// own record, or to a static empty list, so it must not outlive that record.
const std::vector<FormationEntry>& entriesOf(const std::optional<std::vector<FormationEntry>>& a,
                                             const std::optional<std::vector<FormationEntry>>& b) {
    static const std::vector<FormationEntry> none;
    if (a) return *a;
    return b ? *b : none;
}

// A cell 0 to 8, else NO_CELL (logged as the field `field``key`).
std::int32_t cellOf(const Value& v, std::size_t step, const char* field, const char* key = "") {
    std::int32_t cell = integer(v);
    // The bounds take in the nine cells of the grid; anything else is logged and becomes NO_CELL,
    // and the entry around it is still kept. Users of a cell must therefore test for NO_CELL
    // before indexing.
    if (cell >= 0 && cell <= 8) return cell;
    GameLog::printError("battle script: step ", static_cast<double>(step), " ", field, key,
                        ": cell out of range: ", v.isString() ? v.asString() : v.toString());
    return BattleBlow::NO_CELL;
}

std::optional<BattleBlow> readBlow(const Value& v, std::size_t step, const char* field) {
    // The empty list (or anything without a striker) is no blow.
    if (!v.isObject() || !v.has("attacker")) {
        // Lists and null pass without a log line; an object lacking `attacker`, or a plain value,
        // is reported.
        if (!v.isArray() && !v.isNullish())
            GameLog::printError("battle script: step ", static_cast<double>(step), " ", field,
                                ": not a blow");
        return std::nullopt;
    }
    BattleBlow blow;
    blow.attacker = cellOf(v["attacker"], step, field, ".attacker");
    blow.defenser = cellOf(v["defenser"], step, field, ".defenser");
    blow.damage = integer(v["damage"]);
    blow.back_damage = integer(v["back_damage"]);
    blow.skill = integer(v["skill"]);
    const Value& effects = v["skillEffects"];
    if (effects.isArray()) {
        blow.skillEffects.reserve(effects.size());
        for (std::size_t i = 0; i < effects.size(); ++i) {
            const Value& e = effects[i];
            // Effect damages stay apart from the blow's own damage here. BattleOrder::takeBlow
            // adds them for skills 1 and 5: damage 100 with effects 20 and 30 becomes 150.
            blow.skillEffects.push_back(
                {cellOf(e["index"], step, field, ".skillEffects"), integer(e["damage"])});
        }
    } else if (!effects.isNullish()) {
        GameLog::printError("battle script: step ", static_cast<double>(step), " ", field,
                            ".skillEffects: not a list");
    }
    return blow;
}

std::optional<std::vector<FormationEntry>> readEntries(const Value& list, std::size_t step,
                                                       const char* field) {
    if (!list.isArray()) {
        if (!list.isNullish())
            GameLog::printError("battle script: step ", static_cast<double>(step), " ", field,
                                ": not a list");
        // No list and an empty list differ: the first gives no value, the second an empty vector,
        // which readCast and readHeal accept as a side that is present.
        return std::nullopt;
    }
    std::vector<FormationEntry> entries;
    entries.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value& e = list[i];
        entries.push_back(
            {cellOf(e["index"], step, field), integer(e["damage"]), integer(e["health_inc"])});
    }
    return entries;
}

std::optional<FormationSkillCast> readCast(const Value& v, std::size_t step) {
    if (!v.isObject()) {
        if (!v.isNullish())
            GameLog::printError("battle script: step ", static_cast<double>(step),
                                " zhenfaSkill: not an object");
        return std::nullopt;
    }
    FormationSkillCast cast;
    cast.attacker = readEntries(v["attacker"], step, "zhenfaSkill.attacker");
    // Read only when the attacker has no list, so at most one side is filled; if both are sent,
    // the attacker's is used and the other is not even checked.
    if (!cast.attacker) cast.defenser = readEntries(v["defenser"], step, "zhenfaSkill.defenser");
    cast.attackerSkillId = integer(v["attackerSkillId"]);
    cast.defenserSkillId = integer(v["defenserSkillId"]);
    if (!cast.attacker && !cast.defenser) {
        GameLog::printError("battle script: step ", static_cast<double>(step),
                            " zhenfaSkill: no side casts");
        return std::nullopt;
    }
    return cast;
}

// Follows the same rule as readCast: the attacker's list goes first, and a heal with neither list
// is dropped with a log line.
std::optional<FormationHeal> readHeal(const Value& v, std::size_t step) {
    if (!v.isObject()) {
        if (!v.isNullish())
            GameLog::printError("battle script: step ", static_cast<double>(step),
                                " zhenfaRevert: not an object");
        return std::nullopt;
    }
    FormationHeal heal;
    heal.attacker = readEntries(v["attacker"], step, "zhenfaRevert.attacker");
    if (!heal.attacker) heal.defenser = readEntries(v["defenser"], step, "zhenfaRevert.defenser");
    if (!heal.attacker && !heal.defenser) {
        GameLog::printError("battle script: step ", static_cast<double>(step),
                            " zhenfaRevert: no side is healed");
        return std::nullopt;
    }
    return heal;
}

std::optional<BattleOutcome> readOutcome(const Value& v) {
    if (!v.isObject()) return std::nullopt;
    BattleOutcome out;
    out.winer = v["winer"].isString() ? v["winer"].asString() : v["winer"].toString();
    const Value& army = v["army"];
    // An army that is not a list leaves the result empty, without a log line.
    for (std::size_t i = 0; i < army.size() && army.isArray(); ++i) {
        const Value& f = army[i];
        OutcomeFighter fighter;
        fighter.present = f.isObject();
        // The mere presence of `nowhealth` marks a survivor, whatever its value. Entries that are
        // not objects are still pushed below, so indexes keep matching the reply's list.
        fighter.survived = fighter.present && f.has("nowhealth");
        fighter.nowhealth = fighter.survived ? integer(f["nowhealth"]) : 0;
        out.army.push_back(fighter);
    }
    return out;
}

// 0, an empty text, false, null or nothing: none.
bool noneGiven(const Value& v) {
    // Lists and objects never count as none, even when empty, so callers report them where they
    // are the wrong shape.
    return v.isNullish() || (v.isString() && v.toString().empty()) ||
           (!v.isObject() && !v.isArray() && v.toNumber() == 0);
}

BattleReward readReward(const Value& v) {
    BattleReward r;
    if (!v.isObject()) {
        if (!noneGiven(v))
            GameLog::printError("battle script: battleReward is not an object; no reward is read");
        return r;
    }
    const Value& drop = v["equipment"];
    // The drop is either an object or null, so later code need not tell other shapes apart.
    r.equipment = drop.isObject() ? drop : Value(nullptr);
    if (!drop.isObject() && !noneGiven(drop))
        GameLog::printError("battle script: battleReward.equipment is not an object; no drop");
    const Value& account = v["Account"];
    if (account.isObject())
        r.Account = account;
    else if (!noneGiven(account))
        GameLog::printError("battle script: battleReward.Account is not an object; left out");
    r.petexp = integer(v["petexp"]);
    const Value& unlock = v["unlockpetid"];
    r.unlockpetid = unlock.isNullish() ? std::string() : unlock.toString();
    return r;
}

void readSteps(const Value& list, std::vector<BattleStep>& out) {
    if (!list.isArray()) {
        GameLog::printError("battle script: battleInfo is not a list; no step is played");
        return;
    }
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].isObject()) {
            GameLog::printError("battle script: step ", static_cast<double>(i),
                                ": not an object; left out");
            continue;
        }
        // Passes the index in the reply's list, for the log lines. After a skipped entry it runs
        // ahead of the position in `out`: if entry 1 of three is left out, entry 2 is logged as
        // step 2 but stored at index 1.
        out.push_back(BattleReply::readStep(list[i], i));
    }
}

// Converts recursively, one call per nested list or object, so the depth of the text sets the
// depth of the stack.
Value fromJson(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null:
            return Value(nullptr);
        case nlohmann::json::value_t::boolean:
            return Value(j.get<bool>());
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: {
            auto n = j.get<std::int64_t>();
            // Whole numbers that fit 32 bits stay integers; 3000000000 is above 2147483647 and
            // becomes a double.
            if (n >= INT32_MIN && n <= INT32_MAX) return Value(static_cast<std::int32_t>(n));
            return Value(static_cast<double>(n));
        }
        case nlohmann::json::value_t::number_float:
            return Value(j.get<double>());
        case nlohmann::json::value_t::string:
            return Value(j.get<std::string>());
        case nlohmann::json::value_t::array: {
            Value list = Value::array();
            for (const auto& item : j) list.push(fromJson(item));
            return list;
        }
        case nlohmann::json::value_t::object: {
            Value object = Value::object();
            for (const auto& [key, item] : j.items()) object.set(key, fromJson(item));
            return object;
        }
        default:
            return Value();
    }
}

}  // namespace

const std::vector<FormationEntry>& FormationSkillCast::entries() const {
    return entriesOf(attacker, defenser);
}

const std::vector<FormationEntry>& FormationHeal::entries() const {
    return entriesOf(attacker, defenser);
}

// Blows, casts and heals are optional in the step: one that is missing or unreadable stays empty
// while the step itself is kept.
BattleStep BattleReply::readStep(const Value& v, std::size_t index) {
    BattleStep step;
    step.round = integer(v["round"]);
    step.attacker_energy = integer(v["attacker_energy"]);
    step.defenser_energy = integer(v["defenser_energy"]);
    step.zhenfaSkill = readCast(v["zhenfaSkill"], index);
    step.zhenfaRevert = readHeal(v["zhenfaRevert"], index);
    step.attack = readBlow(v["attack"], index, "attack");
    step.attackBack = readBlow(v["attackBack"], index, "attackBack");
    return step;
}

BattleReply BattleReply::read(const Value& reply) {
    BattleReply r;
    if (!reply.isObject()) {
        GameLog::printError("battle script: the reply is not an object; no step is played");
        return r;
    }
    readSteps(reply["battleInfo"], r.battleInfo);
    r.winer = readOutcome(reply["winer"]);
    r.battleReward = readReward(reply["battleReward"]);
    const Value& regular = reply["regularReward"];
    // The order matters in this brace list: coin first, then exp.
    r.regularReward = {integer(regular["coin"]), integer(regular["exp"])};
    // From here on the parts are handed over as raw Values, with no check of their shape.
    r.pve = reply["pve"];
    r.battletimequeue = reply["battletimequeue"];
    r.userPet = reply["userPet"];
    r.friend_army = reply["friend_army"];
    r.friend_zhenfa = reply["friend_zhenfa"];
    r.pillage = reply["pillage"];
    return r;
}

std::optional<BattleReply> BattleReply::readTutorial(std::string_view json) {
    Value steps = valueFromJson(json);
    if (!steps.isArray()) {
        GameLog::printError("battle script: the tutorial script is not a JSON list");
        return std::nullopt;
    }
    BattleReply r;
    // Outcome and rewards keep their defaults, since a tutorial script is just the list of steps.
    readSteps(steps, r.battleInfo);
    return r;
}

Value valueFromJson(std::string_view json) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // which the next test catches.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded()) {
        GameLog::printError("battle script: not a JSON text");
        return Value();
    }
    return fromJson(j);
}

}  // namespace dvk
