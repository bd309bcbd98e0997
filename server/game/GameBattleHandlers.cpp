// Campaign, arena and pillage fights, the arena ladder, entry purchases and
// formations.

#include <algorithm>
#include <cmath>
#include <map>

#include "BattleRule.h"
#include "GameContext.h"

namespace dvk::gateway {

namespace {

Fighter fighterOf(const RuleData& rules, const std::string& itemid) {
    Fighter f;
    f.itemid = itemid;
    f.health = std::max<std::int64_t>(
        1, static_cast<std::int64_t>(rules.real("Pet", itemid, "health", 100)));
    f.armor = rules.integer("Pet", itemid, "armor", 0);
    f.attack =
        20 + static_cast<std::int64_t>(std::trunc(rules.real("Pet", itemid, "level", 1) * 10));
    return f;
}

// The player's troops: nine item ids, each an owned pet kind or 0; a kind
// stands in at most as many cells as the player owns pets of it.
bool troopsOf(GameStore& store, const RuleData& rules, std::int64_t gameuid, const Value& cells,
              BattleGrid& grid) {
    std::map<std::string, int> standing;
    for (int i = 0; i < 9; ++i) {
        std::string id = cells[i].toString();
        if (id.empty() || id == "0" || id == "undefined" || id == "null") continue;
        if (!store.firstPetOfKind(gameuid, id)) return false;
        int owned = 0;
        for (const auto& pet : store.objects(gameuid, "pet")) owned += pet.itemid == id ? 1 : 0;
        if (++standing[id] > owned) return false;
        grid[i] = fighterOf(rules, id);
    }
    return true;
}

// A player's defence: the default formation's pets, else the first three pets.
BattleGrid defenceOf(GameStore& store, const RuleData& rules, std::int64_t gameuid, Value& army) {
    BattleGrid grid;
    Value formations = store.record(gameuid, "zhenfa", Value::array());
    std::string positions;
    for (std::size_t i = 0; i < formations.size(); ++i)
        if (formations[i]["status"].toInt32() == 1 || positions.empty())
            positions = formations[i]["positioninfo"].toString();
    auto ids = splitText(positions, ',');
    for (int i = 0; i < 9 && i < static_cast<int>(ids.size()); ++i)
        if (ids[i] != "0" && !ids[i].empty() && store.firstPetOfKind(gameuid, ids[i]))
            grid[i] = fighterOf(rules, ids[i]);
    bool any = false;
    for (const auto& f : grid) any = any || f.has_value();
    if (!any) {
        int cell = 0;
        for (const auto& pet : store.objects(gameuid, "pet")) {
            if (cell >= 3) break;
            grid[cell++] = fighterOf(rules, pet.itemid);
        }
    }
    army = Value::array();
    for (const auto& f : grid)
        army.push(f ? Value::object({{"id", f->itemid}, {"level", 1}}) : Value::object());
    return grid;
}

}  // namespace

GameResult GameService::fightPve(Context& c) {
    return fight(c, "pve");
}
GameResult GameService::fightArena(Context& c) {
    return fight(c, "arena");
}
GameResult GameService::fightPillage(Context& c) {
    return fight(c, "pillage");
}

GameResult GameService::fight(Context& c, const std::string& mode) {
    BattleGrid mine;
    if (!troopsOf(store_, rules_, c.player.gameuid, c.p["mytroops"], mine))
        return GameResult::fail(kErrUnknownObject, "Unknown pet in the troops");
    bool any = false;
    for (const auto& f : mine) any = any || f.has_value();
    if (!any) return GameResult::fail(kErrInvalidState, "No troops");

    BattleGrid theirs;
    GameResult r;
    std::string mapId;
    const RuleRow* map = nullptr;
    bool replay = c.request.commandName == "battle/ReplayPVE";
    if (mode == "pve") {
        mapId = numText(c.integer("mapindex"));
        map = rules_.row("BattleMap", mapId);
        if (!map) return GameResult::fail(kErrUnknownObject, "Unknown battle map " + mapId);
        auto pets = splitText(RuleData::attr(*map, "pet_ids"), ',');
        auto cells = numberList(RuleData::attr(*map, "position"));
        for (std::size_t i = 0; i < pets.size(); ++i) {
            if (pets[i].empty() || pets[i] == "0") continue;
            int cell = i < cells.size() ? static_cast<int>(cells[i]) : static_cast<int>(i);
            if (cell >= 0 && cell < 9) theirs[cell] = fighterOf(rules_, pets[i]);
        }
        if (!spendEnergy(c.player, RuleData::attrInt(*map, "energy")))
            return GameResult::fail(kErrNotEnough, "Not enough energy");
    } else {
        std::string other = c.text(mode == "arena" ? "match_gameuid" : "fgameuid");
        std::int64_t otherId = ruleInt(other, 0);
        if (otherId <= 0 || otherId == c.player.gameuid || !store_.player(otherId))
            return GameResult::fail(kErrUnknownObject, "Unknown opponent");
        Value army;
        theirs = defenceOf(store_, rules_, otherId, army);
        Value zhenfa = Value::object({{"zhenfaid", 1}, {"positioninfo", ""}});
        r.data.set("friend_army", army);
        r.data.set("friend_zhenfa", zhenfa);
    }

    // The formation skill of the player's formation: ZhenFa effect, then
    // ZhenFaEffect skill.
    int formationSkill = 0;
    if (const RuleRow* formation = rules_.row("ZhenFa", numText(c.integer("zhenFa"))))
        if (const RuleRow* effect =
                rules_.row("ZhenFaEffect", numText(RuleData::attrInt(*formation, "effect"))))
            formationSkill = static_cast<int>(RuleData::attrInt(*effect, "skill"));
    BattleResult battle = BattleRule::fight(mine, theirs, formationSkill);
    r.data.set("battleInfo", battle.battleInfo);
    r.data.set("winer", battle.winer);

    std::int64_t petexp = 0, coin = 0, exp = 0;
    if (battle.attackerWon) {
        if (mode == "pve") {
            for (const auto& [name, amount] :
                 rewardPairs(RuleData::attr(*map, replay ? "replay_reward" : "reward"))) {
                if (name == "petexp")
                    petexp += amount;
                else if (name == "coin")
                    coin += amount;
                else if (name == "exp")
                    exp += amount;
            }
        } else if (mode == "arena") {
            exp = 5;
        } else {
            coin = 50;
        }
    }
    c.player.coin += coin;
    c.player.exp += exp;
    r.data.set("battleReward", Value::object({{"equipment", 0},
                                              {"Account", Value::object()},
                                              {"petexp", num(petexp)},
                                              {"unlockpetid", ""}}));
    r.data.set("regularReward", Value::object({{"coin", num(coin)}, {"exp", num(exp)}}));

    if (mode != "arena") {
        Value userPet = Value::array();
        std::vector<std::string> seen;
        for (const auto& f : mine) {
            if (!f || std::find(seen.begin(), seen.end(), f->itemid) != seen.end()) continue;
            seen.push_back(f->itemid);
            auto pet = store_.firstPetOfKind(c.player.gameuid, f->itemid);
            pet->exp += petexp;
            store_.saveObject(*pet);
            userPet.push(Value::object({{"itemid", pet->itemid}, {"exp", num(pet->exp)}}));
        }
        r.data.set("userPet", userPet);
    }
    if (mode == "pve") {
        Value pve =
            store_.record(c.player.gameuid, "pve",
                          Value::object({{"nowislandid", 1}, {"nowmapindex", 0}, {"content", ""}}));
        if (battle.attackerWon && !replay) {
            pve.set("nowislandid", num(ruleInt(c.text("islandid"), 1)));
            pve.set("nowmapindex",
                    num(std::max<std::int64_t>(pve["nowmapindex"].toInt32(), ruleInt(mapId))));
        }
        store_.saveRecord(c.player.gameuid, "pve", pve);
        r.data.set("pve", pve);
        TimeQueueRecord q = store_.timeQueue(c.player.gameuid, 4);
        if (q.updatetime + q.activatetime <= c.now) {
            q.updatetime = c.now;
            q.activatetime = 0;
        }
        q.activatetime += 60;
        q.times += 1;
        store_.saveTimeQueue(c.player.gameuid, q);
        r.data.set("battletimequeue", timeQueueObject(q));
    }
    if (mode == "pillage") r.data.set("pillage", Value::object({{"buff_expire_time", 0}}));
    return r;
}

GameResult GameService::pvpInfo(Context& c) {
    Value info = store_.record(
        c.player.gameuid, "pvpInfo",
        Value::object(
            {{"allow_enter_count", 5}, {"today_enter_count", 0}, {"last_enter_time", 0}}));
    Value others = Value::array();
    for (std::int64_t id = c.player.gameuid - 1; id >= 1 && others.size() < 3; --id)
        if (store_.player(id))
            others.push(Value::object({{"gameuid", numText(id)}, {"rank", num(id)}}));
    GameResult r;
    r.data = Value::object({{"topRank", others},
                            {"rank", others},
                            {"userRank", Value::object({{"rank", num(c.player.gameuid)}})},
                            {"pvpInfo", info},
                            {"submit_time", num((c.now / 86400 + 1) * 86400)}});
    return r;
}

GameResult GameService::fightByCash(Context& c) {
    std::string mod = c.text("mod");
    std::string act = c.text("act");
    std::int64_t price = act == "morecount" ? 5 : 1;
    if (c.player.points < price) return GameResult::fail(kErrNotEnough, "Not enough points");
    GameResult r;
    if (mod == "pvp") {
        Value info = store_.record(
            c.player.gameuid, "pvpInfo",
            Value::object(
                {{"allow_enter_count", 5}, {"today_enter_count", 0}, {"last_enter_time", 0}}));
        if (act == "morecount")
            info.set("allow_enter_count", info["allow_enter_count"].toInt32() + 1);
        store_.saveRecord(c.player.gameuid, "pvpInfo", info);
        r.data = Value::object({{"pvpInfo", info}});
    } else if (mod == "raid") {
        r.data = Value::object({{"raidInfo", Value::object({{"raid_id", c.p["raid_id"]},
                                                            {"allow_enter_count", 1},
                                                            {"today_enter_count", 0},
                                                            {"last_enter_time", 0}})}});
    } else {
        return GameResult::fail(kErrBadRequest, "Unknown mod " + mod);
    }
    c.player.points -= price;
    return r;
}

GameResult GameService::updateZhenFa(Context& c) {
    const Value& idParam = c.p["zhenfaid"];
    const double idNumber = idParam.toNumber();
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
        if (act == "enabled")
            for (std::size_t i = 0; i < formations.size(); ++i)
                if (formations[i].isObject())
                    formations[i].asObject().set("status",
                                                 formations[i]["zhenfaid"].toInt32() == id ? 1 : 0);
    }

    // Exactly one default: a state without one makes its first record the default.
    std::size_t defaults = 0;
    for (std::size_t i = 0; i < formations.size(); ++i)
        if (formations[i]["status"].toInt32() == 1 && defaults++ > 0)
            formations[i].asObject().set("status", 0);
    if (defaults == 0 && formations.size() > 0 && formations[std::size_t{0}].isObject())
        formations[std::size_t{0}].asObject().set("status", 1);

    store_.saveRecord(c.player.gameuid, "zhenfa", formations);
    return GameResult{};
}

}  // namespace dvk::gateway
