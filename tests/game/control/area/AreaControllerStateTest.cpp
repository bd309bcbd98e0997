// The area controller's states: a change is announced once with the old
// state; the same state and an unknown one change nothing; a placing state
// runs a placement controller that is still there when the change is heard.
#include <gtest/gtest.h>

#include "AreaTestFixture.h"
#include "game/control/area/AreaControllerStateChangeEvent.h"

namespace dvk::test {
namespace {

class AreaControllerStateTest : public AreaTest {
protected:
    void SetUp() override {
        AreaTest::SetUp();
        listener = area->listen(AreaControllerStateChangeEvent::STATE_CHANGE, [this](Event& e) {
            auto& c = static_cast<AreaControllerStateChangeEvent&>(e);
            heard.push_back(c.toString());
            controllerWhenHeard.push_back(area->currentController() != nullptr);
        });
    }
    std::vector<std::string> heard;
    std::vector<bool> controllerWhenHeard;
    ListenerHandle listener;
};

TEST_F(AreaControllerStateTest, ChangesByTable) {
    struct Step {
        std::optional<std::string> to;
        bool accepted;
        std::optional<std::string> state, old;
        const char* event;  // nullptr: no event
    };
    const std::vector<Step> steps = {
        {"HOME", true, "HOME", std::nullopt, "new state = HOME, old state = null, trigger = null"},
        {"HOME", true, "HOME", std::nullopt, nullptr},
        {"DANCING", false, "HOME", std::nullopt, nullptr},
        {"CLEAR", true, "CLEAR", "HOME", "new state = CLEAR, old state = HOME, trigger = null"},
        {"HOME", true, "HOME", "CLEAR", "new state = HOME, old state = CLEAR, trigger = null"},
        {"", false, "HOME", "CLEAR", nullptr},
        {"IDLE", true, "IDLE", "HOME", "new state = IDLE, old state = HOME, trigger = null"},
        {std::nullopt, true, std::nullopt, "IDLE",
         "new state = null, old state = IDLE, trigger = null"},
    };
    EXPECT_EQ(area->state(), std::nullopt);
    EXPECT_EQ(area->oldState(), std::optional<std::string>("HOME"));
    for (const auto& s : steps) {
        SCOPED_TRACE(s.to.value_or("null"));
        const std::size_t before = heard.size();
        EXPECT_EQ(area->updateState(s.to), s.accepted);
        EXPECT_EQ(area->state(), s.state);
        EXPECT_EQ(area->oldState(), s.old);
        if (s.event) {
            ASSERT_EQ(heard.size(), before + 1);
            EXPECT_EQ(heard.back(), s.event);
        } else {
            EXPECT_EQ(heard.size(), before);
        }
    }
    // Every state but IDLE and none starts the camera; IDLE stops it again.
    EXPECT_EQ(camera.starts, 4);
    EXPECT_EQ(camera.stops, 1);
    // The state reaches the model through the area port as plain text.
    EXPECT_EQ(area->areaState(), "");
    area->setState("NEIGHBOR");
    EXPECT_EQ(area->areaState(), "NEIGHBOR");
    area->setState("NEIGHBOR");
    EXPECT_EQ(heard.size(), 6u);
}

TEST_F(AreaControllerStateTest, APlacingStateRunsItsControllerUntilTheNextStateIsAnnounced) {
    area->setState("HOME");
    auto house = ownedBuilding("210001", 31, 10, 10);
    area->onBuildingMove(house);
    EXPECT_EQ(area->state(), std::optional<std::string>("PLACING_BUILDING"));
    EXPECT_TRUE(area->isPlacingMapObject());
    ASSERT_TRUE(placing());
    EXPECT_EQ(placing()->mapObject(), house);
    EXPECT_TRUE(AbstractMapObjectPlacementController::objectsMuted());
    EXPECT_TRUE(iso->movableHoverScene()->contains(house.get()));

    area->setState("HOME");
    EXPECT_FALSE(area->currentController());
    EXPECT_FALSE(AbstractMapObjectPlacementController::objectsMuted());
    // Listeners saw the placement controller still running at each change.
    EXPECT_EQ(controllerWhenHeard, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(
        heard[1].rfind("new state = PLACING_BUILDING, old state = HOME, trigger = selected", 0),
        0u);
    area->stop();
    EXPECT_EQ(area->state(), std::nullopt);
}

TEST_F(AreaControllerStateTest, ServesTheStateAndThePlayerAsTheAreaPort) {
    Player& player = makePlayer();
    area->start(&player);
    area->setState("READY_PLACING");
    IAreaStateService& port = *area;
    EXPECT_EQ(port.areaState(), "READY_PLACING");
    EXPECT_EQ(port.targetPlayer(), &player);
}

}  // namespace
}  // namespace dvk::test
