// The registry: player updates and their events, the bag, the unlock list
// and the counters kept in the local store across a restart.

#include <stdexcept>

#include "PlayerTestSupport.h"
#include "game/model/player/ActivePlayerUpdateEvent.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/model/player/PlayerPet.h"
#include "runtime/Log.h"
#include "so/GameShareObjectStorage.h"

namespace dvk::test {
namespace {

// Both kinds of event go into one list in order of arrival, so a test can check their sequence: a
// player update as "UPDATE", a package update under the name of the property it carries, such as
// "PACKAGE_ITEM".
class GameObjectManagerTest : public PlayerModelTest {
  protected:
    void SetUp() override {
        PlayerModelTest::SetUp();
        player_ = makeActivePlayer();
        handles_ += registry().listen(ActivePlayerUpdateEvent::UPDATE,
                                      [this](Event&) { events_.push_back("UPDATE"); });
        handles_ += registry().listen(ActivePlayerUpdateEvent::PACKAGE_UPDATE, [this](Event& e) {
            events_.push_back(e.as<ActivePlayerUpdateEvent>()->updated_property);
        });
    }
    void TearDown() override {
        // The listeners capture this fixture while the registry is a single shared instance, so
        // they are dropped before the base class takes its part down.
        handles_.dispose();
        PlayerModelTest::TearDown();
    }
    // Entries are appended as given, so the same id may appear twice, which the removal test
    // relies on.
    Value bagWith(std::initializer_list<std::pair<int, int>> items) {
        Value list = Value::array();
        for (auto [id, count] : items) list.push(Value::object({{"id", id}, {"count", count}}));
        return Value::object({{"item", list}, {"skill", Value::array()}});
    }

    std::shared_ptr<Player> player_;
    std::vector<std::string> events_;
    ListenerGroup handles_;
};

TEST_F(GameObjectManagerTest, SingleInstance) {
    EXPECT_THROW(GameObjectManager(GameObjectManager::Guard{}), SingletonError);
    EXPECT_EQ(&GameObjectManager::getInstance(), &registry());
}

// The event belongs to the call, not to the field: three fields written together send one UPDATE,
// and the single write after it brings the count to two.
TEST_F(GameObjectManagerTest, UpdatesWriteFieldsAndSendOneEventEach) {
    registry().updatePlayerMulit(Value::object({{"coin", 90}, {"wood", 4}, {"essence", 2}}));
    EXPECT_EQ(player_->coin, 90);
    EXPECT_EQ(player_->wood, 4);
    EXPECT_EQ(events_, (std::vector<std::string>{"UPDATE"}));

    registry().updatePlayer("points", 7);
    EXPECT_EQ(player_->points, 7);
    EXPECT_EQ(events_.size(), 2u);
}

// Fields are written in the order of the keys with no rollback: coin is already 5 when "nonsense"
// throws, and wood, which comes after it, stays 0. Listeners hear nothing of the partial write.
TEST_F(GameObjectManagerTest, AnUnknownFieldIsTheCallersErrorBeforeAnyEvent) {
    EXPECT_THROW(registry().updatePlayer("nonsense", 1), std::invalid_argument);
    EXPECT_THROW(
        registry().updatePlayerMulit(Value::object({{"coin", 5}, {"nonsense", 1}, {"wood", 3}})),
        std::invalid_argument);
    EXPECT_EQ(player_->coin, 5);  // written before the bad key
    EXPECT_EQ(player_->wood, 0);
    EXPECT_TRUE(events_.empty());
}

// Unlike updatePlayerMulit, a refresh logs an unknown key and carries on. The building list is
// sent again with the same entry, and the size must stay 1 rather than grow to 2.
TEST_F(GameObjectManagerTest, RefreshWritesScalarsButNeverAppendsLists) {
    applyProperties(
        *player_,
        Value::object({{"buildings", Value::array({Value::object({{"itemid", "211"}})})}}));
    log::Capture cap;
    registry().refreshActivePlayer(
        Value::object({{"coin", 33},
                       {"buildings", Value::array({Value::object({{"itemid", "211"}})})},
                       {"unknownKey", 1}}));
    EXPECT_EQ(player_->coin, 33);
    EXPECT_EQ(player_->buildings().size(), 1u);
    EXPECT_TRUE(cap.contains("unknownKey"));
    // A null value writes nothing but still sends an UPDATE, hence two events in all.
    registry().refreshActivePlayer(Value());
    EXPECT_EQ(events_, (std::vector<std::string>{"UPDATE", "UPDATE"}));
}

// A load's metadata that names the level with the experience moves the
// level's bounds with it; experience alone leaves the level-up (and its
// bounds) to the HUD's bar.
TEST_F(GameObjectManagerTest, ARefreshNamingTheLevelMovesItsBounds) {
    registry().refreshActivePlayer(Value::object({{"exp", 40}, {"level", 3}}));
    EXPECT_EQ(player_->level(), 3);
    EXPECT_EQ(player_->nextLevelExp(), 60);
    EXPECT_EQ(player_->currentlyLevelExp(), 30);
    EXPECT_EQ(player_->maxEnergy(), 25);

    // 70 is past the upper bound of 60, yet level and bounds must stay where they are.
    registry().refreshActivePlayer(Value::object({{"exp", 70}}));
    EXPECT_EQ(player_->level(), 3);
    EXPECT_EQ(player_->nextLevelExp(), 60);
}

// The result is compared by pointer, since both players carry the same gameuid and only identity
// tells which was kept.
TEST_F(GameObjectManagerTest, PlayerTableKeepsTheFirstPlayerFiled) {
    auto a = std::make_shared<Player>();
    a->gameuid = "5";
    auto b = std::make_shared<Player>();
    b->gameuid = "5";
    registry().addPlayer(a);
    registry().addPlayer(b);
    EXPECT_EQ(registry().getPlayerByGameUid("5"), a.get());
    EXPECT_EQ(registry().getPlayerByGameUid("6"), nullptr);
}

TEST_F(GameObjectManagerTest, BagCountChanges) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> before;
        int id;
        int change;
        std::vector<std::pair<int, int>> after;
        // Counts what was gained, not what the bag holds: 2 items plus 4 gives an entry of 6 but a
        // counter of 4, and a loss leaves it at 0.
        std::int32_t newItems;  // the item counter afterwards
        // A gain also changes the counter, which sends the UPDATE before the package event; a loss
        // sends the package event alone.
        std::vector<std::string> events;
    };
    // An entry never stays at zero or below: 2 - 3 would be -1, so the entry is removed.
    const Case cases[] = {
        {"gain of a new item appends",
         {{1, 5}},
         9,
         3,
         {{1, 5}, {9, 3}},
         3,
         {"UPDATE", "PACKAGE_ITEM"}},
        {"gain adds to the entry", {{9, 2}}, 9, 4, {{9, 6}}, 4, {"UPDATE", "PACKAGE_ITEM"}},
        {"loss to zero removes", {{9, 2}, {1, 1}}, 9, -2, {{1, 1}}, 0, {"PACKAGE_ITEM"}},
        {"loss below zero removes", {{9, 2}}, 9, -3, {}, 0, {"PACKAGE_ITEM"}},
        {"loss of an absent item adds nothing", {{1, 1}}, 9, -1, {{1, 1}}, 0, {"PACKAGE_ITEM"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters live both on the player and in the local store, so both are reset;
        // otherwise the 3 from the first case would carry over into the second.
        player_->packageObj =
            Value::object({{"item", 0}, {"equipment", 0}, {"pet", 0}, {"total", 0}});
        GameShareObjectStorage::getInstance().clear();
        registry().setActivePlayerPackage(bagWith(c.before));
        events_.clear();
        registry().updatePlayerPackageById(c.id, "item", c.change);
        Value list = registry().activePlayerPackage()["item"];
        // The loop below indexes the list by the expected size, so a wrong size has to end the
        // test first.
        ASSERT_EQ(list.size(), c.after.size());
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(list[i]["id"].toInt32(), c.after[i].first);
            EXPECT_EQ(list[i]["count"].toInt32(), c.after[i].second);
        }
        EXPECT_EQ(registry().getPlayerPackageObj()["item"].toInt32(), c.newItems);
        EXPECT_EQ(events_, c.events);
    }
}

// The bag starts without a "skill" key, so the gain has to create that list itself. The gain
// raises "total" along with "skill", and the id goes in as text but is looked up as a number.
TEST_F(GameObjectManagerTest, ASkillGainCreatesTheSkillListAndCountsIt) {
    registry().setActivePlayerPackage(Value::object({{"item", Value::array()}}));
    registry().updatePlayerPackageById("700", "skill", 1);
    EXPECT_EQ(registry().getPlayerPackageById(700, "skill"), 1);  // number and text are one id
    EXPECT_FALSE(registry().getPlayerskilById(700).isNull());
    Value counters = registry().getPlayerPackageObj();
    EXPECT_EQ(counters["skill"].toInt32(), 1);
    EXPECT_EQ(counters["total"].toInt32(), 1);
    EXPECT_EQ(events_, (std::vector<std::string>{"UPDATE", "PACKAGE_SKILL"}));
    registry().removePlayerPackageSkill(700);
    EXPECT_TRUE(registry().getPlayerskilById(700).isNull());
}

// No bag has been set at this point, so the update must start one of its own instead of dropping
// the gain.
TEST_F(GameObjectManagerTest, ChangesBeforeTheServerBagAreKept) {
    registry().updatePlayerPackageById(300, "item", 2);
    EXPECT_EQ(registry().getPlayerPackageById(300, "item"), 2);
}

TEST_F(GameObjectManagerTest, TakingItemsOut) {
    registry().removePlayerPackageItem(1);  // no bag set: nothing happens
    // Id 1 is filed twice on purpose: removal works on the first match only. Taking 1 leaves 2 of
    // the first entry's 3, and a call without a count drops that whole entry, so the 9 behind it
    // comes into view.
    registry().setActivePlayerPackage(bagWith({{1, 3}, {2, 1}, {1, 9}}));
    registry().removePlayerPackageItem(1, 1);
    EXPECT_EQ(registry().getPlayerPackageById(1, "item"), 2);
    registry().removePlayerPackageItem(1);
    EXPECT_EQ(registry().getPlayerPackageById(1, "item"), 9);  // the next entry of that id
    // Asking for 5 when there is 1 removes the entry and leaves no negative count.
    registry().removePlayerPackageItem(2, 5);
    EXPECT_TRUE(registry().getPackageItemById(2).isNull());
    // These removals are silent, unlike a loss through updatePlayerPackageById, which sends
    // PACKAGE_ITEM.
    EXPECT_TRUE(events_.empty());
}

TEST_F(GameObjectManagerTest, CountersSurviveARestartOfTheLocalStore) {
    registry().updatePlayerPackageObj("equipment", 2);
    registry().updatePlayerUnreleasePetCount(3);

    openLocalStore();  // the store reopened from its file
    // A new player object with the same gameuid has no counters of its own yet, so the values read
    // below can only come from the store.
    auto fresh = std::make_shared<Player>();
    fresh->gameuid = player_->gameuid;
    registry().setActivePlayer(fresh);
    Value counters = registry().getPlayerPackageObj();
    EXPECT_EQ(counters["equipment"].toInt32(), 2);
    EXPECT_EQ(counters["total"].toInt32(), 2);
    EXPECT_EQ(registry().getPlayerUnreleasePetCount(), 3);

    // The store belongs to the device: the counters are kept under their
    // plain keys, and another player on it reads them too.
    EXPECT_EQ(GameShareObjectStorage::getInstance().get("playerPackageObj")["equipment"].toInt32(),
              2);
    EXPECT_EQ(GameShareObjectStorage::getInstance().get("playerUnreleasePetCount").toInt32(), 3);
    auto other = std::make_shared<Player>();
    other->gameuid = "888";
    registry().setActivePlayer(other);
    EXPECT_EQ(registry().getPlayerPackageObj()["total"].toInt32(), 2);
    EXPECT_EQ(registry().getPlayerUnreleasePetCount(), 3);
}

// 2 - 5 is held at 0 for the item and for the total, so a later gain counts from zero and not from
// -3.
TEST_F(GameObjectManagerTest, ResettingTheCountersNeverGoesBelowZero) {
    registry().updatePlayerPackageObj("item", 2);
    registry().updatePlayerPackageObj("item", -5);
    Value counters = registry().getPlayerPackageObj();  // stored total 0: the player's own
    EXPECT_EQ(counters["item"].toInt32(), 0);
    EXPECT_EQ(counters["total"].toInt32(), 0);

    registry().updatePlayerUnreleasePetCount(2);
    registry().updatePlayerUnreleasePetCount(-2);
    EXPECT_EQ(registry().getPlayerUnreleasePetCount(), 0);
}

// The UPDATE comes from the unreleased pet counter and precedes PACKAGE_SOLDIER, so a listener to
// the package event already reads the new count.
TEST_F(GameObjectManagerTest, AddingAPetCountsItBeforeThePackageEvent) {
    auto pet = std::make_shared<PlayerPet>();
    pet->setItemid("910101");
    registry().addUserPet(pet);
    EXPECT_EQ(player_->pets().size(), 1u);
    EXPECT_EQ(registry().getPlayerUnreleasePetCount(), 1);
    EXPECT_EQ(events_, (std::vector<std::string>{"UPDATE", "PACKAGE_SOLDIER"}));

    // The id was set as text and is removed by number; both must name the same pet.
    registry().removePetByDataId(910101);
    EXPECT_TRUE(player_->pets().empty());
    EXPECT_EQ(events_.back(), "PACKAGE_SOLDIER");

    registry().addUserEquipment(std::make_shared<PlayerEquipment>());
    EXPECT_EQ(player_->equipment().size(), 1u);
    // Two events from adding the pet and one from removing it make three, so adding equipment
    // sends none.
    EXPECT_EQ(events_.size(), 3u);
}

// The number and the text 220001 make one entry, and "22000", a mere prefix, must not match it.
TEST_F(GameObjectManagerTest, UnlockListComparesIdsAsText) {
    registry().updateUnlockItemList(220001);
    registry().updateUnlockItemList("220001");
    EXPECT_EQ(registry().unlockItemList.size(), 1u);
    EXPECT_TRUE(registry().isInUnlockList("220001"));
    EXPECT_FALSE(registry().isInUnlockList("22000"));
}

TEST_F(GameObjectManagerTest, SessionValidityStaysFalse) {
    // Checked first because a registry that never was valid would pass the last line too.
    EXPECT_TRUE(registry().isSessionValid());
    registry().invalidateSession();
    EXPECT_FALSE(registry().isSessionValid());
}

}  // namespace
}  // namespace dvk::test
