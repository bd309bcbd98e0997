// Choosing a block of land to buy with the pointer: which block is marked,
// when a press is a click, and what a bought block takes and leaves.
#include <gtest/gtest.h>

#include "AreaTestFixture.h"
#include "game/control/area/ExpansionMapController.h"
#include "iso/IsoExpansionCover.h"
#include "iso/IsoStageConstants.h"
#include "iso/MapExpansionEvent.h"

namespace dvk {
namespace {

using iso::IsoStageConstants;

// The player owns the middle block (8, 8); three blocks beside it and one
// touching only its corner have covers.
class ExpansionChoosing : public test::AreaTest {
public:
    // Sets up one owned block, five of item 100020 and three covers, then starts the controller
    // last, so that land, package and covers are in place before any pointer move reaches it.
    void SetUp() override {
        AreaTest::SetUp();
        Player& p = makePlayer();
        p.setExpanedMapPoints({{8, 8}});
        GameObjectManager::getInstance().setActivePlayerPackage(Value::object(
            {{"item", Value::array({Value::object({{"id", "100020"}, {"count", 5}})})},
             {"skill", Value::array()}}));
        // Blocks are eight tiles wide, so (16, 8) and (0, 8) share an edge with the owned (8, 8),
        // while (16, 16) meets it at one corner.
        for (GridPoint origin : {GridPoint{16, 16}, GridPoint{16, 8}, GridPoint{0, 8}}) {
            auto cover = std::make_shared<iso::IsoExpansionCover>();
            cover->gridPoint = origin;
            // Positions on the stage count 32 units to a tile, so the cover of (16, 8) stands at
            // (512, 256).
            cover->moveTo(origin.x * 32, origin.y * 32, 0);
            map().covers().addIsoExpansionCover(cover, IsoStageConstants::EXPASION_COVER_SCENE);
        }
        // The 300 and the 2 are what a purchase takes: the tests below see 1000 coins become 700
        // and five items become three.
        chooser = std::make_shared<ExpansionMapController>(*iso, display, 300, 2);
        // Listens before the controller is entered, so a selection cannot slip by unrecorded. The
        // stored pointers are raw and do not keep a cover alive.
        selected = chooser->listen(iso::MapExpansionEvent::SELECTED, [this](Event& e) {
            chosenOnSelect.push_back(e.as<iso::MapExpansionEvent>()->isoExpansionCover);
        });
        chooser->enter(nullptr);
    }
    // The listener captures this fixture, so it is dropped first; the controller then ends while
    // the stage and map of the base fixture still exist.
    void TearDown() override {
        selected.dispose();
        chooser->end();
        AreaTest::TearDown();
    }
    // Looks a cover up by its block in the map's own list and answers null when it is gone. This
    // tells whether a block is still for sale, not whether its cover is drawn: a marked block
    // stays in the list although its cover has left the scene.
    std::shared_ptr<iso::IsoExpansionCover> cover(GridPoint origin) {
        const auto covers = map().covers().expasionCovers();
        for (const auto& c :
             covers.value_or(std::vector<std::shared_ptr<iso::IsoExpansionCover>>{}))
            if (c->gridPoint == origin) return c;
        return nullptr;
    }
    bool markerShown() { return iso->moveGridCoverScene()->contains(chooser->marker().get()); }
    // Press and release use the same tile, so the pointer does not travel between them and the
    // pair counts as a click.
    void clickAt(int gx, int gy) {
        press(gx, gy);
        release(gx, gy);
    }

    std::shared_ptr<ExpansionMapController> chooser;
    ListenerHandle selected;
    std::vector<iso::IsoExpansionCover*> chosenOnSelect;
};

// Separates two things the controller keeps: whether the block under the pointer may be bought
// now, and which cover was marked last.
TEST_F(ExpansionChoosing, ABlockWithNoOwnedNeighbourIsNeverMarkedAndItsClickSendsNothing) {
    moveTo(20, 20);  // the block (16, 16) touches the owned land only at a corner
    EXPECT_FALSE(chooser->isOkToExpansion());
    EXPECT_FALSE(chooser->chosenCover());
    EXPECT_FALSE(markerShown());
    clickAt(20, 20);
    EXPECT_TRUE(sentNames().empty());
    EXPECT_TRUE(chooser->tracking());  // the click resumed it

    moveTo(20, 12);  // (16, 8), right of the owned block
    ASSERT_TRUE(chooser->isOkToExpansion());
    EXPECT_EQ(chooser->chosenCover(), cover({16, 8}));
    EXPECT_TRUE(markerShown());
    // The marker takes the position of the block's origin, 16 * 32 = 512, and not that of the tile
    // (20, 12) under the pointer.
    EXPECT_DOUBLE_EQ(chooser->marker()->x(), 16 * 32);
    // While a block is marked its own cover is taken off the scene.
    EXPECT_FALSE(iso->expansionCoverScene()->contains(cover({16, 8}).get()));

    // Back over the unreachable block: the marker stays where it was.
    moveTo(20, 20);
    // The permission drops at once but the chosen cover remains (16, 8). A click therefore has to
    // go by the permission; going by the chosen cover would buy a block the pointer is no longer
    // on.
    EXPECT_FALSE(chooser->isOkToExpansion());
    EXPECT_EQ(chooser->chosenCover(), cover({16, 8}));
    EXPECT_TRUE(markerShown());
    clickAt(20, 20);
    EXPECT_TRUE(sentNames().empty());

    // Another buyable block puts the first cover back.
    moveTo(3, 12);
    // Tile (3, 12) lies in the block that starts at (0, 8).
    EXPECT_EQ(chooser->chosenCover(), cover({0, 8}));
    EXPECT_TRUE(iso->expansionCoverScene()->contains(cover({16, 8}).get()));
    EXPECT_FALSE(iso->expansionCoverScene()->contains(cover({0, 8}).get()));
}

// A press stops the tracking. A release that is no click starts it again, while a click sends the
// purchase and leaves it stopped.
TEST_F(ExpansionChoosing, APressThatMovesThreePixelsIsNoClickAndTrackingGoesOn) {
    moveTo(20, 12);
    ASSERT_TRUE(chooser->isOkToExpansion());
    const Point p = at(20, 12);
    struct Case {
        double dx, dy;
        bool sends;
    };
    // The limit is on the straight distance: 2.2 both ways makes about 3.11 pixels and fails,
    // although neither axis alone reaches three.
    for (Case c : {Case{3, 0, false}, Case{0, -3, false}, Case{2.2, 2.2, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        display.injectMouseDown(p.x, p.y);
        EXPECT_FALSE(chooser->tracking());
        display.injectMouseMove(p.x + c.dx, p.y + c.dy);
        display.injectMouseUp(p.x + c.dx, p.y + c.dy);
        EXPECT_TRUE(sentNames().empty());
        EXPECT_TRUE(chooser->tracking());
    }
    // The pointer leaving the stage forgets the press.
    display.injectMouseDown(p.x, p.y);
    display.injectMouseLeave();
    EXPECT_TRUE(chooser->tracking());
    // This release is on the very pixel of the press, so only the forgotten press can keep it from
    // being a click.
    display.injectMouseUp(p.x, p.y);
    EXPECT_TRUE(sentNames().empty());

    display.injectMouseDown(p.x, p.y);
    // Two pixels are still under the limit, so this one buys.
    display.injectMouseUp(p.x + 2, p.y);
    ASSERT_EQ(sentNames(), std::vector<std::string>{"user/ExtendMap"});
    // The cast to a reference throws when the command is of another type, which fails the test at
    // this point.
    Value params = dynamic_cast<AbstractAmfCommand&>(*proxy->command(0)).paramObject();
    // The command carries the block's origin (16, 8), not the clicked tile (20, 12).
    EXPECT_EQ(params["iso_x"].toInt32(), 16);
    EXPECT_EQ(params["iso_y"].toInt32(), 8);
    EXPECT_FALSE(chooser->tracking());
}

// Coins, items, land and cover change when the server answers, so the state is checked once with
// the command pending and once after the reply.
TEST_F(ExpansionChoosing, ABoughtBlockTakesItsCostsOnlyAfterTheReplyAndLeavesTheList) {
    auto& objects = GameObjectManager::getInstance();
    Player& me = *objects.activePlayer();
    moveTo(20, 12);
    clickAt(20, 12);
    ASSERT_EQ(sentNames().size(), 1u);
    EXPECT_EQ(me.coin, 1000);
    EXPECT_EQ(objects.getPlayerPackageById(Value("100020"), "item"), 5);
    // Holds the cover before the reply takes it off the list, so the pointer recorded on selection
    // can still be compared with a living object.
    auto bought = cover({16, 8});
    ASSERT_TRUE(bought);

    proxy->reply(0, Value::object({{"extend_info", Value::array()}}));
    EXPECT_EQ(me.coin, 700);
    EXPECT_EQ(objects.getPlayerPackageById(Value("100020"), "item"), 3);
    EXPECT_TRUE(me.checkPointInExpanedMapPoints({16, 8}));
    EXPECT_TRUE(map().getTileAt(16, 8)->expaned());
    EXPECT_FALSE(cover({16, 8}));
    // Three covers less the bought one.
    EXPECT_EQ(map().covers().expasionCovers()->size(), 2u);
    EXPECT_FALSE(markerShown());
    // The price is cleared along with the marker once the block is bought.
    EXPECT_EQ(chooser->coinCost(), 0);
    ASSERT_EQ(chosenOnSelect.size(), 1u);
    EXPECT_EQ(chosenOnSelect[0], bought.get());
}

// After a failed command nothing has to be given back, because nothing was taken when it was sent.
// The cover stays for sale and no selection is announced.
TEST_F(ExpansionChoosing, ARefusedPurchaseTakesNothingAndTheTrackingStaysStopped) {
    Player& me = *GameObjectManager::getInstance().activePlayer();
    moveTo(20, 12);
    clickAt(20, 12);
    ASSERT_EQ(sentNames().size(), 1u);
    proxy->fail(0, Value::object({{"code", 203}}));
    EXPECT_EQ(me.coin, 1000);
    EXPECT_FALSE(me.checkPointInExpanedMapPoints({16, 8}));
    EXPECT_TRUE(cover({16, 8}));
    EXPECT_TRUE(chosenOnSelect.empty());
    EXPECT_FALSE(chooser->tracking());
}

}  // namespace
}  // namespace dvk
