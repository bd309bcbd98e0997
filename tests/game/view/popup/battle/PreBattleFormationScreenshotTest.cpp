// Pictures of the pre-battle formation popup: the formation page with the
// grid, the pets and the choices, and the pet list's second page.

#include "PreBattleFormationStage.h"
#include "Screenshot.h"

namespace dvk::test {
namespace {

using PreBattleFormationPicture = PreBattleFormationStage;

testing::ScreenshotOptions wholeStage() {
    testing::ScreenshotOptions o;
    o.width = 1280;
    o.height = 960;
    o.background = 0xFF2A4A2A;
    return o;
}

TEST_F(PreBattleFormationPicture, TheFormationPageWithGridPetsAndChoices) {
    player->setLevel(5);
    auto& p = openPopup();
    frames(2);
    EXPECT_EQ(grid(), "910101,0,0,0,920101,0,0,0,0");
    EXPECT_TRUE(testing::matchesScreenshot(stage, "formation/prebattle_page", wholeStage()));
    (void)p;
}

TEST_F(PreBattleFormationPicture, ThePetListsSecondPage) {
    for (const char* kind : {"910103", "981101", "982101", "985101", "900001", "900002"})
        addPet(kind);
    auto& p = openPopup();
    click(*p.page2()->getChildByName("next_button"));
    frames(2);
    EXPECT_EQ(p.partText("pageInfo"), "2/2");
    EXPECT_TRUE(testing::matchesScreenshot(stage, "formation/prebattle_pets_page2", wholeStage()));
}

}  // namespace
}  // namespace dvk::test
