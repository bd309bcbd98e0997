// The building view's tutorial hooks against the real step engine: a
// finished construction step makes the building the step's target and
// moves a "build" step naming it on; collecting a product moves the new
// player's step on first.
#include "BuildingViewFixture.h"
#include "RealTutorial.h"

namespace dvk::testing {
namespace {

class BuildingTutorialHooksTest : public BuildingViewTest {};

TEST_F(BuildingTutorialHooksTest, AFinishedConstructionStepReachesTheStepEngine) {
    RealTutorial tutorial({{77701, "build", "building:224", "1"},
                           {77702, "build", "building:220001", "1"},
                           {77703, "onclick", "building:224", "1"},
                           {77704, "onclick", "ui_main_button_build", "1"}});
    struct Case {
        const char* what;
        std::int32_t step;  // 0: none
        std::optional<std::int32_t> after;
        bool targeted;
    };
    const std::vector<Case> cases = {
        {"a build step naming the house: the next step", 77701, 77702, true},
        {"a build step naming another building: the target only", 77702, 77702, true},
        {"a click step naming the house: the target only", 77703, 77703, true},
        {"no step: nothing", 0, std::nullopt, false},
    };
    player->setEnergy(100);
    int dataid = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tutorial.engine.stop();
        tutorial.at(c.step);
        auto house = building("224", 0, ++dataid);
        house->onClick();
        advance(2000);
        ASSERT_EQ(house->playerBuilding()->construct_step(), 1);
        EXPECT_EQ(tutorial.step(), c.after);
        // A step that moved on points at nothing yet; one that stayed points
        // at the house.
        const IIsoMapEntity* target = tutorial.engine.currentStepTarget();
        if (c.targeted && c.after == c.step) {
            EXPECT_EQ(target, house.get());
        } else if (!c.targeted) {
            EXPECT_EQ(target, nullptr);
        }
    }
}

TEST_F(BuildingTutorialHooksTest, CollectingMovesTheNewPlayersStepOnFirst) {
    RealTutorial tutorial(
        {{90101, "onclick", "building:211"}, {90102, "onclick", "ui_main_button_build"}});
    struct Case {
        const char* what;
        bool newPlayer;
        std::optional<std::int32_t> after;
    };
    const std::vector<Case> cases = {
        {"the new player's step", true, 90102},
        {"a step of another help", false, 90101},
    };
    int dataid = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tutorial.newPlayerOrAt(c.newPlayer, 90101);
        auto mill = building("211", 3, ++dataid, "323");
        runtime.advance(601000);
        tick();
        ASSERT_EQ(mill->playerBuilding()->state(), PlayerBuilding::HARVESTABLE);
        mill->onClick();
        EXPECT_TRUE(mill->inWorkOrder()) << "the harvest goes on as usual";
        advance(1000);
        EXPECT_EQ(tutorial.step(), c.after);
    }
}

}  // namespace
}  // namespace dvk::testing
