// The stand-in battle world: it keeps the record it is given, fills a side
// without formation with the player's default one, and reports ready on the
// next turn.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "game/PlaceholderBattleWorld.h"
#include "game/model/battle/BattleOptionStarters.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "runtime/Runtime.h"

namespace dvk {
namespace {

TEST(PlaceholderBattleWorld, ARecordWithoutFormationsTakesTheDefaultOneAndIsKept) {
    ScopedVirtualRuntime rt;
    auto r = GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                                   "/assets/database.local.xml");
    ASSERT_TRUE(r.ok) << r.error;
    auto player = std::make_shared<Player>();
    // The player's one formation, id 3 with status 1, is what init later puts on the player's
    // side. The player has to be active before that call.
    player->zhenfa = Value::array({Value::object({{"zhenfaid", 3}, {"status", 1}})});
    GameObjectManager::getInstance().setActivePlayer(player);

    PlaceholderBattleWorld world;
    EXPECT_FALSE(world.battleWorldMapOptions()) << "no record before the first battle";
    int readies = 0;
    auto h = world.listen(IBattleWorldService::BATTLE_READY, [&](Event&) { ++readies; });
    // The result is dereferenced unchecked, so map 1010101 has to be found; the database is
    // therefore loaded first.
    BattleWorldOption quest = *battleoptions::pve("1010101", false);
    quest.zhengxing = battleoptions::formation("2");
    // The listener is in place before init, and the quest names a formation for one side only,
    // leaving the player's side to be filled.
    world.init(quest);
    // Ready must not fire inside init: a caller may start listening only after init returns.
    // Advancing the virtual clock by 1 delivers it.
    EXPECT_EQ(readies, 0);
    rt.advance(1);
    EXPECT_EQ(readies, 1);
    const BattleWorldOption* kept = world.battleWorldMapOptions();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->mapid, "1010101");
    ASSERT_TRUE(kept->zhengxing && kept->playerZhengxing);
    EXPECT_EQ(kept->zhengxing->id, 2) << "a chosen formation stays";
    EXPECT_EQ(kept->playerZhengxing->id, 3) << "the player's default formation";
    world.dispose();
    EXPECT_TRUE(world.battleWorldMapOptions()) << "disposing keeps the record";
}

}  // namespace
}  // namespace dvk
