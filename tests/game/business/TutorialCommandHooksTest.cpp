// The commands' tutorial hooks against the real step engine: a produced pet
// the new-player tutorial asks for moves it on, and the OK of the server's
// error message stops the help.
#include "CommandTestSupport.h"
#include "game/business/LoadGameCommand.h"
#include "game/business/ProduceBuildingCommand.h"
#include "game/control/help/UserHelpController.h"
#include "game/model/player/PlayerBuilding.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/Stage.h"

namespace dvk::test {
namespace {

// Runs game commands against a real UserHelpController, with faked ports and server replies around
// it, to check that the commands drive the tutorial. The fixture puts the controller into the
// shared context, so the commands reach it without being handed it. Each test brings the tutorial
// to step 90101 with startWith, runs a command, answers it through the proxy and reads
// currentStepId. The context is given the address of a fixture member, so TearDown has to take it
// out again.
class TutorialCommandHooksTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        auto& s = ports;
        s.createPetView = [](std::shared_ptr<PlayerPet> pet) {
            return viewOf(MapObjectRef::Kind::Pet, pet);
        };
        s.idleGridPoint = [](int, int) { return GridPoint(7, 8); };
        context.setHelp(&tutorial);
        // Step 90102 points at the HUD's build button: a button on a stage
        // with the two layers the pointer and its mask go to.
        for (const auto& layer : {buildButton, dialogLayer, tooltipLayer}) stage.addChild(layer);
        HelpPointerHost& h = tutorial.pointerHost();
        h.tooltipLayer = [this]() -> DisplayContainer* { return tooltipLayer.get(); };
        h.dialogLayer = [this]() -> DisplayContainer* { return dialogLayer.get(); };
        // Any name but the build button's gives null, so a step that points at another element
        // finds nothing here.
        h.registryElement = [this](const std::string& name) -> DisplayObjectPtr {
            return name == "ui_main_button_build" ? buildButton : nullptr;
        };
    }
    void TearDown() override {
        context.setHelp(nullptr);
        CommandTest::TearDown();
    }
    // A player saved at `saved`; help 901 comes from the sample database.
    void startWith(int saved) {
        // The stop ends what an earlier case of the loop left running. The saved step must be on
        // the player before init, which picks the starting step from it: NEW_PLAYER_STEP leads to
        // 90101.
        tutorial.stop();
        makePlayer().userTutorialStepid = saved;
        tutorial.init("");
    }
    void produce(const char* productId) {
        auto barracks = std::make_shared<PlayerBuilding>();
        barracks->setItemid("230004");
        barracks->setDataid(13);
        const Product* product = GameObjectManager::getInstance().getProductById(productId);
        // Inside a helper this ASSERT returns from produce alone, not from the test; it keeps a
        // null product from being dereferenced below.
        ASSERT_TRUE(product) << productId;
        std::make_shared<ProduceBuildingCommand>(
            *product, viewOf(MapObjectRef::Kind::Building, barracks), nullptr)
            ->execute();
        proxy->replyLast(Value::object());
    }
    // Members are destroyed in reverse order, so the tutorial, declared last, goes before the
    // button and layers that its pointer host hands out.
    Stage stage{1024, 768};
    std::shared_ptr<DisplayContainer> buildButton = std::make_shared<DisplayContainer>(),
                                      dialogLayer = std::make_shared<DisplayContainer>(),
                                      tooltipLayer = std::make_shared<DisplayContainer>();
    UserHelpController tutorial;
};

TEST_F(TutorialCommandHooksTest, AProducedPetTheTutorialAsksForMovesItOn) {
    struct Case {
        const char* what;
        const char* product;
        bool newPlayer;
        std::optional<int> after;
    };
    const std::vector<Case> cases = {
        {"pet 910101 in the tutorial", "330101", true, 90102},
        {"pet 920101 in the tutorial", "330102", true, 90102},
        {"another pet in the tutorial", "330103", true, 90101},
        {"pet 910101 in a step outside it", "330101", false, 90101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startWith(c.newPlayer ? UserHelpController::NEW_PLAYER_STEP : 90128);
        // The current step is the same 90101 as in the other cases, but the player was saved at
        // 90128. Product 330101, which gives 90102 for a new player, must now change nothing: the
        // step id alone does not decide.
        if (!c.newPlayer) tutorial.setCurrentStep(90101);
        ASSERT_EQ(tutorial.currentStepId(), 90101);
        produce(c.product);
        EXPECT_EQ(tutorial.currentStepId(), c.after);
    }
}

TEST_F(TutorialCommandHooksTest, TheOkOfTheServersErrorMessageStopsTheHelp) {
    startWith(UserHelpController::NEW_PLAYER_STEP);
    ASSERT_EQ(tutorial.currentStepId(), 90101);
    std::make_shared<LoadGameCommand>(nullptr)->execute();
    proxy->replyEntries(
        proxy->sent.size() - 1,
        Value::array({Value::object(
            {{"commandName", "LoadGame"}, {"status", 0}, {"errorCode", 1}, {"errorMsg", "x"}})}));
    ASSERT_TRUE(confirmOk);
    EXPECT_EQ(tutorial.currentStepId(), 90101) << "until the player presses OK";
    confirmOk();
    EXPECT_EQ(tutorial.currentStepId(), std::nullopt);
    EXPECT_FALSE(tutorial.inHelpingForNewUser());
    EXPECT_EQ(tutorial.oldStepId(), 90101) << "kept for a resume";
}

}  // namespace
}  // namespace dvk::test
