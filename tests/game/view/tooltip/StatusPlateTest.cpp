// The status plates over buildings: which plate a building shows, the
// bubble by its state, the smallest zoom, following the building and
// passing the pointer on, and a picture of a harvestable house.
#include <gtest/gtest.h>

#include "HouseSkin.h"
#include "Screenshot.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/view/tooltip/BuildingStatusPlate.h"
#include "game/view/tooltip/StatusPlateRules.h"
#include "game/view/tooltip/TownZoom.h"
#include "iso/IsoBuilding.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "runtime/Runtime.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/iso/IsoScene.h"

namespace dvk {
namespace {

// A zoom bar the test moves.
struct TestZoom : ITownZoom {
    // Nothing links these values to the stage's zoom, so a test has to set cur itself. The zoom
    // counts as the smallest when cur equals min.
    double cur = 1, min = 0.5;
    double curZoomValue() const override { return cur; }
    double minZoom() const override { return min; }
};

// Gives each test the building database, the icon symbols, a zoom source and an empty stage of 400
// by 300, the size the picture test also asks for.
class StatusPlateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The plate rules need the type of a building, which comes from the database by item id.
        // If loading fails, the assertion in SetUp keeps the test body from running.
        auto r = GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                                       "/assets/database.local.xml");
        ASSERT_TRUE(r.ok) << r.error;
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/icons.json");
        // TownZoom is a singleton and one test sets its source to null, so each test installs its
        // own source here.
        TownZoom::getInstance().setSource(zoom);
    }
    void TearDown() override { SymbolRegistry::global().clear(); }

    // A placed building of a kind in a state, on the stage.
    std::shared_ptr<iso::IsoBuilding> building(const char* itemid, const char* state,
                                               const char* product = "0") {
        auto record = std::make_shared<PlayerBuilding>();
        record->setItemid(itemid);
        record->setIso_x(4);
        record->setIso_y(6);
        record->setProduct_id(product);
        record->setState(state);
        // The view gets the record by reference and not as a shared pointer, so the fixture keeps
        // it past the end of this function.
        records.push_back(record);
        auto view = std::make_shared<iso::IsoBuilding>(*record);
        view->setIsoStage(stage.get());
        // The position agrees with the record's grid cell at 32 units a cell: 4 * 32 = 128 and 6 *
        // 32 = 192.
        view->moveTo(128, 192, 0);
        // The height of 60 is what the plate positions are measured against later.
        view->setSize(64, 64, 60);
        stage->addObject(view);
        return view;
    }

    // Declared first, so the virtual clock is in place before the stage is made and goes after it.
    ScopedVirtualRuntime rt;
    std::shared_ptr<TestZoom> zoom = std::make_shared<TestZoom>();
    std::shared_ptr<iso::IsoStage> stage = std::make_shared<iso::IsoStage>(400, 300);
    std::vector<std::shared_ptr<PlayerBuilding>> records;
};

TEST_F(StatusPlateTest, TheKindFollowsTheStateTheBuildingTypeAndTheMapMode) {
    // The rows pin down the conditions together. Plates appear only in HOME mode and only for a
    // building that has not answered a help. Among the ready ones the house, the government
    // building, the farm and the lumberyard get Harvest, but barracks and academy get none. Among
    // the idle ones the farm and the essence well get WaittingProducing, but house and barracks
    // get none.
    struct Case {
        const char* what;
        const char* itemid;
        const char* state;
        const char* mode;
        bool answered;
        StatusPlateKind kind;
    } cases[] = {
        {"a ready house at home", "210001", PlayerBuilding::HARVESTABLE, "HOME", false,
         StatusPlateKind::Harvest},
        {"a ready government building", "200001", PlayerBuilding::HARVESTABLE, "HOME", false,
         StatusPlateKind::Harvest},
        {"a ready farm", "220001", PlayerBuilding::HARVESTABLE, "HOME", false,
         StatusPlateKind::Harvest},
        {"a ready lumberyard", "220007", PlayerBuilding::HARVESTABLE, "HOME", false,
         StatusPlateKind::Harvest},
        {"a ready barracks", "230004", PlayerBuilding::HARVESTABLE, "HOME", false,
         StatusPlateKind::None},
        {"a ready academy", "230009", PlayerBuilding::HARVESTABLE, "HOME", false,
         StatusPlateKind::None},
        {"an idle farm", "220001", PlayerBuilding::WAITTING_PRODUCING, "HOME", false,
         StatusPlateKind::WaittingProducing},
        {"an idle essence well", "220010", PlayerBuilding::WAITTING_PRODUCING, "HOME", false,
         StatusPlateKind::WaittingProducing},
        {"an idle barracks", "230004", PlayerBuilding::WAITTING_PRODUCING, "HOME", false,
         StatusPlateKind::None},
        {"an idle house", "210001", PlayerBuilding::WAITTING_PRODUCING, "HOME", false,
         StatusPlateKind::None},
        {"a producing farm", "220001", PlayerBuilding::PRODUCING, "HOME", false,
         StatusPlateKind::None},
        {"a farm half way", "220001", PlayerBuilding::HALF_PRODUCTING, "HOME", false,
         StatusPlateKind::None},
        {"a house being built", "210001", PlayerBuilding::CONSTRUCTING, "HOME", false,
         StatusPlateKind::None},
        {"a ready house on a neighbour's map", "210001", PlayerBuilding::HARVESTABLE, "NEIGHBOR",
         false, StatusPlateKind::None},
        {"an idle farm while invading", "220001", PlayerBuilding::WAITTING_PRODUCING, "INVADE",
         false, StatusPlateKind::None},
        {"a ready farm while collecting spoils", "220001", PlayerBuilding::HARVESTABLE,
         "INVADE_COLLECT", false, StatusPlateKind::None},
        {"a ready house that answered a help", "210001", PlayerBuilding::HARVESTABLE, "HOME", true,
         StatusPlateKind::None},
        {"a kind the database lacks", "999999", PlayerBuilding::HARVESTABLE, "HOME", false,
         StatusPlateKind::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No view or stage is needed: the kind is decided from the record, the mode and the
        // answered flag alone.
        PlayerBuilding record;
        record.setItemid(c.itemid);
        record.setState(c.state);
        EXPECT_EQ(statusPlateKindFor(&record, c.mode, c.answered), c.kind);
    }
    // A missing record gives None and not a failure, and the answered flag may be left out.
    EXPECT_EQ(statusPlateKindFor(nullptr, "HOME"), StatusPlateKind::None);
    EXPECT_STREQ(statusPlateKindWord(StatusPlateKind::Harvest), "harvest");
    // The word keeps the double t of the enumerator, and the comparison is exact.
    EXPECT_STREQ(statusPlateKindWord(StatusPlateKind::WaittingProducing), "waittingProducing");
}

TEST_F(StatusPlateTest, TheBubbleShowsTheProductsIconOrSleepOrNothing) {
    struct Case {
        const char* what;
        const char* itemid;
        const char* state;
        const char* product;
        bool bubble;
        double iconWidth;  // 0: the art's own width
        const char* art;
    } cases[] = {
        {"coins ready", "210001", PlayerBuilding::HARVESTABLE, "320002", true, 28, "coinIcon"},
        {"essence ready", "220010", PlayerBuilding::HARVESTABLE, "320011", true, 28, "grainIcon"},
        {"wood ready: a coin at its own size", "220007", PlayerBuilding::HARVESTABLE, "320010",
         true, 20, "coinIcon"},
        {"ready without a product", "220001", PlayerBuilding::HARVESTABLE, "0", false, 0, ""},
        {"waiting for an order", "220001", PlayerBuilding::WAITTING_PRODUCING, "0", true, 28,
         "SleepIcon"},
        {"producing", "220001", PlayerBuilding::PRODUCING, "320001", true, 28, "SpeedUpIcon"},
        {"being built", "220001", PlayerBuilding::CONSTRUCTING, "0", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto view = building(c.itemid, c.state, c.product);
        // The holder refers to the view, so it is declared after it and destroyed before it in
        // each round.
        BuildingStatusPlate holder(*view);
        // The kind is Harvest in every row, even for a farm that is producing, so only the
        // building's state and product can change the bubble.
        holder.show(StatusPlateKind::Harvest);
        // The plate exists in every row; a ready building without a product only lacks the bubble
        // on it.
        ASSERT_TRUE(holder.plate());
        const auto& bubble = holder.plate()->statusIcon();
        // Comparing presence first means that a bubble missing by mistake fails here and is not
        // skipped by the next line.
        ASSERT_EQ(bubble != nullptr, c.bubble);
        if (!bubble) continue;
        ASSERT_TRUE(bubble->icon());
        EXPECT_DOUBLE_EQ(bubble->icon()->width(), c.iconWidth);
        ASSERT_TRUE(bubble->bubble());
        EXPECT_TRUE(bubble->bubble()->visible());
        EXPECT_TRUE(bubble->bubble()->playing());
    }
}

TEST_F(StatusPlateTest, AtTheSmallestZoomTheBubbleStopsAndHidesWhileThePlateStays) {
    auto view = building("220001", PlayerBuilding::WAITTING_PRODUCING);
    // Set before show, because this part checks a bubble that is created while the zoom is already
    // the smallest.
    zoom->cur = zoom->min;
    BuildingStatusPlate holder(*view);
    holder.show(StatusPlateKind::WaittingProducing);
    const auto& plate = holder.plate();
    ASSERT_TRUE(plate && plate->statusIcon());
    const auto& bubble = plate->statusIcon()->bubble();
    EXPECT_FALSE(bubble->visible()) << "made at the smallest zoom";
    EXPECT_FALSE(bubble->playing());
    // Only the bubble is hidden; the plate itself is still in the overlay scene.
    EXPECT_TRUE(stage->overlayScene()->contains(plate.get()));

    // The source changes first and the stage zooms second: the zoom is what makes the plate read
    // the source again, so the other order would leave it with the old value.
    zoom->cur = 1;
    stage->zoom(1);
    EXPECT_TRUE(bubble->visible());
    EXPECT_TRUE(bubble->playing());
    EXPECT_TRUE(plate->plate()->visible());

    zoom->cur = zoom->min;
    stage->zoom(0.5);
    EXPECT_FALSE(bubble->visible());
    EXPECT_FALSE(bubble->playing());
    EXPECT_TRUE(plate->plate()->visible()) << "the plate stays";
    // The stage is at 0.5, and the container's scale of 1 / 0.5 = 2 makes up for it.
    EXPECT_DOUBLE_EQ(plate->container()->scaleX(), 2) << "the plate keeps its screen size";

    // Without the HUD's zoom the smallest zoom is never reported.
    TownZoom::getInstance().setSource(nullptr);
    // The stage is already at 0.5, so this call is here to make the plate look again. With no
    // source the bubble returns although the stage is as small as before.
    stage->zoom(0.5);
    EXPECT_TRUE(bubble->visible());
}

TEST_F(StatusPlateTest, APlateStandsOnItsBuildingAndFollowsItsMoves) {
    auto house = building("210001", PlayerBuilding::HARVESTABLE, "320002");
    auto farm = building("220001", PlayerBuilding::HARVESTABLE, "320001");
    BuildingStatusPlate housePlate(*house), farmPlate(*farm);
    housePlate.show(StatusPlateKind::Harvest);
    farmPlate.show(StatusPlateKind::Harvest);
    // Both buildings have the same spot and size, so the height depends on the kind of building:
    // the house's plate stands on its full height of 60, the farm's at 60 / 2 = 30.
    EXPECT_EQ(housePlate.plate()->position(), (iso::Pt3{128, 192, 60}));
    EXPECT_EQ(farmPlate.plate()->position(), (iso::Pt3{128, 192, 30})) << "half the farm's height";
    // The art is centred over the position by moving it left by half its width.
    EXPECT_DOUBLE_EQ(housePlate.plate()->plate()->x(), -housePlate.plate()->plate()->width() / 2);

    house->moveTo(320, 64, 0);
    // The grid point names the same spot as the move, 10 * 32 = 320 and 2 * 32 = 64, and the plate
    // keeps its height of 60 there.
    house->setGridPoint({10, 2});
    EXPECT_EQ(housePlate.plate()->position(), (iso::Pt3{320, 64, 60}));

    // The same kind keeps its plate; another kind replaces it; none removes it.
    auto first = housePlate.plate();
    // Showing the same kind again must not build a new plate, so a caller may repeat the call
    // freely.
    housePlate.show(StatusPlateKind::Harvest);
    EXPECT_EQ(housePlate.plate(), first);
    housePlate.show(StatusPlateKind::WaittingProducing);
    EXPECT_NE(housePlate.plate(), first);
    // The test holds its own pointer to the first plate, so it can still be asked after the holder
    // has let it go.
    EXPECT_TRUE(first->disposed());
    EXPECT_FALSE(stage->overlayScene()->contains(first.get()));
    housePlate.show(StatusPlateKind::None);
    EXPECT_FALSE(housePlate.plate());
}

TEST_F(StatusPlateTest, HoveringAPlateHoversItsBuildingAndTheMouseFollowsTheBuildings) {
    auto house = building("210001", PlayerBuilding::HARVESTABLE, "320002");
    int overs = 0, outs = 0;
    auto over = house->listen(MouseEvent::ROLL_OVER, [&](Event&) { ++overs; });
    auto out = house->listen(MouseEvent::ROLL_OUT, [&](Event&) { ++outs; });
    BuildingStatusPlate holder(*house);
    holder.show(StatusPlateKind::Harvest);
    auto& box = *holder.plate()->container();
    // A new plate ignores the mouse until its building takes mouse events; the button mode is set
    // from the start.
    EXPECT_FALSE(box.mouseEnabled());
    EXPECT_TRUE(box.buttonMode());
    EXPECT_FALSE(box.mouseChildren());
    // Turned on at the building, not at the plate, to show that the plate takes over the setting.
    house->setMouseEvents(true);
    EXPECT_TRUE(box.mouseEnabled());

    MouseEvent rollOver(MouseEvent::ROLL_OVER, {});
    // The event is sent to the plate's container, yet the listener that counts it sits on the
    // building.
    box.dispatchEvent(rollOver);
    EXPECT_EQ(overs, 1);
    MouseEvent rollOut(MouseEvent::ROLL_OUT, {});
    box.dispatchEvent(rollOut);
    EXPECT_EQ(outs, 1);
    // The plate is left hovered on purpose. Once it is gone it can pass on no roll-out, so hide
    // has to send one or the building would stay hovered.
    box.dispatchEvent(rollOver);
    holder.hide();
    EXPECT_EQ(outs, 2) << "a plate disposed while hovered rolls the building out";
    // The plate is already gone, so this also runs the switch on a building that has none.
    house->setMouseEvents(false);
}

TEST_F(StatusPlateTest, AnInvisibleBuildingTakesItsPlateOffTheStageAndBack) {
    auto house = building("210001", PlayerBuilding::HARVESTABLE, "320002");
    BuildingStatusPlate holder(*house);
    holder.show(StatusPlateKind::Harvest);
    auto plate = holder.plate();
    // The alpha is set through the holder and lands on the plate's container.
    holder.setAlpha(0.5);
    EXPECT_DOUBLE_EQ(plate->container()->alpha(), 0.5);
    // Deactivating takes the plate out of the scene but does not dispose it: the same object is
    // checked again below.
    holder.deactive();
    EXPECT_FALSE(stage->overlayScene()->contains(plate.get()));
    EXPECT_FALSE(plate->statusIcon()->bubble()->visible());
    holder.active();
    // The same plate comes back, with its bubble playing again, and no new show is needed.
    EXPECT_TRUE(stage->overlayScene()->contains(plate.get()));
    EXPECT_TRUE(plate->statusIcon()->bubble()->playing());
}

TEST_F(StatusPlateTest, PictureOfAHarvestableHouseWithItsPlate) {
    auto house = building("210001", PlayerBuilding::HARVESTABLE, "320002");
    house->moveTo(100, 60, 0);
    // Without its skin the house would be missing from the picture, so the test stops here if the
    // skin cannot be put on.
    ASSERT_TRUE(testing::wearHouseSkin(*house));
    BuildingStatusPlate holder(*house);
    holder.show(StatusPlateKind::Harvest);
    // The house was moved, dressed and given a plate after the stage was made, so the stage is
    // updated before the picture is taken.
    stage->update(true);
    EXPECT_TRUE(
        testing::matchesScreenshot(*stage, "plates/harvestable_house", {400, 300, 0xFF3A6B35}));
}

}  // namespace
}  // namespace dvk
