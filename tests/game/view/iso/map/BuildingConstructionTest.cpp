// Clicks and construction steps of a building view: the gates, the BUILD
// orders with the energy and population checks, the bar, Build and the
// step's reward read from the step the command was made for.
#include "BuildingViewFixture.h"
#include "game/business/BuildBuildingCommand.h"
#include "game/util/MapConfig.h"

namespace dvk::testing {
namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class BuildingConstructionTest : public BuildingViewTest {};

TEST_F(BuildingConstructionTest, StepsTakeEnergyUntilTheScreenOfThreeEnergyOpens) {
    auto house = building("224", 0);
    ASSERT_EQ(house->playerBuilding()->state(), PlayerBuilding::CONSTRUCTING);
    house->onClick();
    house->onClick();  // queued: ignored
    house->onClick();
    // Three clicks leave one order, because a building already in a work order ignores further
    // clicks. Without that, energy would be taken for each click.
    EXPECT_EQ(avatar().neededToFinishedWorkOderQueue().size(), 1u);
    EXPECT_TRUE(house->inWorkOrder());
    EXPECT_DOUBLE_EQ(house->container()->alpha(), 0.5);
    // Energy is taken when the order starts, not when the step ends: the bar has not moved yet.
    EXPECT_EQ(player->energy(), 6);
    EXPECT_TRUE(house->playerBuilding()->isBuilding);
    advance(1999);
    EXPECT_EQ(house->playerBuilding()->construct_step(), 0) << "the first bar runs 2000 ms";
    advance(1);
    EXPECT_EQ(house->playerBuilding()->construct_step(), 1);
    EXPECT_FALSE(house->inWorkOrder());
    EXPECT_DOUBLE_EQ(house->container()->alpha(), 1);
    // One Build for the three clicks, and the step has already risen although no reply has come.
    // The view runs ahead of the server.
    EXPECT_EQ(sender.names(), std::vector<std::string>{"Build"});

    house->onClick();
    // The second step takes 4 more, 6 down to 2, which is too little for the third.
    EXPECT_EQ(player->energy(), 2);
    advance(1099);
    EXPECT_EQ(house->playerBuilding()->construct_step(), 1) << "a rebound bar runs 1100 ms";
    advance(1);
    EXPECT_EQ(house->playerBuilding()->construct_step(), 2);

    house->onClick();
    // The refused click opens the offer and leaves no trace: energy stays at 2, nothing is queued
    // and the building is not dimmed, so it can be clicked again later.
    ASSERT_EQ(shop.offers.size(), 1u);
    EXPECT_EQ(shop.offers[0], (std::vector<ResourceShortfall>{{"energy", 3}}));
    EXPECT_EQ(player->energy(), 2);
    EXPECT_TRUE(avatar().neededToFinishedWorkOderQueue().empty());
    EXPECT_FALSE(house->inWorkOrder());
    EXPECT_FALSE(avatar().isWorking());
}

TEST_F(BuildingConstructionTest, TheLastStepOfAHouseNeedsPopulationRoom) {
    struct Case {
        int population;
        bool goesAhead;
        int populationAfter;
    };
    // The house adds 5 people. From 15 it reaches 20 and goes ahead; from 18 it would reach 23 and
    // is refused. The people are counted at the click, before the bar has run.
    for (const Case c : {Case{18, false, 18}, Case{15, true, 20}}) {
        SCOPED_TRACE(c.population);
        player->population = c.population;
        player->setEnergy(10);
        auto house = building("224", 2);
        house->onClick();
        EXPECT_EQ(player->population, c.populationAfter);
        EXPECT_EQ(house->playerBuilding()->isBuilding, c.goesAhead);
        // A step refused for lack of room must not cost energy either: 10 stays 10, while the
        // accepted one pays 4.
        EXPECT_EQ(player->energy(), c.goesAhead ? 6 : 10);
        EXPECT_FALSE(avatar().isWorking() && !c.goesAhead);
        // Lets an accepted order run to its end, so that the avatar is free again.
        advance(2000);
    }
}

TEST_F(BuildingConstructionTest, TheRewardIsThatOfTheStepTheCommandWasMadeFor) {
    // Enough for all three steps, so that no energy offer gets in the way.
    player->setEnergy(30);
    auto house = building("224", 0);
    house->onClick();
    advance(2000);  // step 1 ends; its Build waits
    house->onClick();
    advance(1100);  // step 2 ends before the first reply
    ASSERT_EQ(sender.names(), (std::vector<std::string>{"Build", "Build"}));
    // The command keeps the step it was made for. By now the building stands at step 2, so a
    // reward read from the building would pay the second entry for the first reply.
    EXPECT_EQ(std::static_pointer_cast<BuildBuildingCommand>(sender.sent[0])->step(), 1);
    sender.succeed(0);
    runtime.advance(1000);
    EXPECT_EQ(player->exp, 5) << "the late reply of step 1 grants the first entry";
    sender.succeed(1);
    runtime.advance(1000);
    // The second entry adds 10 to the 5 already paid. Each reply pays its own step's entry,
    // however late it arrives.
    EXPECT_EQ(player->exp, 15);
    ASSERT_EQ(loot.drops.size(), 2u);
    EXPECT_EQ(loot.drops[0].quantity, 5);
    EXPECT_EQ(loot.drops[1].quantity, 10);
    EXPECT_EQ(loot.drops[1].itemId, "100022");

    house->onClick();
    advance(1100);
    EXPECT_EQ(house->playerBuilding()->product_id(), "330")
        << "a finished house starts its product";
    // The product is set as soon as the last bar ends, but the state stays CONSTRUCTING until the
    // reply has come and a tick has run. Code that looks at only one of the two sees a
    // half-finished change.
    EXPECT_EQ(house->playerBuilding()->state(), PlayerBuilding::CONSTRUCTING);
    sender.succeed(2);
    // The third entry adds 20 to the 15 and is there at once, with no time advanced after the
    // reply.
    EXPECT_EQ(player->exp, 35);
    EXPECT_EQ(player->populationmax, 23);
    tick();
    EXPECT_EQ(house->playerBuilding()->state(), PlayerBuilding::PRODUCING);
}

TEST_F(BuildingConstructionTest, AShortBuildExpListIsLoggedAndTheStepStands) {
    player->setEnergy(30);
    // The step begun here ends in step 2, whose reward would be the second entry of a list that
    // has just one.
    auto hut = building("225", 1);  // build_exp "5" for 4 steps
    hut->onClick();
    advance(2000);
    ASSERT_EQ(sender.sent.size(), 1u);
    sender.succeed(0);
    // No entry means no reward: the 5 of the first step is not paid in its place, and the step
    // still rises.
    EXPECT_EQ(player->exp, 0);
    EXPECT_EQ(hut->playerBuilding()->construct_step(), 2);
}

TEST_F(BuildingConstructionTest, AFailedBuildGrantsNothingAndKeepsTheStep) {
    auto house = building("224", 0);
    house->onClick();
    advance(2000);
    sender.fail(0);
    // A failed reply takes nothing back: no experience is granted, but the step stays raised and
    // the energy stays spent.
    EXPECT_EQ(player->exp, 0);
    EXPECT_EQ(house->playerBuilding()->construct_step(), 1);
    EXPECT_EQ(player->energy(), 6);
}

TEST_F(BuildingConstructionTest, TheGatesStopClicksInOrder) {
    struct Case {
        const char* name;
        std::string mode, area;
        int dataid;
        bool queues;
    };
    // Each row after the first changes one value of the row that works, so a failure points at a
    // single gate. A data id of -1 is a building the server has not numbered yet.
    const Case cases[] = {
        {"home", "HOME", "HOME", 501, true},
        {"no server id yet", "HOME", "HOME", -1, false},
        {"invading", "INVADE", "HOME", 501, false},
        {"collecting", "INVADE_COLLECT", "HOME", 501, false},
        {"a friend's map", "NEIGHBOR", "HOME", 501, false},
        {"destroy mode", "HOME", "CLEAR", 501, false},
        {"move mode", "HOME", "READY_PLACING", 501, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        home.mode = c.mode;
        home.area = c.area;
        auto house = building("224", 0, c.dataid);
        house->onClick();
        EXPECT_EQ(house->inWorkOrder(), c.queues);
        // Empties the queue and lets time pass, so that the order of the row that works can't hold
        // up the next house.
        avatar().clearWorkOrder();
        advance(2000);
    }
}

TEST_F(BuildingConstructionTest, TheSmelterShowsItsActionBarEvenWhileBuilt) {
    int bars = 0;
    BuildingViewLinks::getInstance().showActionBar = [&](GameIsoPlayerBuilding&) { ++bars; };
    auto smelter = building("230012", 0);
    smelter->onClick();
    smelter->onClick();
    // Both clicks count because the smelter's click queues no order; a queued one would have
    // swallowed the second.
    EXPECT_EQ(bars, 2);
    EXPECT_FALSE(smelter->inWorkOrder());
}

TEST_F(BuildingConstructionTest, TheClickWarmsTheConstructionSkinAtTheLowestPriority) {
    // The dollar sign is the place of the skin key: Building_2_2_0_SW becomes the file
    // Building_2_2_0_SW.swf under the building folder.
    MapConfig::getInstance().populate({{"building_assets_url", "http://art/building/$.swf"}});
    std::vector<std::string> preloaded;
    BuildingViewLinks::getInstance().preload = [&](const std::string& url) {
        preloaded.push_back(url);
    };
    auto house = building("224", 0);
    EXPECT_EQ(house->constructionSkinKey(0), "Building_2_2_0_SW");
    house->onClick();
    // The step's site, and the site the step ends in.
    EXPECT_EQ(preloaded, (std::vector<std::string>{"http://art/building/Building_2_2_0_SW.swf",
                                                   "http://art/building/Building_2_2_1_SW.swf"}));
}

// Each step's end asks for the look it leads to when it is not there yet
// (the site of the next step, then the finished building), so the site
// never falls back to its placeholder between two steps.
TEST_F(BuildingConstructionTest, EachStepsEndAsksForTheNextLook) {
    MapConfig::getInstance().populate({{"building_assets_url", "http://art/building/$.swf"}});
    std::vector<std::string> preloaded, fetched;
    BuildingViewLinks::getInstance().preload = [&](const std::string& url) {
        preloaded.push_back(url);
    };
    BuildingViewLinks::getInstance().loadSkin = [&](GameIsoPlayerBuilding& view) {
        fetched.push_back(view.cacheKey());
    };
    player->setEnergy(30);
    auto house = building("224", 0);
    // The looks that the three steps lead to, in order: two construction sites, then the finished
    // house, whose key is of another form.
    for (const char* next : {"Building_2_2_1_SW", "Building_2_2_2_SW", "House_1_SW"}) {
        SCOPED_TRACE(next);
        preloaded.clear();
        fetched.clear();
        house->onClick();
        ASSERT_TRUE(house->inWorkOrder());
        // The click warms the present site first and the coming one after it, so the last entry is
        // the look this step leads to.
        EXPECT_EQ(preloaded.back(), std::string("http://art/building/") + next + ".swf");
        // Long enough for either bar, the first of 2000 ms and the later ones of 1100 ms.
        advance(2000);
        EXPECT_EQ(house->cacheKey(), next);
        // Exactly one fetch per step, made after the key has changed: the hook reads the key from
        // the view, so a call made earlier would fetch the old look again.
        EXPECT_EQ(fetched, std::vector<std::string>{next});
        // Answers the newest command; those of the earlier rounds have been answered and are still
        // in the list.
        if (!sender.sent.empty()) sender.succeed(sender.sent.size() - 1);
    }
    BuildingViewLinks::getInstance().loadSkin = nullptr;
}

TEST_F(BuildingConstructionTest, APurchaseReplyShowsTheConstructionSiteAtOnce) {
    // Without a server id the house shows its finished look even at step 0. The site appears only
    // once the id is set and the view is told, in that order.
    auto house = building("224", 0, -1);
    EXPECT_EQ(house->cacheKey(), "House_1_SW");
    house->playerBuilding()->setDataid(501);
    house->onDataIdArrived();
    EXPECT_EQ(house->cacheKey(), "Building_2_2_0_SW");
}

}  // namespace
}  // namespace dvk::testing

namespace dvk::testing {
namespace {

TEST_F(BuildingConstructionTest, AHeldProductionChoiceStartsAWaitingMillAtOnce) {
    struct Case {
        const char* name;
        int coin;
        std::string forKind;
        bool starts;
        std::size_t offers;
    };
    // The price is 20 coins: 50 leaves 30, and 10 is too little, so the shop makes an offer and
    // nothing starts. A choice made for kind 212 does not fit this 211 mill and costs nothing.
    const Case cases[] = {
        {"paid", 50, "211", true, 0},
        {"too poor", 10, "211", false, 1},
        {"chosen for another kind", 50, "212", false, 0},
    };
    int bars = 0;
    BuildingViewLinks::getInstance().showActionBar = [&](GameIsoPlayerBuilding&) { ++bars; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->coin = c.coin;
        // The offers and the sent commands are shared by all rows, so they are emptied for the
        // counts below to speak of one click only.
        shop.offers.clear();
        sender.sent.clear();
        BuildingViewLinks::getInstance().produceChoice = [&] {
            // Costs are written as negative amounts, as they change the player's stock.
            return std::optional<ProduceChoice>(ProduceChoice{"323", {{"coin", -20}}, c.forKind});
        };
        auto mill = building("211", 1);
        ASSERT_EQ(mill->playerBuilding()->state(), PlayerBuilding::WAITTING_PRODUCING);
        mill->onClick();
        EXPECT_EQ(mill->playerBuilding()->product_id(), c.starts ? "323" : "0");
        EXPECT_EQ(player->coin, c.starts ? 30 : c.coin);
        EXPECT_EQ(sender.names(), c.starts ? std::vector<std::string>{"building/Produce"}
                                           : std::vector<std::string>{});
        EXPECT_EQ(shop.offers.size(), c.offers);
    }
    EXPECT_EQ(bars, 1) << "only the other kind's click shows the action bar";
}

}  // namespace
}  // namespace dvk::testing
