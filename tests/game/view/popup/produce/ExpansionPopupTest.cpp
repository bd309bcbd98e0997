// The land offer: the row of the blocks bought so far, the texts that
// follow the player, the three reasons "b" is disabled, the missing-coin
// offer with the buy step as its retry, and the purchase.

#include "ProduceScreenStage.h"
#include "game/model/player/GameUtils.h"
#include "game/view/popup/ExpansionPopup.h"

namespace dvk::test {
namespace {

using LandOffer = ProduceScreenStage;

// The blocks lie at x 0, 8, 16 and so on, with y 0. In these tests three owned blocks lead to row
// 0, so the row number is n - 3: four blocks give row 1 at 2500 coins, and eleven give row 8,
// which is past the last row.
void ownBlocks(Player& p, int n) {
    p.expanedMapPoints().clear();
    for (int i = 0; i < n; ++i) p.addExpanedMapPoints({8 * i, 0});
}

// ExtendMap rows: 0 at 1000 coins from level 1, 1 at 2500 from level 3,
// ..., 7 at 25000 from level 9.
TEST_F(LandOffer, TheBlocksBoughtSoFarChooseTheRowAndTheButtonsGate) {
    // Each case after the second breaks one condition. The detached block still shows the price
    // and level of its row, while a missing row shows 0 for both.
    const struct {
        const char* name;
        int blocks, type, level;
        std::int32_t price, required;
        bool enabled;
    } cases[] = {
        {"the first block", 3, 0, 5, 1000, 1, true},
        {"after one purchase", 4, 0, 5, 2500, 3, true},
        {"a block touching no land", 3, ExpansionPopup::kDetachedBlock, 5, 1000, 1, false},
        {"a level too low", 4, 0, 2, 2500, 3, false},
        {"no row for the next block", 11, 0, 20, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ownBlocks(*player, c.blocks);
        player->setLevel(c.level);
        auto s = ExpansionPopup::open(c.type, {24, 0}, nullptr);
        frames(1);
        EXPECT_EQ(s->price(), c.price);
        EXPECT_EQ(s->requiredLevel(), c.required);
        EXPECT_EQ(s->buyEnabled(), c.enabled);
        // The 1000 is the coin count that SetUp gives, put back at the end of each round.
        EXPECT_EQ(s->lineText("needResOne"), "1000 / " + std::to_string(c.price));
        EXPECT_EQ(s->lineText("needResTwo"), "Needs level " + std::to_string(c.required));
        EXPECT_EQ(s->childTitle(), "New land");
        // Called in every case, enabled or not. The second case is enabled but 1500 coins short,
        // so a short purse does not close the gate.
        s->buy();
        if (!c.enabled) {
            EXPECT_TRUE(sent().empty()) << "a disabled offer buys nothing";
        }
        // The close, the frame and the two resets keep one case out of the next. The first case
        // really spends its 1000 coins, and a command left in the list would break the later check
        // that nothing was sent.
        s->onClickClose();
        frames(1);
        proxy->sent.clear();
        player->coin = 1000;
    }
}

TEST_F(LandOffer, TheTextsFollowThePlayerButTheGateIsDecidedOnce) {
    ownBlocks(*player, 4);
    player->setLevel(2);
    auto s = ExpansionPopup::open(0, {24, 0}, nullptr);
    EXPECT_FALSE(s->buyEnabled());
    // The change goes through updatePlayer, not straight to the field, and the open offer's text
    // follows it.
    GameObjectManager::getInstance().updatePlayer("coin", Value(1500));
    EXPECT_EQ(s->lineText("needResOne"), "1500 / 2500");
    GameObjectManager::getInstance().updatePlayer("level", Value(3));
    EXPECT_FALSE(s->buyEnabled()) << "levelling up does not enable it";
}

TEST_F(LandOffer, ShortCoinsAreOfferedAndThePurchaseBuysTheBlockWithoutASecondPress) {
    ownBlocks(*player, 4);
    player->coin = 2200;
    int bought = 0;
    auto s = ExpansionPopup::open(0, {24, 0}, [&] { ++bought; });
    s->buy();
    ASSERT_EQ(shop.shortfalls.size(), 1u);
    // Only the missing part is offered: 2500 - 2200 = 300.
    EXPECT_EQ(shop.shortfalls[0], ResourceShortfall("coin", 300));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(bought, 0);
    player->coin = 2500;
    // Plays the end of the purchase. The completion runs the buy step again, which now finds 2500
    // coins and spends them all.
    shop.done(0);
    EXPECT_EQ(sent(), std::vector<std::string>{"user/ExtendMap"});
    EXPECT_EQ(player->coin, 0);
    // The count matters as much as the position, because ownBlocks(4) already ends at {24, 0}.
    ASSERT_EQ(player->expanedMapPoints().size(), 5u);
    EXPECT_EQ(player->expanedMapPoints().back(), (GridPoint{24, 0}));
    EXPECT_EQ(bought, 1);
    frames(1);
    EXPECT_FALSE(s->stage());
    s->buy();
    EXPECT_EQ(sent().size(), 1u) << "a closed offer buys nothing more";
}

}  // namespace
}  // namespace dvk::test
