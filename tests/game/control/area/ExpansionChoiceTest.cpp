// Choosing a block to buy: the block under the pointer, the owned-land test
// and the click-or-drag test of a press.
#include <gtest/gtest.h>

#include <set>

#include "game/control/area/ExpansionChoice.h"

namespace dvk {
namespace {

TEST(ExpansionChoice, ABorderTileBelongsToTheEarlierBlock) {
    const std::vector<GridPoint> blocks{{8, 0}, {0, 0}, {16, 8}};
    EXPECT_EQ(expansion::blockAt(blocks, {3, 3}), 1u);
    EXPECT_EQ(expansion::blockAt(blocks, {8, 4}), 0u);   // shared border
    EXPECT_EQ(expansion::blockAt(blocks, {16, 8}), 0u);  // the corner of two
    EXPECT_EQ(expansion::blockAt(blocks, {20, 12}), 2u);
    EXPECT_FALSE(expansion::blockAt(blocks, {30, 30}));
    EXPECT_FALSE(expansion::blockAt({}, {0, 0}));
}

TEST(ExpansionChoice, ABlockWithNoOwnedNeighbourCannotBeBought) {
    std::set<std::pair<int, int>> ownedBlocks{{8, 8}};
    std::vector<GridPoint> asked;
    auto owned = [&](GridPoint p) {
        asked.push_back(p);
        return ownedBlocks.count({p.x, p.y}) > 0;
    };
    struct Case {
        GridPoint block;
        bool buyable;
    };
    const Case cases[] = {
        {{8, 16}, true},    // below the owned block
        {{0, 8}, true},     // left of it
        {{16, 8}, true},    // right of it
        {{8, 0}, true},     // above it
        {{16, 16}, false},  // only a corner touches
        {{32, 32}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.block.x << "," << c.block.y);
        EXPECT_EQ(expansion::touchesOwnedLand(c.block, owned), c.buyable);
    }
    asked.clear();
    expansion::touchesOwnedLand({32, 32}, owned);
    ASSERT_EQ(asked.size(), 4u);  // above, right, left, below
    EXPECT_EQ(asked[0].y, 24);
    EXPECT_EQ(asked[1].x, 40);
    EXPECT_EQ(asked[2].x, 24);
    EXPECT_EQ(asked[3].y, 40);
}

TEST(ExpansionChoice, APressThatMovesThreePixelsIsNoClick) {
    struct Case {
        double dx, dy;
        bool click;
    };
    const Case cases[] = {{0, 0, true},  {2, 2, true},   {2.9, 0, true},
                          {3, 0, false}, {0, -3, false}, {2.2, 2.2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        expansion::PressTracker press;
        press.press(100, 50);
        EXPECT_EQ(press.release(100 + c.dx, 50 + c.dy), c.click);
        EXPECT_FALSE(press.pressed());
    }
    expansion::PressTracker left;
    left.press(10, 10);
    left.cancel();  // the pointer left the stage
    EXPECT_FALSE(left.release(10, 10));
}

}  // namespace
}  // namespace dvk
