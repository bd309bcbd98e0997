// The arena: the ladder every player stands on (new players join at the
// bottom), the daily entries counted by calendar day in the gateway's time
// zone, the arena fight's refusals and rank swap, and the extra entry (a
// raid's purchases are in GameRaidHandlers.cpp).

#include <algorithm>
#include <ctime>

#include "ArenaReward.h"
#include "GameContext.h"
#include "SqlDatabase.h"

namespace dvk::gateway {

namespace {

constexpr std::int64_t kLadderOwner = 0;  // the ladder is kept as a record of no player
constexpr const char* kLadder = "arenaLadder";
constexpr const char* kEntries = "pvpInfo";
constexpr std::int64_t kEntriesPerDay = 5;
constexpr std::int64_t kExtraEntryPrice = 5;
constexpr std::size_t kTopRows = 10;
constexpr std::size_t kOpponents = 4;

// The calendar date of a server time in the local time zone, as one number.
std::int64_t localDay(std::int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return (tm.tm_year + 1900) * 10000LL + (tm.tm_mon + 1) * 100LL + tm.tm_mday;
}

// The next local midnight after `now`.
std::int64_t nextDayStart(std::int64_t now) {
    std::time_t t = static_cast<std::time_t>(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    tm.tm_mday += 1;
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

// The player's entry record with a past day's entries cleared.
Value entriesOf(GameStore& store, std::int64_t gameuid, std::int64_t now) {
    Value info = store.record(gameuid, kEntries, Value());
    if (!info.isObject() || localDay(info["last_enter_time"].toNumber()) != localDay(now)) {
        const double last = info.isObject() ? info["last_enter_time"].toNumber() : 0;
        info = Value::object({{"allow_enter_count", num(kEntriesPerDay)},
                              {"today_enter_count", 0},
                              {"last_enter_time", num(static_cast<std::int64_t>(last))}});
    }
    return info;
}

std::int64_t entriesLeft(const Value& info) {
    return info["allow_enter_count"].toInt32() - info["today_enter_count"].toInt32();
}

// Game uids from the best rank down: the kept order, then every player not
// in it yet by game uid.
std::vector<std::int64_t> ladderOf(GameStore& store) {
    std::vector<std::int64_t> ladder;
    Value kept = store.record(kLadderOwner, kLadder, Value::array());
    for (std::size_t i = 0; kept.isArray() && i < kept.size(); ++i) {
        const std::int64_t id = static_cast<std::int64_t>(kept[i].toNumber());
        if (id > 0 && std::find(ladder.begin(), ladder.end(), id) == ladder.end())
            ladder.push_back(id);
    }
    const std::size_t before = ladder.size();
    SqlStatement st(store.db(), "SELECT gameuid FROM players ORDER BY gameuid");
    while (st.step()) {
        const std::int64_t id = st.integer(0);
        if (std::find(ladder.begin(), ladder.begin() + before, id) == ladder.begin() + before)
            ladder.push_back(id);
    }
    return ladder;
}

void saveLadder(GameStore& store, const std::vector<std::int64_t>& ladder) {
    Value list = Value::array();
    for (std::int64_t id : ladder) list.push(num(id));
    store.saveRecord(kLadderOwner, kLadder, list);
}

// The 0-based place of a player on the ladder.
std::size_t placeOf(const std::vector<std::int64_t>& ladder, std::int64_t gameuid) {
    return static_cast<std::size_t>(std::find(ladder.begin(), ladder.end(), gameuid) -
                                    ladder.begin());
}

// The places a player may challenge: the four just above, or below for the
// best one.
std::vector<std::size_t> opponentPlaces(const std::vector<std::int64_t>& ladder, std::size_t mine) {
    std::vector<std::size_t> places;
    if (mine == 0) {
        for (std::size_t i = 1; i < ladder.size() && places.size() < kOpponents; ++i)
            places.push_back(i);
    } else {
        for (std::size_t i = mine >= kOpponents ? mine - kOpponents : 0; i < mine; ++i)
            places.push_back(i);
    }
    return places;
}

}  // namespace

GameResult GameService::pvpInfo(Context& c) {
    std::vector<std::int64_t> ladder = ladderOf(store_);
    saveLadder(store_, ladder);
    const std::size_t mine = placeOf(ladder, c.player.gameuid);
    Value top = Value::array();
    for (std::size_t i = 0; i < ladder.size() && i < kTopRows; ++i) {
        auto p = store_.player(ladder[i]);
        top.push(Value::object({{"rank", num(static_cast<std::int64_t>(i + 1))},
                                {"gameuid", numText(ladder[i])},
                                {"level", num(p ? p->level : 1)}}));
    }
    Value opponents = Value::array();
    for (std::size_t i : opponentPlaces(ladder, mine))
        opponents.push(Value::object({{"rank", num(static_cast<std::int64_t>(i + 1))},
                                      {"gameuid", numText(ladder[i])},
                                      {"photourl", ""}}));
    GameResult r;
    r.data = Value::object(
        {{"topRank", top},
         {"rank", opponents},
         {"userRank", Value::object({{"rank", num(static_cast<std::int64_t>(mine + 1))}})},
         {"pvpInfo", entriesOf(store_, c.player.gameuid, c.now)},
         {"submit_time", num(nextDayStart(c.now))}});
    return r;
}

GameResult GameService::fightArena(Context& c) {
    const std::int64_t other = ruleInt(c.text("match_gameuid"), 0);
    std::vector<std::int64_t> ladder = ladderOf(store_);
    const std::size_t mine = placeOf(ladder, c.player.gameuid);
    const std::size_t theirs = placeOf(ladder, other);
    const auto offered = opponentPlaces(ladder, mine);
    if (theirs >= ladder.size() ||
        std::find(offered.begin(), offered.end(), theirs) == offered.end())
        return GameResult::fail(kErrInvalidState, "Opponent not offered");
    Value info = entriesOf(store_, c.player.gameuid, c.now);
    if (entriesLeft(info) <= 0) return GameResult::fail(kErrInvalidState, "No arena entry left");

    GameResult r = fight(c, "arena");
    if (!r.ok) return r;
    info.set("today_enter_count", num(info["today_enter_count"].toInt32() + 1));
    info.set("last_enter_time", num(c.now));
    store_.saveRecord(c.player.gameuid, kEntries, info);
    if (r.data["winer"]["winer"].toString() == "attacker" && theirs < mine) {
        std::swap(ladder[mine], ladder[theirs]);
    }
    saveLadder(store_, ladder);
    // The first arena result earns the reward of the rank it leaves the
    // player at; the next LoadNecessary hands it out.
    if (!store_.record(c.player.gameuid, kArenaRewardRecord, Value()).isObject())
        store_.saveRecord(
            c.player.gameuid, kArenaRewardRecord,
            arenaRewardFor(rules_,
                           static_cast<std::int64_t>(placeOf(ladder, c.player.gameuid) + 1)));
    r.data.set("pvpInfo", info);
    return r;
}

GameResult GameService::fightByCash(Context& c) {
    const std::string mod = c.text("mod");
    const std::string act = c.text("act");
    if (mod != "pvp" && mod != "raid")
        return GameResult::fail(kErrBadRequest, "Unknown mod " + mod);
    if (mod == "raid") return fightByCashRaid(c);
    if (act != "morecount") return GameResult::fail(kErrBadRequest, "Unknown act " + act);
    const std::int64_t price = kExtraEntryPrice;
    if (c.player.points < price) return GameResult::fail(kErrNotEnough, "Not enough points");
    Value info = entriesOf(store_, c.player.gameuid, c.now);
    info.set("allow_enter_count", num(info["allow_enter_count"].toInt32() + 1));
    // The record keeps today's date, so the added entry is today's.
    if (info["today_enter_count"].toInt32() == 0) info.set("last_enter_time", num(c.now));
    store_.saveRecord(c.player.gameuid, kEntries, info);
    c.player.points -= price;
    GameResult r;
    r.data = Value::object({{"pvpInfo", info}});
    return r;
}

}  // namespace dvk::gateway
