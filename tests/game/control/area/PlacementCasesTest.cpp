// What a press, a drag and a release do to an object being placed, through
// the real stage with synthetic pointer events.
#include <gtest/gtest.h>

#include "AreaTestFixture.h"
#include "runtime/iso/IsoSprite.h"

namespace dvk::test {
namespace {

// The tiles and the picture are kept apart because a drag over blocked land moves the picture
// while the object keeps its old tiles.
struct Outcome {
    const char* state;
    std::vector<std::string> sent;
    GridPoint grid;     // the object's tiles afterwards
    GridPoint picture;  // where its picture is, in cells
    // True unless a case says otherwise; the table leaves it out.
    bool onMap = true;
};

// Stands before the fixture because the fixture takes it as its parameter type. The function
// therefore names the fixture by a forward declaration.
struct Case {
    const char* name;
    // Starts the placement and acts; answers the object.
    std::function<std::shared_ptr<iso::IsoMapEntity>(class PlacementCases&)> run;
    Outcome expect;
};

// The helpers return the object still being placed, so a case can act on it and hand it on to the
// shared checks.
class PlacementCases : public AreaTest, public ::testing::WithParamInterface<Case> {
public:
    // Moves a building the player already owns. It has an old place at (10, 10) to go back to.
    std::shared_ptr<iso::IsoMapEntity> movingHouse() {
        area->setState("HOME");
        auto house = ownedBuilding("210001", 31, 10, 10);
        area->onBuildingMove(house);
        return house;
    }
    // Places a building from the shop, which has no old place. It waits for the answer on the
    // confirm tip instead of ending with a press elsewhere.
    std::shared_ptr<iso::IsoMapEntity> newHouse(int x, int y) {
        area->setState("HOME");
        auto house = shopBuilding("210001", x, y);
        area->addBuildingToMap(house);
        return house;
    }
    // The case functions are no members of the fixture and reach the bar through this.
    FakeActionBar& actionBar() { return bar; }
    int popupCount = 0;
};

// Each expectation reads: final state, commands sent, tiles of the object, cell of its picture.
const Case kCases[] = {
    {"drag over blocked land and release",
     [](PlacementCases& t) {
         // A release over blocked land does not end the placement. The picture waits at (3, 3),
         // the object keeps (10, 10), and nothing is sent.
         auto house = t.movingHouse();
         t.drag({10, 10}, {{6, 6}, {3, 3}});
         EXPECT_FALSE(t.placing()->okToPlace());
         return house;
     },
     {"PLACING_BUILDING", {}, {10, 10}, {3, 3}}},
    {"a press elsewhere after a blocked drop puts it back",
     [](PlacementCases& t) {
         // Follows the blocked drop of the case above with one more press, away from the picture.
         // That cancels the move and brings the picture home to (10, 10).
         auto house = t.movingHouse();
         t.drag({10, 10}, {{3, 3}});
         t.press(14, 14);
         return house;
     },
     {"HOME", {}, {10, 10}, {10, 10}}},
    {"a move to a free tile",
     [](PlacementCases& t) {
         // The tiles change with the release, and one command is sent for the whole drag, not one
         // per step.
         auto house = t.movingHouse();
         t.drag({10, 10}, {{11, 11}, {12, 12}});
         return house;
     },
     {"HOME", {"building/Move"}, {12, 12}, {12, 12}}},
    {"press and release without moving",
     [](PlacementCases& t) {
         // An empty path gives a press and a release on the spot. The placement ends, but with no
         // change there is nothing to send.
         auto house = t.movingHouse();
         t.drag({10, 10}, {});
         return house;
     },
     {"HOME", {}, {10, 10}, {10, 10}}},
    {"away and back onto the old tile",
     [](PlacementCases& t) {
         // What counts is where the drag ends: back on (10, 10) it sends no command, although it
         // passed a free tile.
         auto house = t.movingHouse();
         t.drag({10, 10}, {{12, 12}, {10, 10}});
         return house;
     },
     {"HOME", {}, {10, 10}, {10, 10}}},
    {"the map edge holds the footprint inside",
     [](PlacementCases& t) {
         // Opens the land to the last tile, 23, so that only the map edge can stop the house. The
         // pointer goes on to 30 and 29, but the house is held at 22 with its far side on tile 23,
         // and that place is allowed.
         t.openLand(8, 23);
         auto house = t.movingHouse();
         t.press(10, 10);
         t.moveTo(30, 29);
         EXPECT_TRUE(t.placing()->okToPlace());
         t.release(30, 29);
         return house;
     },
     {"HOME", {"building/Move"}, {22, 22}, {22, 22}}},
    {"a press beside a new object does nothing",
     [](PlacementCases& t) {
         // The same press at (14, 14) that cancels the move of an owned building leaves a new one
         // alone.
         auto house = t.newHouse(9, 9);
         t.press(14, 14);
         t.release(14, 14);
         return house;
     },
     {"PLACING_BUILDING", {}, {9, 9}, {9, 9}}},
    {"yes while blocked does nothing",
     [](PlacementCases& t) {
         // The answer yes is checked against the place: while it is blocked the tip stays up and
         // the player can still drag the house elsewhere.
         auto house = t.newHouse(7, 7);
         EXPECT_FALSE(t.placing()->okToPlace());
         t.clickTip(true);
         EXPECT_TRUE(ShopBuildingConfirmTip::getInstance().showing());
         return house;
     },
     {"PLACING_BUILDING", {}, {7, 7}, {7, 7}}},
    {"a pet shows no tip and is placed by its release",
     [](PlacementCases& t) {
         // Without a tip there is no yes to give, so the release on a free tile settles the pet's
         // place and sends its own command.
         t.area->setState("HOME");
         auto wolf = t.pet("910101", 9, 9);
         t.area->onPetMove(wolf);
         EXPECT_FALSE(ShopBuildingConfirmTip::getInstance().showing());
         t.drag({9, 9}, {{11, 9}});
         return wolf;
     },
     {"HOME", {"pet/Move"}, {11, 9}, {11, 9}}},
    {"an opening popup leaves the placement running",
     [](PlacementCases& t) {
         // The box opens between the start of the move and the drag, and the drag must still be
         // heard.
         auto house = t.movingHouse();
         ConfirmRequest hello;
         hello.message = "hello";
         services().popups().showConfirm(std::move(hello));
         t.drag({10, 10}, {{13, 13}});
         return house;
     },
     {"HOME", {"building/Move"}, {13, 13}, {13, 13}}},
    {"over a HUD button presses and moves are not heard",
     [](PlacementCases& t) {
         auto house = t.movingHouse();
         // Until the pointer rolls off the button the placement is not allowed and the first drag
         // goes unheard. The second drag starts from (10, 10) again because the house never left
         // it.
         t.placing()->onRollOverHudButton();
         EXPECT_FALSE(t.placing()->okToPlace());
         t.drag({10, 10}, {{13, 13}});
         EXPECT_EQ(house->gridPoint(), GridPoint(10, 10));
         t.placing()->onRollOutHudButton();
         t.drag({10, 10}, {{12, 13}});
         return house;
     },
     {"HOME", {"building/Move"}, {12, 13}, {12, 13}}},
    {"a press on the action bar neither places nor cancels",
     [](PlacementCases& t) {
         auto house = t.movingHouse();
         // Makes the bar claim the press. Without it, a press at (14, 14) would put the house back
         // and end the placement.
         t.actionBar().downOver = true;
         t.press(14, 14);
         t.release(14, 14);
         return house;
     },
     {"PLACING_BUILDING", {}, {10, 10}, {10, 10}}},
};

// Runs one case and then checks what they have in common; the further checks apply once the
// placement has ended.
TEST_P(PlacementCases, EndsAsExpected) {
    const Case& c = GetParam();
    auto object = c.run(*this);
    ASSERT_TRUE(object);
    EXPECT_EQ(area->state(), std::optional<std::string>(c.expect.state));
    EXPECT_EQ(sentNames(), c.expect.sent);
    EXPECT_EQ(object->gridPoint(), c.expect.grid);
    // Positions count 32 units to a cell, so cell 12 stands at 384.
    EXPECT_EQ(object->x(), c.expect.picture.x * 32);
    EXPECT_EQ(object->y(), c.expect.picture.y * 32);
    EXPECT_EQ(map().find(object.get()) != nullptr, c.expect.onMap);
    // HOME means the placement is over, whether it was sent, cancelled or unchanged, and each of
    // these must clean up alike.
    if (std::string(c.expect.state) == "HOME") {
        // Back on its layer, the pointer given back, nothing left dragging.
        EXPECT_FALSE(iso->movableHoverScene()->contains(object.get()));
        EXPECT_FALSE(object->isBeingMoved());
        EXPECT_FALSE(PlacingMapObjectController::isMoving());
        EXPECT_FALSE(map().moveCover());
        // Exactly one, so that a placement ended twice fails as well as one that keeps the cursor.
        EXPECT_EQ(cursorsRemoved, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Placement, PlacementCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter name, so other characters become underscores. Names must
                             // stay different after that, or the suite refuses to register.
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

// The quest tasks name their actions as the quest file does.
TEST_F(AreaTest, AMovedBuildingAndAMovedDecorationReportTheirQuestActions) {
    // A building and a decoration go through the same command, so the commands alone cannot tell
    // them apart; the quest reports do.
    area->setState("HOME");
    auto house = ownedBuilding("210001", 31, 10, 10);
    area->onBuildingMove(house);
    drag({10, 10}, {{12, 12}});
    auto r = std::make_shared<PlayerProp>();
    r->setItemid("260001");
    r->setDataid(45);
    r->setGridX(9);
    r->setGridY(14);
    auto tree = std::make_shared<GameIsoPlayerProp>(r);
    map().addObject(tree);
    // The first placement has ended with its release, so the second can start in the same test.
    area->onPropMove(tree);
    drag({9, 14}, {{10, 14}});
    EXPECT_EQ(sentNames(), (std::vector<std::string>{"building/Move", "building/Move"}));
    EXPECT_EQ(quests, (std::vector<std::string>{"PlaceBuilding|210001|1|report",
                                                "PlaceDecoration|260001|1|report"}));
}

TEST_F(AreaTest, EveryAllowedStepOfARoadReskinsTheRoadsAndEachStepAsksForAFrame) {
    area->setState("HOME");
    auto r = std::make_shared<PlayerProp>();
    r->setItemid("230001");
    r->setDataid(44);
    r->setGridX(9);
    r->setGridY(9);
    auto road = std::make_shared<GameIsoPlayerProp>(r);
    // A road is put on its own scene by name, and the last check expects it there again after the
    // move.
    map().addObject(road, "ROAD_SCENE");
    area->onPropMove(road);
    // Counts from here, so a refresh made by starting the move does not enter the result.
    const int atStart = roadRefreshes;
    press(9, 9);
    moveTo(10, 9);
    // A step has to ask for a new frame, or the moved road would not be seen until something else
    // asked for one.
    EXPECT_TRUE(display.takePresentRequest());
    moveTo(3, 3);  // blocked: no re-skin
    moveTo(11, 9);
    // The steps to (10, 9) and (11, 9) count; the blocked one between them does not.
    EXPECT_EQ(roadRefreshes - atStart, 2);
    release(11, 9);
    EXPECT_EQ(sentNames(), std::vector<std::string>{"building/Move"});
    EXPECT_TRUE(iso->roadScene()->contains(road.get()));
}

}  // namespace
}  // namespace dvk::test
