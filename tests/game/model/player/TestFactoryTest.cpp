// The fixture player and neighbour.

#include "PlayerTestSupport.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/TestFactory.h"
#include "game/util/AppConfig.h"

namespace dvk::test {
namespace {

// Pins down what TestFactory builds, since other tests can rely on its exact ids, positions and
// counts. Each test calls the factory and reads the result back, both from the returned object and
// from the registry, where the factory enters its players as active player or neighbour. Purchases
// depend on that entry, so the order of the calls matters.
class TestFactoryTest : public PlayerModelTest {};

TEST_F(TestFactoryTest, DefaultFixtureIsActiveAndInsideTheHome) {
    // Another player is made active first, so that the check on activePlayer() shows the fixture
    // taking his place.
    makeActivePlayer("someone");
    auto p = TestFactory::getTestPlayer();
    EXPECT_EQ(registry().activePlayer(), p.get());
    EXPECT_EQ(p->gameuid, "123456789");
    EXPECT_EQ(p->uid, "user-42");
    EXPECT_EQ(p->areaName, "my home");
    // Nine origins of a 3 by 3 grid with blocks 8 wide, x running fastest: index 2 is (16, 0),
    // index 4 is (8, 8) and index 8 is (16, 16).
    ASSERT_EQ(p->expanedMapPoints().size(), 9u);
    EXPECT_EQ(p->expanedMapPoints()[0], GridPoint(0, 0));
    EXPECT_EQ(p->expanedMapPoints()[8], GridPoint(16, 16));
    ASSERT_EQ(p->buildings().size(), 1u);
    const auto& b = *p->buildings()[0];
    EXPECT_EQ(b.itemid(), "211");
    EXPECT_EQ(b.product_id(), "323");
    EXPECT_EQ(GridPoint(b.iso_x(), b.iso_y()), GridPoint(16, 0));  // the third block
    ASSERT_EQ(p->pets().size(), 1u);
    EXPECT_EQ(GridPoint(p->pets()[0]->iso_x(), p->pets()[0]->iso_y()),
              GridPoint(8, 8));  // the fifth
    for (const auto& point : p->expanedMapPoints()) {
        EXPECT_LT(point.x, 24);
        EXPECT_LT(point.y, 24);
    }
    EXPECT_TRUE(p->checkPointInExpanedMapPoints({b.iso_x(), b.iso_y()}));
}

TEST_F(TestFactoryTest, CountsPerSide) {
    auto empty = TestFactory::getTestPlayer(0);
    EXPECT_EQ(registry().activePlayer(), empty.get());
    EXPECT_EQ(empty->expanedMapPoints().size(), 9u);
    EXPECT_TRUE(empty->buildings().empty());
    EXPECT_TRUE(empty->pets().empty());

    // The argument counts per side, so 2 gives 2 x 2 = 4 buildings and 4 pets, while 0 above gives
    // none and leaves the nine land points as they are.
    auto p = TestFactory::getTestPlayer(2);
    ASSERT_EQ(p->buildings().size(), 4u);
    EXPECT_EQ(p->buildings()[0]->itemid(), "211");
    EXPECT_EQ(p->buildings()[1]->itemid(), "211");
    EXPECT_EQ(p->buildings()[2]->itemid(), "224");
    EXPECT_EQ(p->buildings()[3]->product_id(), "322");
    EXPECT_EQ(p->pets().size(), 4u);
}

TEST_F(TestFactoryTest, NeighbourAndPurchase) {
    EXPECT_EQ(TestFactory::buyOneBuilding(), nullptr);  // no active player
    auto n = TestFactory::getTestNeighborPlayer();
    EXPECT_EQ(registry().neighborPlayer, n);
    EXPECT_EQ(registry().getPlayerByGameUid("123456"), n.get());
    ASSERT_EQ(n->buildings().size(), 4u);
    EXPECT_EQ(n->buildings()[3]->iso_x(), 15);
    EXPECT_EQ(n->buildings()[3]->iso_y(), 15);
    EXPECT_EQ(n->pets()[1]->iso_y(), 5);

    // The fixture has to be active before the purchase. Its one building plus the bought one make
    // two, with the new one last.
    auto p = TestFactory::getTestPlayer();
    auto view = TestFactory::buyOneBuilding();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(p->buildings().size(), 2u);
    auto bought = p->buildings().back();
    EXPECT_EQ(static_cast<FakeView*>(view.get())->model, bought);
    EXPECT_EQ(bought->itemid(), "210001");
    EXPECT_FALSE(bought->isPlaced());
}

TEST_F(TestFactoryTest, FixtureFriendsTakeThePictureFromASetting) {
    // The setting has to be in place before the friends are built, as their picture is taken from
    // it.
    AppConfig::env.populate("test_friend_photo_url=http://pics.example/friend.png\n");
    Value friends = TestFactory::getSnsAppFriends();
    ASSERT_EQ(friends.size(), 7u);
    int withGroup = 0;
    for (std::size_t i = 0; i < friends.size(); ++i) {
        EXPECT_EQ(friends[i]["photoMedium"].toString(), "http://pics.example/friend.png");
        if (friends[i]["id"].toString().find('_') != std::string::npos) ++withGroup;
    }
    EXPECT_EQ(withGroup, 5);
}

}  // namespace
}  // namespace dvk::test
