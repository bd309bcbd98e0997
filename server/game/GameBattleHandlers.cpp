// Campaign, arena and pillage fights and formations (the arena's ladder and
// entries are in GameArenaHandlers.cpp).

#include <algorithm>
#include <cmath>
#include <map>

#include "BattleFighters.h"
#include "BattleRule.h"
#include "CampaignProgress.h"
#include "GameContext.h"
#include "runtime/Log.h"

namespace dvk::gateway {

namespace {

// A troop entry: a pet kind id, or "" for an empty cell (0, "0", "", null,
// "undefined", "null"); none for anything else.
std::optional<std::string> troopEntry(const Value& v) {
    // The result is canonical text: digits pass through a number and back, so two spellings of the
    // same kind cannot count as different kinds when fight() compares entries and tallies them per
    // kind.
    if (v.isNullish()) return std::string();
    if (v.isNumber()) {
        const double d = v.toNumber();
        // The range test is negated so that NaN, which fails each comparison, is refused along
        // with negative and oversized numbers. Fractions go too: 7 gives "7", 7.5 gives none.
        if (!(d >= 0 && d <= 2147483647.0) || d != std::trunc(d)) return std::nullopt;
        return d == 0 ? std::string() : numText(static_cast<std::int64_t>(d));
    }
    if (!v.isString()) return std::nullopt;
    const std::string& s = v.asString();
    if (s.empty() || s == "0" || s == "undefined" || s == "null") return std::string();
    if (s.size() > 10 || s.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return ruleInt(s, 0) == 0 ? std::string() : numText(ruleInt(s, 0));
}

// A whole positive id given as a number or a text of digits; 0 for none
// sent; -1 for anything else.
std::int64_t idParam(const Value& v) {
    if (v.isNullish()) return 0;
    // Text is tested character by character before it is converted, so signs, spaces, decimal
    // points and exponents are refused instead of being read as some number. An empty text counts
    // as malformed here, unlike a missing value.
    if (v.isString() && (v.asString().empty() || v.asString().size() > 10 ||
                         v.asString().find_first_not_of("0123456789") != std::string::npos))
        return -1;
    if (!v.isString() && !v.isNumber()) return -1;
    const double d = v.toNumber();
    // Zero is outside the range, so a sent 0 gives -1 while a parameter left out gives 0. Callers
    // rely on that difference: fight() takes 0 for zhenFa as "use the default formation" but
    // refuses it for a map or an opponent.
    if (!(d >= 1 && d <= 2147483647.0) || d != std::trunc(d)) return -1;
    return static_cast<std::int64_t>(d);
}

// The formation a player fights in by default: the first record of status
// 1, else the first record.
Value defaultFormation(const Value& formations) {
    if (!formations.isArray()) return Value();
    for (std::size_t i = 0; i < formations.size(); ++i)
        if (formations[i].isObject() && formations[i]["status"].toInt32() == 1)
            return formations[i];
    // A list without a status 1 record still gives a formation. An empty list, or a record that is
    // not a list, gives an undefined value, so callers test isObject() before reading fields.
    return formations.size() > 0 ? formations[std::size_t{0}] : Value();
}

bool usesCell(const RuleRow* formation, int cell) {
    // Without a formation row there is no shape to restrict the troops, so each cell counts as
    // used.
    if (!formation) return true;
    // A damaged entry of `position` reads as -1, which matches none of the cells 0 to 8 that the
    // callers ask about.
    for (const std::string& c : splitText(RuleData::attr(*formation, "position"), ','))
        if (ruleInt(c, -1) == cell) return true;
    return false;
}

// A deterministic draw in [0, 100) for a player and a map.
std::int64_t draw(std::int64_t gameuid, std::int64_t mapId) {
    // Unsigned arithmetic wraps by definition, so the mixing gives the same value on each
    // platform. The same player and map give the same draw each time, which means repeating a
    // request cannot change a drop.
    std::uint64_t h = static_cast<std::uint64_t>(gameuid) * 0x9E3779B97F4A7C15ull ^
                      static_cast<std::uint64_t>(mapId) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<std::int64_t>(h % 100);
}

}  // namespace

// Both first wins and replays come through here; fight() tells them apart by the command name.
GameResult GameService::fightPve(Context& c) {
    return fight(c, "pve");
}
// A pillage uses the same path as a campaign fight, but its defenders come from another player's
// record instead of a map.
GameResult GameService::fightPillage(Context& c) {
    return fight(c, "pillage");
}

// An opponent's defence: his default formation's pets he owns, on the cells
// it uses; without any, his first pets on those cells. `army` is the
// reply's `friend_army`: each fighter with the level his own pets give.
BattleGrid GameService::defenceOf(std::int64_t gameuid, Value& army, std::int64_t& formationId) {
    // The steps depend on each other: the formation gives the shape, the shape decides which cells
    // may hold a pet, and the filled cells then give both the fighters and the reply's list.
    const BattleFighters fighters(rules_);
    const auto pets = store_.objects(gameuid, "pet");
    const Value formation = defaultFormation(store_.record(gameuid, "zhenfa", Value::array()));
    formationId = formation.isObject() ? formation["zhenfaid"].toInt32() : 0;
    const RuleRow* shape = rules_.row("ZhenFa", numText(formationId));
    // A missing or unknown formation falls back to the first ZhenFa row, and formationId is
    // changed with it, so the id reported to the caller matches the shape used here. With no rows
    // at all the id is 1 and each cell is usable.
    if (!shape) {
        auto rows = rules_.rows("ZhenFa");
        shape = rows.empty() ? nullptr : rows.front();
        formationId = shape ? RuleData::attrInt(*shape, "id", 1) : 1;
    }
    std::array<std::string, 9> kinds;
    auto ids = splitText(formation.isObject() ? formation["positioninfo"].toString() : "", ',');
    bool any = false;
    // An entry is kept if its cell belongs to the shape, it is a positive id and the opponent
    // still owns a pet of that kind. A saved line-up may name pets he no longer has; those cells
    // stay empty.
    for (int i = 0; i < 9 && i < static_cast<int>(ids.size()); ++i)
        if (usesCell(shape, i) && ruleInt(ids[i], 0) > 0 &&
            store_.firstPetOfKind(gameuid, ids[i])) {
            kinds[static_cast<std::size_t>(i)] = ids[i];
            any = true;
        }
    // The fallback runs when not one saved entry survived, so a partly valid line-up is left as it
    // is. Pets then fill the usable cells in the store's order, one pet a cell, until either runs
    // out.
    if (!any) {
        std::size_t next = 0;
        for (int i = 0; i < 9 && next < pets.size(); ++i)
            if (usesCell(shape, i)) kinds[static_cast<std::size_t>(i)] = pets[next++].itemid;
    }
    BattleGrid grid;
    army = Value::array();
    for (int i = 0; i < 9; ++i) {
        const std::string& kind = kinds[static_cast<std::size_t>(i)];
        if (kind.empty()) {
            // An empty cell still gets an object, so `army` has nine entries and an entry's index
            // is its cell.
            army.push(Value::object());
            continue;
        }
        const std::int64_t level = fighters.kindLevel(pets, kind);
        grid[static_cast<std::size_t>(i)] =
            fighters.fighter(kind, fighters.healthAtLevel(kind, level));
        army.push(Value::object({{"id", kind}, {"level", num(level)}}));
    }
    return grid;
}

// Runs one fight for the modes "pve", "pillage" and "arena": check parameters, formation and
// troops, build the defenders, let BattleRule decide, then pay rewards and store the changes. The
// refusals come before BattleRule runs, and the rewards are paid after it.
GameResult GameService::fight(Context& c, const std::string& mode) {
    const std::int64_t me = c.player.gameuid;
    const bool replay = c.request.commandName == "battle/ReplayPVE";
    const BattleFighters fighters(rules_);

    // The parameters first: a damaged one is refused before anything is read.
    const Value& troops = c.p["mytroops"];
    // A list shorter than nine is accepted: `kinds` starts as nine empty texts, and cells beyond
    // the end of the list stay empty.
    if (!troops.isArray() || troops.size() > 9)
        return GameResult::fail(kErrBadRequest,
                                "malformed parameters: mytroops is not a list of nine");
    std::array<std::string, 9> kinds;
    for (std::size_t i = 0; i < troops.size(); ++i) {
        auto entry = troopEntry(troops[i]);
        if (!entry)
            return GameResult::fail(kErrBadRequest,
                                    "malformed parameters: troop " + std::to_string(i));
        kinds[i] = *entry;
    }
    const std::int64_t formationParam = idParam(c.p["zhenFa"]);
    if (formationParam < 0) return GameResult::fail(kErrBadRequest, "malformed parameters: zhenFa");
    std::int64_t mapId = 0, opponent = 0;
    if (mode == "pve") {
        mapId = idParam(c.p["mapindex"]);
        if (mapId <= 0) return GameResult::fail(kErrBadRequest, "malformed parameters: mapindex");
    } else {
        // The opponent's parameter has a different name in the arena than in a pillage, while the
        // checks are the same.
        opponent = idParam(c.p[mode == "arena" ? "match_gameuid" : "fgameuid"]);
        if (opponent <= 0)
            return GameResult::fail(kErrBadRequest, "malformed parameters: opponent");
    }

    // The formation: one the player holds a record of.
    const Value formations = store_.record(me, "zhenfa", Value::array());
    Value formation;
    if (formationParam == 0) {
        formation = defaultFormation(formations);
    } else if (formations.isArray()) {
        // The loop does not stop at a match, so of several records with the same id the last one
        // is used. If none matches, `formation` stays undefined and the next check refuses the
        // request.
        for (std::size_t i = 0; i < formations.size(); ++i)
            if (formations[i].isObject() && formations[i]["zhenfaid"].toInt32() == formationParam)
                formation = formations[i];
    }
    if (!formation.isObject() || !rules_.row("ZhenFa", formation["zhenfaid"].toString()))
        return GameResult::fail(kErrUnknownObject, "Unknown formation");
    const std::int64_t formationId = formation["zhenfaid"].toInt32();
    const RuleRow* shape = rules_.row("ZhenFa", numText(formationId));

    // The troops: owned kinds, each in at most as many cells as the player
    // owns pets of it, at the level the player's own pets give. The arena's
    // playback builds only the cells the formation uses.
    const auto myPets = store_.objects(me, "pet");
    BattleSetup setup;
    bool any = false;
    // Counts the cells each kind has taken so far. With two pets of a kind owned, the third cell
    // naming it makes the count 3 and the request is refused.
    std::map<std::string, int> standing;
    for (int i = 0; i < 9; ++i) {
        const std::string& kind = kinds[static_cast<std::size_t>(i)];
        if (kind.empty()) continue;
        if (!store_.firstPetOfKind(me, kind))
            return GameResult::fail(kErrUnknownObject, "Unknown pet " + kind + " in the troops");
        const auto owned = std::count_if(myPets.begin(), myPets.end(),
                                         [&](const auto& pet) { return pet.itemid == kind; });
        if (++standing[kind] > owned)
            return GameResult::fail(kErrUnknownObject,
                                    "Pet " + kind + " stands in more cells than owned");
        // The skip comes after the ownership checks, so in the arena even a pet on an unused cell
        // must be owned.
        if (mode == "arena" && !usesCell(shape, i)) continue;
        setup.attackers[static_cast<std::size_t>(i)] =
            fighters.fighter(kind, fighters.healthAtLevel(kind, fighters.kindLevel(myPets, kind)));
        // `any` follows the fighters built, not the kinds named, so troops that give no fighter at
        // all are refused as empty below.
        any = any || setup.attackers[static_cast<std::size_t>(i)].has_value();
    }
    if (!any) return GameResult::fail(kErrInvalidState, "No troops");

    GameResult r;
    const RuleRow* map = nullptr;
    const CampaignProgress campaign(rules_);
    Value progress;
    if (mode == "pve") {
        map = rules_.row("BattleMap", numText(mapId));
        if (!map)
            return GameResult::fail(kErrUnknownObject, "Unknown battle map " + numText(mapId));
        // A player without a campaign record begins from start(). The same `progress` value is
        // checked here, advanced after a first win and stored at the end.
        progress = campaign.normalised(store_.record(me, "pve", campaign.start()));
        // The two checks split the maps: a normal fight must be on the next map to win, a replay
        // on one already passed. A replay therefore cannot be used to skip ahead.
        if (!replay && !campaign.isNext(progress, mapId))
            return GameResult::fail(kErrInvalidState,
                                    "Map " + numText(mapId) + " is not the next map to win");
        if (replay && !campaign.isPassed(progress, mapId))
            return GameResult::fail(kErrInvalidState, "Map " + numText(mapId) + " is not passed");
        const TimeQueueRecord q = store_.timeQueue(me, 4);
        const std::int64_t maxTime = rules_.integer("TimeQueue", "4", "max_time", 0);
        // The cool-down blocks a fight only while it is still running and has reached the limit; a
        // `max_time` of 0 or less means no limit. With a limit of 300, five quick fights at 60
        // seconds each fill it, and the sixth is refused until the time has run out.
        if (q.updatetime + q.activatetime > c.now && maxTime > 0 && q.activatetime >= maxTime)
            return GameResult::fail(kErrInvalidState, "The battle cool-down is full");
        // The map's pets on its cells, in the order the playback lays them.
        auto pets = splitText(RuleData::attr(*map, "pet_ids"), ',');
        std::size_t next = 0;
        for (const std::string& cellText : splitText(RuleData::attr(*map, "position"), ',')) {
            const std::int64_t cell = ruleInt(cellText, -1);
            // A cell outside the grid is skipped before a pet is taken from the list, so the next
            // valid cell gets that pet. With positions "1,9,4" and pets "A,B", A stands on 1 and B
            // on 4. Cells left over when the pets run out stay empty.
            if (cell < 0 || cell > 8) continue;
            const std::string kind = next < pets.size() ? pets[next++] : "";
            setup.defenders[static_cast<std::size_t>(cell)] =
                kind.empty() ? std::nullopt
                             : fighters.fighter(kind, fighters.campaignEnemyHealth(*map, kind));
        }
        // Energy goes last among the campaign checks, so a refused fight costs none. From here on
        // the fight takes place, and a lost one costs its energy too.
        if (!spendEnergy(c.player, RuleData::attrInt(*map, "energy")))
            return GameResult::fail(kErrNotEnough, "Not enough energy");
    } else {
        if (opponent == me || !store_.player(opponent))
            return GameResult::fail(kErrUnknownObject, "Unknown opponent");
        // The army list is filled before the pillage rebuilds the defenders, so `friend_army`
        // shows the levels the opponent's own pets give, even where the fight uses others.
        Value army;
        std::int64_t theirFormation = 1;
        setup.defenders = defenceOf(opponent, army, theirFormation);
        if (mode == "pillage") {
            // The pillage's playback gives the defenders the level of the
            // attacker's own pets of their kind.
            for (int i = 0; i < 9; ++i) {
                auto& f = setup.defenders[static_cast<std::size_t>(i)];
                if (f)
                    f = fighters.fighter(
                        f->itemid,
                        fighters.healthAtLevel(f->itemid, fighters.kindLevel(myPets, f->itemid)));
            }
        }
        r.data.set("friend_army", army);
        r.data.set("friend_zhenfa",
                   Value::object({{"zhenfaid", num(theirFormation)}, {"positioninfo", ""}}));
    }

    fighters.fillRules(setup);
    // The formation's level is raised to at least 1, so a record with no level still fights as
    // level 1.
    setup.formation = fighters.formationPower(
        formationId, std::max<std::int64_t>(1, formation["level"].toInt32()), setup.attackers);
    // A copy of the troops as they entered the fight. The experience step below walks this copy
    // and so does not depend on what the fight does to `setup`.
    const BattleGrid sent = setup.attackers;
    BattleResult battle = BattleRule::fight(setup);
    r.data.set("battleInfo", battle.battleInfo);
    r.data.set("winer", battle.winer);

    // Rewards: a win pays a medal on `Account`; the arena adds experience,
    // a pillage coins; a campaign win pays the map's reward (a replay its
    // replay reward) as `regularReward` and pet experience; a first win may
    // drop the map's gear and unlock its pet.
    std::int64_t petexp = 0, coin = 0, exp = 0;
    Value accountDelta = Value::object();
    Value equipment = 0;
    std::string unlocked;
    if (battle.attackerWon) {
        // This field is the currency exchangeVcoin spends, so each win in any mode earns one
        // exchange coin.
        accountDelta.set("socialxpbad", 1);
        if (mode == "arena") accountDelta.set("exp", 5);
        if (mode == "pillage") accountDelta.set("coin", 50);
        if (mode == "pve") {
            for (const auto& [name, amount] :
                 rewardPairs(RuleData::attr(*map, replay ? "replay_reward" : "reward"))) {
                // Amounts under the same name add up, and names other than these three are
                // ignored. "coin:150,exp:8" gives 150 coins, 8 experience and no pet experience.
                if (name == "petexp")
                    petexp += amount;
                else if (name == "coin")
                    coin += amount;
                else if (name == "exp")
                    exp += amount;
            }
            // Gear and pet unlocks belong to the first win; a replay leaves `equipment` at 0 and
            // `unlockpetid` empty.
            if (!replay) {
                equipment = battleDrop(c, *map, mapId);
                unlocked = unlockOf(c, *map);
            }
        }
        // The deltas are applied to the player by field name, so the amounts stored and the
        // amounts reported come from the same object. A name without a player field is skipped.
        for (const auto& [name, amount] : accountDelta.asObject())
            if (std::int64_t* field = resourceField(c.player, name)) *field += amount.toInt32();
    }
    c.player.coin += coin;
    c.player.exp += exp;
    r.data.set("battleReward", Value::object({{"equipment", equipment},
                                              {"Account", accountDelta},
                                              {"petexp", num(petexp)},
                                              {"unlockpetid", unlocked}}));
    r.data.set("regularReward", Value::object({{"coin", num(coin)}, {"exp", num(exp)}}));

    if (mode != "arena") {
        Value userPet = Value::array();
        // Each kind is handled once, however many cells it held, and its first pet takes the full
        // amount. With troops 7, 7, 9 and 20 pet experience, the first pet of kind 7 and the first
        // of kind 9 gain 20 each.
        std::vector<std::string> seen;
        for (const auto& f : sent) {
            if (!f || std::find(seen.begin(), seen.end(), f->itemid) != seen.end()) continue;
            seen.push_back(f->itemid);
            // The result is used without a test because each kind in `sent` passed the ownership
            // check earlier in this method.
            auto pet = store_.firstPetOfKind(me, f->itemid);
            if (petexp != 0) {
                pet->exp += petexp;
                store_.saveObject(*pet);
            }
            userPet.push(Value::object({{"itemid", pet->itemid}, {"exp", num(pet->exp)}}));
        }
        r.data.set("userPet", userPet);
    }
    if (mode == "pve") {
        // Only a first win moves the campaign on. The record is saved after losses and replays as
        // well, which stores the normalised form.
        if (battle.attackerWon && !replay) progress = campaign.afterWin(progress);
        store_.saveRecord(me, "pve", progress);
        r.data.set("pve", progress);
        TimeQueueRecord q = store_.timeQueue(me, 4);
        // An expired cool-down restarts from now, while a running one keeps its start and grows.
        // At time 1000, a start of 900 with 60 seconds has ended and becomes 1000 with 60; a start
        // of 900 with 180 becomes 900 with 240 and ends at 1140.
        if (q.updatetime + q.activatetime <= c.now) {
            q.updatetime = c.now;
            q.activatetime = 0;
        }
        q.activatetime += 60;
        q.times += 1;
        store_.saveTimeQueue(me, q);
        r.data.set("battletimequeue", timeQueueObject(q));
    }
    if (mode == "pillage") r.data.set("pillage", Value::object({{"buff_expire_time", 0}}));
    return r;
}

// The map's `equipment` ("Equipment:ITEM:COUNT:QUALITY:CHANCE" or
// "Item:ITEM:COUNT:QUALITY:CHANCE"), dropped when the player's draw for the
// map is below CHANCE; the reply's `equipment`, or 0.
Value GameService::battleDrop(Context& c, const RuleRow& map, std::int64_t mapId) {
    auto parts = splitText(RuleData::attr(map, "equipment"), ':');
    // A map without gear, or with an incomplete entry, has fewer than five parts and drops
    // nothing.
    if (parts.size() < 5) return 0;
    const std::string& kind = parts[0];
    const std::string& item = parts[1];
    // Count is raised to at least 1 and quality held within 1 to 5, so damaged data cannot give an
    // item count of zero or a quality outside that range.
    const std::int64_t count = std::max<long long>(1, ruleInt(parts[2], 1));
    const std::int64_t quality = std::clamp<long long>(ruleInt(parts[3], 1), 1, 5);
    // Draws run from 0 to 99, so a CHANCE of 30 drops for draws 0 to 29, 0 drops nothing and 100
    // drops for each player.
    if (draw(c.player.gameuid, mapId) >= ruleInt(parts[4], 0)) return 0;
    if (kind == "Equipment" && rules_.row("Equipment", item)) {
        Value gear = store_.record(c.player.gameuid, "equipment", Value::array());
        if (!gear.isArray()) gear = Value::array();
        // The new id is one above the highest in use, not the list's length plus one: after a sale
        // the ids may be 1 and 3, where length plus one would give 3 again.
        std::int64_t dataid = 0;
        for (std::size_t i = 0; i < gear.size(); ++i)
            dataid = std::max<std::int64_t>(dataid, gear[i]["dataid"].toInt32());
        // A fresh piece is worn by no pet, which `petitemid` "0" stands for; switchEquipment
        // writes the same value when a piece is taken off.
        Value piece = Value::object({{"dataid", num(dataid + 1)},
                                     {"itemid", item},
                                     {"petitemid", "0"},
                                     {"strengthen", 0},
                                     {"position", rules_.text("Equipment", item, "type")},
                                     {"updatetime", num(c.now)},
                                     {"slot", ""},
                                     {"quality", num(quality)},
                                     {"reserve1", 0},
                                     {"reserve2", ""},
                                     {"status", 1}});
        gear.push(piece);
        store_.saveRecord(c.player.gameuid, "equipment", gear);
        Value reward = Value::object({{"reward_type", "Equipment"}});
        for (const auto& [key, value] : piece.asObject()) reward.set(key, value);
        return reward;
    }
    if (kind == "Item" && rules_.row("Item", item)) {
        credit(c, item, count);
        return Value::object({{"reward_type", "Item"}, {"id", item}, {"count", num(count)}});
    }
    // A drop that names an unknown kind or item is a fault in the game data, so it is logged and
    // the win still counts, without gear.
    log::error("Battle map " + numText(mapId) + ": drop \"" + RuleData::attr(map, "equipment") +
               "\" names nothing the database holds; no drop");
    return 0;
}

// The map's `unlock_pet` ("KIND:N"): added to the player's unlocked pets;
// the reply's `unlockpetid`, or "".
std::string GameService::unlockOf(Context& c, const RuleRow& map) {
    const std::string kind = splitText(RuleData::attr(map, "unlock_pet"), ':')[0];
    if (ruleInt(kind, 0) <= 0 || !rules_.row("Pet", kind)) return "";
    std::string list = store_.record(c.player.gameuid, "unlockpets", Value("")).toString();
    bool listed = false;
    // Whole ids are compared, so kind 12 is not taken as listed because 112 is. The kind is
    // returned even if it was listed before; only the stored list is kept free of repeats.
    for (const std::string& id : splitText(list, ',')) listed = listed || id == kind;
    if (!listed) {
        list += (list.empty() ? "" : ",") + kind;
        store_.saveRecord(c.player.gameuid, "unlockpets", Value(list));
    }
    return kind;
}

// Handles three acts on one formation: "upgrade" raises its level, "updatepetinfo" stores a
// line-up, and "enabled" stores a line-up and makes the formation the default. The list is saved
// once at the end, so a refusal on the way leaves the stored record as it was.
GameResult GameService::updateZhenFa(Context& c) {
    const Value& idParam = c.p["zhenfaid"];
    const double idNumber = idParam.toNumber();
    // The raw value is checked first because c.integer() would cut 2.5 to 2 and read junk as 0.
    // NaN is refused too, since it is not equal to its own truncation.
    if (!(idParam.isNumber() || idParam.isString()) || idNumber != std::trunc(idNumber) ||
        idNumber < 1)
        return GameResult::fail(kErrBadRequest, "Bad zhenfaid");
    const std::int64_t id = c.integer("zhenfaid");
    const std::string act = c.text("act");
    if (act != "upgrade" && act != "enabled" && act != "updatepetinfo")
        return GameResult::fail(kErrBadRequest, "Unknown act " + act);
    if (!rules_.row("ZhenFa", numText(id)))
        return GameResult::fail(kErrUnknownObject, "Unknown formation");

    Value formations = store_.record(c.player.gameuid, "zhenfa", Value::array());
    if (!formations.isArray()) formations = Value::array();
    Value entry;
    for (std::size_t i = 0; i < formations.size(); ++i)
        if (formations[i].isObject() && formations[i]["zhenfaid"].toInt32() == id)
            entry = formations[i];
    if (entry.isUndefined()) {
        // A formation the player has no record of starts at level 1 with nine empty cells. Any act
        // may create it, but it is stored only if that act succeeds.
        entry = Value::object({{"zhenfaid", num(id)},
                               {"status", 0},
                               {"positioninfo", "0,0,0,0,0,0,0,0,0"},
                               {"level", 1}});
        formations.push(entry);
    }

    if (act == "upgrade") {
        // Row L prices the step to level L: `coin_cost` coins and
        // `unlock_level` points (that field holds a price, not a level).
        const std::int64_t level = std::max<std::int64_t>(1, entry["level"].toInt32());
        const RuleRow* next = rules_.row("ZhenFaShengJi", numText(level + 1));
        if (!next) return GameResult::fail(kErrInvalidState, "Formation at its highest level");
        const std::int64_t coins = RuleData::attrInt(*next, "coin_cost");
        const std::int64_t points = RuleData::attrInt(*next, "unlock_level");
        if (c.player.coin < coins || c.player.points < points)
            return GameResult::fail(kErrNotEnough, "Not enough coins or points");
        c.player.coin -= coins;
        c.player.points -= points;
        entry.set("level", num(level + 1));
    } else {
        const Value& position = c.p["position"];
        if (!position.isString()) return GameResult::fail(kErrBadRequest, "Bad position");
        auto cells = splitText(position.asString(), ',');
        if (cells.size() != 9) return GameResult::fail(kErrBadRequest, "Bad position");
        bool anyPet = false;
        // Each cell must be "0" or a known pet kind, and at least one must hold a pet. The text is
        // stored as sent once all nine have passed. Ownership is tested when defenceOf() reads the
        // line-up, not here.
        for (const std::string& cell : cells) {
            if (cell == "0") continue;
            // Any pet kind of the data: one the player no longer owns may stay.
            bool digits = !cell.empty() && cell.size() <= 9 &&
                          cell.find_first_not_of("0123456789") == std::string::npos;
            if (!digits || !rules_.row("Pet", cell))
                return GameResult::fail(kErrBadRequest, "Bad position entry " + cell);
            anyPet = true;
        }
        if (!anyPet) return GameResult::fail(kErrBadRequest, "Empty formation");
        entry.set("positioninfo", position.asString());
        // Setting the new default also clears the status of the other records, so the previous
        // default is replaced in the same step.
        if (act == "enabled")
            for (std::size_t i = 0; i < formations.size(); ++i)
                if (formations[i].isObject())
                    formations[i].asObject().set("status",
                                                 formations[i]["zhenfaid"].toInt32() == id ? 1 : 0);
    }

    // Exactly one default: a state without one makes its first record the default.
    std::size_t defaults = 0;
    // The counter rises only on records with status 1, and each one after the first is cleared.
    // Statuses 0, 1, 1 become 0, 1, 0.
    for (std::size_t i = 0; i < formations.size(); ++i)
        if (formations[i]["status"].toInt32() == 1 && defaults++ > 0)
            formations[i].asObject().set("status", 0);
    if (defaults == 0 && formations.size() > 0 && formations[std::size_t{0}].isObject())
        formations[std::size_t{0}].asObject().set("status", 1);

    store_.saveRecord(c.player.gameuid, "zhenfa", formations);
    return GameResult{};
}

}  // namespace dvk::gateway
