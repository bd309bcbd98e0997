/*
 * Checks that reward records tolerate an empty database: lookups find nothing, yet a reward text
 * still gives one icon per entry, and the absent item is logged.
 */
#include <gtest/gtest.h>

#include "game/util/InstanceScope.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/icons/GameRewardRecords.h"
#include "runtime/Log.h"

namespace dvk {
namespace {

TEST(GameRewardRecords, RecordsAbsentFromTheDatabaseGivePlaceholders) {
    InstanceScope scope;  // an empty game database, no player
    RewardRecords records = gameRewardRecords();
    EXPECT_FALSE(records.petKey("910101"));
    EXPECT_FALSE(records.item("100001"));
    EXPECT_FALSE(records.skillKey("7001"));
    EXPECT_FALSE(records.equipmentKey("813001", 2));
    EXPECT_EQ(records.playerOre("gem1"), "");
    // Capturing starts after the direct lookups, so the logged line must come from building the
    // icons.
    log::Capture logs;
    auto row = IconFactory::getGeneralRewardIcon("Pet:910101:1,Item:100001:5,Equipment:813001:1_2",
                                                 50, 50, records);
    ASSERT_EQ(row.size(), 3u);
    for (const auto& icon : row) EXPECT_TRUE(icon);
    EXPECT_TRUE(logs.contains("no item 100001"));
}

}  // namespace
}  // namespace dvk
