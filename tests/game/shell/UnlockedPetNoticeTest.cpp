// The pets a battle unlocked wait on the pets-and-equipment port until the
// HUD leaves the battle state; then the program's screens show the notice
// of each, one per change of state, oldest first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/shell/ProgramScreens.h"
#include "game/standins/StandInScreens.h"
#include "game/view/gui/GUI.h"

namespace dvk {
namespace {

struct Boxes : IMessageBoxService {
    std::vector<std::string> shown;
    void showMessage(const std::string& text, std::function<void()>) override {
        shown.push_back(text);
    }
};

TEST(UnlockedPetNotice, WaitsForTheHudToLeaveTheBattleAndShowsOldestFirst) {
    StandInScreens standIns;
    ProgramScreens screens(standIns);
    Boxes boxes;
    services().setPetEquipment(&standIns);
    services().setScreens(&screens);
    services().setMessages(&boxes);
    auto player = std::make_shared<Player>();
    GameObjectManager::getInstance().setActivePlayer(player);
    auto owned = std::make_shared<PlayerPet>();
    owned->setItemid("910101");
    player->pets().push_back(owned);

    EXPECT_FALSE(standIns.showUnLockInfo("910101")) << "an owned kind";
    EXPECT_FALSE(standIns.showUnLockInfo("")) << "no kind";
    EXPECT_TRUE(standIns.showUnLockInfo("940101"));
    standIns.addNeedShow("940101");
    standIns.addNeedShow("950101");

    GUI hud;
    hud.setState(GUI::BATTLE);
    EXPECT_TRUE(boxes.shown.empty()) << "nothing shows during the battle";
    hud.setState(GUI::DEFAULT);
    EXPECT_EQ(boxes.shown, std::vector<std::string>{StandInScreens::UNLOCKED_PET});
    EXPECT_EQ(standIns.needShowList(), std::deque<std::string>{"950101"});
    hud.setState(GUI::DEFAULT);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(standIns.needShowList().empty());
    EXPECT_EQ(standIns.calls().back(), std::string(StandInScreens::UNLOCKED_PET) + ": pet 950101");
    hud.setState(GUI::DEFAULT);
    EXPECT_EQ(boxes.shown.size(), 2u) << "an empty list shows nothing";
}

}  // namespace
}  // namespace dvk
