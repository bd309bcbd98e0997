// The owner's side of friend help as the program connects it: a building
// view carries the real confirmation bubble, accepting it sends ConfirmHelp
// and the help walk replays each helped building under its bar.
#include "FriendHelpFixture.h"
#include "game/control/help/FriendHelpWiring.h"
#include "game/control/help/HelpController.h"
#include "game/view/context/ConfirmHelpUserHeadContext.h"

namespace dvk::testing {
namespace {

// Runs friend help with the real bubble and help controller in place of the fixture's fakes, from
// showing the bubble to the last replayed building. Accept() sends the command and starts the
// walk, and the tests then move the clock through each bar and watch construct_step rise. The
// links and the controller are singletons, so they are connected after the base set-up and the
// controller is stopped and destroyed before the base tear-down removes the links.
class FriendHelpExchangeTest : public FriendHelpTest {
protected:
    void SetUp() override {
        FriendHelpTest::SetUp();
        // Has to follow the base SetUp(), which installs the fake bubble and walk; in the other
        // order the fakes would replace the real links.
        connectFriendHelpLinks();
    }
    void TearDown() override {
        HelpController::getInstance().stop();
        HelpController::destroyInstance();
        FriendHelpTest::TearDown();
    }
    static Value lina7(Value helps) {
        return Value::object({{"gameuid", 7}, {"name", "Lina"}, {"content", std::move(helps)}});
    }
    // The pointers are borrowed from the overlay layer, so they are good only while the bubbles
    // stay there.
    std::vector<ConfirmHelpUserHeadContext*> shownBubbles() {
        std::vector<ConfirmHelpUserHeadContext*> found;
        for (const auto& c : stage->overlayScene()->children())
            if (auto* b = dynamic_cast<ConfirmHelpUserHeadContext*>(c.get())) found.push_back(b);
        return found;
    }
};

TEST_F(FriendHelpExchangeTest, AcceptingABubbleReplaysBothHelpedBuildingsOneAfterTheOther) {
    // A cottage takes 3 steps, so from 1 a replay can add one and still leave it under
    // construction.
    auto first = mapBuilding("226", 1, 601);
    auto second = mapBuilding("226", 1, 602);
    const Value lina = lina7(helpList({601, 602}));
    first->initHelpConfirmInfo(lina, lina["content"]);
    first->showHelpConfirm();

    auto bubbles = shownBubbles();
    ASSERT_EQ(bubbles.size(), 1u) << "the real bubble is placed in the overlay layer";
    EXPECT_EQ(bubbles[0]->gameuid(), 7);
    // The bubble leaves the overlay here, so bubbles[0] is not used again and the later check
    // searches the layer afresh.
    bubbles[0]->Accept();

    ASSERT_EQ(sender.names(), (std::vector<std::string>{"ConfirmHelp"}));
    EXPECT_EQ(sentParams(0)["type"].toString(), "ok");
    EXPECT_TRUE(shownBubbles().empty()) << "the answered bubble goes";
    // The list handed to initHelpConfirmInfo() shares its contents with lina, which is why
    // emptying it shows here.
    EXPECT_EQ(lina["content"].asArray().size(), 0u) << "the friend's helps are not offered again";
    EXPECT_TRUE(HelpController::getInstance().isWorking());

    runHelpBar();
    EXPECT_EQ(first->playerBuilding()->construct_step(), 2);
    EXPECT_EQ(second->playerBuilding()->construct_step(), 1) << "the head walks there first";
    advance(530);  // the head's 0.5 s walk, to the frame after it
    runHelpBar();
    EXPECT_EQ(second->playerBuilding()->construct_step(), 2);
    EXPECT_FALSE(HelpController::getInstance().isWorking()) << "the walk ends with the last";
    EXPECT_EQ(sender.names().size(), 1u) << "the replay sends nothing more";
}

TEST_F(FriendHelpExchangeTest, AMapTearDownEndsARunningWalk) {
    auto first = mapBuilding("226", 1, 601);
    const Value lina = lina7(helpList({601}));
    first->initHelpConfirmInfo(lina, lina["content"]);
    first->showHelpConfirm();
    ASSERT_EQ(shownBubbles().size(), 1u);
    shownBubbles()[0]->Accept();
    // Makes sure that there is a walk to stop; otherwise the next check would pass without proving
    // anything.
    ASSERT_TRUE(HelpController::getInstance().isWorking());
    // Stopping ends the walk but not the bar already under way, so the 800 ms below still take the
    // cottage from step 1 to 2.
    HelpController::getInstance().stop();
    EXPECT_FALSE(HelpController::getInstance().isWorking());
    runHelpBar();
    EXPECT_EQ(first->playerBuilding()->construct_step(), 2) << "the running bar still ends";
}

}  // namespace
}  // namespace dvk::testing
