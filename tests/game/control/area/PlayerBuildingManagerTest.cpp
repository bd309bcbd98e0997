// The building state pass: the rule table on every tick, held while the
// camera drags or a popup is active, the list without repeats.
#include <gtest/gtest.h>

#include "../../view/iso/map/BuildingViewFixture.h"
#include "game/control/GameLoop.h"

namespace dvk::testing {
namespace {

class PlayerBuildingManagerTest : public BuildingViewTest {
protected:
    // Makes a record at row 8 and hands it to the manager. The vector holds the reference that
    // keeps the record alive, because the manager forgets records nobody else owns.
    std::shared_ptr<PlayerBuilding> record(const std::string& itemid, int steps, int dataid,
                                           const std::string& product = "0", int x = 8) {
        auto r = std::make_shared<PlayerBuilding>();
        r->setItemid(itemid);
        r->setDataid(dataid);
        r->setGridX(x);
        r->setGridY(8);
        r->setConstruct_step(steps);
        // A product of "0" stands for no production. Otherwise production starts at the clock's
        // present time, so a test must advance the clock after this call for time to run down.
        if (product != "0") r->startProduce(product);
        records.push_back(r);
        manager().add(r);
        return r;
    }
    PlayerBuildingManager& manager() { return PlayerBuildingManager::getInstance(); }
    std::vector<std::shared_ptr<PlayerBuilding>> records;
};

TEST_F(PlayerBuildingManagerTest, EachRecordTakesTheFirstStateWhoseRuleHolds) {
    struct Case {
        const char* name;
        std::string itemid;
        int steps, dataid;
        std::string product;
        int x;
        double advanceMs;
        const char* state;
    };
    // Both products take 600 s, so advancing 500000 ms leaves 100 s. At that point the farm is
    // half way while the mill still counts as producing, so the half state depends on the item as
    // well as on the time. The finished hero hall matches no rule and shows the state a new record
    // begins with.
    const Case cases[] = {
        {"steps remain (placement not asked)", "224", 1, 501, "0", -1, 0,
         PlayerBuilding::CONSTRUCTING},
        {"idle mill", "211", 1, 501, "0", 8, 0, PlayerBuilding::WAITTING_PRODUCING},
        {"bought, no reply yet", "211", 1, -1, "0", 8, 0, PlayerBuilding::NOT_PLACED},
        {"producing mill", "211", 1, 501, "323", 8, 0, PlayerBuilding::PRODUCING},
        {"mill at 100 s left", "211", 1, 501, "323", 8, 500000, PlayerBuilding::PRODUCING},
        {"farm at 400 s left", "220001", 1, 501, "340", 8, 200000, PlayerBuilding::PRODUCING},
        {"farm at 100 s left", "220001", 1, 501, "340", 8, 500000, PlayerBuilding::HALF_PRODUCTING},
        {"ready", "211", 1, 501, "323", 8, 601000, PlayerBuilding::HARVESTABLE},
        {"finished hero hall", "400001", 1, 501, "0", 8, 0, PlayerBuilding::NOT_PLACED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = record(c.itemid, c.steps, c.dataid, c.product, c.x);
        runtime.advance(c.advanceMs);
        manager().onTick();
        EXPECT_EQ(r->state(), c.state);
        // Empties the list so that the next row's pass sees its own record alone. The clock is not
        // set back, which does no harm because each row's production starts at the time its record
        // is made.
        manager().dispose();
    }
}

TEST_F(PlayerBuildingManagerTest, AHeroHallKeepsTheStateItHadWhenNoRuleHolds) {
    auto hero = record("400001", 0, 501);
    manager().onTick();
    EXPECT_EQ(hero->state(), PlayerBuilding::CONSTRUCTING);
    // With 0 steps the constructing rule held. With 1 step none does, so the pass must leave the
    // earlier state alone and not fall back to a default.
    hero->setConstruct_step(1);
    manager().onTick();
    EXPECT_EQ(hero->state(), PlayerBuilding::CONSTRUCTING);
}

TEST_F(PlayerBuildingManagerTest, NoPassRunsWhileAPopupIsOpenOrTheCameraDrags) {
    auto mill = record("211", 1, 501, "323");
    // No call to onTick here: the passes come from the game loop, so both the loop and the manager
    // have to be started before the clock moves.
    GameLoop::getInstance().start();
    manager().start();
    runtime.advance(30);
    EXPECT_EQ(mill->state(), PlayerBuilding::PRODUCING);
    popups.active = 1;
    // Eleven minutes is 660 s, past the 600 s of production, so a single pass in this time would
    // have made the mill harvestable.
    runtime.advance(60000 * 11);  // a popup open for eleven minutes
    EXPECT_EQ(mill->state(), PlayerBuilding::PRODUCING);
    popups.active = 0;
    bool dragging = true;
    // The popup is closed by now, so the drag alone holds the pass back. The function reads the
    // local variable each time it is asked, so clearing the flag is enough to let passes run
    // again.
    manager().setDragging([&] { return dragging; });
    runtime.advance(30);
    EXPECT_EQ(mill->state(), PlayerBuilding::PRODUCING);
    dragging = false;
    runtime.advance(30);
    EXPECT_EQ(mill->state(), PlayerBuilding::HARVESTABLE) << "the first tick after catches up";
    manager().dispose();
    GameLoop::getInstance().stop();
}

TEST_F(PlayerBuildingManagerTest, TheListHoldsEachRecordOnceAndDisposeEmptiesIt) {
    auto a = record("211", 1, 501);
    manager().add(a);
    EXPECT_EQ(manager().size(), 1u);
    manager().remove(nullptr);
    EXPECT_EQ(manager().size(), 1u);
    // Made without record(), so the manager can learn of it through updateBuilding alone, which
    // puts it in the place of the old record.
    auto b = std::make_shared<PlayerBuilding>();
    manager().updateBuilding(a.get(), b);
    EXPECT_FALSE(manager().contains(a.get()));
    EXPECT_TRUE(manager().contains(b.get()));
    manager().start();
    EXPECT_TRUE(manager().started());
    manager().dispose();
    EXPECT_EQ(manager().size(), 0u);
    EXPECT_FALSE(manager().started());
    EXPECT_FALSE(manager().pause());
}

TEST_F(PlayerBuildingManagerTest, ARecordItsPlayerLetGoIsForgotten) {
    record("211", 1, 501);
    // The return value above was not kept, so this drops the last owner. The entry goes during the
    // next pass.
    records.clear();
    manager().onTick();
    EXPECT_EQ(manager().size(), 0u);
}

}  // namespace
}  // namespace dvk::testing
