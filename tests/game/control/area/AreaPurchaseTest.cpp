// What placing a bought object costs and sends, what a refusal gives back,
// the chained road, the outcome heard by a second listener, and cancels
// that end a new object or a recruited pet.
#include <gtest/gtest.h>

#include "AreaTestFixture.h"
#include "game/control/area/MapObjectPlacementEvent.h"
#include "iso/IsoStageConstants.h"
#include "runtime/display/Shape.h"
#include "runtime/iso/IsoSprite.h"

namespace dvk::test {
namespace {

// The tests play the shop and the player: an object is put on the map, dragged, and confirmed or
// cancelled. Commands stop at the recording proxy until a test answers them, so what the client
// does at once can be checked apart from what the reply changes.
class AreaPurchaseTest : public AreaTest {
protected:
    // Sets a known balance and brings the area to HOME. The tests that loop over cases call it in
    // each round, so no round inherits the coins of the one before.
    Player& player(int coin) {
        Player& p = makePlayer();
        p.coin = coin;
        p.points = 0;
        area->start(&p);
        area->setState("HOME");
        return p;
    }
    // The shop's house dropped at (7, 7), dragged to (10, 10) and confirmed.
    std::shared_ptr<GameIsoPlayerBuilding> buyHouse() {
        auto house = shopBuilding("210001", 7, 7);
        area->addBuildingToMap(house);
        EXPECT_FALSE(placing()->okToPlace());  // (7, 7) is not opened land
        drag({7, 7}, {{9, 9}, {10, 10}});
        // Letting go of a new object does not place it: the state stays and nothing is sent until
        // yes is clicked.
        EXPECT_EQ(area->state(), std::optional<std::string>("PLACING_BUILDING"));
        EXPECT_TRUE(sentNames().empty());
        // True clicks yes and false clicks no.
        clickTip(true);
        return house;
    }
    // Looks for the record itself by address in all four of the player's lists, so another record
    // with equal data does not count. The pointer is compared and never read through.
    bool listed(const Player& p, const AbstractGamePlayerAssectObject* r) {
        for (const auto& b : p.buildings())
            if (b.get() == r) return true;
        for (const auto& b : p.props())
            if (b.get() == r) return true;
        for (const auto& b : p.road_walls())
            if (b.get() == r) return true;
        for (const auto& b : p.pets())
            if (b.get() == r) return true;
        return false;
    }
};

TEST_F(AreaPurchaseTest, AHouseFor80CoinsTakesThemAtOnceAndTheReplyRegistersIt) {
    Player& p = player(100);
    auto house = buyHouse();
    // The 80 coins go before any answer arrives: 100 - 80 = 20.
    EXPECT_EQ(p.coin, 20);
    ASSERT_EQ(sentNames(), std::vector<std::string>{"building/Buy"});
    Value params = dynamic_cast<AbstractAmfCommand&>(*proxy->command(0)).paramObject();
    // The command names the shop's id, 700001, and not the building's own 210001.
    EXPECT_EQ(params["itemid"].toString(), "700001");
    EXPECT_EQ(params["itemtype"].toString(), "house");
    EXPECT_EQ(params["iso_x"].toInt32(), 10);
    EXPECT_EQ(params["iso_y"].toInt32(), 10);
    // The record joins the player's list at once, while its server id is still to come.
    EXPECT_TRUE(listed(p, house->modelPtr().get()));
    EXPECT_EQ(area->state(), std::optional<std::string>("HOME"));
    EXPECT_FALSE(area->isMapObjectBeingPurchased());
    EXPECT_FALSE(house->isBeingMoved());  // confirming ends the moving look
    EXPECT_FALSE(ShopBuildingConfirmTip::getInstance().showing());

    // The reply only adds the id, under which the map then files the house. The balance stays at
    // 20, so the price is not taken twice.
    proxy->reply(0, Value::object({{"dataid", 501}}));
    EXPECT_EQ(house->modelPtr()->dataid(), 501);
    EXPECT_EQ(map().buildingMap().at(501), house);
    EXPECT_EQ(p.coin, 20);
}

// Sends real pointer input through the display instead of calling clickTip, because only then does
// hit testing decide whether the cover or the button gets the press.
TEST_F(AreaPurchaseTest, APressOnYesOverABlockCoverReachesTheTip) {
    Player& p = player(100);
    // A block cover's picture over the whole map, in the layer above the
    // carried object.
    auto cover = std::make_shared<iso::IsoSprite>();
    auto picture = std::make_shared<Shape>();
    picture->graphics().beginFill(0x000000, 0.5);
    picture->graphics().drawRect(-4000, -4000, 8000, 8000);
    picture->graphics().endFill();
    cover->setSprites({picture});
    iso->addObject(cover, iso::IsoStageConstants::OVERLAY_SCENE);
    iso->update(true);
    auto house = shopBuilding("210001", 7, 7);
    area->addBuildingToMap(house);
    drag({7, 7}, {{9, 9}, {10, 10}});
    auto yes = ShopBuildingConfirmTip::getInstance().yesButton();
    // The button's bounds are used as display coordinates below, which needs a button that is on
    // the stage.
    ASSERT_TRUE(yes && yes->stage());
    const Rect r = yes->getBounds(nullptr);
    // Aims at the middle of the button, with the move, press and release a real click consists of.
    display.injectMouseMove(r.x + r.width / 2, r.y + r.height / 2);
    display.injectMouseDown(r.x + r.width / 2, r.y + r.height / 2);
    display.injectMouseUp(r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_EQ(sentNames(), std::vector<std::string>{"building/Buy"});
    EXPECT_EQ(p.coin, 20);
    // Placed, the cover takes presses again.
    EXPECT_TRUE(picture->stage());
    // With the tip gone the same point finds the cover's picture, so the cover gave way only while
    // the house was being placed.
    auto* under = display.objectUnder({r.x + r.width / 2, r.y + r.height / 2});
    EXPECT_EQ(under, picture.get());
}

// A reply without a server id counts as a refusal just like an error. Either way the balance goes
// 100, 20, 100 and the house is undone.
TEST_F(AreaPurchaseTest, ARefusedPurchaseGivesTheCoinsBackAndLeavesNoBuilding) {
    struct Refusal {
        const char* what;
        std::function<void(RecordingProxy&)> answer;
    };
    const std::vector<Refusal> refusals = {
        {"an error",
         [](RecordingProxy& px) {
             px.fail(0, Value::object({{"code", 203}}));
         }},
        {"no server id", [](RecordingProxy& px) { px.reply(0, Value::object()); }},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.what);
        // The answers address command 0, so the purchase of the round before must be cleared
        // first. buyHouse also expects that nothing has been sent before yes.
        proxy->sent.clear();
        Player& p = player(100);
        auto house = buyHouse();
        ASSERT_EQ(p.coin, 20);
        r.answer(*proxy);
        EXPECT_EQ(p.coin, 100);
        // The test's own shared pointer keeps the house alive, so it can still be asked about
        // after the map has dropped it.
        EXPECT_FALSE(listed(p, house->modelPtr().get()));
        EXPECT_FALSE(map().find(house.get()));
        EXPECT_TRUE(house->disposed());
        EXPECT_TRUE(map().buildings().empty());
    }
}

TEST_F(AreaPurchaseTest, AShortageOfAnyCurrencyTakenRemovesTheObjectAndSendsNothing) {
    // Each case runs its purchase up to the confirmation and returns the object as the common base
    // type, so the same checks serve a building, a pet and a prop.
    struct Shortage {
        const char* what;
        std::function<std::shared_ptr<iso::IsoMapEntity>(AreaPurchaseTest&)> start;
    };
    // The academy also costs 10 essence; the second pet 10 wood; the tree 20 coins.
    const std::vector<Shortage> shortages = {
        {"essence for a building",
         [](AreaPurchaseTest& t) {
             t.openLand(0, 23);
             auto academy = t.shopBuilding("230009", 10, 10);
             t.area->addBuildingToMap(academy);
             t.clickTip(true);
             return std::shared_ptr<iso::IsoMapEntity>(academy);
         }},
        {"wood for a pet",
         [](AreaPurchaseTest& t) {
             // The helper's pet already stands on the map, so it is taken off before it is brought
             // in as a bought one. There is no click on yes afterwards: for a pet the drop itself
             // confirms.
             auto p = t.pet("920101", 9, 9);
             t.map().removeMapObject(p.get(), false);
             t.area->addPetToMap(p);
             t.drag({9, 9}, {{11, 11}});
             return std::shared_ptr<iso::IsoMapEntity>(p);
         }},
        {"coins for a prop, which is not listed",
         [](AreaPurchaseTest& t) {
             t.openLand(0, 23);
             auto tree = t.shopProp("260001");
             t.area->addPropToMap(tree);
             t.clickTip(true);
             return std::shared_ptr<iso::IsoMapEntity>(tree);
         }},
    };
    for (const auto& s : shortages) {
        SCOPED_TRACE(s.what);
        proxy->sent.clear();
        Player& p = player(10);
        p.essence = 0;
        p.wood = 0;
        // The first letter of the label picks the balance, so rewording a label can change its
        // case. The prop case gets 10 coins against a price of 20, while the others get 1000 so
        // that the missing essence or wood is what stops them.
        p.coin = s.what[0] == 'c' ? 10 : 1000;
        // Noted before the purchase starts, so a partial deduction that was not given back would
        // show.
        const double coins = p.coin;
        auto object = s.start(*this);
        EXPECT_TRUE(sentNames().empty());
        EXPECT_EQ(p.coin, coins);
        EXPECT_FALSE(map().find(object.get()));
        EXPECT_TRUE(object->disposed());
        // The map entity type gives no access to the record, so the cast goes across to the
        // object's other base, which does.
        auto* ref = dynamic_cast<MapObjectRef*>(object.get());
        EXPECT_FALSE(listed(p, ref->recordPtr().get()));
        EXPECT_EQ(area->state(), std::optional<std::string>("HOME"));
    }
}

// Roads are bought in a chain: each yes pays for one and puts the next into the player's hand,
// until no ends it.
TEST_F(AreaPurchaseTest, ALaidRoadOffersTheNextOneAndCancellingItEndsAtHome) {
    openLand(0, 15);
    Player& p = player(100);
    auto road = shopProp("230001");
    area->addPropToMap(road);
    EXPECT_EQ(road->gridPoint(), GridPoint(0, 0));  // from (-1, -1) to the map's corner
    drag({0, 0}, {{5, 9}, {9, 9}});
    // Checked before yes, so roads are refreshed while the new one is still being carried and not
    // only once it is bought.
    EXPECT_GT(roadRefreshes, 0);
    clickTip(true);
    ASSERT_EQ(sentNames(), std::vector<std::string>{"building/Buy"});
    Value params = dynamic_cast<AbstractAmfCommand&>(*proxy->command(0)).paramObject();
    EXPECT_EQ(params["itemtype"].toString(), "road");
    // One road costs 5 coins, 100 - 5 = 95. The offered next one costs nothing until it is
    // confirmed, so the balance is still 95 after the cancel.
    EXPECT_EQ(p.coin, 95);
    EXPECT_TRUE(listed(p, road->modelPtr().get()));

    // The next road of the same kind follows at once, still a purchase.
    EXPECT_EQ(area->state(), std::optional<std::string>("PLACING_PROP"));
    EXPECT_TRUE(area->isMapObjectBeingPurchased());
    ASSERT_TRUE(placing());
    auto next = placing()->mapObject();
    ASSERT_TRUE(next);
    // The next road is a new object with the same item id, and the tip has moved over to it.
    EXPECT_NE(next, road);
    EXPECT_EQ(dynamic_cast<MapObjectRef&>(*next).record().itemid(), "230001");
    EXPECT_TRUE(ShopBuildingConfirmTip::getInstance().attachedTo(next.get()));
    EXPECT_TRUE(ShopBuildingConfirmTip::getInstance().showing());
    // Saying no removes only the road in hand. The one already laid stays on the map, although its
    // purchase has not been answered yet.
    clickTip(false);
    EXPECT_EQ(area->state(), std::optional<std::string>("HOME"));
    EXPECT_FALSE(area->isMapObjectBeingPurchased());
    EXPECT_FALSE(map().find(next.get()));
    EXPECT_TRUE(map().find(road.get()));
    EXPECT_EQ(p.coin, 95);
}

TEST_F(AreaPurchaseTest, AListenerAddedThroughTheCurrentControllerHearsThePlacement) {
    player(100);
    auto house = ownedBuilding("210001", 31, 10, 10);
    // An owned building needs no yes: the drop at the end of the drag places it.
    area->onBuildingMove(house);
    std::vector<std::string> heard;
    area->currentController()->addEventListener(MapObjectPlacementEvent::PLACED, [&](Event& e) {
        auto& placed = static_cast<MapObjectPlacementEvent&>(e);
        // The state is read inside the listener, since after the drag it could no longer show
        // which of the two listeners ran first.
        heard.push_back(area->state().value_or("null"));
        EXPECT_EQ(placed.mapObject, house);
    });
    drag({10, 10}, {{12, 12}});
    // The area controller went home first; the ended controller still reached it.
    EXPECT_EQ(heard, std::vector<std::string>{"HOME"});
    EXPECT_FALSE(area->currentController());
    // The mute is shared by the whole class and not tied to one controller, so it has to be lifted
    // when the placement ends.
    EXPECT_FALSE(AbstractMapObjectPlacementController::objectsMuted());
}

// A successful drop leads back to READY_PLACING, so the player can go on moving things and the
// cursor stays. A cancelled move leaves the mode and ends at HOME.
TEST_F(AreaPurchaseTest, AMoveStartedInMoveModeReturnsToItAfterPlacingOnly) {
    player(100);
    area->setState("READY_PLACING");
    auto house = ownedBuilding("210001", 31, 10, 10);
    area->onBuildingMove(house);
    drag({10, 10}, {{12, 12}});
    EXPECT_EQ(area->state(), std::optional<std::string>("READY_PLACING"));
    EXPECT_EQ(cursorsRemoved, 0);
    // The area is in this state already, so the call changes nothing and only makes the starting
    // point of the second half plain.
    area->setState("READY_PLACING");
    area->onBuildingMove(house);
    // A press on (3, 20), away from the house, cancels the move.
    press(3, 20);
    EXPECT_EQ(area->state(), std::optional<std::string>("HOME"));
}

TEST_F(AreaPurchaseTest, CancellingANewObjectOrARecruitedPetLeavesNothingBehind) {
    player(100);
    auto house = shopBuilding("210001", 10, 10);
    area->addBuildingToMap(house);
    clickTip(false);
    EXPECT_EQ(area->state(), std::optional<std::string>("HOME"));
    EXPECT_TRUE(house->disposed());
    EXPECT_FALSE(map().find(house.get()));
    EXPECT_TRUE(sentNames().empty());
    EXPECT_FALSE(ShopBuildingConfirmTip::getInstance().showing());

    // A pet out of a military building: never on the map before.
    auto barracks = ownedBuilding("230004", 40, 12, 12);
    // The tile (-1, -1) means the pet has no place on the map yet. The cancel has to leave it so,
    // which is checked on the model below.
    auto recruit = pet("910101", -1, -1);
    recruit->modelPtr()->deployed = false;
    area->onPetMove(recruit, barracks);
    ASSERT_TRUE(placing());
    EXPECT_EQ(placing()->targetBuilding(), barracks);
    press(3, 20);  // elsewhere: an owned object's placement is cancelled
    EXPECT_EQ(area->state(), std::optional<std::string>("HOME"));
    EXPECT_TRUE(recruit->disposed());
    EXPECT_EQ(recruit->modelPtr()->gridX(), -1);
    EXPECT_FALSE(iso->movableHoverScene()->contains(recruit.get()));
    // Reading the last entry of an empty list is undefined, so this check has to end the test
    // first. The entry itself shows that cancelling a recruit asks for confirmation.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "confirm:cancel_deploy_des");
    EXPECT_TRUE(sentNames().empty());
    // The barracks is untouched.
    EXPECT_EQ(barracks->gridPoint(), GridPoint(12, 12));
    EXPECT_TRUE(map().find(barracks.get()));
}

// The building passed along with the pet decides what the drop sends: a single Harvest, with no
// purchase or move beside it.
TEST_F(AreaPurchaseTest, APlacedRecruitSendsHarvestForItsBuilding) {
    player(100);
    auto barracks = ownedBuilding("230004", 40, 12, 12);
    auto recruit = pet("910101", 9, 9);
    area->onPetMove(recruit, barracks);
    drag({9, 9}, {{10, 9}});
    EXPECT_EQ(sentNames(), std::vector<std::string>{"Harvest"});
    EXPECT_EQ(area->state(), std::optional<std::string>("HOME"));
}

}  // namespace
}  // namespace dvk::test
