// The cooldown screen: the brackets, the price followed each frame with
// "t2" rewritten only on a change, the darkened button, the end of the
// cooldown while open, an ended cooldown, no price, paying and the use-count
// reset.

#include "ShopStage.h"
#include "game/view/components/ui/GameSkinButtonManager.h"

namespace dvk::test {
namespace {

using CleanTimeQueue = ShopStage;

// Opens the screen through PopupManager and returns it, so that tests can call frame() and pay()
// themselves and later check whether it has left the stage.
std::shared_ptr<CleanTimeQueuePopup> screen(std::int32_t queue, const std::string& act,
                                            std::function<void()> done = nullptr) {
    auto p = Popup::create<CleanTimeQueuePopup>(queue, act, std::move(done));
    PopupManager::instance().addPopup(p, true);
    return p;
}

// A bracket includes its limit: 600 s still costs 1, and 601 s already 3. Time beyond the last
// bracket keeps that bracket's price, as 5000 s does. A price of 0 is returned as no price at all,
// the same as a queue without brackets.
TEST_F(CleanTimeQueue, TheFirstCoveringBracketPricesTheTimeLeft) {
    // Queue 4: 600 s for 1 point, 1800 s for 3; queue 9: 600 s for 0; queue
    // 8: none.
    const struct {
        std::int32_t type;
        std::int64_t seconds;
        std::optional<std::int32_t> price;
    } cases[] = {{4, 0, 1},
                 {4, 500, 1},
                 {4, 600, 1},
                 {4, 601, 3},
                 {4, 1800, 3},
                 {4, 5000, 3},
                 {9, 100, std::nullopt},
                 {9, 700, std::nullopt},
                 {8, 100, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.seconds));
        EXPECT_EQ(CleanTimeQueuePopup::bracketPrice(c.type, c.seconds), c.price);
    }
}

// The 500 s left fall into the 600 s bracket, hence 1 point. The period is the whole cooldown of
// 600 000 ms, not the part that remains.
TEST_F(CleanTimeQueue, ACooldownOf600StartedAgo100ShowsThePriceOf500Left) {
    setCooldown(4, 600, 100);
    auto p = screen(4, CleanTimeQueuePopup::CLEANTIME);
    EXPECT_EQ(p->price(), 1);
    EXPECT_NEAR(p->period().length(), 600000, 1);
    EXPECT_TRUE(p->running());
}

TEST_F(CleanTimeQueue, CrossingABracketRewritesThePriceInThatFrameOnly) {
    setCooldown(4, 1800, 1195);  // 605 s left: 3 points
    auto p = screen(4, CleanTimeQueuePopup::CLEANTIME);
    EXPECT_EQ(p->price(), 3);
    // Opening the screen may already have written the price, so the count is compared with this
    // starting value instead of with zero.
    const int rewrites = p->priceRewrites();
    // Three frames of one second go from 605 to 602 s left, which is still above the limit of 600.
    for (int i = 0; i < 3; ++i) {
        runtime.advance(1000);
        p->frame();
    }
    EXPECT_EQ(p->price(), 3);
    EXPECT_EQ(p->priceRewrites(), rewrites) << "the same price is not written again";
    runtime.advance(3000);  // 599 s left
    p->frame();
    EXPECT_EQ(p->price(), 1);
    EXPECT_EQ(p->priceRewrites(), rewrites + 1);
}

// With 1700 s left the price is 3, so 2 points are too few and exactly 3 are enough. The button
// follows the points at the next frame, hence the frame() after each change.
TEST_F(CleanTimeQueue, ShortOfPointsTheButtonIsDarkenedAndDoesNothing) {
    setCooldown(4, 1800, 100);
    player->points = 2;
    auto p = screen(4, CleanTimeQueuePopup::CLEANTIME);
    p->frame();
    EXPECT_TRUE(p->payDarkened());
    // Calls the action directly, past the button, to show that pay() itself refuses and does not
    // rely on the darkened look.
    p->pay();
    EXPECT_TRUE(proxy->sent.empty());
    player->points = 3;
    p->frame();
    EXPECT_FALSE(p->payDarkened());
}

// Paying sends the command, stops the frame handler and closes the screen at once. The points and
// the callback wait for the reply, which arrives here when the screen has already left the stage.
TEST_F(CleanTimeQueue, PayingSendsThePriceClosesAndTheReplyCallsBack) {
    setCooldown(4, 1800, 100);
    int done = 0;
    auto p = screen(4, CleanTimeQueuePopup::CLEANTIME, [&] { ++done; });
    frames(1);
    const int points = player->points;
    click(*p->payButton());
    EXPECT_EQ(sentNames().back(), "CleanTimeQueueCommand");
    EXPECT_EQ(lastParams()["act"].toString(), "cleanactivatetime");
    EXPECT_EQ(lastParams()["activityid"].toInt32(), 4);
    EXPECT_EQ(lastParams()["cash_cost"].toInt32(), 3);
    EXPECT_EQ(player->points, points) << "not lowered here";
    EXPECT_FALSE(p->running());
    frames(2);
    EXPECT_FALSE(p->stage());
    EXPECT_EQ(done, 0);
    // The reply ends the cooldown with zero times and carries the new balance under "Account"; the
    // player's points come from there.
    proxy->replyLast(Value::object(
        {{"usertimequeue",
          Value::object({{"typeid", 4}, {"times", 0}, {"activatetime", 0}, {"updatetime", 0}})},
         {"Account", Value::object({{"points", points - 3}})}}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(player->points, points - 3);
}

// 2 s are left on opening and 3 s pass, so the next frame finds the cooldown over. The callback
// belongs to a paid reset and is not run.
TEST_F(CleanTimeQueue, ACooldownEndingWhileOpenClosesWithoutCharging) {
    setCooldown(4, 600, 598);
    int done = 0;
    auto p = screen(4, CleanTimeQueuePopup::CLEANTIME, [&] { ++done; });
    runtime.advance(3000);
    p->frame();
    EXPECT_FALSE(p->running());
    frames(2);
    EXPECT_FALSE(p->stage());
    EXPECT_TRUE(proxy->sent.empty());
    EXPECT_EQ(done, 0);
}

// 700 s have passed of 600, so nothing is left to count down and no frame handler is started.
TEST_F(CleanTimeQueue, AnEndedCooldownHasTheEmptyPeriodAndNoHandler) {
    setCooldown(4, 600, 700);
    auto p = screen(4, CleanTimeQueuePopup::CLEANTIME);
    EXPECT_EQ(p->period().length(), 0);
    EXPECT_EQ(p->price(), 1) << "the price of 0 seconds left";
    EXPECT_FALSE(p->running());
}

TEST_F(CleanTimeQueue, NoBracketPriceLeavesThePayButtonDisabledNeverFree) {
    setCooldown(9, 600, 100);
    auto p = screen(9, CleanTimeQueuePopup::CLEANTIME);
    EXPECT_FALSE(p->price());
    EXPECT_FALSE(p->payButton()->mouseEnabled());
    // Queue 9 has a bracket, but its price is 0. Even a direct call must send nothing, or the
    // reset would be given away.
    p->pay();
    EXPECT_TRUE(proxy->sent.empty());
}

// This form counts uses instead of time: 4 uses cost 4 points. No price changes with the clock, so
// no frame handler runs, and the command's act is "cleantimes" instead of "cleanactivatetime".
TEST_F(CleanTimeQueue, TheUseCountResetCostsAPointAUse) {
    player->getPlayerTimeQueueById(PlayerTimeQueue::ENERGY_PURCHASE)->times = 4;
    auto p = screen(2, CleanTimeQueuePopup::CLEANCISHU);
    EXPECT_EQ(p->price(), 4);
    EXPECT_FALSE(p->running());
    p->pay();
    EXPECT_EQ(lastParams()["act"].toString(), "cleantimes");
    EXPECT_EQ(lastParams()["cash_cost"].toInt32(), 4);
}

}  // namespace
}  // namespace dvk::test
