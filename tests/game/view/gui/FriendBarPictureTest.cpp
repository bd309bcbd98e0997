// A picture of the slid-out friend bar with a page of rows: the player
// himself, the NPC neighbour and friends below and above the pillage level.
#include <gtest/gtest.h>

#include "Screenshot.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/view/gui/GuiFriendListBar.h"
#include "runtime/Runtime.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::testing {
namespace {

// The ids share one number here, with uid as its text form, since the picture sends no request
// that would have to tell them apart.
Value friendRecord(int gameuid, const char* name, int level) {
    return Value::object({{"id", gameuid},
                          {"gameuid", gameuid},
                          {"uid", std::to_string(gameuid)},
                          {"fgameuid", gameuid},
                          {"name", name},
                          {"level", level}});
}

TEST(FriendBarPictureTest, TheOpenBarWithAPageOfFriends) {
    ScopedVirtualRuntime runtime;
    GameServices context;
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
    AppConfig::text.populate("friendPanelPillageText=Pillage\n");
    auto player = std::make_shared<Player>();
    // The same id as the first record below, which is how that row becomes the player's own.
    player->gameuid = "77";
    player->setLevel(14);
    GameObjectManager::getInstance().setActivePlayer(player);

    auto bar = GuiFriendListBar::create();
    // Gives the bar a stage exactly as wide as itself.
    bar->setStageWidth(bar->width());
    bar->setFriendBar({friendRecord(77, "Me", 3), friendRecord(1, "Neighbour", 20),
                       friendRecord(101, "Ana", 5), friendRecord(102, "Bo", 6),
                       friendRecord(103, "Cy", 31), friendRecord(104, "Di", 2)});
    bar->display();
    // The bar reports itself open right after display(), without any advance of the clock.
    EXPECT_EQ(bar->status(), 1);
    EXPECT_TRUE(matchesScreenshot(*bar, "gui/friend_bar_with_rows",
                                  {.width = 280, .height = 330, .background = 0xFF3A6B35}));

    // The active player, the symbols and the texts are global, so they are put back for the tests
    // that follow.
    GameObjectManager::getInstance().setActivePlayer(nullptr);
    SymbolRegistry::global().clear();
    AppConfig::clear();
}

}  // namespace
}  // namespace dvk::testing
