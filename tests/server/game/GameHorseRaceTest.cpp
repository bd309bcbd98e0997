// The gateway's horse race: "buy" sells a ticket for 5 points, a race spends
// one and answers a result that the client's decoding reads as the documented
// draw, "get" reads the state, and damaged requests change nothing.

#include <gtest/gtest.h>

#include "GameContext.h"
#include "GameService.h"
#include "game/view/popup/horserace/HorseRaceTrack.h"

namespace dvk::gateway {
namespace {

class GameHorseRaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
        GameSettings settings;
        settings.now = [] { return std::int64_t{1768478400}; };
        service = std::make_unique<GameService>(store, rules, settings);
        auto r = service->handle({uid, "", "Login", Value::array()});
        ASSERT_TRUE(r.ok) << r.errorMsg;
        gameuid = r.data["gameuid"].toString();
    }
    PlayerRecord player() { return *store.playerByUid(uid); }
    void setPoints(std::int64_t points) {
        PlayerRecord p = player();
        p.points = points;
        store.savePlayer(p);
    }
    GameResult race(const std::string& act) {
        return service->handle(
            {uid, gameuid, "HorseRacing", Value::array({Value::object({{"act", act}})})});
    }
    int tickets() { return race("get").data["user_horse_race"]["horse_tickets"].toInt32(); }

    RuleData rules;
    GameStore store{""};
    std::unique_ptr<GameService> service;
    std::string uid = "rider", gameuid;
};

TEST_F(GameHorseRaceTest, BuyingATicketCostsFivePoints) {
    setPoints(4);
    auto r = race("buy");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(player().points, 4);
    EXPECT_EQ(tickets(), 0);
    setPoints(5);
    r = race("buy");
    ASSERT_TRUE(r.ok) << r.errorMsg;
    EXPECT_EQ(r.data["user_horse_race"]["horse_tickets"].toInt32(), 1);
    EXPECT_EQ(player().points, 0);
}

TEST_F(GameHorseRaceTest, ARaceAnswersTheDocumentedDrawAndPaysTheRanksReward) {
    EXPECT_EQ(race("get").data["user_horse_race"]["reward_ids"].toString(), "1,2,3,4");
    EXPECT_FALSE(race("").ok);  // no ticket
    const std::int64_t id = std::stoll(gameuid);
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        if (tickets() == 0) {
            setPoints(5);
            ASSERT_TRUE(race("buy").ok);
        }
        const std::string shown = race("get").data["user_horse_race"]["reward_ids"].toString();
        auto r = race("");
        ASSERT_TRUE(r.ok) << r.errorMsg;
        const int rank = static_cast<int>((id + n) % 4) + 1;
        EXPECT_EQ(horserace::playerRankOf(r.data["time"]), rank);
        horserace::OtherRanks others = horserace::otherRanksOf(r.data["need_num"], rank);
        ASSERT_EQ(others.count, 3);
        for (int k = 0; k < 3; ++k) EXPECT_NE(others.rank[static_cast<std::size_t>(k)], rank);
        EXPECT_EQ(horserace::tableIndexOf(r.data["random"]), static_cast<int>((id + n) % 6));
        // The reward is the row at the rank's place in the ids shown before.
        std::string wonId = shown.substr(static_cast<std::size_t>(2 * (rank - 1)), 1);
        std::string won = rules.text("HorseRacingReward", wonId, "reward");
        const Value& reward = r.data["reward"];
        int held = r.data["user_horse_race"]["horse_tickets"].toInt32();
        if (won.rfind("HorseTicket", 0) == 0) {
            // The reply leaves the won ticket to the reward, which the client
            // adds when its race ends; the gateway holds it already.
            EXPECT_EQ(reward["user_horse_race"]["horse_tickets"].toInt32(), 1);
            EXPECT_EQ(tickets(), held + 1);
        } else {
            ASSERT_EQ(reward["Package"].size(), 1u);
            EXPECT_EQ(won, "Item:" + reward["Package"][0]["id"].toString() + ":" +
                               reward["Package"][0]["count"].toString());
            EXPECT_EQ(tickets(), held);
        }
        EXPECT_NE(race("get").data["user_horse_race"]["reward_ids"].toString(), shown);
    }
}

TEST_F(GameHorseRaceTest, DamagedActsChangeNothing) {
    setPoints(10);
    ASSERT_TRUE(race("buy").ok);
    auto r = race("jump");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorCode, kErrBadRequest);
    EXPECT_EQ(tickets(), 1);
    EXPECT_EQ(player().points, 5);
}

}  // namespace
}  // namespace dvk::gateway
