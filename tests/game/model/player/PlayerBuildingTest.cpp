// Owned map objects: production states of a building over virtual time,
// construction, the tech head start, speed-up, state events, pets.

#include "PlayerTestSupport.h"
#include "game/model/PetUpgradeCost.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerBuildingStateChangeEvent.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerPetStatusChangeEvent.h"
#include "game/model/player/PlayerProp.h"
#include "game/model/player/PlayerTech.h"
#include "runtime/Log.h"

namespace dvk::test {
namespace {

// Times in the model are in milliseconds, while product durations are quoted in seconds.
constexpr double kSecond = 1000;

class PlayerBuildingTest : public PlayerModelTest {
  protected:
    // Gives a building with a map position and, by default, a data id, since both matter for the
    // states checked below. The start time is left unset at 0.
    std::shared_ptr<PlayerBuilding> placed(const std::string& itemId, std::int32_t steps,
                                           std::int32_t dataid = 5) {
        auto b = std::make_shared<PlayerBuilding>();
        applyProperties(*b, Value::object({{"itemid", itemId},
                                           {"dataid", dataid},
                                           {"iso_x", 2},
                                           {"iso_y", 3},
                                           {"construct_step", steps}}));
        return b;
    }
};

TEST_F(PlayerBuildingTest, AFarmProducesPassesHalfTimeAndBecomesHarvestable) {
    auto farm = placed("220001", 1);
    farm->setProduct_id("323");                    // 600 s
    // At 300 of 600 s the half has not yet passed: the comparison is strict, so the state is still
    // plain producing.
    farm->setUpdatetimeMs(now() - 300 * kSecond);  // exactly half way
    EXPECT_TRUE(farm->isProducing());
    EXPECT_FALSE(farm->isProductingHalfPassed());
    EXPECT_EQ(farm->derivedState(), PlayerBuilding::PRODUCING);

    advanceSeconds(100);  // 400 s ago
    EXPECT_TRUE(farm->isProductingHalfPassed());
    EXPECT_EQ(farm->derivedState(), PlayerBuilding::HALF_PRODUCTING);

    // This brings the age to 599 s, one second short. At exactly 600 s the building stops
    // producing and is ready, so no moment lies between the two states.
    advanceSeconds(199);
    EXPECT_FALSE(farm->isReadyToHarvest());
    advanceSeconds(1);
    EXPECT_FALSE(farm->isProducing());
    EXPECT_TRUE(farm->isReadyToHarvest());
    EXPECT_EQ(farm->derivedState(), PlayerBuilding::HARVESTABLE);

    // Harvesting also has to drop the cached period; a kept one would give the next product the
    // old end time.
    farm->harvest();
    EXPECT_EQ(farm->product_id(), "0");
    EXPECT_FALSE(farm->hasCachedProductionPeriod());
    EXPECT_EQ(farm->derivedState(), PlayerBuilding::WAITTING_PRODUCING);
}

TEST_F(PlayerBuildingTest, StatesOfConstructionIdlenessAndHouses) {
    // Two of the five steps are done. The fifth one completes the building and, with no product
    // set, it waits for an order.
    auto mill = placed("211", 2);
    EXPECT_TRUE(mill->isConstructing());
    EXPECT_FALSE(mill->isConstructionComplete());
    EXPECT_EQ(mill->derivedState(), PlayerBuilding::CONSTRUCTING);
    mill->setConstruct_step(5);
    EXPECT_TRUE(mill->isConstructionComplete());
    EXPECT_EQ(mill->derivedState(), PlayerBuilding::WAITTING_PRODUCING);

    auto unsent = placed("211", 5, -1);  // no server id yet
    EXPECT_FALSE(unsent->isWaittingProducing());

    auto house = placed("224", 1);
    EXPECT_FALSE(house->isWaittingProducing());  // houses never wait for an order

    auto unplaced = placed("211", 5);
    // Without a map position, construction does not count as complete, although all five steps are
    // stored.
    unplaced->setIso_x(-1);
    EXPECT_FALSE(unplaced->isPlaced());
    EXPECT_FALSE(unplaced->isConstructionComplete());
}

TEST_F(PlayerBuildingTest, TechTwoStartsTheProductEarlier) {
    auto p = makeActivePlayer();
    // The building holds no reference to a player, so the tech has to belong to the active one,
    // and it must be there before production starts.
    p->updateTech(PlayerTech::PRODUCTION_HEAD_START, true);  // value 0.1
    auto mill = placed("211", 5);
    mill->startProduce("323");
    // The start is set back by a tenth of the duration, 0.1 x 600 = 60 s, which leaves 540 s to
    // wait: still producing at 539, ready at 540.
    EXPECT_DOUBLE_EQ(mill->updatetime(), now() - 60 * kSecond);
    advanceSeconds(539);
    EXPECT_TRUE(mill->isProducing());
    advanceSeconds(1);
    EXPECT_TRUE(mill->isReadyToHarvest());

    auto other = placed("211", 5);
    // An unknown product has no duration to take a share of, so the start is simply the current
    // time.
    other->startProduce("no-such-product");  // nothing to shift
    EXPECT_DOUBLE_EQ(other->updatetime(), now());
}

TEST_F(PlayerBuildingTest, SpeedUpMovesTheStartButNotACachedPeriod) {
    auto mill = placed("211", 5);
    mill->startProduce("323");
    double start = mill->updatetime();
    // Reading the period also caches it, which is what the next expectations depend on.
    double end = mill->productionTimePeriod().end();
    // The start moves back 120 s while the cached end stays. Once the cache is cleared, the period
    // is worked out again from the new start and ends 120 s earlier.
    mill->speedUp();
    EXPECT_DOUBLE_EQ(mill->updatetime(), start - 120 * kSecond);
    EXPECT_DOUBLE_EQ(mill->productionTimePeriod().end(), end);
    mill->setProductionTimePeriod(std::nullopt);
    EXPECT_DOUBLE_EQ(mill->productionTimePeriod().end(), end - 120 * kSecond);
}

TEST_F(PlayerBuildingTest, AnUnsetStartTimeBecomesNowOnFirstRead) {
    auto mill = placed("211", 5);
    // Setting the product alone does not stamp a start time, and reading the start returns the
    // bare 0. Asking whether the building is producing is what writes the current time, so that
    // query changes the object.
    mill->setProduct_id("323");
    EXPECT_DOUBLE_EQ(mill->updatetime(), 0);
    EXPECT_TRUE(mill->isProducing());
    EXPECT_DOUBLE_EQ(mill->updatetime(), now());
}

TEST_F(PlayerBuildingTest, AnAcademyProducesAPetUpgrade) {
    auto academy = placed("300001", 1);
    // The product id joins a pet kind and a level with an underscore. Levels 1 and 2 of this kind
    // have a record; a third level, a missing level, an unknown kind and "0" all give no product.
    struct Case {
        std::string productId;
        const char* upgradeId;  // null: no product
    } cases[] = {{"910101_1", "501"}, {"910101_2", "502"}, {"910101_3", nullptr},
                 {"910101", nullptr}, {"42_1", nullptr},   {"0", nullptr}};
    for (const auto& c : cases) {
        academy->setProduct_id(c.productId);
        BuildingProduct p = academy->product();
        if (!c.upgradeId) {
            EXPECT_FALSE(p) << c.productId;
            continue;
        }
        // This has to be an assertion, because the next line reads through the pointer.
        ASSERT_TRUE(p.upgradeCost) << c.productId;
        EXPECT_EQ(p.upgradeCost->id, c.upgradeId);
    }
    academy->setProduct_id("910101_2");
    EXPECT_DOUBLE_EQ(academy->product().durationMs(), 200 * kSecond);
}

TEST_F(PlayerBuildingTest, AMissingRecordLogsAndAnswersAsIdle) {
    // The capture must be in place before the first lookup, since that is when the line is logged.
    log::Capture cap;
    auto b = placed("nothing", 0);
    // A valid product id is set, yet without a building record there is no product, and the state
    // queries answer false instead of failing.
    b->setProduct_id("323");
    EXPECT_EQ(b->building(), nullptr);
    EXPECT_TRUE(cap.contains("Unable to find a building with id: " + std::to_string(b->id())));
    EXPECT_FALSE(b->product());
    EXPECT_FALSE(b->isProducing());
    EXPECT_FALSE(b->isConstructing());
    EXPECT_EQ(b->base_cache_key(), "");
}

TEST_F(PlayerBuildingTest, StateChangesAreAnnouncedWithBothValues) {
    auto b = placed("211", 5);
    std::vector<std::pair<std::string, std::string>> seen;
    auto h = b->listen(PlayerBuildingStateChangeEvent::CHANGE, [&](Event& e) {
        auto* change = e.as<PlayerBuildingStateChangeEvent>();
        seen.emplace_back(change->oldState, change->newState);
    });
    b->setState(PlayerBuilding::CONSTRUCTING);
    b->setState(PlayerBuilding::PRODUCING);
    b->setState(PlayerBuilding::PRODUCING);  // unchanged: no event
    // The size is asserted before indexing. The second entry is the one inspected because both of
    // its values were set here.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].first, "PlayerBuilding.CONSTRUCTING");
    EXPECT_EQ(seen[1].second, "PlayerBuilding.PRODUCING");
}

TEST_F(PlayerBuildingTest, DerivedRecordValues) {
    auto b = placed("211", 5);
    EXPECT_EQ(b->base_cache_key(), "mill");
    EXPECT_EQ(b->sellMoneyValue(), 40);
    EXPECT_FALSE(b->isShipyard());
    EXPECT_TRUE(placed("210001", 1)->isShipyard());
    // The output is found through the product, so a product has to be set first.
    b->setProduct_id("600");
    ASSERT_NE(b->outputItem(), nullptr);
    EXPECT_EQ(b->outputItem()->id, "910101");
    EXPECT_EQ(b->toString(), "Player Building " + std::to_string(b->id()));
}

TEST_F(PlayerBuildingTest, ClientSerialsRiseAndDecorationsCountDown) {
    auto b1 = std::make_shared<PlayerBuilding>();
    auto b2 = std::make_shared<PlayerBuilding>();
    // The serials come from a counter shared by all buildings, so only the difference is
    // predictable, not the number itself.
    EXPECT_EQ(b2->id(), b1->id() + 1);
    PlayerProp d1, d2;
    EXPECT_LT(d1.id(), 0);
    EXPECT_EQ(d2.id(), d1.id() - 1);
    // An id sent by the server replaces the client's own serial.
    applyProperties(d1, Value::object({{"id", 99}}));
    EXPECT_EQ(d1.id(), 99);
}

TEST_F(PlayerBuildingTest, StatusZeroRemovesOnlyThatPet) {
    auto p = makeActivePlayer();
    applyProperties(
        *p, Value::object(
                {{"pets", Value::array({Value::object({{"itemid", "910101"}, {"dataid", 1}}),
                                        Value::object({{"itemid", "910101"}, {"dataid", 2}})})}}));
    // The pet is fetched before the status change, because afterwards the list has no second
    // entry.
    auto second = p->pets()[1];
    int statusEvents = 0;
    int packageUpdates = 0;
    auto h1 = second->listen(PlayerPetStatusChangeEvent::CHANGE, [&](Event&) { ++statusEvents; });
    auto h2 = registry().listen("ActivePlayerUpdateEvent.PACKAGE_UPDATE",
                                [&](Event&) { ++packageUpdates; });

    // One write of status 0 does three things: it announces the change, reports a package update
    // and removes the pet. Both pets share a kind, so the removal has to go by row id.
    applyProperties(*second, Value::object({{"status", 0}}));
    EXPECT_EQ(statusEvents, 1);
    EXPECT_EQ(packageUpdates, 1);
    ASSERT_EQ(p->pets().size(), 1u);
    EXPECT_EQ(p->pets()[0]->rowid(), 1);  // its kin stays

    // The removed pet is brought back by its kind with its status still 0. Setting 0 again is no
    // change and raises no event, but the removal must still run, so the list goes from 2 back to
    // 1.
    p->addPetFromTemPetsByDataId(910101);
    second->setStatus(0);  // already 0: no event, still removed
    EXPECT_EQ(statusEvents, 1);
    EXPECT_EQ(p->pets().size(), 1u);
}

}  // namespace
}  // namespace dvk::test
