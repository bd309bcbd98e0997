// Drops handed over together on the battle screen all show within 400 ms,
// the later ones first.
#include <gtest/gtest.h>

#include <vector>

#include "game/view/loot/BattleLootHandOff.h"
#include "runtime/Runtime.h"

namespace dvk {
namespace {

// Each drop waits 400 ms divided by the number pending when it is handed over, itself included:
// 400, 200 and 133.3 ms.
TEST(BattleLootHandOff, ThreeDropsAppearAfter400And200AndAbout133Ms) {
    ScopedVirtualRuntime rt;
    BattleLootHandOff drops;
    std::vector<std::pair<int, double>> appeared;
    // The index is captured by value, since the callbacks run after the loop has ended.
    for (int i = 0; i < 3; ++i)
        drops.handOver([&, i] { appeared.emplace_back(i, rt.clock().monotonicMs()); });
    EXPECT_EQ(drops.pending(), 3);
    const double start = rt.clock().monotonicMs();
    // Small steps keep the recorded times within 1 ms of the timers; one big step could not tell
    // them apart.
    for (int ms = 0; ms < 400; ++ms) rt.advance(1);
    rt.advance(1);
    ASSERT_EQ(appeared.size(), 3u);
    EXPECT_EQ(appeared[0].first, 2);  // the third first
    EXPECT_NEAR(appeared[0].second - start, 400.0 / 3, 1.0);
    EXPECT_EQ(appeared[1].first, 1);
    EXPECT_NEAR(appeared[1].second - start, 200, 1.0);
    EXPECT_EQ(appeared[2].first, 0);
    EXPECT_NEAR(appeared[2].second - start, 400, 1.0);
    EXPECT_EQ(drops.pending(), 0);
}

TEST(BattleLootHandOff, ADropAloneWaitsTheWhole400Ms) {
    ScopedVirtualRuntime rt;
    BattleLootHandOff drops;
    int shown = 0;
    drops.handOver([&] { ++shown; });
    rt.advance(399);
    EXPECT_EQ(shown, 0);
    rt.advance(2);
    EXPECT_EQ(shown, 1);
    // A later drop counts only what is still pending.
    drops.handOver([&] { ++shown; });
    // The first drop has left the count, so this one is alone again and waits 400 ms, not 200.
    rt.advance(399);
    EXPECT_EQ(shown, 1);
    rt.advance(2);
    EXPECT_EQ(shown, 2);
}

TEST(BattleLootHandOff, DropsOfAClosedBattleNeverAppear) {
    ScopedVirtualRuntime rt;
    int shown = 0;
    {
        // The inner scope destroys the hand-off 300 ms before its timer is due; the 500 ms that
        // follow go well past that moment.
        BattleLootHandOff drops;
        drops.handOver([&] { ++shown; });
        rt.advance(100);
    }
    rt.advance(500);
    EXPECT_EQ(shown, 0);
}

}  // namespace
}  // namespace dvk
