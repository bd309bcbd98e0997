// Friend help on a building view: the help kind its state offers, applying
// a help, the owner's bubble and replay under the friend-help bar, and the
// visitor's help with Help, the bar, the reward and the visit queue.
#include "FriendHelpFixture.h"
#include "game/business/HelpCommand.h"

namespace dvk::testing {
namespace {

class BuildingFriendHelpTest : public FriendHelpTest {
protected:
    // In milliseconds, while the product times named in these tests are in seconds.
    double timeLeft(GameIsoPlayerBuilding& b) {
        return b.playerBuilding()->productionTimePeriod().timeLeft();
    }
    // A mill producing the 1000 s product with 600 s left.
    std::shared_ptr<GameIsoPlayerBuilding> slowMill(const std::string& itemid, int dataid) {
        // The 1000 s product starts now; 400 s later 600 s are left. The clock is shared, so a
        // second slowMill call also takes 400 s from the mill made before it.
        auto mill = mapBuilding(itemid, 1, dataid, "1000");
        runtime.advance(400000);
        tick();
        EXPECT_EQ(mill->playerBuilding()->state(), PlayerBuilding::PRODUCING);
        EXPECT_DOUBLE_EQ(timeLeft(*mill), 600000);
        return mill;
    }
};

TEST_F(BuildingFriendHelpTest, TheHelpKindFollowsTheStateAndTheKindOfBuilding) {
    struct Case {
        const char* what;
        const char* itemid;
        int steps;
        const char* product;
        bool inOffice;
        const char* state;
        const char* kind;
    };
    // An empty kind means that no help is offered. Production and construction can be helped for
    // houses and industries but not for a government building, whose harvest is offered only if
    // the player sits in its office.
    const Case cases[] = {
        {"producing house", "226", 3, "1000", false, PlayerBuilding::PRODUCING, "speedup"},
        {"producing industry", "213", 1, "1000", false, PlayerBuilding::PRODUCING, "speedup"},
        {"producing government", "260001", 4, "1000", false, PlayerBuilding::PRODUCING, ""},
        {"harvestable house", "226", 3, "330", false, PlayerBuilding::HARVESTABLE, "harvest"},
        {"harvestable industry", "213", 1, "330", false, PlayerBuilding::HARVESTABLE, "harvest"},
        {"harvestable government, no office", "260001", 4, "330", false,
         PlayerBuilding::HARVESTABLE, ""},
        {"harvestable government, in office", "260001", 4, "330", true, PlayerBuilding::HARVESTABLE,
         "harvest"},
        {"ready military", "210002", 1, "600", false, PlayerBuilding::HARVESTABLE, ""},
        {"constructing house", "226", 1, "0", false, PlayerBuilding::CONSTRUCTING, "build"},
        {"constructing government", "260001", 1, "0", false, PlayerBuilding::CONSTRUCTING, ""},
        {"idle industry", "213", 1, "0", false, PlayerBuilding::WAITTING_PRODUCING, ""},
    };
    std::vector<std::shared_ptr<GameIsoPlayerBuilding>> made;
    int dataid = 600;
    // All buildings are made before the clock moves, so one advance brings each to the state in
    // its row. Made and cases share their order, which the second loop relies on.
    for (const Case& c : cases) {
        auto b = mapBuilding(c.itemid, c.steps, ++dataid, c.product);
        // The player is the second entry of the office list, so looking at the first one alone
        // would miss it.
        if (c.inOffice)
            b->playerBuilding()->office =
                Value::array({Value::object({{"fgameuid", Value("2")}}),
                              Value::object({{"fgameuid", Value(player->gameuid)}})});
        made.push_back(b);
    }
    runtime.advance(601000);  // the 600 s products are done, the 1000 s ones run
    tick();
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(made[i]->playerBuilding()->state(), cases[i].state);
        EXPECT_EQ(made[i]->helpKind(), cases[i].kind);
    }
    // Set by hand, as none of the rows ends up withered.
    made.front()->playerBuilding()->setState(PlayerBuilding::WITHERED);
    EXPECT_EQ(made.front()->helpKind(), "revive");
}

TEST_F(BuildingFriendHelpTest, ASpeedUpOfA1000SecondProductWith600LeftLeaves400AtOnce) {
    auto mill = slowMill("213", 601);
    mill->applyHelp("speedup", true);
    // The help takes a fifth of the whole product time, not of what is left: 1000 s gives 200 s,
    // and 600 less 200 leaves 400.
    EXPECT_DOUBLE_EQ(timeLeft(*mill), 400000);
    EXPECT_TRUE(sender.sent.empty()) << "a help sends nothing of its own";
}

TEST_F(BuildingFriendHelpTest, AnAcceptedBuildRaisesTheStepWithoutBuild) {
    auto cottage = mapBuilding("226", 1, 601);
    // Marks the building as waiting for an accepted help. The mark is cleared once the help has
    // been replayed.
    cottage->setHelpStatus();
    cottage->doHelp();
    ASSERT_TRUE(stage->helpFriendBar()) << "the friend-help bar runs first";
    // The step must not rise before the bar has ended, or the new look would appear while the help
    // is still being shown.
    EXPECT_EQ(cottage->playerBuilding()->construct_step(), 1);
    runHelpBar();
    EXPECT_EQ(cottage->playerBuilding()->construct_step(), 2);
    EXPECT_EQ(cottage->cacheKey(), GameIsoPlayerBuilding::cacheKeyFor(*cottage->playerBuilding()))
        << "the skin follows the new step";
    EXPECT_TRUE(sender.sent.empty()) << "no Build is sent";
    EXPECT_FALSE(cottage->helpStatus());
    // One report per building tells the walk to go on. The cast is there because the list holds
    // IHelp pointers, whose address can differ from that of the building object.
    ASSERT_EQ(walkReports.size(), 1u);
    EXPECT_EQ(walkReports[0], static_cast<IHelp*>(cottage.get()));
}

TEST_F(BuildingFriendHelpTest, AnAcceptedHarvestPaysTheOwnerAndRestartsAHouseOrEndsAnIndustry) {
    auto house = mapBuilding("226", 3, 601, "331");
    auto mill = mapBuilding("213", 1, 602, "331");
    // 601 s is just past the end of the 600 s product, so both buildings are ready to harvest.
    runtime.advance(601000);
    tick();
    house->setHelpStatus();
    house->onClick();
    EXPECT_TRUE(avatar().neededToFinishedWorkOderQueue().empty())
        << "a building waiting for an accepted help ignores the owner's clicks";

    house->doHelp();
    runHelpBar();
    // The owner gets the product's outputs when the bar ends; the drops checked after the next
    // advance are only their picture, one for each output.
    EXPECT_EQ(player->exp, 3);
    EXPECT_EQ(player->coin, 25);
    EXPECT_EQ(player->essence, 4);
    EXPECT_EQ(house->playerBuilding()->state(), PlayerBuilding::PRODUCING)
        << "a house starts again at once";
    runtime.advance(1000);
    ASSERT_EQ(loot.drops.size(), 3u);
    EXPECT_EQ(loot.drops[0].itemId, "100022");
    EXPECT_EQ(loot.drops[1].itemId, "100001");
    EXPECT_EQ(loot.drops[2].itemId, "100003");

    mill->doHelp();
    runHelpBar();
    // The second harvest pays the same 25 coins again, 25 to 50. Unlike the house, the mill is
    // left with no product and waits for the owner's choice.
    EXPECT_EQ(player->coin, 50);
    EXPECT_EQ(mill->playerBuilding()->product_id(), "0") << "an industry's product ends";
    EXPECT_TRUE(sender.sent.empty());
    // Each replayed help reported once; a missing report would leave the walk standing at that
    // building.
    EXPECT_EQ(walkReports.size(), 2u);
}

TEST_F(BuildingFriendHelpTest, WithNoHelpLeftToReplayTheBuildingReportsDoneAtOnce) {
    auto mill = mapBuilding("213", 1, 601);  // idle: nothing to help
    mill->setHelpStatus();
    // With nothing to help, the callback is not called at all, so a caller can't rely on it to
    // learn that the replay is over. doHelp makes its own report in that case.
    mill->showConfirmHelpProgressBar([] { ADD_FAILURE() << "no help: no call back"; });
    EXPECT_FALSE(stage->helpFriendBar());
    mill->doHelp();
    EXPECT_FALSE(stage->helpFriendBar()) << "no bar";
    ASSERT_EQ(walkReports.size(), 1u) << "the walk goes on at once";
    EXPECT_FALSE(mill->helpStatus());
}

TEST_F(BuildingFriendHelpTest, TheBubbleShowsTheOlderFriendFirstAndKeepsThePlateOff) {
    auto house = mapBuilding("226", 3, 601, "330");
    runtime.advance(601000);
    tick();
    // Checked before any friend is added, so that the empty plate further down can only come from
    // the bubble.
    ASSERT_EQ(house->statusPlateKind(), "harvest");
    const Value ann = friendRecord(21, "ann"), bob = friendRecord(22, "bob");
    // The order of these two calls is the order of the queue: the friend added first is shown
    // first. Both lists name the data id of this house.
    house->initHelpConfirmInfo(ann, helpList({601}));
    house->initHelpConfirmInfo(bob, helpList({601}));
    EXPECT_EQ(house->getHelpUser()["name"].toString(), "ann");
    house->showHelpConfirm();
    house->showHelpConfirm();  // the same friend's bubble is shown already
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(bubbles[0]->friendId, 21);
    EXPECT_EQ(bubbles[0]->object, static_cast<IHelp*>(house.get()));
    EXPECT_TRUE(stage->overlayScene()->contains(bubbles[0]->sprite.get()));
    // The bubble stands on top of the building: the same x, and a z equal to its height.
    EXPECT_DOUBLE_EQ(bubbles[0]->sprite->x(), house->x());
    EXPECT_DOUBLE_EQ(bubbles[0]->sprite->z(), house->height());
    EXPECT_TRUE(house->isBeHelped());
    EXPECT_EQ(house->statusPlateKind(), "") << "the plate stays off from now on";

    // Answered: the bubble's part takes the oldest entry out and shows on.
    house->helpContentArray().erase(house->helpContentArray().begin());
    // The front entry is now the second friend, so the shown bubble no longer fits. It is disposed
    // and taken from the overlay before the new one is shown.
    house->showHelpConfirm();
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_TRUE(bubbles[0]->disposed);
    EXPECT_FALSE(stage->overlayScene()->contains(bubbles[0]->sprite.get()));
    EXPECT_EQ(bubbles[1]->friendId, 22);
    // Hiding disposes the bubble as well and leaves no context behind.
    house->hideHelpConfirm();
    EXPECT_TRUE(bubbles[1]->disposed);
    EXPECT_FALSE(house->helpConfirmContext());

    house->setHelpImage("http://photos/bob.png");
    EXPECT_EQ(house->getHelpImage(), "http://photos/bob.png");
}

TEST_F(BuildingFriendHelpTest, AVisitorsSpeedUpSendsHelpRunsTheBarAndPaysTheVisitor) {
    auto mill = slowMill("213", 601);
    visiting();
    ASSERT_TRUE(pushVisit(mill, "speedup"));
    EXPECT_DOUBLE_EQ(mill->container()->alpha(), 0.5) << "dimmed while its help runs";
    // Help is sent when the order starts, before the bar and the pay, so leaving during the bar
    // does not keep it from the server.
    ASSERT_EQ(sender.names(), std::vector<std::string>{HelpCommand::WIRE});
    const Value p = sentParams(0);
    EXPECT_EQ(p["fgameuid"].toString(), "9");
    EXPECT_EQ(p["fuid"].toString(), "friend-9");
    EXPECT_EQ(p["dataid"].toInt32(), 601);
    EXPECT_EQ(p["itemtype"].toString(), "industry");
    EXPECT_EQ(p["helptype"].toString(), "speedup");
    EXPECT_EQ(p["itemid"].toString(), "213");
    EXPECT_TRUE(mill->hasBeenHelped());
    ASSERT_TRUE(stage->helpFriendBar());

    // The visitor's bar runs 800 ms: nothing is paid at 799, and the whole reward comes with the
    // next one.
    advance(799);
    EXPECT_EQ(player->coin, 0) << "paid when the bar ends";
    advance(1);
    EXPECT_EQ(player->coin, 3);
    EXPECT_EQ(player->diamond(), 2) << "gem0 is the visited friend's ore";
    // 600000 less the 800 ms of the bar and the 200000 of the speed-up leaves 399200.
    EXPECT_DOUBLE_EQ(timeLeft(*mill), 600000 - 800 - 200000)
        << "the friend's building is sped up on the visitor's screen";
    runtime.advance(1000);
    ASSERT_EQ(loot.drops.size(), 2u);
    EXPECT_EQ(loot.drops[0].itemId, "100001");
    EXPECT_EQ(loot.drops[1].itemId, "100042");
    EXPECT_DOUBLE_EQ(mill->container()->alpha(), 1);
    EXPECT_FALSE(visits().isWorking());
}

TEST_F(BuildingFriendHelpTest, AHelpOnTheNextIslandWithinTheLastOnesBarStillEnds) {
    auto mill = slowMill("213", 601);
    visiting();
    ASSERT_TRUE(pushVisit(mill, "speedup"));
    // Half of the 800 ms, so the help has been sent but not yet paid.
    advance(400);
    // The island is left halfway through the bar: the tear-down's queue and
    // map, and a new layout.
    visits().clear();
    stage->gameMap().dispose();
    ASSERT_TRUE(stage->gameMap().initializeLayout(R"(<Map width="24" height="24"/>)"));
    EXPECT_FALSE(stage->helpFriendBar()) << "the bar ends with its island";
    // Passes the moment at which the abandoned bar would have ended: the late end must pay
    // nothing.
    advance(400);
    EXPECT_EQ(player->coin, 0) << "nothing paid for a help on an island left";

    auto next = mapBuilding("213", 1, 701, "1000");
    ASSERT_TRUE(pushVisit(next, "speedup"));
    ASSERT_EQ(sender.names().size(), 2u);
    ASSERT_TRUE(stage->helpFriendBar());
    // The new bar needs its full 800 ms; nothing of the time spent on the abandoned one is carried
    // over.
    advance(799);
    EXPECT_EQ(player->coin, 0);
    advance(1);
    EXPECT_EQ(player->coin, 3) << "the next island's help runs its own bar";
    EXPECT_FALSE(visits().isWorking());
    EXPECT_FALSE(stage->helpFriendBar());
}

TEST_F(BuildingFriendHelpTest, ARewardOfNothingPaysNothingAndLeavesTheBuildingAlone) {
    auto stingy = slowMill("214", 601);  // its help row pays "0"
    auto plain = slowMill("211", 602);   // no help row at all
    visiting();
    ASSERT_TRUE(pushVisit(stingy, "speedup"));
    ASSERT_TRUE(pushVisit(plain, "speedup"));
    // The visit queue runs one order at a time, and an order sends its Help only when its turn
    // comes.
    EXPECT_EQ(sender.sent.size(), 1u) << "the second help waits";
    runHelpBar();
    EXPECT_EQ(sender.sent.size(), 2u) << "the first finished, the second started";
    runHelpBar();
    EXPECT_EQ(player->coin, 0);
    // The first mill also lost the 400 s that passed while the second was set up. The 1600 ms are
    // the two bars, 800 each. No 200000 is missing from either, so a help without a reward does
    // not speed up the building.
    EXPECT_DOUBLE_EQ(timeLeft(*stingy), 600000 - 400000 - 1600);
    EXPECT_DOUBLE_EQ(timeLeft(*plain), 600000 - 1600);
    EXPECT_FALSE(visits().isWorking()) << "both orders finished, each once";
    EXPECT_EQ(sender.sent.size(), 2u);
}

TEST_F(BuildingFriendHelpTest, AVisitorsBuildAndHarvestChangeTheFriendsBuildingsWithoutPayOut) {
    auto cottage = mapBuilding("226", 1, 601);
    auto mill = mapBuilding("213", 1, 602, "331");
    // Finishes the mill's product before the visit begins, so that there is something to harvest.
    runtime.advance(601000);
    tick();
    visiting();
    ASSERT_TRUE(pushVisit(cottage, "build"));
    ASSERT_TRUE(pushVisit(mill, "harvest"));
    // Ends the cottage's bar only; the mill's order starts after it and needs the second run
    // below.
    runHelpBar();
    EXPECT_EQ(cottage->playerBuilding()->construct_step(), 2);
    EXPECT_EQ(player->coin, 5);
    runHelpBar();
    EXPECT_EQ(mill->playerBuilding()->product_id(), "0");
    // The first help paid 5 and this one adds 6. The product's own outputs would have added 25
    // coins, and 4 essence, which stays at 0.
    EXPECT_EQ(player->coin, 11) << "the reward, not the product's outputs";
    EXPECT_EQ(player->exp, 4);
    EXPECT_EQ(player->essence, 0);
    // The visitor sends nothing but Help, no Build and no harvest command, even though the
    // friend's buildings change on the screen.
    EXPECT_EQ(sender.names(), (std::vector<std::string>{"Help", "Help"}));
    EXPECT_EQ(sentParams(1)["helptype"].toString(), "harvest");
}

}  // namespace
}  // namespace dvk::testing
