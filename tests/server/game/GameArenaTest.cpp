// The gateway's arena: the ladder every player stands on, the offered
// opponents, the daily entries counted by calendar day in the gateway's time
// zone, the refusals, the rank swap of a win and the extra entry.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "GameContext.h"
#include "GameService.h"

namespace dvk::gateway {
namespace {

// 2026-01-15 12:00 in UTC.
constexpr std::int64_t kNoon = 1768478400;

class GameArenaTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
        GameSettings settings;
        settings.now = [this] { return now; };
        service = std::make_unique<GameService>(store, rules, settings);
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }
    // Logs a new player in; returns his game uid.
    std::string logIn(const std::string& uid) {
        auto r = service->handle({uid, "", "Login", Value::array()});
        EXPECT_TRUE(r.ok) << r.errorMsg;
        const std::string gameuid = r.data["gameuid"].toString();
        uids[gameuid] = uid;
        ObjectRecord pet;
        pet.gameuid = std::stoll(gameuid);
        pet.kind = "pet";
        pet.itemid = "910101";
        store.insertObject(pet);
        return gameuid;
    }
    GameResult call(const std::string& gameuid, const std::string& name, Value params) {
        return service->handle({uids[gameuid], gameuid, name, Value::array({params})});
    }
    Value info(const std::string& gameuid) {
        auto r = call(gameuid, "getPVPInfo", Value::object({{"act", ""}, {"pet_dataids", ""}}));
        EXPECT_TRUE(r.ok) << r.errorMsg;
        return r.data;
    }
    GameResult fight(const std::string& gameuid, const std::string& other) {
        Value troops = Value::array();
        for (int i = 0; i < 9; ++i) troops.push(i == 4 ? Value("910101") : Value(0));
        return call(gameuid, "battle/Arena",
                    Value::object({{"match_gameuid", other}, {"mytroops", troops}}));
    }
    // "rank:gameuid" of a list, in order.
    static std::string ranks(const Value& list) {
        std::string out;
        for (std::size_t i = 0; i < list.size(); ++i)
            out += list[i]["rank"].toString() + ":" + list[i]["gameuid"].toString() + " ";
        return out;
    }
    PlayerRecord player(const std::string& gameuid) { return *store.player(std::stoll(gameuid)); }
    void setPoints(const std::string& gameuid, std::int64_t points) {
        PlayerRecord p = player(gameuid);
        p.points = points;
        store.savePlayer(p);
    }

    RuleData rules;
    GameStore store{""};
    std::unique_ptr<GameService> service;
    std::map<std::string, std::string> uids;
    std::int64_t now = kNoon;
};

TEST_F(GameArenaTest, EveryPlayerHasARankAndSeesThoseJustAbove) {
    std::vector<std::string> players;
    for (int i = 0; i < 6; ++i) players.push_back(logIn("arena-" + std::to_string(i)));
    // The neighbour (1) came first; new players join at the bottom.
    Value last = info(players.back());
    EXPECT_EQ(last["userRank"]["rank"].toInt32(), 7);
    EXPECT_EQ(ranks(last["rank"]), "3:" + players[1] + " 4:" + players[2] + " 5:" + players[3] +
                                       " 6:" + players[4] + " ");
    EXPECT_EQ(last["topRank"].size(), 7u);
    EXPECT_EQ(last["topRank"][0]["gameuid"].toString(), "1");
    // The best player is offered those below.
    Value first = info(players[0]);
    EXPECT_EQ(first["userRank"]["rank"].toInt32(), 2);
    EXPECT_EQ(ranks(first["rank"]), "1:1 ");
    EXPECT_EQ(last["pvpInfo"]["allow_enter_count"].toInt32(), 5);
    EXPECT_EQ(last["pvpInfo"]["today_enter_count"].toInt32(), 0);
    // The settlement is the next day's start.
    EXPECT_EQ(last["submit_time"].toNumber(), 1768521600);
}

TEST_F(GameArenaTest, AFightCountsItsEntryAndAWinSwapsTheRanks) {
    const std::string a = logIn("arena-a");
    const std::string b = logIn("arena-b");
    // The better-ranked player has no pets to defend with: b wins.
    for (const auto& pet : store.objects(std::stoll(a), "pet"))
        store.deleteObject(std::stoll(a), pet.dataid);
    EXPECT_EQ(info(b)["userRank"]["rank"].toInt32(), 3);
    auto r = fight(b, a);
    ASSERT_TRUE(r.ok) << r.errorMsg;
    EXPECT_EQ(r.data["winer"]["winer"].toString(), "attacker");
    EXPECT_EQ(r.data["pvpInfo"]["today_enter_count"].toInt32(), 1);
    EXPECT_EQ(r.data["pvpInfo"]["last_enter_time"].toNumber(), kNoon);
    Value after = info(b);
    EXPECT_EQ(after["pvpInfo"]["today_enter_count"].toInt32(), 1);
    EXPECT_EQ(after["userRank"]["rank"].toInt32(), 2);
    EXPECT_EQ(info(a)["userRank"]["rank"].toInt32(), 3);
}

TEST_F(GameArenaTest, TheFirstArenaResultsRewardComesOnceWithTheNextLoad) {
    const std::string a = logIn("arena-a");
    const std::string b = logIn("arena-b");
    for (const auto& pet : store.objects(std::stoll(a), "pet"))
        store.deleteObject(std::stoll(a), pet.dataid);
    auto load = [&](const std::string& g) {
        auto r = call(g, "LoadNecessary", Value::object());
        EXPECT_TRUE(r.ok) << r.errorMsg;
        return r.data;
    };
    EXPECT_FALSE(load(b).has("userArenaReward")) << "no arena result yet";
    ASSERT_TRUE(fight(b, a).ok);
    // b now stands second: the bracket up to rank 3 gives 30 points.
    const std::int64_t points = player(b).points;
    Value first = load(b);
    ASSERT_TRUE(first.has("userArenaReward"));
    const Value& reward = first["userArenaReward"];
    EXPECT_EQ(reward["data"]["rank"].toInt32(), 2);
    EXPECT_EQ(reward["data"]["gameuid"].toString(), b);
    EXPECT_EQ(reward["data"]["status"].toInt32(), 0);
    EXPECT_EQ(reward["reward_res"]["Account"]["points"].toInt32(), 30);
    EXPECT_EQ(player(b).points, points + 30);
    EXPECT_FALSE(load(b).has("userArenaReward")) << "handed out once";
    EXPECT_EQ(player(b).points, points + 30);
    EXPECT_FALSE(load(a).has("userArenaReward")) << "the defender fought no arena battle";
}

TEST_F(GameArenaTest, RefusalsChangeNothing) {
    std::vector<std::string> players;
    for (int i = 0; i < 6; ++i) players.push_back(logIn("arena-" + std::to_string(i)));
    const std::string me = players.back();
    // Rank 2 is not among the four just above rank 7; nor is an unknown one.
    for (const std::string& other : {players[0], std::string("999"), std::string("x"), me}) {
        auto r = fight(me, other);
        EXPECT_FALSE(r.ok) << other;
        EXPECT_EQ(r.errorCode, kErrInvalidState) << other;
    }
    EXPECT_EQ(info(me)["pvpInfo"]["today_enter_count"].toInt32(), 0);
    // Five entries a day, then 203 until an extra entry is bought.
    store.saveRecord(std::stoll(me), "pvpInfo",
                     Value::object({{"allow_enter_count", 5},
                                    {"today_enter_count", 5},
                                    {"last_enter_time", kNoon - 3600}}));
    auto refused = fight(me, players[4]);
    EXPECT_EQ(refused.errorCode, kErrInvalidState);
    EXPECT_EQ(info(me)["userRank"]["rank"].toInt32(), 7);
    // A bad mod or act, or too few points, changes nothing.
    setPoints(me, 4);
    EXPECT_EQ(
        call(me, "FightByCash", Value::object({{"act", "morecount"}, {"mod", "pvp"}})).errorCode,
        kErrNotEnough);
    setPoints(me, 50);
    EXPECT_EQ(
        call(me, "FightByCash", Value::object({{"act", "morecount"}, {"mod", "x"}})).errorCode,
        kErrBadRequest);
    EXPECT_EQ(
        call(me, "FightByCash", Value::object({{"act", "fightnow"}, {"mod", "pvp"}})).errorCode,
        kErrBadRequest);
    EXPECT_EQ(player(me).points, 50);
    auto bought = call(me, "FightByCash", Value::object({{"act", "morecount"}, {"mod", "pvp"}}));
    ASSERT_TRUE(bought.ok) << bought.errorMsg;
    EXPECT_EQ(bought.data["pvpInfo"]["allow_enter_count"].toInt32(), 6);
    EXPECT_EQ(player(me).points, 45);
    EXPECT_TRUE(fight(me, players[4]).ok);
}

// Entries belong to a calendar day in the gateway's zone: the next day and
// the same day of the next month both start afresh.
TEST_F(GameArenaTest, EntriesResetOnANewCalendarDay) {
    const std::string me = logIn("arena-day");
    struct Case {
        const char* label;
        std::int64_t last;
        int used;
    } cases[] = {
        {"earlier today", kNoon - 3600, 5},
        {"yesterday", kNoon - 86400, 0},
        {"a month earlier, same day", kNoon - 31 * 86400, 0},
    };
    for (const auto& c : cases) {
        store.saveRecord(
            std::stoll(me), "pvpInfo",
            Value::object(
                {{"allow_enter_count", 5}, {"today_enter_count", 5}, {"last_enter_time", c.last}}));
        EXPECT_EQ(info(me)["pvpInfo"]["today_enter_count"].toInt32(), c.used) << c.label;
    }
    // 16:00 in UTC is past midnight in UTC+9: the entry of 12:00 UTC was
    // yesterday there.
    now = kNoon + 4 * 3600;
    const Value sameUtcDay = Value::object(
        {{"allow_enter_count", 5}, {"today_enter_count", 5}, {"last_enter_time", kNoon}});
    store.saveRecord(std::stoll(me), "pvpInfo", sameUtcDay);
    EXPECT_EQ(info(me)["pvpInfo"]["today_enter_count"].toInt32(), 5);
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    store.saveRecord(std::stoll(me), "pvpInfo", sameUtcDay);
    EXPECT_EQ(info(me)["pvpInfo"]["today_enter_count"].toInt32(), 0);
}

}  // namespace
}  // namespace dvk::gateway
