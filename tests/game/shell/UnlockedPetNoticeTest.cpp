// The pets a battle unlocked and the levels it reached wait on the
// pet-unlocked notice until the HUD lays itself out outside its battle
// state; then the notice of each pet shows at once, one pet and one level
// per layout, oldest first. An owned kind is dropped without a notice.

#include "../view/popup/equipment/EquipmentScreenStage.h"
#include "Screenshot.h"
#include "game/services/GameServices.h"
#include "game/shell/ProgramPetEquipment.h"
#include "game/shell/ProgramScreens.h"
#include "game/standins/StandInScreens.h"
#include "game/view/gui/GUI.h"
#include "game/view/popup/UnlockPetPopup.h"

namespace dvk::test {
namespace {

// Puts a real ProgramScreens and ProgramPetEquipment into the game context, so calls on the pet
// service reach the real popup. What the popup publishes and the level-up effects land in lists
// instead.
class UnlockedPetNotice : public EquipmentScreenStage {
protected:
    void SetUp() override {
        EquipmentScreenStage::SetUp();
        // A fill replaces the store's earlier entries, so the labels and skill names these tests
        // expect all stand in this one string.
        AppConfig::text.populate(
            "health=Health\nbagsheet_3=Crit\nattack=Attack\ndefended=Defence\nring=Ring\n"
            "shoes=Shoes\nCritSkill_6=Stone Skin\nCritSkill_3=Sweep\n");
        FormationScreenHost host;
        host.publish = [this](const std::string& name, DisplayObjectPtr) {
            published.push_back(name);
        };
        UnlockPetPopup::setHost(host);
        context.setPetEquipment(&port);
        context.setScreens(&screens);
        ports.showLevelUpEffect = [this](std::int32_t level) { levels.push_back(level); };
    }
    // Null when no popup is up, and also when the current one is of another kind.
    UnlockPetPopup* shownNotice() {
        return dynamic_cast<UnlockPetPopup*>(PopupManager::instance().currentPopup().get());
    }

    // Declared before screens, which is built on it: members are initialised in this order and
    // destroyed in reverse.
    StandInScreens standIns;
    ProgramScreens screens{standIns};
    ProgramPetEquipment port;
    std::vector<std::int32_t> levels;
};

TEST_F(UnlockedPetNotice, WaitsForTheHudToLeaveTheBattleAndShowsOldestFirst) {
    IPetEquipmentService& pets = context.petEquipment();
    EXPECT_FALSE(pets.showUnLockInfo("910101")) << "an owned kind";
    EXPECT_FALSE(pets.showUnLockInfo("")) << "no kind";
    EXPECT_TRUE(pets.showUnLockInfo("930102"));
    // The queues empty over four layouts outside the battle. The first shows 930102 and level 4,
    // the second drops 910101 and shows level 5, the third shows 950102 with no level left, and
    // the fourth finds both lists empty.
    pets.addNeedShow("930102");
    pets.addNeedShow("910101");  // owned by the time the HUD takes it
    pets.addNeedShow("950102");
    pets.addLevelUpAfterBattle(4);
    pets.addLevelUpAfterBattle(5);

    GUI hud;
    hud.setState(GUI::BATTLE);
    EXPECT_EQ(shownNotice(), nullptr) << "nothing shows during the battle";
    EXPECT_TRUE(levels.empty());
    // Leaving the battle is the first layout that may take from the lists. Setting DEFAULT again
    // further down still counts as a layout, which is how the test asks for the next one.
    hud.setState(GUI::DEFAULT);
    ASSERT_NE(shownNotice(), nullptr);
    EXPECT_EQ(shownNotice()->pet()->id, "930102");
    EXPECT_EQ(levels, std::vector<std::int32_t>{4});
    auto& notice = UnlockPetPopup::instance();
    // The shown pet has left the list already; the owned one is judged only when its turn comes.
    EXPECT_EQ(notice.needShowList, (std::deque<std::string>{"910101", "950102"}));
    // Closing empties pet(), so the next layout starts with no notice up.
    notice.clickToClose();
    EXPECT_EQ(notice.pet(), nullptr);
    hud.setState(GUI::DEFAULT);
    EXPECT_EQ(notice.needShowList, std::deque<std::string>{"950102"})
        << "the owned kind is dropped without a notice";
    // The level list moves on even in the layout whose pet was dropped.
    EXPECT_EQ(levels, (std::vector<std::int32_t>{4, 5}));
    hud.setState(GUI::DEFAULT);
    EXPECT_TRUE(notice.needShowList.empty());
    ASSERT_NE(shownNotice(), nullptr);
    EXPECT_EQ(shownNotice()->pet()->id, "950102");
    hud.setState(GUI::DEFAULT);
    EXPECT_EQ(levels.size(), 2u) << "empty lists show nothing";
    // Two notices were shown, yet the close button was published once.
    EXPECT_EQ(published, std::vector<std::string>{"unlockCloseButton"});
}

TEST_F(UnlockedPetNotice, ShowsThePetsBaseFiguresAndZeroForRingAndShoes) {
    // With no pets owned, no kind can be turned away as owned.
    player->pets().clear();
    auto& notice = UnlockPetPopup::instance();
    struct Case {
        const char* pet;
        const char *health, *crit, *attack, *armor;
    } cases[] = {{"940101", "550", "Stone Skin", "81", "30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pet);
        ASSERT_TRUE(notice.showUnLockInfo(c.pet));
        EXPECT_EQ(notice.text("t1"), c.health);
        // This field holds a skill's name, not a figure: "Stone Skin" is the text stored under
        // CritSkill_6.
        EXPECT_EQ(notice.text("t2"), c.crit);
        EXPECT_EQ(notice.text("t3"), c.attack);
        EXPECT_EQ(notice.text("t4"), c.armor);
        EXPECT_EQ(notice.text("t5"), "0");
        EXPECT_EQ(notice.text("t6"), "0");
        // The label is the text store's word followed by " : ", so health=Health reads "Health :
        // ".
        EXPECT_EQ(notice.text("name1"), "Health : ");
        EXPECT_EQ(notice.text("name6"), "Shoes : ");
    }
    EXPECT_EQ(notice.title()->currentUrl(),
              MapConfig::getInstance().getIconAssectUrl("unlockpet_en"));
}

TEST_F(UnlockedPetNotice, PictureOfTheNotice) {
    player->pets().clear();
    // Opens the notice through ProgramScreens, where the test above calls the popup itself.
    ASSERT_TRUE(screens.showUnlockPet("940101"));
    frames(2);
    testing::ScreenshotOptions o;
    o.width = 1280;
    o.height = 960;
    o.background = 0xFF2A4A2A;
    EXPECT_TRUE(testing::matchesScreenshot(stage, "unlockpet/notice", o));
}

}  // namespace
}  // namespace dvk::test
