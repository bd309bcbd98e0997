// The raid gate in the running program: its link queues the raid's entry
// popup without an entry record and its levels popup with one (no box is
// left naming a raid screen), and an Attack on an open level, whose raid
// battle the game does not have yet, shows a box naming it.
#include <gtest/gtest.h>

#include <filesystem>

#include "../../support/ProgramRoot.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/shell/DvkProgram.h"
#include "game/shell/ProgramParts.h"
#include "game/view/iso/map/MapObjectViewLinks.h"
#include "game/view/popup/ConfirmPopup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/RaidLevelPanel.h"
#include "game/view/popup/RaidLevelPopup.h"
#include "game/view/popup/RaidPopup.h"
#include "runtime/display/MouseEvent.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;

TEST(ProgramRaid, TheRaidGateQueuesItsPopupsAndAnAttackNamesTheRaidBattle) {
    fs::path root = test::freshProgramRoot("dvk-raid");
    bool reached = false;
    DvkProgram program;
    program.onStartupComplete = [&](ProgramParts& parts) {
        reached = true;
        Player* player = GameObjectManager::getInstance().activePlayer();
        ASSERT_TRUE(player);
        player->setLevel(3);
        auto& link = MapObjectViewLinks::getInstance().openRaid;
        ASSERT_TRUE(link);
        PopupManager& popups = PopupManager::instance();

        parts.services.popups().closeAll();
        player->raidInfo = Value::array();
        link(1, false);
        EXPECT_TRUE(dynamic_cast<RaidPopup*>(popups.currentPopup().get()));

        parts.services.popups().closeAll();
        player->raidInfo = Value::array({Value::object({{"raid_id", 1},
                                                        {"allow_enter_count", 3},
                                                        {"today_enter_count", 0},
                                                        {"last_enter_time", 0}})});
        link(1, true);
        auto* levels = dynamic_cast<RaidLevelPopup*>(popups.currentPopup().get());
        ASSERT_TRUE(levels);
        ASSERT_EQ(levels->panels().size(), 3u);
        ASSERT_FALSE(levels->panels()[0]->locked());
        MouseEvent click(MouseEvent::CLICK, Point{});
        levels->panels()[0]->attackButton()->dispatchEvent(click);
        auto* box = dynamic_cast<ConfirmPopup*>(popups.currentPopup().get());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->info(), "Raid battle");
        parts.services.popups().closeAll();
    };
    int status = program.run(DVK_EXE_PATH,
                             {"--headless", "--root", root.string(), "--settings",
                              (root / "assets/deploy/test.settings").string(), "--frames", "5"});
    EXPECT_EQ(status, DvkProgram::EXIT_OK);
    EXPECT_TRUE(reached);
    fs::remove_all(root);
}

}  // namespace
}  // namespace dvk
