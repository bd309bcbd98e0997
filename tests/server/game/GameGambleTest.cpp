// The gateway's gamble: a draw charges the capped price and pays tokens by
// the documented rule, an exchange trades tokens for its pet once, and
// damaged or refused requests answer a code and change nothing.

#include <gtest/gtest.h>

#include "GameContext.h"
#include "GameService.h"

namespace dvk::gateway {
namespace {

// Plays the gamble command for one logged-in player on a fixed clock. Each test seeds points and
// gamble records straight into the store, sends a request through draw, exchange or call, and
// compares both the reply and the stored state. Records are found by place, gamble 1 at index 0
// and gamble 2 at index 1, and setGambles keeps that order for the tests that look them up by
// index.
class GameGambleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
        GameSettings settings;
        settings.now = [] { return std::int64_t{1768478400}; };
        service = std::make_unique<GameService>(store, rules, settings);
        // The gameuid is still empty here; the Login reply supplies the one that later requests
        // carry.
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
    // Gamble 1 and 2 with these multipliers and tokens.
    void setGambles(int times1, int tokens1, int times2, int tokens2) {
        // Saves the whole record, so both gambles are given each time, even when a test cares
        // about one.
        store.saveRecord(
            player().gameuid, "gamble",
            Value::array(
                {Value::object({{"gambleid", 1}, {"reward_num", tokens1}, {"times", times1}}),
                 Value::object({{"gambleid", 2}, {"reward_num", tokens2}, {"times", times2}})}));
    }
    Value gambles() { return store.record(player().gameuid, "gamble"); }
    // Wraps the parameters in a list of one, even when they are an undefined Value; the "no
    // parameters" case below relies on that.
    GameResult call(Value params) {
        return service->handle({uid, gameuid, "GambleGame", Value::array({std::move(params)})});
    }
    GameResult draw(const Value& ids) {
        return call(
            Value::object({{"act", "gamble"}, {"gambleids", ids}, {"gambleexchangeid", 0}}));
    }
    GameResult exchange(const Value& id) {
        return call(Value::object(
            {{"act", "exchange"}, {"gambleids", Value::array()}, {"gambleexchangeid", id}}));
    }
    std::size_t pets() { return store.objects(player().gameuid, "pet").size(); }

    RuleData rules;
    GameStore store{""};
    std::unique_ptr<GameService> service;
    std::string uid = "gambler", gameuid;
};

// Gamble 1: cash_cost 2, max_cost 20, chance 50; gamble 2: 5, 50, chance 20.
TEST_F(GameGambleTest, ADrawChargesTheCappedPriceAndPaysByTheDocumentedRule) {
    // The player's id is part of the draw rule, so the expected win is worked out from the id that
    // Login gave.
    const std::int64_t id = std::stoll(gameuid);
    struct Case {
        const char* what;
        int gamble, times;
        std::int64_t price;
        std::int64_t chance;
    };
    // The price is cash_cost times the multiplier, at most max_cost: 2 * 7 = 14, while 2 * 40 = 80
    // is cut to 20. The last case would come to 5,000,000,000, more than 32 bits hold, and still
    // has to end at 50.
    const std::vector<Case> cases = {
        {"the first draw", 1, 1, 2, 50},
        {"a later draw", 1, 7, 14, 50},
        {"capped at max_cost", 1, 40, 20, 50},
        {"multiplier 0 draws for nothing", 1, 0, 0, 50},
        {"gamble 2", 2, 3, 15, 20},
        {"gamble 2 capped", 2, 1000000000, 50, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The gamble under test gets the case's multiplier and the other one gets 1; both start
        // with 4 tokens, so a token paid to the wrong gamble shows.
        setGambles(c.gamble == 1 ? c.times : 1, 4, c.gamble == 2 ? c.times : 1, 4);
        setPoints(c.price);  // exactly enough
        auto r = draw(Value::array({c.gamble}));
        ASSERT_TRUE(r.ok) << r.errorMsg;
        // Uses the multiplier from before the draw. With id 7 and multiplier 1, 8 is below 50 and
        // pays 2 tokens; with id 55 and multiplier 7, 62 is not and pays 1.
        const int won = (id + c.times) % 100 < c.chance ? 2 : 1;
        const Value entry = gambles()[c.gamble - 1];
        EXPECT_EQ(entry["reward_num"].toInt32(), 4 + won);
        // Each draw raises the multiplier by one, so the next one costs more until the cap is
        // reached.
        EXPECT_EQ(entry["times"].toInt32(), c.times + 1);
        EXPECT_EQ(player().points, 0);
        EXPECT_EQ(r.data["points"].toInt32(), 0);
        EXPECT_TRUE(r.data["gamble"][c.gamble - 1]["reward_num"].deepEquals(entry["reward_num"]));
        // The other gamble is untouched.
        EXPECT_EQ(gambles()[2 - c.gamble]["reward_num"].toInt32(), 4);
    }
}

TEST_F(GameGambleTest, ReadsAnswerTheGamblesAndTheOffers) {
    auto get = call(Value::object({{"act", "getgamble"}, {"gambleids", Value::array({1, 2})}}));
    ASSERT_TRUE(get.ok);
    EXPECT_EQ(get.data["gamble"].size(), 2u);
    // Only the second act adds the offers to its reply; this one must leave the key out.
    EXPECT_FALSE(get.data.has("gambleexchange"));
    // The act has to be spelled exactly as the service accepts it, since an unknown act is
    // refused.
    auto both = call(Value::object({{"act", "getexchage"}, {"gambleids", Value::array({1, 2})}}));
    ASSERT_TRUE(both.ok);
    const Value& offers = both.data["gambleexchange"];
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0]["id"].toInt32(), 1);
    EXPECT_EQ(offers[0]["exchange"].toString(), "Pet:981101");
    // A cost reads gamble id, then tokens: offer 1 takes 10 tokens of gamble 1, and offer 3 takes
    // 20 of gamble 2.
    EXPECT_EQ(offers[0]["cost"].toString(), "1:10");
    EXPECT_EQ(offers[2]["cost"].toString(), "2:20");
    EXPECT_EQ(offers[0]["status"].toInt32(), 0);
}

TEST_F(GameGambleTest, AnExchangeTradesTheTokensForItsPetOnce) {
    setGambles(1, 12, 1, 0);
    const std::size_t before = pets();
    auto r = exchange(1);
    ASSERT_TRUE(r.ok) << r.errorMsg;
    // 12 tokens less the cost of 10 leaves 2.
    EXPECT_EQ(gambles()[0]["reward_num"].toInt32(), 2);
    ASSERT_EQ(pets(), before + 1);
    const Value& pet = r.data["reward"]["Pet"][0];
    EXPECT_EQ(pet["itemid"].toString(), "981101");
    // The dataid in the reply must name a pet that is really stored, not just one described to the
    // client.
    EXPECT_TRUE(store.object(player().gameuid, pet["dataid"].toInt32()).has_value());
    EXPECT_EQ(r.data["gamble"][0]["reward_num"].toInt32(), 2);
    EXPECT_EQ(r.data["gambleexchange"][0]["status"].toInt32(), 1);
    // Owned now: a second exchange is refused, even with tokens enough.
    setGambles(1, 30, 1, 0);
    auto again = exchange(1);
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.errorCode, kErrInvalidState);
    // All 30 tokens are still there, so the refusal comes before anything is charged.
    EXPECT_EQ(gambles()[0]["reward_num"].toInt32(), 30);
    EXPECT_EQ(pets(), before + 1);
}

TEST_F(GameGambleTest, RefusedAndDamagedRequestsAnswerACodeAndChangeNothing) {
    struct Case {
        const char* what;
        Value params;
        int code;
    };
    auto drawOf = [](Value ids) {
        return Value::object({{"act", "gamble"}, {"gambleids", std::move(ids)}});
    };
    auto exchangeOf = [](Value id) {
        return Value::object({{"act", "exchange"}, {"gambleexchangeid", std::move(id)}});
    };
    // An id must be a whole number in range: text, 1.5 and 1e300 are bad requests, while a
    // well-formed id without a row, such as gamble 3 or offer 9, is an unknown object.
    const std::vector<Case> cases = {
        {"no gamble ids", Value::object({{"act", "gamble"}}), kErrBadRequest},
        {"ids that are no list", drawOf(Value(1)), kErrBadRequest},
        {"two ids", drawOf(Value::array({1, 2})), kErrBadRequest},
        {"no ids", drawOf(Value::array()), kErrBadRequest},
        {"an id that is text", drawOf(Value::array({"1"})), kErrBadRequest},
        {"a fractional id", drawOf(Value::array({1.5})), kErrBadRequest},
        {"a huge id", drawOf(Value::array({1e300})), kErrBadRequest},
        {"an unknown gamble", drawOf(Value::array({3})), kErrUnknownObject},
        {"points short", drawOf(Value::array({2})), kErrNotEnough},
        {"no offer id", Value::object({{"act", "exchange"}}), kErrBadRequest},
        {"an offer id that is text", exchangeOf(Value("x")), kErrBadRequest},
        {"a fractional offer id", exchangeOf(Value(1.5)), kErrBadRequest},
        {"an unknown offer", exchangeOf(Value(9)), kErrUnknownObject},
        {"tokens short", exchangeOf(Value(3)), kErrNotEnough},
        {"an unknown act", Value::object({{"act", "steal"}}), kErrBadRequest},
        {"no parameters", Value(), kErrBadRequest},
    };
    // 19 tokens of gamble 2 are one short of offer 3, so that case fails on the tokens alone.
    setGambles(40, 5, 40, 19);
    setPoints(49);  // gamble 2 costs its max_cost 50
    // Taken once for all cases: the state is not reset between them, so a change made by one case
    // also fails those after it.
    const Value stored = gambles();
    const std::size_t before = pets();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = call(c.params);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorCode, c.code);
        EXPECT_FALSE(r.errorMsg.empty());
        EXPECT_TRUE(gambles().deepEquals(stored));
        EXPECT_EQ(player().points, 49);
        EXPECT_EQ(pets(), before);
    }
}

}  // namespace
}  // namespace dvk::gateway
