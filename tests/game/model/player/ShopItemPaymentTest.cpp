// The pay-mode test and the charge of a shop offer against the active player.

#include "PlayerTestSupport.h"
#include "game/model/ShopItem.h"
#include "game/model/player/ActivePlayerUpdateEvent.h"

namespace dvk::test {
namespace {

// Checks that a shop offer is tested by check() and charged by cost() in the currency its pay mode
// selects. The offer is handed only the mode, so it reaches the payer through the registry's
// active player, which SetUp() provides. The first two tests set the five balances and then look
// at the balances or at the number of update events; the last one takes the active player away.
class ShopItemPaymentTest : public PlayerModelTest {
protected:
    void SetUp() override {
        PlayerModelTest::SetUp();
        player_ = makeActivePlayer();
        player_->selfore = "crystal";  // gem2 is diamond
        offer_.setType(ShopItem::PROP);
        offer_.coin_cost = 40;
        offer_.wood_cost = 10;
        offer_.essence_cost = 5;
        // Three ores of slot gem2. With selfore set to crystal that slot means diamond, so this
        // price comes out of the fourth balance.
        offer_.gem_cost = "gem2:3";
        offer_.cash_cost = 7;
        offer_.unlock_cash_cost = 4;
    }
    void setBalances(std::int32_t coin, std::int32_t wood, std::int32_t essence,
                     std::int32_t diamond, std::int32_t points) {
        player_->coin = coin;
        player_->wood = wood;
        player_->essence = essence;
        player_->setOre("diamond", diamond);
        player_->points = points;
    }
    // The order must match setBalances() and the before and after lists, since the lists are
    // compared by position.
    std::vector<std::int32_t> balances() const {
        return {player_->coin, player_->wood, player_->essence, player_->diamond(),
                player_->points};
    }
    std::shared_ptr<Player> player_;
    ShopItem offer_;
};

TEST_F(ShopItemPaymentTest, EachPayModeTestsAndChargesItsOwnPrices) {
    struct Case {
        const char* what;
        std::int32_t mode;
        std::vector<std::int32_t> before;  // coin, wood, essence, diamond, points
        bool covered;
        std::vector<std::int32_t> after;
    };
    const std::vector<Case> cases = {
        {"resources, exactly enough",
         ShopItem::PAY_RESOURCES,
         {40, 10, 5, 3, 0},
         true,
         {0, 0, 0, 0, 0}},
        {"resources, one ore short", ShopItem::PAY_RESOURCES, {40, 10, 5, 2, 9}, false, {}},
        {"resources, coins short", ShopItem::PAY_RESOURCES, {39, 99, 99, 99, 99}, false, {}},
        {"points at cash_cost", ShopItem::PAY_POINTS, {0, 0, 0, 0, 7}, true, {0, 0, 0, 0, 0}},
        {"points short", ShopItem::PAY_POINTS, {99, 99, 99, 99, 6}, false, {}},
        {"early unlock at unlock_cash_cost",
         ShopItem::PAY_UNLOCK,
         {1, 1, 1, 1, 10},
         true,
         {1, 1, 1, 1, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All five are set again for each case, because the cases share one player and a charge
        // changes him.
        setBalances(c.before[0], c.before[1], c.before[2], c.before[3], c.before[4]);
        EXPECT_EQ(offer_.check(c.mode), c.covered);
        if (!c.covered) continue;
        offer_.cost(c.mode);
        // Comparing the whole list also shows that other currencies stay put: the early unlock
        // takes 4 of 10 points, leaving 6, and the four ones remain.
        EXPECT_EQ(balances(), c.after);
    }
}

TEST_F(ShopItemPaymentTest, ZeroPricesAreNeitherTestedNorCharged) {
    offer_.gem_cost = "0";
    offer_.cash_cost = 0;
    setBalances(40, 10, 5, 0, 3);
    EXPECT_TRUE(offer_.check(ShopItem::PAY_RESOURCES)) << "an ore price of \"0\" is ignored";
    int updates = 0;
    auto handle = registry().listen(ActivePlayerUpdateEvent::UPDATE, [&](Event&) { ++updates; });
    offer_.cost(ShopItem::PAY_POINTS);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(balances(), (std::vector<std::int32_t>{40, 10, 5, 0, 3}));
    offer_.cost(ShopItem::PAY_RESOURCES);
    // The points charge above raised no event, so these three all come from this call; the ore
    // price "0" adds no fourth.
    EXPECT_EQ(updates, 3) << "one update per price: coins, wood, essence";
}

TEST_F(ShopItemPaymentTest, NoActivePlayerCoversNothing) {
    registry().setActivePlayer(nullptr);
    EXPECT_FALSE(offer_.check(ShopItem::PAY_POINTS));
    offer_.cost(ShopItem::PAY_POINTS);  // logged, no throw
}

}  // namespace
}  // namespace dvk::test
