// The home map's tutorial hooks on a placement's outcome, against the real
// step engine: a bought building placed after the shop's closing stopped
// the step naming it shows the step after that one, and the pet moved in
// the pet-moving step shows the next step.
#include <gtest/gtest.h>

#include "AreaTestFixture.h"
#include "game/control/help/UserHelpController.h"
#include "game/services/TutorialSteps.h"

namespace dvk::test {
namespace {

class AreaTutorialHooksTest : public AreaTest {
protected:
    void SetUp() override {
        AreaTest::SetUp();
        auto help = std::make_shared<UserHelp>();
        help->id = 901;
        auto step = [&](int id, const char* item) {
            UserHelpStep s;
            s.id = id;
            s.action_type = "onclick";
            s.action_item = item;
            s.enforcement = "1";
            help->pushStep(s);
        };
        step(90105, "shopitem:210001");
        step(90106, "ui_main_button_build");
        step(TutorialSteps::MOVE_PET, "pet_910101");
        step(TutorialSteps::MOVE_PET + 1, "ui_main_button_map");
        tutorial.userHelps().put(901, help);
        services().setHelp(&tutorial);
        Player& p = makePlayer();
        p.coin = 1000;
        p.points = 0;
        area->start(&p);
        area->setState("HOME");
    }
    void TearDown() override {
        services().setHelp(nullptr);
        AreaTest::TearDown();
    }
    // The step is shown, then the shop's closing stops it.
    void stoppedAt(int step) {
        tutorial.setCurrentStep(step);
        tutorial.stop();
    }
    UserHelpController tutorial;
};

TEST_F(AreaTutorialHooksTest, ABoughtBuildingPlacedShowsTheStepAfterTheStoppedOneNamingIt) {
    struct Case {
        const char* what;
        const char* item;
        std::optional<int> after;
    };
    const std::vector<Case> cases = {
        {"the house the stopped step names", "210001", 90106},
        {"another building", "220001", std::nullopt},
    };
    int x = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stoppedAt(90105);
        auto building = shopBuilding(c.item, x, 9);
        area->addBuildingToMap(building);
        clickTip(true);
        EXPECT_EQ(area->state(), std::optional<std::string>("HOME"));
        EXPECT_EQ(tutorial.currentStepId(), c.after);
        x += 3;
    }
}

TEST_F(AreaTutorialHooksTest, ThePetMovedInThePetMovingStepShowsTheNextStep) {
    struct Case {
        const char* what;
        int step;  // shown before the move, 0: none
        const char* pet;
        std::optional<int> after;
    };
    const std::vector<Case> cases = {
        {"its pet in its step", TutorialSteps::MOVE_PET, TutorialSteps::MOVED_PET_ITEM,
         TutorialSteps::MOVE_PET + 1},
        {"another pet in its step", TutorialSteps::MOVE_PET, "920101", TutorialSteps::MOVE_PET},
        {"its pet in another step", 90105, TutorialSteps::MOVED_PET_ITEM, 90105},
        {"its pet without a step", 0, TutorialSteps::MOVED_PET_ITEM, std::nullopt},
    };
    int y = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tutorial.stop();
        if (c.step) tutorial.setCurrentStep(c.step);
        auto pet = this->pet(c.pet, 9, y);
        area->onPetMove(pet);
        drag({9, y}, {{11, y}});
        EXPECT_EQ(pet->gridPoint(), GridPoint(11, y));
        EXPECT_EQ(tutorial.currentStepId(), c.after);
        y += 2;
    }
}

}  // namespace
}  // namespace dvk::test
