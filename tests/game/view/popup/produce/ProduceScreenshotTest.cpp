// Pictures of the production screens: an industry's grid with a locked
// cell and an empty one, the recruit screen with an owned pet and the
// selected one, the finish-now screen and the upgrade screen with an
// allowance and with outputs, the land offer, the tech rows and the office
// screen of five cells.

#include "ProduceScreenStage.h"
#include "Screenshot.h"
#include "game/view/popup/ExpansionPopup.h"
#include "game/view/popup/GovernmentStaffPopup.h"
#include "game/view/popup/TechPopup.h"

namespace dvk::test {
namespace {

using ProducePicture = ProduceScreenStage;

// The pictures of this file share these options, so a change here alters the expected size or
// background of all eight at once.
testing::ScreenshotOptions wholeStage() {
    testing::ScreenshotOptions o;
    o.width = 1000;
    o.height = 700;
    o.background = 0xFF2A4A2A;
    return o;
}

TEST_F(ProducePicture, TheIndustryGridWithALockedAndAnEmptyCell) {
    auto s = open(building("229001"));
    frames(2);
    // Stops before the picture is compared, so a wrong number of cells fails as a number and not
    // as a vague picture difference.
    ASSERT_EQ(cells<GuiProduceIndustryPanel>(*s).size(), 6u);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "produce/industry", wholeStage()));
}

TEST_F(ProducePicture, TheRecruitScreenWithAnOwnedAndTheSelectedPet) {
    // Three pets are unlocked and only the first is added to the player, so the picture holds
    // owned and unowned pets together.
    player->unlockpets = Value("910101,920101,930102");
    addPet("910101");
    auto s = open(building("230004"));
    frames(2);
    ASSERT_TRUE(s->recruitEnabled());
    EXPECT_TRUE(testing::matchesScreenshot(stage, "produce/recruit", wholeStage()));
}

TEST_F(ProducePicture, TheFinishNowScreenOfAProducingFarm) {
    auto farm = building("220001");
    farm->startProduce("320004");
    auto s = WorkInProgressPopup::open(viewOf(MapObjectRef::Kind::Building, farm));
    frames(2);
    // The product runs 7200 s, past the 3600 s bracket and inside the 86400 s one, so the price is
    // 20 while no discount tech is learnt.
    ASSERT_EQ(s->price(), 20);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "produce/finish_now", wholeStage()));
}

TEST_F(ProducePicture, TheUpgradeScreenOfTheMainCityWithItsAllowance) {
    player->setLevel(10);
    // The view is kept in a fixture member and not passed as a temporary, so it still exists while
    // the frames run and the picture is taken.
    view = viewOf(MapObjectRef::Kind::Building, building("200001", 2));
    BuildingUpGradePopup::open(view);
    frames(2);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "produce/upgrade_allowance", wholeStage()));
}

TEST_F(ProducePicture, TheUpgradeScreenOfAHouseWithItsOutputs) {
    player->setLevel(9);
    view = viewOf(MapObjectRef::Kind::Building, building("229003"));
    BuildingUpGradePopup::open(view);
    frames(2);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "produce/upgrade_outputs", wholeStage()));
}

TEST_F(ProducePicture, TheLandOfferOfTheFirstBlock) {
    player->expanedMapPoints().assign(3, GridPoint{0, 0});
    player->coin = 400;
    ExpansionPopup::open(0, {16, 8}, nullptr);
    frames(2);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "produce/expansion_offer", wholeStage()));
}

TEST_F(ProducePicture, TheTechRowsWithALearntTech) {
    // Done before the screen opens, so its rows are built with tech 2 learnt beside techs that are
    // not.
    player->updateTech(2, true);
    TechPopup::open();
    frames(2);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "produce/tech_rows", wholeStage()));
}

TEST_F(ProducePicture, TheOfficeScreenOfFiveCellsTwoOfThemStaffed) {
    auto b = building("201001");
    b->setConstruct_step(3);
    // The entries name jobindex 0 and 3, which are not neighbours, so staff placed merely in array
    // order would give another picture than staff placed by jobindex.
    b->office = Value::array({Value::object({{"fgameuid", "npcgovernment"}, {"jobindex", 0}}),
                              Value::object({{"fgameuid", "npcgovernment"}, {"jobindex", 3}})});
    GovernmentStaffPopup::open(viewOf(MapObjectRef::Kind::Building, b));
    frames(2);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "produce/office_five_cells", wholeStage()));
}

}  // namespace
}  // namespace dvk::test
