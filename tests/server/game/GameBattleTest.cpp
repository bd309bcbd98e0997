// The gateway's battle commands through its request handling: a new
// player's pets and campaign start, every sample campaign map, an arena
// fight and a pillage replayed as the client's playback replays them and
// ending at their outcome, the campaign's progress and first-win rewards,
// the refusals, and the state after a restart.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <memory>

#include "BattleRule.h"
#include "CampaignProgress.h"
#include "GameContext.h"
#include "GameService.h"
#include "ScriptPlayback.h"

namespace dvk::gateway {
namespace {

using testing::disagreements;
using testing::PlaybackResult;
using testing::ScriptPlayback;
using testing::Side;

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

class GameBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
        open("");
        gameuid = logIn("device-battle");
    }
    void open(const std::string& path) {
        service.reset();
        store = std::make_unique<GameStore>(path);
        GameSettings settings;
        settings.now = [this] { return clock; };
        service = std::make_unique<GameService>(*store, rules, settings);
    }
    std::string logIn(const std::string& uid) {
        auto r = service->handle({uid, "", "Login", Value::array({Value::object()})});
        EXPECT_TRUE(r.ok) << r.errorMsg;
        uids[r.data["gameuid"].toString()] = uid;
        return r.data["gameuid"].toString();
    }
    GameResult call(const std::string& name, Value params, const std::string& who = "") {
        const std::string g = who.empty() ? gameuid : who;
        return service->handle({uids[g], g, name, Value::array({params})});
    }
    std::int64_t id(const std::string& g = "") { return std::stoll(g.empty() ? gameuid : g); }
    PlayerRecord player(const std::string& g = "") { return *store->player(id(g)); }

    // --- the player's side, set directly in the state
    void givePet(const std::string& kind, std::int64_t exp, const std::string& g = "") {
        ObjectRecord o;
        o.gameuid = id(g);
        o.kind = "pet";
        o.itemid = kind;
        o.exp = exp;
        store->insertObject(o);
    }
    // The coins the Level rows above `from` up to `to` reward.
    std::int64_t levelCoins(std::int64_t from, std::int64_t to) const {
        std::int64_t coins = 0;
        for (std::int64_t level = from + 1; level <= to; ++level)
            if (const RuleRow* row = rules.row("Level", std::to_string(level)))
                for (const auto& [item, count] : rewardPairs(RuleData::attr(*row, "reward")))
                    if (item == "100001") coins += count;
        return coins;
    }
    void setExp(const std::string& kind, std::int64_t exp, const std::string& g = "") {
        for (auto pet : store->objects(id(g), "pet"))
            if (pet.itemid == kind) {
                pet.exp = exp;
                store->saveObject(pet);
            }
    }
    void setDefault(int formation, const std::string& cells, const std::string& g = "") {
        store->saveRecord(
            id(g), "zhenfa",
            Value::array({Value::object(
                {{"zhenfaid", formation}, {"status", 1}, {"positioninfo", cells}, {"level", 1}})}));
    }
    void ready() {  // full energy and a cool-down that has run out
        PlayerRecord p = player();
        p.power = 40;
        p.pwupdatetime = clock;
        store->savePlayer(p);
        store->saveTimeQueue(id(), {4, 0, 0, clock});
    }
    void placeAt(std::int64_t mapId, const std::string& content = "") {
        std::int64_t island = 0;
        const CampaignProgress campaign(rules);
        for (const auto& m : campaign.maps())
            if (m.mapId == mapId) island = m.islandId;
        store->saveRecord(id(), "pve",
                          Value::object({{"nowislandid", static_cast<int>(island)},
                                         {"nowmapindex", static_cast<int>(mapId)},
                                         {"content", content}}));
    }
    static Value troopsOf(const std::string& cells) {
        Value list = Value::array();
        for (const auto& c : splitText(cells, ',')) list.push(c == "0" ? Value(0) : Value(c));
        return list;
    }
    GameResult pve(std::int64_t mapId, const std::string& cells, int formation,
                   bool replay = false) {
        return call(replay ? "battle/ReplayPVE" : "battle/PVE",
                    Value::object({{"mytroops", troopsOf(cells)},
                                   {"mapindex", static_cast<int>(mapId)},
                                   {"islandid", "2000001"},
                                   {"friendtroops", static_cast<int>(mapId)},
                                   {"zhenFa", formation}}));
    }

    // --- the health rules of the client's playback, written out again here
    std::int64_t levelOf(const std::string& g, const std::string& kind) {
        std::int64_t level = 1;
        for (const auto& pet : store->objects(id(g), "pet")) {
            if (pet.itemid != kind) continue;
            level = -1;
            for (const RuleRow* row : rules.rows("PetLevel"))
                if (level < 0 && RuleData::attrReal(*row, "battleNum") > pet.exp)
                    level = RuleData::attrInt(*row, "id") - 1;
            if (level < 0) level = RuleData::attrInt(*rules.rows("PetLevel").back(), "id");
        }
        return level;
    }
    double levelHealth(const std::string& kind, std::int64_t level) {
        const double base = rules.real("Pet", kind, "health");
        if (level <= 1) return base;
        return std::trunc(
            base + std::trunc(base * rules.real("PetLevel", std::to_string(level), "health")));
    }
    double mapHealth(const std::string& mapId, const std::string& kind) {
        const double base = rules.real("Pet", kind, "health");
        auto listed = [&](const char* attr) {
            for (const auto& e : splitText(rules.text("BattleMap", mapId, attr), ','))
                if (e == kind) return true;
            return false;
        };
        const RuleRow* row = rules.row("PvePetLevel", rules.text("BattleMap", mapId, "pet_level"));
        if (!listed("pet_ids") || listed("boss_id") ||
            rules.integer("Pet", kind, "is_special") != 0 || !row)
            return base;
        return std::trunc(base + std::trunc(base * RuleData::attrReal(*row, "health")));
    }
    bool used(const std::string& formation, int cell) {
        for (const auto& c : splitText(rules.text("ZhenFa", formation, "position"), ','))
            if (std::stoi(c) == cell) return true;
        return false;
    }
    Side playerSide(const std::string& cells, int formation, bool arena) {
        Side s;
        auto kinds = splitText(cells, ',');
        for (int i = 0; i < 9; ++i)
            if (kinds[i] != "0" && (!arena || used(std::to_string(formation), i)))
                s.put(i, levelHealth(kinds[i], levelOf(gameuid, kinds[i])));
        return s;
    }
    Side mapSide(std::int64_t mapId) {
        Side s;
        const std::string m = std::to_string(mapId);
        auto pets = splitText(rules.text("BattleMap", m, "pet_ids"), ',');
        std::size_t next = 0;
        for (const auto& c : splitText(rules.text("BattleMap", m, "position"), ','))
            s.put(std::stoi(c), mapHealth(m, pets[next++]));
        return s;
    }
    // The arena builds the opponent at his own levels on his formation's
    // cells, the pillage by cell at the attacker's levels.
    Side opponentSide(const Value& reply, bool arena) {
        Side s;
        const Value& army = reply["friend_army"];
        for (int i = 0; i < 9; ++i) {
            const Value& e = army[static_cast<std::size_t>(i)];
            if (!e.has("id")) continue;
            if (arena && !used(reply["friend_zhenfa"]["zhenfaid"].toString(), i)) continue;
            const std::string kind = e["id"].toString();
            s.put(i, levelHealth(kind, arena ? e["level"].toInt32() : levelOf(gameuid, kind)));
        }
        return s;
    }

    std::int64_t clock = 1767225600;
    RuleData rules;
    std::unique_ptr<GameStore> store;
    std::unique_ptr<GameService> service;
    std::string gameuid;
    std::map<std::string, std::string> uids;
};

TEST_F(GameBattleTest, ANewPlayerStartsOnTheFirstMapWithHisPetsOnHisDefault) {
    std::vector<std::string> kinds;
    for (const auto& pet : store->objects(id(), "pet")) kinds.push_back(pet.itemid);
    EXPECT_EQ(kinds, (std::vector<std::string>{"940101", "910101"}));
    Value necessary = call("LoadNecessary", Value::object()).data;
    EXPECT_EQ(necessary["zhenfa"].size(), 1u);
    EXPECT_EQ(necessary["zhenfa"][0]["zhenfaid"].toInt32(), 1);
    EXPECT_EQ(necessary["zhenfa"][0]["status"].toInt32(), 1);
    EXPECT_EQ(necessary["zhenfa"][0]["positioninfo"].toString(), "940101,0,0,0,910101,0,0,0,0");
    EXPECT_EQ(necessary["pve"]["nowislandid"].toInt32(), 2000001);
    EXPECT_EQ(necessary["pve"]["nowmapindex"].toInt32(), 1010101);
    EXPECT_EQ(necessary["pve"]["content"].toString(), "");
    Value game = call("LoadGame", Value::object()).data;
    ASSERT_EQ(game["pets"].size(), 2u);
    EXPECT_EQ(game["pets"][0]["iso_x"].toInt32(), 15);
    EXPECT_EQ(game["pets"][0]["status"].toInt32(), 1);

    // The NPC neighbour defends with three pets on his first formation.
    auto npcPets = store->objects(kNeighbourGameuid, "pet");
    ASSERT_EQ(npcPets.size(), 3u);
    EXPECT_EQ(store->record(kNeighbourGameuid, "zhenfa")[0]["positioninfo"].toString(),
              npcPets[0].itemid + ",0,0,0," + npcPets[1].itemid + ",0,0,0," + npcPets[2].itemid);

    // An older state's progress (the island, no map) reads as the first map.
    store->saveRecord(
        id(), "pve",
        Value::object({{"nowislandid", 2000001}, {"nowmapindex", 0}, {"content", ""}}));
    EXPECT_EQ(call("LoadNecessary", Value::object()).data["pve"]["nowmapindex"].toInt32(), 1010101);
}

TEST_F(GameBattleTest, EveryCampaignMapEndsAtItsOutcome) {
    struct Team {
        const char* label;
        int formation;
        std::string cells;
    };
    givePet("920101", 65);
    givePet("930102", 65);
    givePet("950102", 160);
    givePet("985101", 700);
    setExp("910101", 35);
    const std::vector<Team> teams = {
        {"the starters on formation 1 (damage)", 1, "940101,0,0,0,910101,0,0,0,0"},
        {"formation 2 (attack up)", 2, "0,910101,0,920101,930102,0,0,0,0"},
        {"formation 3 (defence up)", 3, "910101,920101,930102,0,940101,0,0,0,0"},
        {"formation 4 (heals)", 4, "920101,0,950102,0,985101,0,0,0,0"},
    };
    PlaybackResult total;
    int wins = 0, fights = 0, decided = 0;
    const CampaignProgress campaign(rules);
    for (const auto& map : campaign.maps())
        for (const auto& team : teams) {
            SCOPED_TRACE(std::to_string(map.mapId) + " " + team.label);
            ready();
            placeAt(map.mapId);
            setDefault(team.formation, team.cells);
            const PlayerRecord before = player();
            ScriptPlayback playback(playerSide(team.cells, team.formation, false),
                                    mapSide(map.mapId));
            GameResult r = pve(map.mapId, team.cells, team.formation);
            ASSERT_TRUE(r.ok) << r.errorMsg;
            ++fights;
            PlaybackResult played = playback.play(r.data["battleInfo"]);
            EXPECT_EQ(joined(disagreements(played, r.data["winer"])), "");
            if (played.verdict.empty()) {
                EXPECT_EQ(r.data["battleInfo"].size(), std::size_t{BattleRule::kMaxRounds})
                    << "a fight ends with a side down or when its rounds run out";
            } else {
                ++decided;
            }
            const bool won = r.data["winer"]["winer"].toString() == "attacker";
            wins += won;
            total.crits += played.crits;
            total.counterBlows += played.counterBlows;
            total.formationSkills += played.formationSkills;
            total.heals += played.heals;
            // What the reply pays is what the state gained, beside the
            // coins of the levels its experience passed.
            const PlayerRecord after = player();
            const Value& reward = r.data["regularReward"];
            EXPECT_EQ(after.coin - before.coin,
                      reward["coin"].toInt32() + levelCoins(before.level, after.level));
            EXPECT_EQ(after.socialxpbad - before.socialxpbad,
                      r.data["battleReward"]["Account"]["socialxpbad"].toInt32());
            EXPECT_EQ(reward["coin"].toInt32() > 0, won);
            EXPECT_EQ(r.data["pve"]["nowmapindex"].toInt32() != map.mapId, won);
        }
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, fights) << "the samples hold losses too";
    EXPECT_GT(decided, fights / 2);
    EXPECT_GT(total.crits, 0);
    EXPECT_GT(total.counterBlows, 0);
    EXPECT_GT(total.formationSkills, 0);
    EXPECT_GT(total.heals, 0);
}

TEST_F(GameBattleTest, AnArenaFightAndAPillageEndAtTheirOutcome) {
    // A second player whose pets have levels of their own.
    const std::string other = logIn("device-other");
    setExp("940101", 160, other);  // level 5
    setExp("910101", 65, other);   // level 3
    setExp("910101", 35);          // level 2 for the attacker
    const std::string cells = "940101,0,0,0,910101,0,0,0,0";
    struct Case {
        const char* label;
        const char* command;
        const char* key;
        std::string opponent;
    };
    const std::vector<Case> cases = {
        // The ladder offers the neighbour, just above this player; the other
        // player stands below and is not offered (the arena tests cover the
        // ladder's choice).
        {"arena against the neighbour", "battle/Arena", "match_gameuid", "1"},
        {"pillage of the neighbour", "battle/Pillage", "fgameuid", "1"},
        {"pillage of a player", "battle/Pillage", "fgameuid", other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const bool arena = std::string(c.command) == "battle/Arena";
        const PlayerRecord before = player();
        const Side mine = playerSide(cells, 1, arena);
        GameResult r = call(
            c.command,
            Value::object({{c.key, c.opponent}, {"mytroops", troopsOf(cells)}, {"zhenFa", 1}}));
        ASSERT_TRUE(r.ok) << r.errorMsg;
        PlaybackResult played =
            ScriptPlayback(mine, opponentSide(r.data, arena)).play(r.data["battleInfo"]);
        EXPECT_EQ(joined(disagreements(played, r.data["winer"])), "");
        EXPECT_GT(played.blows, 0);
        const bool won = r.data["winer"]["winer"].toString() == "attacker";
        const Value& account = r.data["battleReward"]["Account"];
        EXPECT_EQ(player().exp - before.exp, account["exp"].toInt32());
        EXPECT_EQ(player().coin - before.coin, account["coin"].toInt32());
        EXPECT_EQ(account["socialxpbad"].toInt32(), won ? 1 : 0);
        EXPECT_EQ(account[arena ? "exp" : "coin"].toInt32(), won ? (arena ? 5 : 50) : 0);
        if (c.opponent == other) {
            EXPECT_EQ(r.data["friend_army"][0]["level"].toInt32(), 5) << "his own levels";
            EXPECT_EQ(r.data["friend_army"][4]["level"].toInt32(), 3);
        }
        EXPECT_EQ(r.data["friend_zhenfa"]["zhenfaid"].toInt32(), 1);
    }
}

TEST_F(GameBattleTest, TheCampaignMovesOnWithEachFirstWin) {
    for (const char* kind : {"985101", "981101", "982101"}) givePet(kind, 700);
    setExp("940101", 700);
    setExp("910101", 700);
    const std::string cells = "985101,981101,982101,0,940101,0,910101,0,0";
    setDefault(3, cells);
    const CampaignProgress campaign(rules);
    const auto maps = campaign.maps();
    ASSERT_EQ(maps.size(), 8u);
    std::string content;
    for (std::size_t i = 0; i < maps.size(); ++i) {
        const std::int64_t mapId = maps[i].mapId;
        SCOPED_TRACE(mapId);
        ready();
        const std::string mapText = std::to_string(mapId);
        // Only the next map may be fought, and only a passed map replayed.
        if (i + 1 < maps.size()) {
            EXPECT_EQ(pve(maps[i + 1].mapId, cells, 3).errorCode, kErrInvalidState);
        }
        EXPECT_EQ(pve(mapId, cells, 3, true).errorCode, kErrInvalidState);
        const Value gearBefore = store->record(id(), "equipment", Value::array());
        GameResult r = pve(mapId, cells, 3);
        ASSERT_TRUE(r.ok) << r.errorMsg;
        ASSERT_EQ(r.data["winer"]["winer"].toString(), "attacker");
        const Value& pve = r.data["pve"];
        const bool islandDone = i + 1 == maps.size() || maps[i + 1].islandId != maps[i].islandId;
        if (islandDone) {
            content += (content.empty() ? "" : ";") +
                       rules.text("Island", std::to_string(maps[i].islandId), "mapids");
        }
        EXPECT_EQ(pve["content"].toString(), content);
        if (i + 1 < maps.size()) {
            EXPECT_EQ(pve["nowmapindex"].toInt32(), maps[i + 1].mapId);
            EXPECT_EQ(pve["nowislandid"].toInt32(), maps[i + 1].islandId) << "the island follows";
        } else {
            EXPECT_EQ(pve["nowmapindex"].toInt32(), 0) << "every map is won";
        }
        EXPECT_TRUE(store->record(id(), "pve").deepEquals(pve));
        // The map's reward, its drop and its pet.
        std::int64_t coin = 0;
        for (const auto& [name, amount] : rewardPairs(rules.text("BattleMap", mapText, "reward")))
            if (name == "coin") coin = amount;
        EXPECT_EQ(r.data["regularReward"]["coin"].toInt32(), coin);
        const Value& drop = r.data["battleReward"]["equipment"];
        const Value gear = store->record(id(), "equipment", Value::array());
        if (mapId == 1010102) {  // a sure drop: Equipment 813001 at quality 1
            ASSERT_TRUE(drop.isObject());
            EXPECT_EQ(drop["reward_type"].toString(), "Equipment");
            EXPECT_EQ(drop["itemid"].toString(), "813001");
            EXPECT_EQ(drop["quality"].toInt32(), 1);
            ASSERT_EQ(gear.size(), gearBefore.size() + 1);
            EXPECT_EQ(gear[gear.size() - 1]["dataid"].toString(), drop["dataid"].toString());
        }
        if (!drop.isObject()) {
            EXPECT_EQ(drop.toInt32(), 0);
            EXPECT_EQ(gear.size(), gearBefore.size()) << "no drop, no gear";
        }
        const std::string unlock =
            splitText(rules.text("BattleMap", mapText, "unlock_pet"), ':')[0];
        EXPECT_EQ(r.data["battleReward"]["unlockpetid"].toString(), unlock == "0" ? "" : unlock);
    }
    EXPECT_EQ(store->record(id(), "unlockpets").toString(), "981101,982101");
    EXPECT_EQ(pve(maps.front().mapId, cells, 3).errorCode, kErrInvalidState) << "none left to win";

    // Every map may be replayed now: its replay reward, no drop, no move.
    ready();
    const Value progress = store->record(id(), "pve");
    GameResult replay = pve(1010102, cells, 3, true);
    ASSERT_TRUE(replay.ok) << replay.errorMsg;
    EXPECT_EQ(replay.data["regularReward"]["exp"].toInt32(), 2);
    EXPECT_EQ(replay.data["regularReward"]["coin"].toInt32(), 0);
    EXPECT_EQ(replay.data["battleReward"]["equipment"].toInt32(), 0);
    EXPECT_EQ(replay.data["battleReward"]["unlockpetid"].toString(), "");
    EXPECT_TRUE(store->record(id(), "pve").deepEquals(progress));
}

TEST_F(GameBattleTest, ALostFightPaysNothingAndStaysOnItsMap) {
    setDefault(1, "0,0,0,0,910101,0,0,0,0");
    placeAt(1020102);
    ready();
    const PlayerRecord before = player();
    GameResult r = pve(1020102, "0,0,0,0,910101,0,0,0,0", 1);
    ASSERT_TRUE(r.ok) << r.errorMsg;
    EXPECT_EQ(r.data["winer"]["winer"].toString(), "defenser");
    EXPECT_EQ(r.data["pve"]["nowmapindex"].toInt32(), 1020102);
    EXPECT_EQ(player().coin, before.coin);
    EXPECT_EQ(player().socialxpbad, before.socialxpbad);
    EXPECT_TRUE(r.data["battleReward"]["Account"].asObject().members().empty());
    EXPECT_EQ(store->timeQueue(id(), 4).activatetime, 60) << "a fight counts for the cool-down";
    EXPECT_EQ(service->energy(player()), service->energy(before) - 3);
}

TEST_F(GameBattleTest, RefusalsAnswerACodeAndChangeNothing) {
    const std::string other = logIn("device-refused-other");
    const std::string cells = "940101,0,0,0,910101,0,0,0,0";
    auto params = [&](std::initializer_list<std::pair<const std::string, Value>> changes) {
        Value p = Value::object({{"mytroops", troopsOf(cells)},
                                 {"mapindex", 1010101},
                                 {"islandid", "2000001"},
                                 {"zhenFa", 1}});
        for (const auto& [k, v] : changes) p.set(k, v);
        return p;
    };
    struct Case {
        const char* label;
        const char* command;
        Value params;
        int code;
        bool fullCoolDown = false;
    };
    Value tenTroops = troopsOf(cells);
    tenTroops.push(0);
    const std::vector<Case> cases = {
        {"a map other than the next", "battle/PVE", params({{"mapindex", 1010102}}),
         kErrInvalidState},
        {"a replay of a map not passed", "battle/ReplayPVE", params({}), kErrInvalidState},
        {"a full cool-down", "battle/PVE", params({}), kErrInvalidState, true},
        {"a pet not owned", "battle/PVE",
         params({{"mytroops", troopsOf("940101,0,0,0,920101,0,0,0,0")}}), kErrUnknownObject},
        {"a formation without a record", "battle/PVE", params({{"zhenFa", 2}}), kErrUnknownObject},
        {"a formation the data lacks", "battle/PVE", params({{"zhenFa", 77}}), kErrUnknownObject},
        {"an unknown map", "battle/PVE", params({{"mapindex", 999}}), kErrUnknownObject},
        {"no troops", "battle/PVE", params({{"mytroops", troopsOf("0,0,0,0,0,0,0,0,0")}}),
         kErrInvalidState},
        {"troops not a list", "battle/PVE", params({{"mytroops", "940101"}}), kErrBadRequest},
        {"ten troops", "battle/PVE", params({{"mytroops", tenTroops}}), kErrBadRequest},
        {"a junk troop", "battle/PVE",
         params({{"mytroops", Value::array({"9401x1", 0, 0, 0, 0, 0, 0, 0, 0})}}), kErrBadRequest},
        {"a fractional troop", "battle/PVE",
         params({{"mytroops", Value::array({940101.5, 0, 0, 0, 0, 0, 0, 0, 0})}}), kErrBadRequest},
        {"an object as troop", "battle/PVE",
         params({{"mytroops", Value::array({Value::object(), 0, 0, 0, 0, 0, 0, 0, 0})}}),
         kErrBadRequest},
        {"a junk formation", "battle/PVE", params({{"zhenFa", "one"}}), kErrBadRequest},
        {"a negative formation", "battle/PVE", params({{"zhenFa", -1}}), kErrBadRequest},
        {"a junk map", "battle/PVE", params({{"mapindex", "map"}}), kErrBadRequest},
        {"no map", "battle/PVE", params({{"mapindex", Value()}}), kErrBadRequest},
        {"an infinite map", "battle/PVE",
         params({{"mapindex", std::numeric_limits<double>::infinity()}}), kErrBadRequest},
        // The arena refuses any opponent it did not offer.
        {"an unknown opponent", "battle/Arena", params({{"match_gameuid", "424242"}}),
         kErrInvalidState},
        {"oneself", "battle/Arena", params({{"match_gameuid", gameuid}}), kErrInvalidState},
        {"a junk opponent", "battle/Pillage", params({{"fgameuid", Value::array()}}),
         kErrBadRequest},
        {"a pillage of a pet not owned", "battle/Pillage",
         params({{"fgameuid", other}, {"mytroops", troopsOf("0,0,0,0,930102,0,0,0,0")}}),
         kErrUnknownObject},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ready();
        if (c.fullCoolDown) store->saveTimeQueue(id(), {4, 30, 1800, clock - 10});
        const PlayerRecord before = player();
        const Value pveBefore = store->record(id(), "pve");
        const TimeQueueRecord queueBefore = store->timeQueue(id(), 4);
        const std::string petsBefore = [&] {
            std::string out;
            for (const auto& pet : store->objects(id(), "pet"))
                out += pet.itemid + ":" + std::to_string(pet.exp) + " ";
            return out;
        }();
        GameResult r = call(c.command, c.params);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorCode, c.code);
        EXPECT_FALSE(r.errorMsg.empty());
        EXPECT_EQ(player(), before);
        EXPECT_TRUE(store->record(id(), "pve").deepEquals(pveBefore));
        EXPECT_EQ(store->timeQueue(id(), 4).activatetime, queueBefore.activatetime);
        EXPECT_EQ(store->timeQueue(id(), 4).times, queueBefore.times);
        std::string petsAfter;
        for (const auto& pet : store->objects(id(), "pet"))
            petsAfter += pet.itemid + ":" + std::to_string(pet.exp) + " ";
        EXPECT_EQ(petsAfter, petsBefore);
    }
    // Not enough energy for the map.
    ready();
    PlayerRecord tired = player();
    tired.power = 0;
    store->savePlayer(tired);
    EXPECT_EQ(call("battle/PVE", params({})).errorCode, kErrNotEnough);
    EXPECT_EQ(player(), tired);
}

TEST_F(GameBattleTest, TheStateAfterARestartGoesOn) {
    char path[] = "/tmp/dvk-battle-state-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string statePath = path;
    open(statePath);
    gameuid = logIn("device-restart");
    for (const char* kind : {"985101", "981101"}) givePet(kind, 700);
    const std::string cells = "985101,981101,0,0,940101,0,0,0,0";
    setDefault(3, cells);
    for (std::int64_t map : {1010101, 1010102}) {
        ready();
        ASSERT_TRUE(pve(map, cells, 3).ok);
    }
    ready();
    GameResult before = pve(1010101, cells, 3, true);
    ASSERT_TRUE(before.ok) << before.errorMsg;
    // The new player's two pieces and the first win's drop.
    const Value equipment = store->record(id(), "equipment", Value::array());
    ASSERT_EQ(equipment.size(), 3u);

    open(statePath);
    Value necessary = call("LoadNecessary", Value::object()).data;
    EXPECT_EQ(necessary["pve"]["nowmapindex"].toInt32(), 1010103);
    EXPECT_TRUE(necessary["equipment"].deepEquals(equipment));
    ready();
    EXPECT_EQ(pve(1010102, cells, 3).errorCode, kErrInvalidState) << "won before the restart";
    GameResult after = pve(1010101, cells, 3, true);
    ASSERT_TRUE(after.ok) << after.errorMsg;
    EXPECT_TRUE(after.data["battleInfo"].deepEquals(before.data["battleInfo"]))
        << "the same fight gives the same script";
    EXPECT_TRUE(after.data["winer"].deepEquals(before.data["winer"]));
    ASSERT_TRUE(pve(1010103, cells, 3).ok);
    EXPECT_EQ(store->record(id(), "pve")["content"].toString(), "1010101,1010102,1010103");

    service.reset();
    store.reset();
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        unlink((statePath + suffix).c_str());
}

}  // namespace
}  // namespace dvk::gateway
