// Rewards, loot drops, planned-change checks and the list formats.

#include "PlayerTestSupport.h"
#include "game/model/player/GameUtils.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/model/player/PlayerPet.h"

namespace dvk::test {
namespace {

// Each case starts with no loot waiting and an active player holding known amounts: 4 power
// stamped at the current time and 10 coin. The expected totals below are counted from these
// numbers, so changing one here changes the sums in several cases.
class GameUtilsTest : public PlayerModelTest {
protected:
    void SetUp() override {
        PlayerModelTest::SetUp();
        // The counter is static and outlives a case. Drops left waiting by an earlier case would
        // otherwise lengthen the delays of the next ones.
        GameUtils::lootsNum = 0;
        player_ = makeActivePlayer();
        // This sets level 1 and its energy cap of 21, far enough above the amounts used here that
        // an energy gain is not cut off.
        player_->setUserLevelAndMaxEnergy(0);
        player_->power = 4;
        // With the clock stamped now, no regeneration has built up yet and energy reads as exactly
        // the stored 4.
        player_->setPwupdatetimeMs(now());
        player_->coin = 10;
    }
    std::shared_ptr<Player> player_;
};

// A loot source as the loot drop sees it: only its position is read.
struct Entity : IIsoMapEntity {
    double x() const override { return 1; }
    double y() const override { return 2; }
    double z() const override { return 3; }
    int gridX() const override { return 0; }
    int gridY() const override { return 0; }
    int gridWidth() const override { return 1; }
    int gridLength() const override { return 1; }
    void moveToGrid(int, int) override {}
    std::string cacheKey() const override { return "Source"; }
    bool isType(const std::string&) const override { return false; }
    std::string toString() const override { return "[Source]"; }
    double assetX() const override { return 0; }
    double assetY() const override { return 0; }
    double currentScreenX() const override { return 0; }
    double currentScreenY() const override { return 0; }
    bool isInViewableArea() const override { return true; }
    bool mouseEnabled() const override { return false; }
    void setMouseEvents(bool) override {}
    bool isWalkable() const override { return true; }
    bool isBuildable() const override { return true; }
    bool isDrivable() const override { return false; }
};

TEST_F(GameUtilsTest, AccountChangesRaiseFieldsAndPowerGoesThroughEnergy) {
    int updates = 0;
    auto h = registry().listen("ActivePlayerUpdateEvent.UPDATE", [&](Event&) { ++updates; });
    // Number text is parsed (10 + 12 = 22 coin) and 2.7 is cut to 2 wood. The power key is added
    // to the current energy, 4 + 5 = 9. The essence text still counts as an applied key, while the
    // unknown name raises no update, which makes 4 updates for 5 keys.
    GameUtils::addReward(Value::object({{"Account", Value::object({{"coin", "12"},
                                                                   {"wood", 2.7},
                                                                   {"power", 5},
                                                                   {"essence", "lots"},
                                                                   {"noField", 3}})}}));
    EXPECT_EQ(player_->coin, 22);
    EXPECT_EQ(player_->wood, 2);
    EXPECT_EQ(player_->energy(), 9);
    EXPECT_EQ(player_->essence, 0);  // text that is not a number counts as 0
    EXPECT_EQ(updates, 4);           // one per applied key
}

TEST_F(GameUtilsTest, PackagePetsTicketsAndEquipment) {
    // Both lists start empty, so the counts read afterwards come from the reward alone.
    registry().setActivePlayerPackage(
        Value::object({{"item", Value::array()}, {"skill", Value::array()}}));
    registry().horseRaceInfo = Value::object({{"horse_tickets", 2}});
    // Package entries carry just an id and a count, so the kind has to be looked up: 300 exists as
    // item and skill and goes to the items, 700 lands in the skills, and 4242 is not added to the
    // items. The unknown pet member does not stop exp from being filled.
    GameUtils::addReward(Value::object({
        {"Package", Value::object({{"a", Value::object({{"id", 300},
                                                        {"count", 2}})},  // item and skill: an item
                                   {"b", Value::object({{"id", 700}, {"count", 1}})},
                                   {"c", Value::object({{"id", 4242}, {"count", 1}})}})},
        {"Pet", Value::array({Value::object({{"itemid", "910101"}, {"exp", 3}, {"bogus", 1}})})},
        {"user_horse_race", Value::object({{"horse_tickets", 3}})},
        {"Equipment", Value::array({Value::object({{"dataid", 8}, {"itemid", "813001"}})})},
    }));
    EXPECT_EQ(registry().getPlayerPackageById(300, "item"), 2);
    EXPECT_EQ(registry().getPlayerPackageById(300, "skill"), 0);
    EXPECT_EQ(registry().getPlayerPackageById(700, "skill"), 1);
    EXPECT_EQ(registry().getPlayerPackageById(4242, "item"), 0);
    ASSERT_EQ(player_->pets().size(), 1u);
    EXPECT_EQ(player_->pets()[0]->exp, 3);
    // A rewarded pet joins the player's list and also raises the count of pets not yet released,
    // so both have to move together.
    EXPECT_EQ(registry().getPlayerUnreleasePetCount(), 1);
    // Tickets are added to the 2 already held rather than replacing them.
    EXPECT_EQ(registry().horseRaceInfo["horse_tickets"].toInt32(), 5);
    ASSERT_EQ(player_->equipment().size(), 1u);
    EXPECT_EQ(player_->equipment()[0]->dataid, 8);

    // Here the equipment comes as a keyed object instead of a list, and zero tickets are granted.
    // Neither changes anything.
    GameUtils::addReward(
        Value::object({{"Equipment", Value::object({{"x", Value::object({{"dataid", 9}})}})},
                       {"user_horse_race", Value::object({{"horse_tickets", 0}})}}));
    EXPECT_EQ(player_->equipment().size(), 1u);  // not a list: skipped
    EXPECT_EQ(registry().horseRaceInfo["horse_tickets"].toInt32(), 5);
    // No expectation follows; the case passes if a null reward is simply survived.
    GameUtils::addReward(Value());  // nothing
}

TEST_F(GameUtilsTest, LootDropsAppearOneAfterAnotherAndHeartsReportAtOnce) {
    Entity source;
    // Five calls leave a count of 3, because amounts of 0 and -1 are ignored and take no place in
    // the queue.
    GameUtils::addLootIcon(5, "100001", &source);
    GameUtils::addLootIcon(1, "100023", &source);
    GameUtils::addLootIcon(2, "100024", &source, "77");
    GameUtils::addLootIcon(0, "100023", &source);
    GameUtils::addLootIcon(-1, "100023", &source);
    EXPECT_EQ(GameUtils::lootsNum, 3);
    // No virtual time has passed yet, so the quest reports do not wait for the icons to appear.
    // The drop of 100001 reports nothing.
    EXPECT_EQ(quests_.calls, (std::vector<std::string>{"RedheartCollection 100023 1 report",
                                                       "BlackheartCollection 100024 2 report"}));
    // Each drop waits 200 ms for every drop counted so far, itself included: 200, 400 and 600.
    // Advancing by exactly 600 therefore reaches the last one.
    double start = runtime_.scheduler().now();
    advanceMs(600);
    ASSERT_EQ(loot_.shown.size(), 3u);
    EXPECT_DOUBLE_EQ(loot_.shown[0].second - start, 200);
    EXPECT_DOUBLE_EQ(loot_.shown[1].second - start, 400);
    EXPECT_DOUBLE_EQ(loot_.shown[2].second - start, 600);
    // The optional last argument travels with the drop until it is shown.
    EXPECT_EQ(loot_.shown[2].first.collectionItemId, "77");
    // Showing a drop gives back its place in the count; if it did not, later drops would start
    // ever later.
    EXPECT_EQ(GameUtils::lootsNum, 0);
}

TEST_F(GameUtilsTest, ADropTheLootCannotShowIsNeitherCountedNorReported) {
    Entity source;
    // The loot double turns this item away. The same item does report to the quests when it is
    // accepted, so the empty call list below comes from the refusal.
    loot_.refusedItem = "100023";
    GameUtils::addLootIcon(1, "100023", &source);
    EXPECT_EQ(GameUtils::lootsNum, 0);
    EXPECT_TRUE(quests_.calls.empty());
    GameUtils::addLootIcon(5, "100001", &source);
    EXPECT_EQ(GameUtils::lootsNum, 1);
    // The accepted drop appears after 200 ms, not 400, which shows that the refused one took no
    // place in the queue.
    advanceMs(200);
    ASSERT_EQ(loot_.shown.size(), 1u);
    EXPECT_EQ(loot_.shown[0].first.itemId, "100001");
}

TEST_F(GameUtilsTest, CancellingPendingDropsDropsTheirTimersAndCount) {
    Entity source;
    GameUtils::addLootIcon(5, "100001", &source);
    GameUtils::addLootIcon(2, "100003", &source);
    // The two drops are due at 200 and 400 ms, so one has been shown and one is still waiting when
    // the cancel comes.
    advanceMs(200);
    EXPECT_EQ(GameUtils::lootsNum, 1);
    GameUtils::cancelPendingLoot();
    EXPECT_EQ(GameUtils::lootsNum, 0);
    // This runs well past the 400 ms mark. If the cancel reset only the count and left the timer
    // alive, a second icon would appear here.
    advanceMs(1000);
    EXPECT_EQ(loot_.shown.size(), 1u);
    // A later drop is timed from an empty count again.
    GameUtils::addLootIcon(3, "100001", &source);
    advanceMs(200);
    EXPECT_EQ(loot_.shown.size(), 2u);
}

TEST_F(GameUtilsTest, PlannedChanges) {
    player_->population = 8;
    player_->populationmax = 10;
    struct Case {
        const char* field;
        double change;
        bool valid;
    } cases[] = {
        {"population", 2, true},      {"population", 3, false}, {"populationmax", -2, true},
        {"populationmax", -3, false}, {"energy", 0, true},      {"energy", -5, false},
        {"energy", -4, true},         {"coin", 1000, true},     {"coin", -11, false}};
    // Limits are inclusive. Population 8 of 10 takes +2 but not +3, and the maximum may fall by 2
    // to 8 but not to 7, below the people already there. Energy 4 may be spent down to 0, and 10
    // coin cannot cover 11. The field and change are streamed because all rows fail on the same
    // line.
    for (const auto& c : cases)
        EXPECT_EQ(GameUtils::validatePlayer(c.field, c.change), c.valid)
            << c.field << " " << c.change;
}

TEST_F(GameUtilsTest, ListFormats) {
    // Empty text yields two numeric zeros, whereas parsed parts stay text. The number of parts
    // follows the input, so a second element is not guaranteed, as "3" shows.
    EXPECT_TRUE(GameUtils::parseGrid("").deepEquals(Value::array({0, 0})));
    EXPECT_TRUE(GameUtils::parseGrid("2_3").deepEquals(Value::array({"2", "3"})));
    EXPECT_TRUE(GameUtils::parseGrid("3").deepEquals(Value::array({"3"})));
    EXPECT_TRUE(GameUtils::parseGrid("2_3_4").deepEquals(Value::array({"2", "3", "4"})));
    EXPECT_EQ(GameUtils::parseGrid("__").size(), 2u);

    // Commas separate the entries and colons the fields. A missing count is left out of the entry
    // rather than set to 0, so readers have to test for it.
    Value need = GameUtils::needItemStringToArray("item:300:2,coin:1");
    ASSERT_EQ(need.size(), 2u);
    EXPECT_EQ(need[0]["count"].toString(), "2");
    EXPECT_FALSE(need[1].has("count"));
    // Even empty text gives one entry, with an empty type, so the size cannot be used to tell that
    // nothing is needed.
    EXPECT_EQ(GameUtils::needItemStringToArray("")[0]["type"].toString(), "");
    Value effects = GameUtils::effectStringToArray("atk:5");
    EXPECT_EQ(effects[0]["num"].toString(), "5");

    // Dashes separate the points and commas the two coordinates, which remain text.
    Value routes = GameUtils::routeStringToArray("a,b-c,d");
    EXPECT_TRUE(
        routes.deepEquals(Value::array({Value::array({"a", "b"}), Value::array({"c", "d"})})));

    // With a comma after the first character, the parts are followed by the whole text as an extra
    // last element. A leading comma does not split: the text comes back as a single element.
    EXPECT_TRUE(GameUtils::rewordStringToArray("a,b").deepEquals(Value::array({"a", "b", "a,b"})));
    EXPECT_TRUE(GameUtils::rewordStringToArray("a").deepEquals(Value::array({"a"})));
    EXPECT_TRUE(GameUtils::rewordStringToArray(",a").deepEquals(Value::array({",a"})));

    // Each value is used for one replacement, so the second {0} stays as it is.
    EXPECT_EQ(GameUtils::replaceFeedObjectBrace("{0} and {1} and {0}", {Value("x"), Value(2)}),
              "x and 2 and {0}");
}

TEST_F(GameUtilsTest, NumericHelpers) {
    std::vector<double> list = {1, 3, 5, 7, 9};
    // The bounds are the first and last index of an ascending list, and the result is an index,
    // not the value. A lower bound above the upper one finds nothing, even for a number that is in
    // the list.
    EXPECT_EQ(GameUtils::arraySearch(7, list, 0, 4), 3);
    EXPECT_EQ(GameUtils::arraySearch(4, list, 0, 4), -1);
    EXPECT_EQ(GameUtils::arraySearch(1, list, 3, 2), -1);  // empty range
    // Both sides are cut to whole numbers before comparing: "5" against 3 gives 1, and below 3
    // against 3.9 counts as equal.
    EXPECT_EQ(GameUtils::sortOnbyInt(Value::object({{"n", "5"}}), Value::object({{"n", 3.9}}), "n"),
              1);
    EXPECT_EQ(GameUtils::sortOnbyInt(Value::object({{"n", 3}}), Value::object({{"n", 3.9}}), "n"),
              0);
    // The draws are random, so the range is sampled many times: 20 may occur, 30 may not.
    for (int i = 0; i < 200; ++i) {
        double v = GameUtils::randBetween(20, 30);
        EXPECT_GE(v, 20);
        EXPECT_LT(v, 30);
    }
    EXPECT_EQ(GameUtils::getMoney("energy", 3), 6);
    EXPECT_EQ(GameUtils::getMoney("coin", 3), 2);  // ceiling of 1.5
}

}  // namespace
}  // namespace dvk::test
