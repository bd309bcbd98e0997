// The area states that choose a place on the map: EXPASION runs a new
// block choice with the costs it was started with, and a bought block
// returns home; INVADE runs the run's one invasion area choice, entered
// again at every invasion.
#include <gtest/gtest.h>

#include "AreaTestFixture.h"
#include "game/control/area/AreaControllerStateChangeEvent.h"
#include "game/control/area/ExpansionMapController.h"
#include "game/control/area/InvadeController.h"
#include "iso/IsoExpansionCover.h"
#include "iso/IsoInvadeCover.h"
#include "iso/IsoStageConstants.h"

namespace dvk {
namespace {

using iso::IsoStageConstants;

// Starts each test at HOME with one owned block at (8, 8), five of item 100020, and a cover on the
// neighbouring block (16, 8) that can be bought. The listener is added before HOME is set, so that
// change is already the first entry in heard.
class AreaChoiceStates : public test::AreaTest {
protected:
    void SetUp() override {
        AreaTest::SetUp();
        makePlayer().setExpanedMapPoints({{8, 8}});
        GameObjectManager::getInstance().setActivePlayerPackage(Value::object(
            {{"item", Value::array({Value::object({{"id", "100020"}, {"count", 5}})})},
             {"skill", Value::array()}}));
        auto cover = std::make_shared<iso::IsoExpansionCover>();
        cover->gridPoint = {16, 8};
        // Tiles are 32 units wide, so the cover of block (16, 8) goes to (512, 256).
        cover->moveTo(16 * 32, 8 * 32, 0);
        map().covers().addIsoExpansionCover(cover, IsoStageConstants::EXPASION_COVER_SCENE);
        changes = area->listen(AreaControllerStateChangeEvent::STATE_CHANGE, [this](Event& e) {
            heard.push_back(static_cast<AreaControllerStateChangeEvent&>(e).toString());
        });
        area->setState("HOME");
    }
    void TearDown() override {
        // The listener writes into this fixture, so it is taken off before the base class tears
        // down.
        changes.dispose();
        AreaTest::TearDown();
    }
    void clickAt(int gx, int gy) {
        press(gx, gy);
        release(gx, gy);
    }

    ListenerHandle changes;
    std::vector<std::string> heard;
};

TEST_F(AreaChoiceStates, TheExpansionStateRunsABlockChoiceThatGoesHomeOnceABlockIsBought) {
    // The costs are 300 coins and 2 of the item, which the checks after the reply show as 1000 -
    // 300 = 700 and 5 - 2 = 3.
    area->startExpansionMap(300, 2);
    EXPECT_EQ(area->state(), std::optional<std::string>("EXPASION"));
    auto* choice = dynamic_cast<ExpansionMapController*>(area->currentController());
    ASSERT_TRUE(choice) << "no block choice runs";
    EXPECT_EQ(choice->coinCost(), 300);
    EXPECT_TRUE(choice->tracking());

    moveTo(20, 12);  // the block (16, 8), right of the owned one
    ASSERT_TRUE(choice->isOkToExpansion());
    clickAt(20, 12);
    ASSERT_EQ(sentNames(), std::vector<std::string>{"user/ExtendMap"});
    EXPECT_EQ(area->state(), std::optional<std::string>("EXPASION")) << "until the reply";

    // The reply brings no balances, only an empty list, so the new coins, the item count and the
    // opened tile come from the client's own bookkeeping.
    proxy->reply(0, Value::object({{"extend_info", Value::array()}}));
    Player& me = *GameObjectManager::getInstance().activePlayer();
    EXPECT_EQ(me.coin, 700);
    EXPECT_EQ(GameObjectManager::getInstance().getPlayerPackageById(Value("100020"), "item"), 3);
    EXPECT_TRUE(map().getTileAt(16, 8)->expaned());
    EXPECT_EQ(area->state(), std::optional<std::string>("HOME"));
    EXPECT_EQ(area->oldState(), std::optional<std::string>("EXPASION"));
    EXPECT_FALSE(area->currentController());
    // The three changes are HOME from SetUp, EXPASION, and HOME again after the purchase.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2], "new state = HOME, old state = EXPASION, trigger = selected");

    // A later choice is a new one, with the costs it is started with.
    area->startExpansionMap();
    // The pointer is fetched again because the earlier controller ended with its state and may no
    // longer exist.
    auto* again = dynamic_cast<ExpansionMapController*>(area->currentController());
    ASSERT_TRUE(again);
    // Started without arguments, the cost is -1 and not the 300 of the choice before, so nothing
    // carries over.
    EXPECT_EQ(again->coinCost(), -1);
    EXPECT_TRUE(again->tracking());
    area->setState("HOME");
    EXPECT_FALSE(area->currentController());
}

TEST_F(AreaChoiceStates, TheInvasionStateRunsTheOneAreaChoiceAtEveryInvasion) {
    openLand(0, 23);
    auto chooser = InvadeController::instance(*iso, display);
    std::vector<BattleWorldOption> battles;
    InvadePorts ports;
    // Stands in for the battle and keeps each option, so the size of the list counts the
    // invasions.
    ports.enterBattle = [&](const BattleWorldOption& o) { battles.push_back(o); };
    chooser->setPorts(std::move(ports));
    auto guard = pet("1", 5, 5);

    // The second visit shows that the shared chooser starts tracking again after being stopped,
    // and that one click still enters one battle and not two.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        area->setState("INVADE");
        ASSERT_EQ(area->currentController(), chooser.get()) << "no invasion choice runs";
        EXPECT_TRUE(chooser->tracking());
        moveTo(6, 6);
        ASSERT_TRUE(chooser->corner());
        // With the pointer on (6, 6) the area's corner lies at (4, 4), and its x is what the
        // battle option carries after the click.
        EXPECT_EQ(*chooser->corner(), (invade::Corner{4, 4}));
        EXPECT_TRUE(iso->invadeCoverScene()->contains(chooser->areaCover().get()));
        clickAt(6, 6);
        ASSERT_EQ(battles.size(), static_cast<std::size_t>(visit)) << "the click invades";
        EXPECT_EQ(battles.back().invade_iso_x, 4);

        // Another state ends it: the cover goes and the pointer moves nothing.
        area->setState("NEIGHBOR");
        EXPECT_FALSE(area->currentController());
        EXPECT_FALSE(iso->invadeCoverScene()->contains(chooser->areaCover().get()));
        EXPECT_FALSE(chooser->tracking());
        moveTo(12, 12);
        EXPECT_FALSE(chooser->corner());
    }
}

}  // namespace
}  // namespace dvk
