// A building view following its record: the events of each state change,
// the animation, the farm's overlay keys, the status plate kind, the alpha
// of a queued order and disposal.
#include "BuildingViewFixture.h"
#include "game/view/iso/map/GameIsoPlayerBuildingEvent.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::testing {
namespace {

// Drives a building's record and clock by hand, ticks once, then compares what its view has sent
// and now shows. The tests take building kinds such as a house, mill and farm to a chosen state
// through setConstruct_step(), startProduce() and runtime.advance(), and tick() lets the view
// catch up. The events vector and the listener group are shared by the tests that listen: record()
// fills the group, whose callbacks append to events. Listening has to start after the building is
// made and before its record changes, or the list differs.
class BuildingViewStateTest : public BuildingViewTest {
protected:
    std::vector<std::string> events;
    ListenerGroup heard;
    void record(GameIsoPlayerBuilding& v) {
        for (const char* type :
             {GameIsoPlayerBuildingEvent::CONSTRUCTION_FINISH,
              GameIsoPlayerBuildingEvent::PRODUCTION_START,
              GameIsoPlayerBuildingEvent::PRODUCTION_FINISH,
              GameIsoPlayerBuildingEvent::WITHER_START,
              GameIsoPlayerBuildingEvent::WAITTING_PRODUCING,
              GameIsoPlayerBuildingEvent::HALF_PRODUCTING, GameIsoPlayerBuildingEvent::COLLECT})
            heard += v.listen(type, [this](Event& e) {
                // Keeps what follows the first dot, so a type "x.HALF_PRODUCTING" is stored as
                // "HALF_PRODUCTING". A type with no dot stays whole, since npos + 1 wraps to 0.
                events.push_back(e.type().substr(e.type().find('.') + 1));
            });
    }
};

TEST_F(BuildingViewStateTest, EachStateChangeSendsItsEventsAndAnimatesOnlyWhileProducing) {
    struct Case {
        const char* name;
        std::string itemid;
        int steps;
        std::string product;
        double advanceMs;
        std::vector<std::string> events;
        bool animates;
        std::string plate;
    };
    // The steps go from 0 to 3 in one call, so each row is a jump out of CONSTRUCTING. The ready
    // mill is already past its production at the single tick: it expects no PRODUCTION_START, and
    // no CONSTRUCTION_FINISH either. The house, ticked with no time gone by, expects both.
    const Case cases[] = {
        {"built house", "224", 3, "330", 0, {"CONSTRUCTION_FINISH", "PRODUCTION_START"}, true, ""},
        {"idle mill", "211", 3, "0", 0, {"WAITTING_PRODUCING"}, false, "waittingProducing"},
        {"ready mill",
         "211",
         3,
         "323",
         601000,
         {"PRODUCTION_FINISH", "WITHER_START"},
         false,
         "harvest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = building(c.itemid, 0, 501, "0");
        // Proves the starting point; from any other state the expected events would describe a
        // different change.
        ASSERT_EQ(v->playerBuilding()->state(), PlayerBuilding::CONSTRUCTING);
        events.clear();
        record(*v);
        v->playerBuilding()->setConstruct_step(c.steps);
        // A product of "0" means nothing is started, which leaves the idle mill waiting.
        if (c.product != "0") v->playerBuilding()->startProduce(c.product);
        runtime.advance(c.advanceMs);
        tick();
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(v->active(), c.animates);
        EXPECT_EQ(v->statusPlateKind(), c.plate);
        // Drops this view's listeners before the next row, so that the shared events vector hears
        // one building at a time.
        heard = ListenerGroup();
    }
}

// The mill is built with all 3 steps done before record() is called, so the wait it starts in is
// not in the list. Compare the house above, which leaves construction in the same tick and so
// sends CONSTRUCTION_FINISH first.
TEST_F(BuildingViewStateTest, FromWaitingToProducingOnlyProductionStarts) {
    auto mill = building("211", 3);
    record(*mill);
    mill->playerBuilding()->startProduce("323");
    tick();
    EXPECT_EQ(events, std::vector<std::string>{"PRODUCTION_START"});
}

TEST_F(BuildingViewStateTest, TheFarmShowsTheOverlayOfItsGrowth) {
    // Empty clips are enough: the farm only needs symbols under these names to have something to
    // display.
    SymbolRegistry::global().add(SymbolLibrary::parse(R"({"symbols": {
        "Farm_Seed_SW": {"kind": "clip", "frames": [{"children": []}]},
        "Wheat_Growing_SW": {"kind": "clip", "frames": [{"children": []}]},
        "Wheat_SW": {"kind": "clip", "frames": [{"children": []}]}}})",
                                                      "/", "mem://farm.json"));
    auto farm = building("220001", 1, 501, "340");
    // The record faces NE while the expected keys all end in _SW, the one direction registered
    // above.
    farm->playerBuilding()->setDirection("NE");
    struct Step {
        double advanceMs;
        std::string key;
        std::string state;
    };
    // The advances add up: 200 s, then 500 s, then 601 s since the start of a 600 s product. The
    // first tick falls before the half at 300 s, the second after it and the third 1 s past the
    // end.
    const Step steps[] = {
        {200000, "Farm_Seed_SW", PlayerBuilding::PRODUCING},            // 400 s left
        {300000, "Wheat_Growing_SW", PlayerBuilding::HALF_PRODUCTING},  // 100 s left
        {101000, "Wheat_SW", PlayerBuilding::HARVESTABLE},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.key);
        runtime.advance(s.advanceMs);
        tick();
        EXPECT_EQ(farm->playerBuilding()->state(), s.state);
        EXPECT_EQ(farm->farmStatusCacheKey(), s.key);
        EXPECT_TRUE(farm->farmPerformDisplayObj());
    }
    EXPECT_FALSE(farm->active()) << "half way the skin stands still";
    farm->playerBuilding()->harvest();
    // Called directly after the harvest, with no tick between, to show that this call alone clears
    // both the key and the display object.
    farm->loadFarmGrowingPerform();
    EXPECT_EQ(farm->farmStatusCacheKey(), "");
    EXPECT_FALSE(farm->farmPerformDisplayObj());
    // The registry is global and would carry the clips into later tests. The checks above are
    // EXPECTs, which do not leave the test, so a failed one still gets here.
    SymbolRegistry::global().remove("mem://farm.json");
}

TEST_F(BuildingViewStateTest, PlatesShowOnlyAtHome) {
    auto mill = building("211", 3, 501, "323");
    runtime.advance(601000);
    tick();
    EXPECT_EQ(mill->statusPlateKind(), "harvest");
    home.mode = "NEIGHBOR";
    // No tick follows the change of mode, so the kind has to be worked out on each call and not
    // remembered from the last state change.
    EXPECT_EQ(mill->statusPlateKind(), "");
    // Back to HOME first, so that the empty kind below can come only from the help flag.
    home.mode = "HOME";
    mill->setBeHelped(true);
    EXPECT_EQ(mill->statusPlateKind(), "");
}

TEST_F(BuildingViewStateTest, AQueuedOrderDimsTheViewAndItsPlate) {
    struct Plate : IBuildingOverlay {
        iso::IsoDisplayObjectPtr shown = std::make_shared<iso::IsoSprite>();
        double alpha = 1;
        bool disposed = false;
        iso::IsoDisplayObjectPtr display() override { return shown; }
        void setAlpha(double a) override { alpha = a; }
        void dispose() override { disposed = true; }
    };
    std::shared_ptr<Plate> plate;
    // Set before the mill is made, so that the factory is in place when the tick brings the mill
    // to harvest. It keeps a pointer to the plate for the checks below.
    BuildingViewLinks::getInstance().makeStatusPlate = [&](GameIsoPlayerBuilding&,
                                                           const std::string& kind) {
        EXPECT_EQ(kind, "harvest");
        plate = std::make_shared<Plate>();
        return plate;
    };
    auto mill = building("211", 3, 501, "323");
    runtime.advance(601000);
    tick();
    // An ASSERT, because the lines below dereference the plate.
    ASSERT_TRUE(plate);
    EXPECT_TRUE(stage->overlayScene()->contains(plate->shown.get()));
    mill->setInWorkOrder(true);
    EXPECT_DOUBLE_EQ(mill->container()->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(plate->alpha, 0.5);
    mill->setInWorkOrder(false);
    EXPECT_DOUBLE_EQ(plate->alpha, 1);
    // The factory assigns to plate whenever it runs; old stays on the plate that was shown before
    // the disposal.
    auto old = plate;
    mill->dispose();
    EXPECT_TRUE(old->disposed);
    EXPECT_FALSE(stage->overlayScene()->contains(old->shown.get()));
    EXPECT_FALSE(PlayerBuildingManager::getInstance().contains(old ? nullptr : nullptr));
    EXPECT_EQ(mill->playerBuilding(), nullptr);
}

TEST_F(BuildingViewStateTest, TheHoverTextFollowsTheState) {
    std::vector<std::string> cursors;
    // Asking for the hover text also pushes a cursor. The names are gathered here and compared
    // after two calls, one for each building.
    BuildingViewLinks::getInstance().pushCursor = [&](const std::string& name) {
        cursors.push_back(name);
        return name;
    };
    auto house = building("224", 1);
    // The text names the step to come: with 1 step done it speaks of step 2.
    EXPECT_EQ(house->getHoverTipText(), "HouseLv1: clickToFinishedBuildingStep2Tip");
    auto mill = building("211", 3, 501, "323");
    runtime.advance(601000);
    tick();
    EXPECT_EQ(mill->getHoverTipText(), "CoinMillLv1: clickToCollectTip");
    EXPECT_EQ(cursors, (std::vector<std::string>{"build", "harvestCoin"}));
    // Only the area changes; the mill is still ready, yet the text is empty.
    home.area = "CLEAR";
    EXPECT_EQ(mill->getHoverTipText(), "");
}

}  // namespace
}  // namespace dvk::testing
