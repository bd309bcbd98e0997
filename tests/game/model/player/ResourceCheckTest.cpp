// Costs, affordability checks with the offer to buy what is missing, lock
// texts, parsers, the formation check and pet level progress.

#include "PlayerTestSupport.h"
#include "game/model/Pet.h"
#include "game/model/PetLevel.h"
#include "game/model/Product.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/model/player/PlayerPet.h"

namespace dvk::test {
namespace {

// Every test starts with an active player holding 100 coin, 50 wood and 10 points, and the limits
// below are measured against these amounts.
class ResourceCheckTest : public PlayerModelTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because the player is registered with the registry and
        // services it prepares.
        PlayerModelTest::SetUp();
        player_ = makeActivePlayer();
        player_->coin = 100;
        player_->wood = 50;
        player_->points = 10;
        // The own ore picks the Gem row that turns slots such as gem1 into ore names, so the gem
        // costs below depend on it.
        player_->selfore = "crystal";
    }
    std::shared_ptr<Player> player_;
};

TEST_F(ResourceCheckTest, EnoughAndNotEnough) {
    // A cost is a negative change. Spending exactly all 100 coin is allowed.
    EXPECT_TRUE(registry().checkUserStatus({{"coin", -100}}));
    EXPECT_TRUE(needResource_.offers.empty());

    // The check goes on after the first shortage and puts both into one offer: 101 - 100 is 1
    // coin, and 60 - 50 is 10 wood.
    EXPECT_FALSE(registry().checkUserStatus({{"coin", -101}, {"wood", -60}}));
    ASSERT_EQ(needResource_.offers.size(), 1u);
    EXPECT_EQ(needResource_.offers[0], (std::vector<ResourceShortfall>{{"coin", 1}, {"wood", 10}}));
    EXPECT_EQ(player_->coin, 100);  // the check changes nothing

    EXPECT_FALSE(registry().checkUserStatus({{"coin", -500}}, false));
    EXPECT_EQ(needResource_.offers.size(), 1u);  // offer switched off
}

TEST_F(ResourceCheckTest, AShortageOfPointsEndsTheCheckWithoutAnEntry) {
    // Points are looked at first and end the check at once, so the missing coin never gets into an
    // offer.
    EXPECT_FALSE(registry().checkUserStatus({{"points", -50}, {"coin", -500}}));
    EXPECT_TRUE(needResource_.offers.empty());
    // No offer, but the player is told why.
    ASSERT_EQ(messages_.boxes.size(), 1u);
    EXPECT_EQ(messages_.boxes[0].text, "Not enough points");
    EXPECT_EQ(player_->points, 10);

    // In this order the coin shortage is already noted when the points end the check. The offer is
    // still made, with that single entry and without the message about points.
    EXPECT_FALSE(registry().checkUserStatus({{"coin", -500}, {"points", -50}}));
    ASSERT_EQ(needResource_.offers.size(), 1u);
    EXPECT_EQ(needResource_.offers[0].size(), 1u);
    EXPECT_EQ(messages_.boxes.size(), 1u);  // the offer alone speaks

    EXPECT_FALSE(registry().checkUserStatus({{"points", -50}}, false));
    EXPECT_EQ(messages_.boxes.size(), 1u);  // switched off: nothing queued
}

TEST_F(ResourceCheckTest, TheCompletionReachesTheOffer) {
    // The -1 means not called yet. The check only passes the function on, and it runs when the
    // shop reports back.
    int completed = -1;
    registry().checkUserStatus({{"coin", -101}}, true, [&](int arg) { completed = arg; });
    ASSERT_TRUE(needResource_.lastCompletion);
    needResource_.lastCompletion(0);
    EXPECT_EQ(completed, 0);
}

TEST_F(ResourceCheckTest, OnQqPengyouOneMessageBoxListsEveryShortage) {
    snsId_ = "qq_pengyou";
    EXPECT_FALSE(registry().checkUserStatus({{"coin", -101}, {"wood", -60}}));
    EXPECT_TRUE(needResource_.offers.empty());
    ASSERT_EQ(messages_.boxes.size(), 1u);
    // The text repeats strengthen_error1 for each shortage, with {0} replaced by the resource's
    // name. The template ends in a space, and so does the whole message.
    EXPECT_EQ(messages_.boxes[0].text, "Not enough Coins. Not enough Wood. ");
    EXPECT_FALSE(messages_.boxes[0].cancel);
}

TEST_F(ResourceCheckTest, ApplyingAChangeWritesTotalsWithOneEvent) {
    int updates = 0;
    auto h = registry().listen("ActivePlayerUpdateEvent.UPDATE", [&](Event&) { ++updates; });
    // This only works out the new totals: wood would be 50 - 20 = 30, while the player still has
    // 50.
    Value totals = registry().getModifyValue({{"wood", -20}, {"coin", 5}});
    EXPECT_EQ(totals["wood"].toInt32(), 30);
    EXPECT_EQ(player_->wood, 50);
    // Both changes are applied under a single update event, so listeners are not called once per
    // resource.
    EXPECT_TRUE(registry().reducePlayerResource({{"wood", -20}, {"coin", 5}}));
    EXPECT_EQ(player_->wood, 30);
    EXPECT_EQ(player_->coin, 105);
    EXPECT_EQ(updates, 1);
    // Only 30 wood is left, so a cost of 31 is refused and nothing is taken.
    EXPECT_FALSE(registry().reducePlayerResource({{"wood", -31}}));
    EXPECT_EQ(player_->wood, 30);
}

TEST_F(ResourceCheckTest, ProductCostInItsFixedOrder) {
    // The row names coin, essence and then gem, yet the gem cost comes before the essence. The
    // order belongs to the method, not to the attributes.
    ResourceChange cost = registry().getProductCost("323");
    ASSERT_EQ(cost.size(), 3u);
    EXPECT_EQ(cost.entries()[0], (ResourceChange::Entry{"coin", -200}));
    EXPECT_EQ(cost.entries()[1], (ResourceChange::Entry{"agate", -5}));  // gem1 of crystal's order
    EXPECT_EQ(cost.entries()[2], (ResourceChange::Entry{"essence", -30}));
    ResourceChange other = registry().getProductCost("322");
    // A cash_cost is charged as points.
    EXPECT_EQ(other.entries()[0], (ResourceChange::Entry{"points", -7}));
    EXPECT_EQ(other.entries()[1], (ResourceChange::Entry{"wood", -20}));
    // An unknown product gives an empty cost, not an error.
    EXPECT_TRUE(registry().getProductCost("nothing").empty());
}

TEST_F(ResourceCheckTest, OresOtherThanOneOwn) {
    // The result does not follow the slots of the crystal row, where agate comes before diamond.
    EXPECT_EQ(registry().getUnselfOre(),
              (std::vector<std::string>{"diamond", "agate", "topaz", "ruby"}));
    // Without an own ore nothing is left out, and all five are returned.
    player_->selfore = "";
    EXPECT_EQ(registry().getUnselfOre().size(), 5u);
}

TEST_F(ResourceCheckTest, LockTexts) {
    const Product* needsLevelAndPopulation = registry().getProductById("600");
    ASSERT_NE(needsLevelAndPopulation, nullptr);
    player_->setLevel(3);
    player_->population = 200;
    // Only unmet conditions are named. A population of 200 covers the needed 100, but the product
    // stays locked until the level is reached too.
    EXPECT_EQ(registry().isLock(*needsLevelAndPopulation), "Requires level 5");
    player_->setLevel(6);
    EXPECT_EQ(registry().isLock(*needsLevelAndPopulation), "");
    player_->setLevel(3);
    player_->population = 10;
    // With both conditions unmet, the two texts are joined by the "or" text from the settings.
    EXPECT_EQ(registry().isLock(*needsLevelAndPopulation),
              "Requires level 5 or Requires 100 population");
    // The list holds the product's map_item_id, 910101, and not the product id 600. An item on it
    // counts as unlocked even though level and population still fall short.
    registry().updateUnlockItemList("910101");
    EXPECT_EQ(registry().isLock(*needsLevelAndPopulation), "");

    const Product* needsBattle = registry().getProductById("602");
    EXPECT_EQ(registry().isLock(*needsBattle), "Requires a campaign battle");
    player_->pveBattleStatus = std::make_shared<PlayerPVEStatus>();
    // The product asks for battle 1010101, and a map index of 1010102 lies past it. Before this
    // line the player has no battle status at all, which counts as locked.
    player_->pveBattleStatus->nowmapindex = 1010102;
    EXPECT_EQ(registry().isLock(*needsBattle), "");
}

TEST_F(ResourceCheckTest, PetsThePlayerCouldUnlock) {
    // Level 5 and population 100 are exactly what product 600 asks for, so reaching the limits is
    // enough.
    player_->setLevel(5);
    player_->population = 100;
    auto pets = registry().getPlayerUnLockPet(*player_);
    // 910102 is special; 910103 needs a battle within reach.
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_EQ(pets[0]->id, "910101");
    EXPECT_EQ(pets[1]->id, "910103");
    // One level lower, the pet of product 600 drops out and one pet remains.
    player_->setLevel(4);
    EXPECT_EQ(registry().getPlayerUnLockPet(*player_).size(), 1u);
}

TEST_F(ResourceCheckTest, CompactTextParsers) {
    // A repeated key keeps its last value, so coin ends as 7 and not 150 or 157. The values stay
    // text.
    Value pairs = GameObjectManager::parseStr("coin:150,wood:20,coin:7");
    EXPECT_EQ(pairs["coin"].toString(), "7");
    EXPECT_EQ(pairs["wood"].toString(), "20");
    // Commas separate the slots and bars the fields. Of "coin:10" only the part after the colon is
    // kept.
    auto slots = GameObjectManager::parseOfficeStr("clerk|coin:10|social:2,guard|coin:5|social:1");
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0], (OfficeSlot{"clerk", "10", "2"}));
    EXPECT_EQ(slots[1], (OfficeSlot{"guard", "5", "1"}));
    // The slot name is translated through the row of the player's own ore: gem2 of crystal is
    // diamond.
    Value field = registry().getGemCostField("gem2:8");
    EXPECT_EQ(field["gem_field"].toString(), "diamond");
    EXPECT_EQ(field["cost_count"].toString(), "8");
}

// Adds helpers that give the player pets and one formation. In these tests pets with status 1 or 2
// can fight, while status 3 makes a pet unavailable.
class FormationCheckTest : public ResourceCheckTest {
  protected:
    void withPets(std::initializer_list<std::pair<const char*, int>> pets) {
        Value list = Value::array();
        for (auto [kind, status] : pets)
            list.push(Value::object({{"itemid", kind}, {"status", status}}));
        applyProperties(*player_, Value::object({{"pets", list}}));
    }
    // The text lists nine cells separated by commas, where 0 is an empty cell and another number
    // is the kind of pet wanted. Status 1 marks the record as the default one.
    void withFormation(const char* cells) {
        player_->zhenfa = Value::array(
            {Value::object({{"zhenfaid", 1}, {"status", 1}, {"positioninfo", cells}})});
    }
    int started_ = 0;
    std::function<void()> start_ = [this] { ++started_; };
};

TEST_F(FormationCheckTest, AllPetsAvailableStartAtOnce) {
    withPets({{"910101", 1}, {"910103", 2}, {"910101", 1}});
    withFormation("910101,0,910103,0,910101,0,0,0,0");
    auto cells = registry().getSpecPetInCurrentlyZhenfa();
    ASSERT_EQ(cells.size(), 9u);
    ASSERT_NE(cells[0], nullptr);
    ASSERT_NE(cells[4], nullptr);
    // Each pet fills one cell only, so a kind placed twice needs two pets of that kind.
    EXPECT_NE(cells[0], cells[4]);  // two cells of one kind take two pets
    registry().checkZhenfaPosition(start_);
    EXPECT_EQ(started_, 1);
    EXPECT_TRUE(messages_.boxes.empty());
}

TEST_F(FormationCheckTest, SomeMissingAsksAndNoneAvailableOpensTheEditor) {
    // The formation wants three pets, but there is only one 910101 for two cells and the 910103
    // has status 3. One cell of three can be filled, so the player is asked first.
    withPets({{"910101", 1}, {"910103", 3}});
    withFormation("910101,910101,910103,0,0,0,0,0,0");
    registry().checkZhenfaPosition(start_);
    ASSERT_EQ(messages_.boxes.size(), 1u);
    EXPECT_EQ(messages_.boxes[0].text, "Cells empty");
    EXPECT_EQ(messages_.boxes[0].okLabel, "Fight");
    EXPECT_TRUE(messages_.boxes[0].cancel);
    EXPECT_EQ(started_, 0);
    messages_.boxes[0].cancel();  // no cancel action given: the editor opens
    EXPECT_EQ(formations_.opened, 1);
    // The fake keeps the box, so the test can press the second button of the same box. Only this
    // one starts the battle.
    messages_.boxes[0].ok();
    EXPECT_EQ(started_, 1);

    // The only pet wanted is unavailable, so there is nothing to confirm. A plain message appears,
    // and its ok opens the editor for the second time.
    withFormation("910103,0,0,0,0,0,0,0,0");
    registry().checkZhenfaPosition(start_);
    ASSERT_EQ(messages_.boxes.size(), 2u);
    EXPECT_EQ(messages_.boxes[1].text, "No troops");
    messages_.boxes[1].ok();
    EXPECT_EQ(formations_.opened, 2);
}

TEST_F(FormationCheckTest, TroopsComeFromTheDefaultRecordAsStored) {
    // Kind 920101 has no row in the Pet table, so the cell is matched against the player's own
    // pets alone.
    withPets({{"910101", 1}, {"920101", 1}});
    // Ids and status as numeric texts; the second record is the default.
    player_->zhenfa = Value::array(
        {Value::object(
             {{"zhenfaid", "1"}, {"status", "0"}, {"positioninfo", "910101,0,0,0,0,0,0,0,0"}}),
         Value::object(
             {{"zhenfaid", "2"}, {"status", "1"}, {"positioninfo", "0,0,920101,0,0,0,0,0,0"}})});
    auto cells = registry().getSpecPetInCurrentlyZhenfa();
    ASSERT_EQ(cells.size(), 9u);
    // Only cell 2 is filled. The first record also names a pet the player has, and using it would
    // have filled cell 0.
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i] != nullptr, i == 2) << i;
    EXPECT_EQ(cells[2]->itemid(), "920101");
    registry().checkZhenfaPosition(start_);
    EXPECT_EQ(started_, 1);

    // An empty cell list text is nine empty cells: no troops.
    withFormation("");
    EXPECT_EQ(registry().getSpecPetInCurrentlyZhenfa().size(), 9u);
    registry().checkZhenfaPosition(start_);
    ASSERT_EQ(messages_.boxes.size(), 1u);
    EXPECT_EQ(messages_.boxes[0].text, "No troops");
}

TEST_F(FormationCheckTest, NoFormationAtAllShowsNoTroops) {
    // Without a record the result is an empty list, not nine empty cells. Both lead to the same
    // message.
    EXPECT_TRUE(registry().getSpecPetInCurrentlyZhenfa().empty());
    registry().checkZhenfaPosition(start_);
    ASSERT_EQ(messages_.boxes.size(), 1u);
    EXPECT_EQ(messages_.boxes[0].text, "No troops");
}

TEST_F(ResourceCheckTest, PetLevelProgress) {
    struct Case {
        std::int32_t exp;
        // The level starts are 0, 10 and 30. Experience 15 is level 2 and shows 15 - 10 = 5 out of
        // 30 - 10 = 20. The last level has no next start, so it shows the whole experience against
        // its own start, as in 45/30.
        const char* text;
    } cases[] = {{4, "Lv.1  4/10"}, {15, "Lv.2  5/20"}, {30, "Lv.3  30/30"}, {45, "Lv.3  45/30"}};
    for (const auto& c : cases) {
        // Emptied so that only this round's pet can be found.
        player_->pets().clear();
        applyProperties(
            *player_,
            Value::object(
                {{"pets", Value::array({Value::object({{"itemid", "910101"}, {"exp", c.exp}})})}}));
        auto info = registry().getPlayerPetInfo("910101");
        ASSERT_TRUE(info);
        EXPECT_EQ(info->string, c.text) << c.exp;
    }
    // A kind the player does not own still gets a text, with a 5 that does not come from the level
    // table. An empty id gives no info at all.
    EXPECT_EQ(registry().getPlayerPetInfo("555")->string, "Lv.1  0/5");
    EXPECT_FALSE(registry().getPlayerPetInfo(""));
    // An empty entry in the pet list is skipped; the pet after it decides.
    player_->pets().insert(player_->pets().begin(), nullptr);
    ASSERT_TRUE(registry().getPlayerPetInfo("910101"));
    EXPECT_EQ(registry().getPlayerPetInfo("910101")->string, "Lv.3  45/30");
}

TEST_F(ResourceCheckTest, MainCityLevelAndListLookups) {
    // Without a building 200001 the level is 1. Afterwards the level of that building is used.
    EXPECT_EQ(registry().getMainCityLevel(), 1);
    applyProperties(
        *player_,
        Value::object(
            {{"buildings", Value::array({Value::object({{"itemid", "200001"}, {"level", 4}})})}}));
    EXPECT_EQ(registry().getMainCityLevel(), 4);

    // The stored raid_id is text and the argument a number, and they still match. No match gives a
    // null value.
    player_->raidInfo = Value::array({Value::object({{"raid_id", "3"}, {"allow_enter_count", 2}})});
    EXPECT_EQ(registry().getRaidInfoById(3)["allow_enter_count"].toInt32(), 2);
    EXPECT_TRUE(registry().getRaidInfoById(4).isNull());

    player_->user_beinvade = Value::array(
        {Value::object({{"invadegameuid", "55"}, {"photourl", "p"}, {"displayname", "Bo"}})});
    registry().updateBeInvadeRequestId(55, 9);
    // The entry had no such list before. The call finds it by invadegameuid, creates the list and
    // puts the 9 in it.
    EXPECT_EQ(player_->user_beinvade[0]["requesthelpgameuid"][0].toInt32(), 9);
    registry().removeFreindTroops(*player_, Value::array({1, 2}), "55");
    // Whatever the method's name suggests, the matching entry now holds the two troops that were
    // passed in.
    EXPECT_EQ(player_->user_beinvade[0]["friendtroops"].size(), 2u);
    // Set before the lookup, which reads the invaders of the area's target player. The name it
    // returns is the entry's displayname.
    area_.target = player_.get();
    EXPECT_EQ(registry().getInvadingUser("55")["name"].toString(), "Bo");
    EXPECT_TRUE(registry().getInvadingUser("56").isNull());
}

}  // namespace
}  // namespace dvk::test
