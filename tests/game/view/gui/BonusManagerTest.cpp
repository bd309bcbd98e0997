// The combo bar's threshold lookups and coin formula.
#include <gtest/gtest.h>

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/util/AppConfig.h"
#include "game/view/gui/BonusManager.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/tween/Tween.h"

namespace dvk {
namespace {

// The threshold lookups depend on click_time, so multiple can stay at 1 there; the coin tests pass
// their own.
Bonus row(std::int32_t id, std::int32_t clickTime, std::int32_t multiple = 1) {
    Bonus b;
    b.id = id;
    b.click_time = clickTime;
    b.multiple = multiple;
    return b;
}

struct LookupCase {
    std::int32_t count;
    std::int32_t currentId;  // 0: none
    std::int32_t nextId;     // 0: none
    double fraction;
};

TEST(BonusManager, ThresholdLookupsFollowTheCount) {
    auto& bar = BonusManager::instance();
    bar.setBonusRows({row(1, 5), row(2, 10), row(3, 20)});
    // Below the first row the share counts from zero: 3 / 5 = 0.6. Between rows it counts from the
    // current threshold: (7 - 5) / (10 - 5) = 0.4. A count exactly on a threshold gives 1.0 and
    // not 0, and so does a count at or past the last row, where there is no next one.
    const LookupCase cases[] = {
        {0, 0, 1, 0.0},  {3, 0, 1, 0.6},  {5, 1, 2, 1.0},  {7, 1, 2, 0.4},
        {10, 2, 3, 1.0}, {15, 2, 3, 0.5}, {20, 3, 0, 1.0}, {25, 3, 0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        bar.setPickupCount(c.count);
        auto current = bar.getCurrentlyBonus();
        auto next = bar.getNextBonus();
        // No bonus is turned into 0, which is free for this because the rows' ids start at 1.
        EXPECT_EQ(current ? current->id : 0, c.currentId);
        EXPECT_EQ(next ? next->id : 0, c.nextId);
        EXPECT_DOUBLE_EQ(bar.progressFraction(), c.fraction);
    }
    EXPECT_EQ(bar.getMaxBonus()->id, 3);
    EXPECT_EQ(bar.getMinBonus()->id, 1);
}

TEST(BonusManager, NoRowsGiveNoBonus) {
    auto& bar = BonusManager::instance();
    bar.setPickupCount(4);
    EXPECT_FALSE(bar.getCurrentlyBonus());
    EXPECT_FALSE(bar.getNextBonus());
    EXPECT_FALSE(bar.getMaxBonus());
    // With no threshold to divide by, the share is plainly 0.
    EXPECT_DOUBLE_EQ(bar.progressFraction(), 0.0);
}

TEST(BonusManager, CoinRewardRoundsUpFromTheActivePlayersLevel) {
    EXPECT_EQ(BonusManager::getCoinReward(row(1, 5, 2)), 0);  // no player
    auto player = std::make_shared<Player>();
    player->setLevel(7);
    GameObjectManager::getInstance().setActivePlayer(player);
    // The three results fit 1.8 * level * multiple, rounded up: 1.8 * 7 * 2 = 25.2 gives 26, 1.8 *
    // 1 * 5 = 9 and 1.8 * 10 * 3 = 54. The last two are whole already, so rounding must not lift
    // them by one.
    EXPECT_EQ(BonusManager::getCoinReward(row(1, 5, 2)), 26);  // ceil(25.2)
    EXPECT_EQ(BonusManager::coinReward(row(1, 5, 5), 1), 9);
    EXPECT_EQ(BonusManager::coinReward(row(1, 5, 3), 10), 54);
}

TEST(BonusManager, PickupCallsAreInertAndResetClearsTheGlow) {
    auto& bar = BonusManager::instance();
    bar.setBonusRows({row(1, 1)});
    EXPECT_FALSE(bar.animateProgress());
    bar.callAndUpdate(row(1, 1));
    bar.hide();
    // callAndUpdate above was given a bonus row, yet the count stays at zero.
    EXPECT_EQ(bar.pickupCount(), 0);
    EXPECT_DOUBLE_EQ(bar.targetWidth(), 140);
    bar.highLight();
    // The size is asserted first because the next line reads element 0. std::get would throw if
    // that filter were not a glow.
    ASSERT_EQ(bar.mainContainer()->filters().size(), 1u);
    EXPECT_EQ(std::get<GlowFilter>(bar.mainContainer()->filters()[0]).color, 0xF69E06u);
    bar.setPickupCount(3);
    bar.reset();
    EXPECT_TRUE(bar.mainContainer()->filters().empty());
    EXPECT_EQ(bar.pickCount(), 0);
}

// A fill clip of 101 frames (0 to 100 per cent), the bar's text and the
// HUD's coin text over rows 1, 2, 3 of click_time 5, 10 and 20.
struct BonusProgress : ::testing::Test {
    ScopedVirtualRuntime rt;
    ClipPtr clip = std::make_shared<Clip>();
    std::shared_ptr<TextField> text = std::make_shared<TextField>();
    std::shared_ptr<TextField> coins = std::make_shared<TextField>();
    BonusManager& bar = BonusManager::instance();

    void SetUp() override {
        for (int i = 0; i <= 100; ++i) clip->addFrame({std::make_shared<Bitmap>()});
        clip->gotoAndStop(1);
        // There is no combo1 because a step names the next row, and the steps in these tests have
        // row 2, row 3 or none as next.
        AppConfig::text.populate("combo2=Combo 2\ncombo3=Combo 3\nbonusCoinText=+{0} coins\n");
        bar.setBonusRows({row(1, 5), row(2, 10), row(3, 20)});
        bar.setProgressParts(clip, text, coins);
        // A known starting text makes it visible whether a step wrote the field.
        text->setText("before");
    }
    void TearDown() override { Tween::killAll(); }
    void until(double ms) {
        rt.advance(ms - rt.clock().monotonicMs());
        TweenEngine::instance().update();
    }
};

TEST_F(BonusProgress, AStepMovesTheClipToItsShareAndNamesTheNextCombo) {
    coins->setVisible(true);
    // The share is 0.4, so the clip should come to rest on frame 40.
    bar.addProgressStep(7);  // (7 - 5) / (10 - 5)
    // A new step hides the coin text at once, before the clock moves.
    EXPECT_FALSE(coins->visible());
    EXPECT_EQ(text->text(), "Combo 2");  // as the movement starts
    until(250);
    EXPECT_GT(clip->currentFrame(), 1);
    EXPECT_LT(clip->currentFrame(), 40);
    // A step lasts 500 ms; one more millisecond makes sure that it has completed.
    until(501);
    EXPECT_EQ(clip->currentFrame(), 40);
    EXPECT_EQ(bar.queuedProgressSteps(), 0u);
}

TEST_F(BonusProgress, AReachedThresholdFillsTheClipThenReturnsItToItsStart) {
    bar.addProgressStep(5);   // current row 1, next row 2: full
    bar.addProgressStep(20);  // the last row: full, no next
    // The running step counts as queued until it ends, so the number goes 2, 1, 0.
    EXPECT_EQ(bar.queuedProgressSteps(), 2u);
    EXPECT_EQ(text->text(), "Combo 2");
    until(400);
    EXPECT_GT(clip->currentFrame(), 50);
    until(501);
    // The first step ended at 100 and went back; the second runs.
    EXPECT_EQ(bar.queuedProgressSteps(), 1u);
    // The second step has only just begun, so a low frame shows that the clip restarted and did
    // not stay full.
    EXPECT_LT(clip->currentFrame(), 10);
    until(1002);
    EXPECT_EQ(bar.queuedProgressSteps(), 0u);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(text->text(), "Combo 2");  // no next bonus: the text stays
}

TEST_F(BonusProgress, TheCoinAnnouncementShowsTheHudText) {
    coins->setVisible(false);
    bar.showCoinText(26);
    EXPECT_TRUE(coins->visible());
    // The {0} of bonusCoinText is replaced by the amount.
    EXPECT_EQ(coins->text(), "+26 coins");
}

}  // namespace
}  // namespace dvk
