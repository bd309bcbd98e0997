// The pre-battle popup's battle info page through the stage: the enemy by
// cell or on formation 1's cells, the player's default formation, the
// rewards of a first fight and a replay, the item reward's picture and
// chance, the page buttons, swaps between player cells and their saving,
// and the start with the fixed energy and the hand-over.

#include "PreBattleInfoPageStage.h"
#include "runtime/Log.h"

namespace dvk::test {
namespace {

using PreBattleInfoPage = PreBattleInfoPageStage;

TEST_F(PreBattleInfoPage, AFirstFightShowsBothGridsTheTextsAndTheMapsRewards) {
    auto& p = showBattle(campaign("1010101"));
    EXPECT_EQ(p.mode(), 1);
    EXPECT_TRUE(p.page1()->visible());
    EXPECT_FALSE(p.page2()->visible());
    EXPECT_TRUE(p.art()->getChildByName("infoButton")->visible());
    EXPECT_EQ(p.art()->getChild<Clip>("infoButton")->currentFrame(), 1);
    EXPECT_EQ(p.art()->getChild<Clip>("mapButton")->currentFrame(), 2);
    // The enemy by cell; hidden cells on both sides.
    EXPECT_EQ(enemyGrid(), "0,0,0,0,900004,0,0,0,0");
    EXPECT_EQ(playerGrid(), "910101,0,0,0,920101,0,0,0,0");
    EXPECT_FALSE(p.playerCells()[1]->skin()->visible());
    EXPECT_FALSE(p.enemyCells()[0]->skin()->visible());
    // The player's side mirrored, the enemy's not.
    EXPECT_LT(p.playerCells()[0]->icon()->scaleX(), 0);
    EXPECT_GT(p.enemyCells()[4]->icon()->scaleX(), 0);
    // The head picture shows the enemy on the map's `allie` cell (4).
    ASSERT_TRUE(p.headImage());
    EXPECT_EQ(p.headImage()->currentUrl(), p.enemyCells()[4]->icon()->currentUrl());
    EXPECT_FALSE(p.headImage()->currentUrl().empty());
    EXPECT_EQ(p.infoText("info3"), "Forest boars");
    EXPECT_EQ(p.infoText("info4"), "At: Green Cove");
    EXPECT_EQ(p.infoText("RewardText"), "Rewards");
    // "coin:150,exp:8,petexp:6": the coins and the experience; no item.
    EXPECT_EQ(p.rewardText("coinReward"), "150");
    EXPECT_EQ(p.rewardText("expReward"), "8");
    EXPECT_EQ(p.rewardText("vcoinReward"), "0");
    EXPECT_EQ(p.rewardPicture(), nullptr);
    EXPECT_EQ(p.infoText("percentText"), "");
    EXPECT_FALSE(p.page1()->getChildByName("reward1")->mouseEnabled());
    EXPECT_NE(std::find(published.begin(), published.end(), "startBattleBtn"), published.end());
    // The grid pets stand in the formation while the page is shown.
    EXPECT_EQ(pet("910101")->status(), PlayerPet::STATUS_IN_FORMATION);
}

TEST_F(PreBattleInfoPage, AReplayShowsNoCoinsNorExperienceButTheIslandsVCoin) {
    auto& p = showBattle(campaign("1010102", true));
    EXPECT_EQ(enemyGrid(), "0,900004,0,0,900003,0,0,0,0");
    EXPECT_EQ(p.rewardText("coinReward"), "0");
    EXPECT_EQ(p.rewardText("expReward"), "0");
    EXPECT_EQ(p.rewardText("vcoinReward"), "3");
}

TEST_F(PreBattleInfoPage, TheItemRewardsPictureAndItsChanceText) {
    struct Case {
        const char* equipment;
        const char* picture;  // the picture's address, nullptr for none
        const char* chance;
    } cases[] = {
        {"Equipment:813001:1:1:60", "/assets/equipment/813001_1.png", "High"},
        {"Equipment:813001:1:3:59", "/assets/equipment/813001_3.png", "Fair"},
        {"Equipment:813001:1:9:30", "/assets/equipment/813001_1.png", "Fair"},
        {"Equipment:813001:1:1:29", "/assets/equipment/813001_1.png", "Small"},
        // Items: the icon of their type; an ore (a "gem" type) by the
        // player's ore order, which has no icon for its ores.
        {"Item:100001:1:1:45", "", "Fair"},
        {"Item:100010:1:1:80", nullptr, ""},
        {"0", nullptr, ""},
        // Bad records: logged, no picture.
        {"Equipment:813001:1", nullptr, ""},
        {"Equipment:999999:1:1:80", nullptr, ""},
    };
    player->selfore = "ruby";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.equipment);
        map("1010102").equipment = c.equipment;
        log::Capture cap;
        auto& p = showBattle(campaign("1010102"));
        auto picture = std::dynamic_pointer_cast<Image>(p.rewardPicture());
        if (c.picture && !*c.picture) {
            // An icon, not a fetched picture.
            ASSERT_TRUE(p.rewardPicture());
            EXPECT_FALSE(picture);
            EXPECT_EQ(p.rewardPicture()->name(), "icon");
            EXPECT_TRUE(p.page1()->getChildByName("reward1")->mouseEnabled());
        } else if (c.picture) {
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->currentUrl(), c.picture);
            EXPECT_EQ(picture->imageWidth(), 57);
            EXPECT_TRUE(p.page1()->getChildByName("reward1")->mouseEnabled());
        } else {
            EXPECT_EQ(p.rewardPicture(), nullptr);
            EXPECT_FALSE(p.page1()->getChildByName("reward1")->mouseEnabled());
        }
        EXPECT_EQ(p.infoText("percentText"), c.chance);
        const bool bad = std::string(c.equipment).size() > 1 && !c.picture;
        EXPECT_EQ(cap.contains("field equipment"), bad);
        closePopup();
    }
    map("1010102").equipment = "Equipment:813001:1:1:100";
}

TEST_F(PreBattleInfoPage, OtherBattlesPutTheEnemiesOnFormationOnesCellsAndLeaveTheRewards) {
    auto& p = showBattle(campaign("1010101"));
    closePopup();
    struct Case {
        const char* enemies;
        const char* grid;
    } cases[] = {{"900004,900003", "900004,0,0,0,900003,0,0,0,0"},
                 {"900004,900003,900002,900001", "900004,0,0,0,900003,0,0,0,900002"},
                 {"", "0,0,0,0,0,0,0,0,0"}};
    const std::string head = p.headImage()->currentUrl();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enemies);
        BattleWorldOption expel;
        expel.battletype = BattleWorldOption::EXPEL;
        expel.set_pet_ids(c.enemies);
        showBattle(expel);
        EXPECT_EQ(enemyGrid(), c.grid);
        EXPECT_EQ(p.headImage()->currentUrl(), head);
        // The first fight's rewards stay.
        EXPECT_EQ(p.rewardText("coinReward"), "150");
        closePopup();
    }
}

TEST_F(PreBattleInfoPage, ThePageButtonsSwitchPagesAndTheInfoButtonWaitsAtStep90115) {
    struct Tutorial : IUserHelpService {
        std::optional<std::int32_t> currentStepId() const override { return step; }
        std::int32_t stepIdNum() const override { return step.value_or(0); }
        void setCurrentStep(std::int32_t s) override { made.push_back(s); }
        void getCursorTarget(const std::string& name, bool, const std::string&, const std::string&,
                             int, int) override {
            pointed.push_back(name);
        }
        std::optional<std::int32_t> step;
        std::vector<std::int32_t> made;
        std::vector<std::string> pointed;
    } tutorial;
    context.setHelp(&tutorial);
    auto& p = showBattle(campaign("1010101"));
    auto info = p.art()->getChild<Clip>("infoButton");
    auto formation = p.art()->getChild<Clip>("mapButton");
    click(*formation);
    EXPECT_TRUE(p.page2()->visible());
    EXPECT_FALSE(p.page1()->visible());
    EXPECT_EQ(formation->currentFrame(), 1);
    EXPECT_EQ(info->currentFrame(), 2);
    struct Case {
        std::optional<std::int32_t> step;
        bool shows;
        std::vector<std::int32_t> made;
    } cases[] = {{90115, false, {}},
                 {std::nullopt, true, {}},
                 {90111, true, {90111}},
                 {90118, true, {90119}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step.value_or(0));
        tutorial.step = c.step;
        tutorial.made.clear();
        tutorial.pointed.clear();
        click(*formation);
        click(*info);
        EXPECT_EQ(p.page1()->visible(), c.shows);
        EXPECT_EQ(tutorial.made, c.made);
        EXPECT_EQ(tutorial.pointed, c.made.empty() ? std::vector<std::string>{}
                                                   : std::vector<std::string>{"startBattleBtn"});
        if (c.shows) {
            EXPECT_EQ(info->currentFrame(), 1);
        }
    }
    tutorial.step.reset();
    context.setHelp(nullptr);
}

TEST_F(PreBattleInfoPage, APlayerCellSwapsWithAnOccupiedCellOnBothGridsAndTheSwapIsSaved) {
    auto& p = showBattle(campaign("1010101"));
    // Onto an empty player cell: refused.
    drag(playerCell(0), playerCell(1));
    EXPECT_EQ(playerGrid(), "910101,0,0,0,920101,0,0,0,0");
    EXPECT_EQ(grid(), "910101,0,0,0,920101,0,0,0,0");
    EXPECT_FALSE(p.isAutoSave());
    EXPECT_EQ(cursorLayer->numChildren(), 0);
    // Onto the enemy's side: nothing either.
    drag(playerCell(0), centre(*p.enemyCells()[4]->skin()));
    EXPECT_EQ(playerGrid(), "910101,0,0,0,920101,0,0,0,0");
    // Onto an occupied player cell: the two change places.
    drag(playerCell(0), playerCell(4));
    EXPECT_EQ(playerGrid(), "920101,0,0,0,910101,0,0,0,0");
    EXPECT_EQ(grid(), "920101,0,0,0,910101,0,0,0,0");
    EXPECT_EQ(record(1), "920101,0,0,0,910101,0,0,0,0");
    EXPECT_TRUE(p.isAutoSave());
    EXPECT_EQ(cursorLayer->numChildren(), 0);
    // A click without a move changes nothing and keeps the mark.
    click(*p.playerCells()[0]->skin());
    EXPECT_EQ(grid(), "920101,0,0,0,910101,0,0,0,0");
    EXPECT_TRUE(p.isAutoSave());
    // Swapped back and once more: the last placement is the one saved.
    drag(playerCell(0), playerCell(4));
    EXPECT_EQ(grid(), "910101,0,0,0,920101,0,0,0,0");
    drag(playerCell(4), playerCell(0));
    EXPECT_TRUE(p.isAutoSave());
    closePopup();
    EXPECT_EQ(acts(), std::vector<std::string>{"enabled 1 920101,0,0,0,910101,0,0,0,0"});
}

TEST_F(PreBattleInfoPage, StartFightsWithTheGridsPetsAfterTheFixedEnergyCheck) {
    auto& p = showBattle(campaign("1010101"));
    auto start = p.page1()->getChildByName("Button_beginBattle");
    // Too little energy: nothing starts and the popup stays.
    player->setEnergy(2);
    click(*start);
    EXPECT_TRUE(entered.empty());
    EXPECT_TRUE(PopupManager::instance().holds(&p));
    player->setEnergy(3);
    click(*start);
    ASSERT_EQ(entered.size(), 1u);
    const BattleWorldOption& fight = entered[0];
    EXPECT_EQ(fight.mapid, "1010101");
    ASSERT_TRUE(fight.zhengxing && fight.playerZhengxing);
    EXPECT_EQ(fight.zhengxing->id, 1);
    EXPECT_EQ(fight.playerZhengxing->id, 1);
    ASSERT_EQ(fight.playerBattles.size(), 9u);
    EXPECT_EQ(fight.playerBattles[0], pet("910101"));
    EXPECT_EQ(fight.playerBattles[4], pet("920101"));
    // An empty grid cell gives none.
    EXPECT_EQ(fight.playerBattles[1], nullptr);
    EXPECT_EQ(fight.playerBattles[8], nullptr);
    // The popup closed after the hand-over; the battle stays set.
    frames(2);
    EXPECT_FALSE(PopupManager::instance().holds(&p));
    EXPECT_EQ(p.currentBattleOption().mapid, "1010101");
    EXPECT_EQ(pet("910101")->status(), PlayerPet::STATUS_AVAILABLE);
}

}  // namespace
}  // namespace dvk::test
