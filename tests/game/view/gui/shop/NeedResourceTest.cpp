// The missing-resource prompt: prices rounded up, the offer of the first
// row, the buy button's rules, the energy price from queue 2, the reply's
// callback and close, closing without a retry, a resource without its Item
// record, and the list form's rows.

#include "ShopStage.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/popup/GuiNeedResourcePanel.h"

namespace dvk::test {
namespace {

using NeedResource = ShopStage;

// Opens the prompt for the given rows and returns it. The callback stands for the action that was
// refused for lack of resources.
std::shared_ptr<NeedResourcePopup> prompt(std::vector<ResourceShortfall> rows,
                                          std::function<void(int)> done = nullptr) {
    auto p = Popup::create<NeedResourcePopup>(rows, std::move(done));
    PopupManager::instance().addPopup(p, true);
    return p;
}

// A missing button counts as disabled, and a visible one must also accept the mouse.
bool enabled(const ClipPtr& button) {
    return button && button->visible() && button->mouseEnabled();
}

// A coin costs 0.35 points, so 1000 come to 350, 3 to 1.05 and thus 2, and 1 to 0.35 and thus 1.
// An unknown resource has no price, which is not the same as a price of 0.
TEST_F(NeedResource, PricesAreRoundedUpPerRow) {
    const struct {
        const char* resource;
        std::int32_t num;
        std::optional<std::int32_t> price;
    } cases[] = {{"coin", 1000, 350},
                 {"coin", 3, 2},
                 {"coin", 1, 1},
                 {"wood", 50, 1},
                 {"bogus", 5, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.resource) + " " + std::to_string(c.num));
        EXPECT_EQ(NeedResourcePopup::priceOf(c.resource, c.num), c.price);
    }
    // Energy: num x times x 0.35, rounded up.
    EXPECT_EQ(NeedResourcePopup::energyPriceOf(3, 1), 2);
    // No times means a price of 0, and 10 x 2 x 0.35 is exactly 7, which rounding up must leave
    // alone.
    EXPECT_EQ(NeedResourcePopup::energyPriceOf(3, 0), 0);
    EXPECT_EQ(NeedResourcePopup::energyPriceOf(10, 2), 7);
}

TEST_F(NeedResource, PointsEqualToThePriceBuyAndOneLessHidesTheButton) {
    for (int points : {350, 349}) {
        SCOPED_TRACE(points);
        player->points = points;
        auto p = prompt({{"coin", 1000}});
        EXPECT_EQ(p->offerPrice(), 350);
        EXPECT_EQ(p->priceLine()->text(), "Points: 350");
        EXPECT_EQ(p->amountLine()->text(), "Buy: 1000");
        EXPECT_TRUE(p->icon()) << "coins have an icon";
        EXPECT_EQ(p->okButton()->visible(), points == 350);
        // Clears the first prompt away before the loop opens the next one with a point less.
        PopupManager::instance().closeAll();
    }
}

// The label's 352 is 350 for the coins plus 2 for the wood, but the button buys the first row
// only, so 350 are taken and 50 of the 400 remain.
TEST_F(NeedResource, ABuyIsSentTheButtonWaitsAndTheReplyCallsBackAndCloses) {
    player->points = 400;
    std::vector<int> calls;
    auto p = prompt({{"coin", 1000}, {"wood", 100}}, [&](int v) { calls.push_back(v); });
    frames(1);
    EXPECT_EQ(p->total(), 352) << "the label carries both rows";
    const int coins = player->coin;
    p->buy();
    EXPECT_EQ(sentNames().back(), "BuySouceByCash");
    const Value source = lastParams()["source"];
    ASSERT_EQ(source.size(), 1u) << "the offer covers the first row";
    EXPECT_EQ(source[0]["type"].toString(), "coin");
    EXPECT_EQ(source[0]["num"].toInt32(), 1000);
    EXPECT_EQ(source[0]["id"].toString(), "100001");
    // Coins and points change as soon as the command is sent, before any reply.
    EXPECT_EQ(player->coin, coins + 1000);
    EXPECT_EQ(player->points, 50) << "400 less the first row's 350";
    EXPECT_FALSE(enabled(p->okButton())) << "disabled until the reply";
    p->buy();
    EXPECT_EQ(proxy->sent.size(), 1u) << "a second press sends nothing";
    EXPECT_TRUE(calls.empty());
    // The reply repeats the values the player already has, so nothing is counted twice. It
    // triggers the callback with 0 and then the close.
    proxy->replyLast(Value::object({{"coin", player->coin}, {"points", player->points}}));
    EXPECT_EQ(calls, std::vector<int>{0});
    frames(2);
    EXPECT_FALSE(p->stage());
}

TEST_F(NeedResource, APromptGoneBeforeTheReplyIsLeftOut) {
    player->points = 400;
    int calls = 0;
    auto p = prompt({{"coin", 1000}}, [&](int) { ++calls; });
    p->buy();
    p->close();
    frames(2);
    // Gives up the test's own reference, so the reply has to cope with a prompt that may no longer
    // exist.
    p.reset();
    proxy->replyLast(Value::object({{"points", 50}}));
    EXPECT_EQ(calls, 0) << "closed without its callback";
    EXPECT_EQ(player->points, 50) << "the command still updates the player";
}

// Closing is a refusal: the callback would repeat the action that lacked the resource, so it must
// not run, and nothing is sent.
TEST_F(NeedResource, ClosingDoesNotRetryTheRefusedAction) {
    player->points = 400;
    int calls = 0;
    auto p = prompt({{"coin", 1000}}, [&](int) { ++calls; });
    frames(1);
    click(*p->closeButton());
    frames(2);
    EXPECT_FALSE(p->stage());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(proxy->sent.empty());
}

// Opening an energy prompt first asks for queue 2, so one command is already out and the early
// buy() must leave the count at 1. The price uses the times of the reply: 3 x 1 x 0.35 is 1.05, so
// 2 points, and 400 become 398.
TEST_F(NeedResource, EnergyAsksQueueTwoAndBuysTheAmountMissing) {
    player->points = 400;
    player->getPlayerTimeQueueById(PlayerTimeQueue::ENERGY_PURCHASE)->times = 0;
    auto p = prompt({{"energy", 3}});
    EXPECT_EQ(sentNames().back(), "CleanTimeQueueCommand");
    EXPECT_EQ(lastParams()["act"].toString(), "getqueue");
    EXPECT_EQ(lastParams()["activityid"].toInt32(), 2);
    EXPECT_FALSE(p->offerPrice()) << "no price before the queue";
    p->buy();
    EXPECT_EQ(proxy->sent.size(), 1u) << "nothing to buy yet";
    proxy->replyLast(Value::object(
        {{"usertimequeueone",
          Value::object({{"typeid", 2}, {"times", 1}, {"activatetime", 0}, {"updatetime", 0}})}}));
    EXPECT_EQ(p->offerPrice(), 2) << "3 x 1 x 0.35, rounded up";
    EXPECT_EQ(p->offerAmount(), 3);
    EXPECT_EQ(p->amountLine()->text(), "Buy: 3");
    p->buy();
    EXPECT_EQ(lastParams()["source"][0]["num"].toInt32(), 3);
    EXPECT_EQ(player->points, 398);
}

TEST_F(NeedResource, EnergyAtTimesZeroCostsNothing) {
    auto p = prompt({{"energy", 3}});
    proxy->replyLast(Value::object(
        {{"usertimequeueone",
          Value::object({{"typeid", 2}, {"times", 0}, {"activatetime", 0}, {"updatetime", 0}})}}));
    // This is a real price of 0, unlike the empty price before the queue has arrived.
    EXPECT_EQ(p->offerPrice(), 0);
}

TEST_F(NeedResource, AResourceWithoutItsItemIsLoggedAndGetsNoBuyButton) {
    auto p = prompt({{"bogus", 5}});
    EXPECT_FALSE(p->okButton()->visible());
    EXPECT_FALSE(p->icon());
    // No button is shown, yet buy() is called directly to make sure it sends nothing without a
    // price.
    p->buy();
    EXPECT_TRUE(proxy->sent.empty());
}

// Each list row buys for itself, while the prompt keeps track of what is still needed. The points
// go from 400 to 398 for the wood and to 48 for the coins.
TEST_F(NeedResource, TheListFormBuysItsRowAndRefreshesThePrompt) {
    player->points = 400;
    int calls = 0;
    auto p = prompt({{"coin", 1000}, {"wood", 100}}, [&](int) { ++calls; });
    GuiNeedResourcePanel wood(NeedResourcePopup::Need{"wood", 100, std::nullopt}, p);
    EXPECT_EQ(wood.price(), 2);
    wood.buy();
    EXPECT_EQ(lastParams()["source"][0]["type"].toString(), "wood");
    // The row is noted as being bought until its reply; then it leaves needs(), and the callback
    // waits until no row remains.
    EXPECT_EQ(p->buyingneeds().size(), 1u);
    EXPECT_FALSE(enabled(wood.buyButton()));
    proxy->replyLast(Value::object({{"points", 398}}));
    EXPECT_EQ(p->needs().size(), 1u) << "the wood row is done";
    EXPECT_EQ(calls, 0);
    GuiNeedResourcePanel coin(NeedResourcePopup::Need{"coin", 1000, std::nullopt}, p);
    coin.buy();
    proxy->replyLast(Value::object({{"points", 48}}));
    EXPECT_EQ(calls, 1) << "the last row finishes the prompt";
}

}  // namespace
}  // namespace dvk::test
