// Harvests of a building view: the HARVEST order, the bar with
// building/Harvest at once, the pay-out in its order, the perfect bonus of
// the harvested product also when the reply is late, the restart of houses,
// the academy's upgrade list and the recruited pet's placement.
#include "BuildingViewFixture.h"
#include "game/view/iso/map/GameIsoPlayerBuildingEvent.h"

namespace dvk::testing {
namespace {

class BuildingHarvestTest : public BuildingViewTest {
protected:
    // A building of the kind whose product is done.
    std::shared_ptr<GameIsoPlayerBuilding> ready(const std::string& itemid,
                                                 const std::string& product) {
        // The products used here take at most 600 seconds, so 601000 ms is one second past the
        // end. Only the clock moves, with no stage frame; the tick then turns the state to
        // HARVESTABLE. The id is 501 for each building made here, also when a test makes several.
        auto v = building(itemid, 3, 501, product);
        runtime.advance(601000);
        tick();
        EXPECT_EQ(v->playerBuilding()->state(), PlayerBuilding::HARVESTABLE);
        return v;
    }
};

TEST_F(BuildingHarvestTest, ACoinHarvestPaysDropsInOrderAndALatePerfectPaysAgain) {
    // Counted in seconds, and far beyond the 601 that ready() lets pass, so it has not expired at
    // the harvest.
    player->buff_expire_time = static_cast<std::int32_t>(Runtime::nowMs() / 1000) + 100000;
    player->deployed_gameuid = "7,8";  // two friends: 0.04
    auto mill = ready("211", "323");
    mill->onClick();
    EXPECT_TRUE(mill->inWorkOrder());
    ASSERT_EQ(sender.names(), std::vector<std::string>{"building/Harvest"});
    EXPECT_EQ(player->energy(), 10) << "a harvest takes no energy";
    // The harvest bar takes 1000 ms: nothing is paid at 999, and everything at the next
    // millisecond.
    advance(999);
    EXPECT_EQ(player->coin, 0);
    advance(1);
    // 100 coins of product 323 plus 4 for the two friends, 100 * 0.04.
    EXPECT_EQ(player->coin, 104);
    EXPECT_EQ(player->exp, 5);
    EXPECT_FALSE(mill->inWorkOrder());
    EXPECT_EQ(mill->playerBuilding()->product_id(), "0");
    runtime.advance(1000);
    // The order is 5 exp, then the 100 coins, then the friends' 4 as a drop of its own.
    ASSERT_EQ(loot.drops.size(), 3u);
    EXPECT_EQ(loot.drops[0].quantity, 5);
    EXPECT_EQ(loot.drops[0].itemId, "100022");
    EXPECT_EQ(loot.drops[1].quantity, 100);
    EXPECT_EQ(loot.drops[2].quantity, 4);
    // The reply comes after the harvest cleared the product.
    sender.succeed(0, Value::object({{"perfect", Value(true)}}));
    // The perfect bonus repeats the plain 100 without the friends' share: 104 + 100. The record's
    // product is already "0" here, so the bonus must rest on the product that was harvested.
    EXPECT_EQ(player->coin, 204);
    runtime.advance(1000);
    EXPECT_EQ(loot.drops.size(), 3u) << "the bonus drops nothing";
    tick();
    EXPECT_EQ(mill->playerBuilding()->state(), PlayerBuilding::WAITTING_PRODUCING);
    EXPECT_EQ(mill->statusPlateKind(), "waittingProducing");
}

// Product 324 pays its 50 essence a second time, while the wood of product 325 is not doubled. The
// member pointer picks the resource to compare.
TEST_F(BuildingHarvestTest, ThePerfectBonusPaysOnlyCoinsAndEssence) {
    struct Case {
        const char* product;
        std::int32_t Player::*field;
        int bonus;
    };
    for (const Case c : {Case{"324", &Player::essence, 50}, Case{"325", &Player::wood, 0}}) {
        SCOPED_TRACE(c.product);
        auto b = ready("212", c.product);
        b->onClick();
        advance(1000);
        // Taken after the normal pay-out and before the reply, so the difference below is the
        // bonus alone.
        const int paid = (*player).*c.field;
        // The sender keeps commands across both cases, so the newest one is answered rather than
        // index 0.
        sender.succeed(sender.sent.size() - 1, Value::object({{"perfect", Value(true)}}));
        EXPECT_EQ((*player).*c.field - paid, c.bonus);
    }
}

// Item 999999 of product 326 has no Item entry. The pay-out stops there, so the 9 coins of the
// second item are lost too, yet the product is cleared and the avatar is free again.
TEST_F(BuildingHarvestTest, AnOutputItemWithoutDefinitionEndsThePayOutButNotTheHarvest) {
    auto b = ready("211", "326");
    b->onClick();
    advance(1000);
    EXPECT_EQ(player->coin, 0) << "item 2 is not paid after a bad item 1";
    EXPECT_EQ(b->playerBuilding()->product_id(), "0");
    EXPECT_FALSE(avatar().isWorking());
}

TEST_F(BuildingHarvestTest, AProductIdNamingNoProductPaysNothingAndEndsTheProduct) {
    auto b = ready("211", "323");
    b->playerBuilding()->setProduct_id("777");  // the state is held until the next pass
    b->onClick();
    advance(1000);
    // Neither the 100 coins nor the 5 exp of product 323 is paid: the pay-out goes by the id the
    // record holds now, not by the one that was started.
    EXPECT_EQ(player->coin, 0);
    EXPECT_EQ(player->exp, 0);
    EXPECT_EQ(b->playerBuilding()->product_id(), "0");
    EXPECT_FALSE(avatar().isWorking());
}

TEST_F(BuildingHarvestTest, AHouseRestartsAtOnceAtTheNextWholeSecond) {
    auto house = ready("224", "330");
    // Moves the clock by a quarter second so that the restart has to be rounded.
    runtime.advance(250);
    house->onClick();
    advance(1000);
    PlayerBuilding& r = *house->playerBuilding();
    EXPECT_EQ(r.state(), PlayerBuilding::PRODUCING);
    EXPECT_EQ(r.product_id(), "330");
    // A whole second that is not before now means the start time is rounded up; rounding down
    // would give a time already past.
    EXPECT_EQ(std::fmod(r.updatetime(), 1000.0), 0.0);
    EXPECT_GE(r.updatetime(), DateUtil::getDatabaseMillisForRightNow());
}

// The product "910101_2" names the pet and its upgrade 2. With no entry for the pet one is made
// with "2"; with an entry holding "1" the number is appended to give "1,2", and the list still has
// one entry.
TEST_F(BuildingHarvestTest, AnAcademyRecordsItsUpgrade) {
    struct Case {
        Value list;
        std::string expected;
    };
    const Case cases[] = {
        {Value::array(), "2"},
        {Value::array(), "1,2"},
    };
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        player->upgradeSoldierList = Value::array();
        if (i == 1)
            player->upgradeSoldierList.push(
                Value::object({{"itemid", Value("910101")}, {"upgrade_content", Value("1")}}));
        auto academy = ready("300001", "910101_2");
        academy->onClick();
        advance(1000);
        ASSERT_EQ(player->upgradeSoldierList.size(), 1u);
        EXPECT_EQ(player->upgradeSoldierList[0]["upgrade_content"].toString(), cases[i].expected);
    }
}

TEST_F(BuildingHarvestTest, BarracksHandTheirPetToPlacementWithoutABar) {
    MapObjectRefPtr placed;
    GameIsoPlayerBuilding* from = nullptr;
    // Stands in for the placement mode and only records the call, so the test itself decides
    // whether the pet is placed or the placement is cancelled.
    BuildingViewLinks::getInstance().startPetPlacement = [&](MapObjectRefPtr pet,
                                                             GameIsoPlayerBuilding& b) {
        placed = std::move(pet);
        from = &b;
    };
    auto barracks = ready("210001", "600");
    barracks->onClick();
    ASSERT_TRUE(placed);
    EXPECT_EQ(from, barracks.get());
    // The pet comes from the product's map_item_id, not from the product id 600.
    EXPECT_EQ(placed->record().itemid(), "910101");
    EXPECT_FALSE(barracks->inWorkOrder());
    EXPECT_TRUE(sender.sent.empty());
    // Cancelled: the building keeps its product.
    tick();
    EXPECT_EQ(barracks->playerBuilding()->state(), PlayerBuilding::HARVESTABLE);
    // Placed: the placement path finishes the harvest.
    int collected = 0;
    auto listener =
        barracks->listen(GameIsoPlayerBuildingEvent::COLLECT, [&](Event&) { ++collected; });
    // The call that ends a placement: it reports COLLECT once and clears the product, with no work
    // order or bar.
    barracks->reayDoHarverst();
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(barracks->playerBuilding()->product_id(), "0");
}

TEST_F(BuildingHarvestTest, BuildAndHarvestOfOneBuildingAreBothQueued) {
    player->setEnergy(30);
    auto mill = ready("211", "323");
    auto house = building("224", 0);
    house->onClick();    // BUILD runs
    mill->onClick();     // HARVEST waits
    mill->doHarvest();   // the same again: dropped
    house->doHarvest();  // HARVEST on the building being built: kept
    // Four requests leave three entries: the running BUILD counts, the mill's second HARVEST is
    // dropped as a duplicate, and the house's HARVEST stays because it differs from its BUILD in
    // kind.
    EXPECT_EQ(avatar().neededToFinishedWorkOderQueue().size(), 3u);
    // 2000 ms is the length of the BUILD bar. In that same frame the mill's order starts.
    advance(2000);
    EXPECT_TRUE(mill->inWorkOrder()) << "the harvest runs now";
    EXPECT_EQ(sender.names(), (std::vector<std::string>{"building/Harvest", "Build"}))
        << "the next job runs before the step sends Build";
    advance(1000);
    // The house has nothing to harvest: its order ends and the queue is idle.
    EXPECT_FALSE(avatar().isWorking());
    EXPECT_TRUE(avatar().neededToFinishedWorkOderQueue().empty());
    EXPECT_FALSE(house->inWorkOrder());
}

}  // namespace
}  // namespace dvk::testing
