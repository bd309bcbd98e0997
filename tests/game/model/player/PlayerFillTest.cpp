// Filling a player from a LoadGame-shaped server object, and the lists and
// lookups built from it.

#include <cmath>

#include "PlayerTestSupport.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/model/player/PlayerGamble.h"
#include "game/model/player/PlayerGambleExchange.h"
#include "game/model/player/PlayerGarbage.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerProp.h"
#include "game/model/player/PlayerTech.h"
#include "game/model/player/PlayerTimeQueue.h"
#include "runtime/Log.h"

namespace dvk::test {
namespace {

// Shared by the fill cases. The values keep the mixed forms of a server reply: numbers sent as
// text, a product id sent as a number, techs packed as text, and members left out so that defaults
// show.
Value loadGameReply() {
    return Value::object({
        {"uid", "u1"},
        {"uname", "Alice"},
        {"gameuid", "777"},
        {"coin", 1500},
        {"exp", 35},
        {"level", 0},
        {"points", 12},
        {"wood", 50},
        {"essence", 9},
        {"population", 4},
        {"populationmax", 20},
        {"power", 10},
        {"pwupdatetime", 1767225000},
        {"updatetime", 1767225100},
        {"selfore", "crystal"},
        {"diamond", 3},
        {"ruby", 2},
        {"socialxpbad", 5},
        {"reserve1", 2},
        {"user_map", Value::array({Value::object({{"iso_x", 0}, {"iso_y", 0}}),
                                   Value::object({{"iso_x", 8}, {"iso_y", 0}})})},
        {"buildings",
         Value::array(
             {Value::object({{"dataid", 11},
                             {"itemid", "211"},
                             {"iso_x", 3},
                             {"iso_y", 4},
                             {"level", 2},
                             {"direction", "NE"},
                             {"construct_step", 7},
                             {"product_id", 323},
                             {"updatetime", 1767225000}}),
              Value::object({{"dataid", 12}, {"itemid", "224"}, {"iso_x", 9}, {"iso_y", 9}})})},
        {"props", Value::array({Value::object(
                      {{"dataid", 21}, {"itemid", "5001"}, {"iso_x", 1}, {"iso_y", 1}})})},
        {"road_walls", Value::array({Value::object({{"dataid", 31}, {"itemid", "1001"}})})},
        {"pets",
         Value::array(
             {Value::object({{"itemid", "940101"}, {"dataid", 5}, {"status", 1}, {"exp", 15}}),
              Value::object({{"itemid", "910101"}, {"dataid", 6}, {"status", 3}})})},
        {"garbages", Value::array({Value::object({{"dataid", 41}, {"itemid", "9001"}})})},
        {"tech", Value::array({"5:2", "2:1"})},
        {"usertimequeue",
         Value::array({Value::object(
             {{"typeid", 4}, {"times", 1}, {"activatetime", 30}, {"updatetime", 1767225500}})})},
        {"gamble",
         Value::array({Value::object({{"gambleid", 1}, {"reward_num", 3}, {"times", 2}})})},
        {"gambleexchange",
         Value::array({Value::object(
             {{"id", 7}, {"exchange", "pet:910101"}, {"cost", "2:30"}, {"status", 0}})})},
        {"upgrade_soldier_list",
         Value::array({Value::object({{"itemid", 910101}, {"upgrade_content", "x"}})})},
        {"user_beinvade",
         Value::array({Value::object({{"fgameuid", "888"}, {"invadegameuid", "888"}})})},
    });
}

class PlayerFillTest : public PlayerModelTest {};

TEST_F(PlayerFillTest, LoadGameReplyFillsScalarsAndOwnedLists) {
    Player p;
    applyProperties(p, loadGameReply());

    EXPECT_EQ(p.uname, "Alice");
    EXPECT_EQ(p.coin, 1500);
    EXPECT_EQ(p.level(), 1);  // 0 is stored as 1
    // The energy clock is scaled from seconds to milliseconds on filling, but the player's own
    // updatetime is not, so the two cannot be compared directly.
    EXPECT_DOUBLE_EQ(p.pwupdatetime(), 1767225000.0 * 1000);
    EXPECT_DOUBLE_EQ(p.updatetime, 1767225100);  // kept in seconds
    EXPECT_EQ(p.diamond(), 3);
    EXPECT_EQ(p.ruby(), 2);

    // The member is called user_map on the wire; each entry becomes the corner of an opened block.
    ASSERT_EQ(p.expanedMapPoints().size(), 2u);
    EXPECT_EQ(p.expanedMapPoints()[1], GridPoint(8, 0));

    ASSERT_EQ(p.buildings().size(), 2u);
    const auto& mill = *p.buildings()[0];
    EXPECT_EQ(mill.dataid(), 11);
    EXPECT_EQ(mill.direction(), "NE");
    // The number 323 is stored as text, the form in which product ids are compared.
    EXPECT_EQ(mill.product_id(), "323");
    EXPECT_DOUBLE_EQ(mill.updatetime(), 1767225000.0 * 1000);
    EXPECT_EQ(mill.construct_step(), 5);  // stored 7, the record has 5 steps
    EXPECT_FALSE(mill.isConstructing());
    // The second building was sent without a level and gets 1.
    EXPECT_EQ(p.buildings()[1]->level(), 1);

    ASSERT_EQ(p.props().size(), 1u);
    EXPECT_LT(p.props()[0]->id(), 0);  // decorations count down
    EXPECT_GT(mill.id(), 0);
    ASSERT_EQ(p.road_walls().size(), 1u);
    EXPECT_EQ(p.road_walls()[0]->dataid(), 31);
    ASSERT_EQ(p.garbages().size(), 1u);

    ASSERT_EQ(p.pets().size(), 2u);
    EXPECT_EQ(p.pets()[0]->dataid(), 940101);  // a pet's data id is its kind
    // The data id sent for a pet ends up as its row id. Code that needs one particular pet has to
    // use the row id, since the data id is shared by its kind.
    EXPECT_EQ(p.pets()[0]->rowid(), 5);
    EXPECT_EQ(p.pets()[1]->status(), 3);

    // Each tech arrives as "id:level" text and becomes its own record, in the order sent.
    ASSERT_EQ(p.tech().size(), 2u);
    EXPECT_EQ(p.tech()[0]->id, 5);
    EXPECT_EQ(p.tech()[0]->level, 2);
    EXPECT_DOUBLE_EQ(p.tech()[0]->getTechValue(), 5.7);

    PlayerTimeQueue* q = p.getPlayerTimeQueueById(4);
    ASSERT_NE(q, nullptr);
    EXPECT_DOUBLE_EQ(q->activatetime, 30);
    // The window ends at the start plus the active time, both in seconds, then scaled: 1767225530
    // s becomes 1767225530000 ms.
    EXPECT_DOUBLE_EQ(q->windowEndMs(), (1767225500.0 + 30) * 1000);

    ASSERT_NE(p.getPlayerGambleById(1), nullptr);
    EXPECT_EQ(p.getPlayerGambleById(1)->reward_num, 3);
    PlayerGambleExchange* x = p.getPlayerGambleExchangeById(7);
    ASSERT_NE(x, nullptr);
    // Both texts are split at the colon: "pet:910101" gives the pet kind, and "2:30" gives id 2
    // and amount 30, still as text.
    EXPECT_EQ(x->exchangePetid, "910101");
    EXPECT_EQ(x->cost_id, "2");
    EXPECT_EQ(x->cost_num, "30");

    EXPECT_EQ(p.upgradeSoldierList.size(), 1u);
    EXPECT_TRUE(p.isInvadedThisFriend("888"));
    EXPECT_FALSE(p.isInvadedThisFriend("889"));
}

TEST_F(PlayerFillTest, BadMembersAreSkippedWithALogLineAndTheRestApplied) {
    log::Capture cap;
    Player p;
    // Each bad member fails by itself. Wood comes last, so its value of 70 proves that filling
    // went on after the failures.
    applyProperties(
        p, Value::object({
               {"noSuchMember", 1},
               {"coin", Value::array({1})},                                    // wrong type
               {"buildings", "not a list"},                                    // wrong type
               {"pwupdatetime", "soon"},                                       // not a number
               {"pets", Value::array({5, Value::object({{"itemid", "1"}})})},  // one bad element
               {"wood", 70},
           }));
    // An unknown name and a value of the wrong type log the same wording, so the line alone does
    // not tell them apart.
    EXPECT_TRUE(cap.contains("Failed to find property = noSuchMember on Player"));
    EXPECT_TRUE(cap.contains("Failed to find property = coin on Player"));
    EXPECT_TRUE(cap.contains("Failed to find property = buildings on Player"));
    EXPECT_TRUE(cap.contains("pwupdatetime"));
    EXPECT_EQ(p.coin, 0);
    EXPECT_EQ(p.wood, 70);
    EXPECT_TRUE(p.buildings().empty());
    // The bare 5 in the list is passed over, while the valid pet after it is kept.
    EXPECT_EQ(p.pets().size(), 1u);
    EXPECT_DOUBLE_EQ(p.pwupdatetime(), 0);
    // The clock start is still 0 here, and the time to the next tick must come out finite even so.
    EXPECT_TRUE(std::isfinite(p.millisUntilNextEnergyTick()));  // a number, not NaN
}

TEST_F(PlayerFillTest, AppendingListsAppendAndGambleListsReplace) {
    Player p;
    Value twoBuildings =
        Value::array({Value::object({{"itemid", "211"}}), Value::object({{"itemid", "224"}})});
    applyProperties(p, Value::object({{"buildings", twoBuildings}}));
    // Filling the same list again adds to it, 2 + 2 = 4, without matching the entries already
    // there. Loading a reply twice into one player therefore doubles the buildings.
    applyProperties(p, Value::object({{"buildings", twoBuildings}}));
    EXPECT_EQ(p.buildings().size(), 4u);

    applyProperties(p,
                    Value::object({{"gamble", Value::array({Value::object({{"gambleid", 1}}),
                                                            Value::object({{"gambleid", 2}})})}}));
    // A gamble list stands for the complete state: the one entry replaces both earlier ones, and
    // record 1 can no longer be found.
    applyProperties(
        p, Value::object(
               {{"gamble", Value::array({Value::object({{"gambleid", 2}, {"times", 4}})})}}));
    ASSERT_EQ(p.gamble().size(), 1u);
    EXPECT_EQ(p.gamble()[0]->times, 4);
    EXPECT_EQ(p.getPlayerGambleById(1), nullptr);
}

TEST_F(PlayerFillTest, TimeQueueMergeKeepsTheRecordOrAppendsANewOne) {
    Player p;
    p.updataUserTimeQueueOne(
        Value::object({{"typeid", 1}, {"times", 1}, {"activatetime", 5}, {"updatetime", 100}}));
    // The pointer is kept to show that merging changes the same record, and that appending another
    // one later does not move it.
    PlayerTimeQueue* first = p.getPlayerTimeQueueById(1);
    p.updataUserTimeQueueOne(
        Value::object({{"typeid", 1}, {"times", 2}, {"activatetime", 9}, {"updatetime", 200}}));
    p.updataUserTimeQueueOne(Value::object({{"typeid", 2}, {"times", 3}}));
    ASSERT_EQ(p.usertimequeue().size(), 2u);
    EXPECT_EQ(p.getPlayerTimeQueueById(1), first);
    EXPECT_EQ(first->times, 2);
    EXPECT_DOUBLE_EQ(first->updatetime, 200);
    EXPECT_EQ(p.getPlayerTimeQueueById(2)->times, 3);

    log::Capture cap;
    // Text in place of an object adds no record and is logged.
    p.updataUserTimeQueueOne(Value("garbage"));
    EXPECT_EQ(p.usertimequeue().size(), 2u);
    EXPECT_TRUE(cap.contains("time queue"));
}

TEST_F(PlayerFillTest, FormationsAndOpenedBlocks) {
    Player p;
    // With no formations at all, the default is null and its id reads as 0.
    EXPECT_TRUE(p.getDefaultZhenFa().isNull());
    EXPECT_EQ(p.getDefaultZhenFaDataid(), 0);
    p.zhenfa = Value::array({Value::object({{"zhenfaid", 3}, {"status", 0}}),
                             Value::object({{"zhenfaid", 4}, {"status", 0}})});
    EXPECT_EQ(p.getDefaultZhenFaDataid(), 3);  // none enabled: the first
    // The enabled entry wins although it is last; the position matters only when none is enabled.
    p.zhenfa.push(Value::object({{"zhenfaid", 9}, {"status", 1}}));
    EXPECT_EQ(p.getDefaultZhenFaDataid(), 9);
    EXPECT_EQ(p.getZhenFaData(4)["zhenfaid"].toInt32(), 4);

    EXPECT_FALSE(p.checkPointInExpanedMapPoints({0, 0}));  // no blocks yet, but a list
    // A block is 8 by 8 tiles starting at its corner, so this one covers x 8 to 15 and y 16 to 23.
    // The rows below test both corners and the tiles just outside.
    p.addExpanedMapPoints({8, 16});
    struct Case {
        GridPoint tile;
        bool inside;
    } cases[] = {
        {{8, 16}, true}, {{15, 23}, true}, {{16, 16}, false}, {{8, 24}, false}, {{7, 16}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(p.checkPointInExpanedMapPoints(c.tile), c.inside) << c.tile.x << "," << c.tile.y;
}

TEST_F(PlayerFillTest, PillageBonusEndsAtTheExactExpirySecond) {
    Player p;
    // The bonus depends on how many ids are listed; three of them give 0.06, compared with a
    // tolerance because the value is a floating-point one.
    p.deployed_gameuid = "11,12,13";
    double nowSeconds = now() / 1000;
    // Expiry is kept in whole seconds. After 10 s the clock has reached it, and the bonus is
    // already gone at that second, not one later.
    p.buff_expire_time = static_cast<std::int32_t>(nowSeconds) + 10;
    EXPECT_NEAR(p.pillageBuff(), 0.06, 1e-12);
    advanceSeconds(10);
    EXPECT_EQ(p.pillageBuff(), 0);
}

TEST_F(PlayerFillTest, EquipmentValueAndWearing) {
    Player p;
    applyProperties(
        p, Value::object(
               {{"equipment",
                 Value::array({Value::object({{"dataid", 1}, {"itemid", "813001"}, {"quality", 2}}),
                               Value::object({{"dataid", 2}, {"itemid", "999"}})})}}));
    EXPECT_EQ(p.equipment()[0]->petitemid, "0");  // absent on the wire: worn by nobody
    // Quality 2 counts as one step above the base, which is also why the quality query answers 1.
    // A missing record and a missing piece both give -1, so callers cannot tell the two apart.
    EXPECT_EQ(p.getEquipmentValue(1), 20);        // 10 + 1 x 10
    EXPECT_EQ(p.getEquipmentQualityByDataId(1), 1);
    EXPECT_EQ(p.getEquipmentValue(2), -1);  // no record
    EXPECT_EQ(p.getEquipmentValue(3), -1);  // no piece
    // The first argument is the piece to take off, the second the one to put on. No piece has id
    // -5, so nothing is taken off and piece 1 is simply put on.
    p.changeEquipment(-5, 1, "910101");
    EXPECT_EQ(p.equipment()[0]->petitemid, "910101");
    // Here both halves apply: piece 1 goes back to "0", worn by nobody, and piece 2 takes its
    // place on the pet.
    p.changeEquipment(1, 2, "910101");
    EXPECT_EQ(p.equipment()[0]->petitemid, "0");
    EXPECT_EQ(p.equipment()[1]->petitemid, "910101");
    p.strengthenEquipment(1);
    EXPECT_EQ(p.equipment()[0]->strengthen, 1);
    p.removeEquipmentByDataId(1);
    EXPECT_EQ(p.equipment().size(), 1u);
}

TEST_F(PlayerFillTest, RemovingByDataIdAndTheRemovedPets) {
    auto p = makeActivePlayer();
    applyProperties(*p, loadGameReply());
    // When no decoration has the id, the search goes on to roads and walls, so one call serves
    // both lists.
    p->removePropByDataId(31);  // not a decoration: the road goes
    EXPECT_TRUE(p->road_walls().empty());
    EXPECT_EQ(p->props().size(), 1u);
    p->removeBuildingByDataId(12);
    EXPECT_EQ(p->buildings().size(), 1u);

    // The argument is the pet's data id, which is its kind, not the row id 6. The pet moves to the
    // removed list instead of being lost.
    p->removePetByDataId(910101);
    ASSERT_EQ(p->pets().size(), 1u);
    EXPECT_EQ(p->removedPets().size(), 1u);
    // The pet returns to the end of the list, so its earlier position is not restored, and the
    // removed list is emptied.
    p->addPetFromTemPetsByDataId(910101);
    EXPECT_EQ(p->pets().back()->itemid(), "910101");
    EXPECT_TRUE(p->removedPets().empty());
}

TEST_F(PlayerFillTest, ExchangeIsTakenOnceTheActivePlayerOwnsThePet) {
    auto p = makeActivePlayer();
    // The exchange holds no player; whether its pet is owned is looked up on the active one.
    PlayerGambleExchange x;
    x.setExchange("pet:910103");
    EXPECT_FALSE(x.isget());
    applyProperties(
        *p, Value::object({{"pets", Value::array({Value::object({{"itemid", "910103"}})})}}));
    // The answer changes without setExchange being called again, so ownership is checked when
    // asked and not stored.
    EXPECT_TRUE(x.isget());
}

TEST_F(PlayerFillTest, ActivitiesAndLoginActivityDriveTheHud) {
    Player p;
    applyProperties(
        p, Value::object({{"activityids", Value::array({Value::object({{"activityid", 101}})})}}));
    // The order of the calls is checked as well as their content.
    EXPECT_EQ(hud_.calls, (std::vector<std::string>{"open 100", "close 101", "gamble"}));
    // The record is emptied so that the next expectations see only what the login activity causes.
    hud_.calls.clear();
    // Each step is a day and a flag. Day 2 is still 0, so the login entry has to stay; once both
    // flags are 1 it is removed.
    applyProperties(
        p,
        Value::object({{"loginactivity", Value::object({{"loginday", 2}, {"step", "1:1,2:0"}})}}));
    EXPECT_TRUE(hud_.calls.empty());  // a reward is still waiting
    applyProperties(
        p,
        Value::object({{"loginactivity", Value::object({{"loginday", 2}, {"step", "1:1,2:1"}})}}));
    EXPECT_EQ(hud_.calls, (std::vector<std::string>{"removeLogin"}));
}

TEST_F(PlayerFillTest, OreAssignmentReportsQuestProgressForTheActivePlayerOnly) {
    Player stranger;
    // The ore kind has to be set before a gem count is filled, since it helps decide which item is
    // reported. This player has one and still reports nothing, because it is not the active
    // player.
    stranger.selfore = "crystal";
    applyProperties(stranger, Value::object({{"agate", 4}}));
    EXPECT_TRUE(quests_.calls.empty());

    auto p = makeActivePlayer();
    p->selfore = "crystal";
    applyProperties(*p, Value::object({{"agate", 4}}));
    EXPECT_EQ(p->agate(), 4);
    EXPECT_EQ(quests_.calls, (std::vector<std::string>{"OwnItemNum gem1 4 report"}));

    // The calls are not cleared here, so a size of 1 means that the second fill reported nothing.
    p->selfore = "none";  // no gem row: nothing reported, the count stays
    applyProperties(*p, Value::object({{"ruby", 6}}));
    EXPECT_EQ(p->ruby(), 6);
    EXPECT_EQ(quests_.calls.size(), 1u);
}

TEST_F(PlayerFillTest, PetQueriesByKindAndStatus) {
    Player p;
    applyProperties(
        p, Value::object({{"pets", Value::array({
                                       Value::object({{"itemid", "910103"}, {"status", 1}}),
                                       Value::object({{"itemid", "910101"}, {"status", 1}}),
                                       Value::object({{"itemid", "910102"}, {"status", 2}}),
                                       Value::object({{"itemid", "910101"}, {"status", 3}}),
                                       Value::object({{"itemid", "555"}, {"status", 1}}),
                                   })}}));
    // A lookup by kind ignores status: the pets with status 1 and 3 are both found.
    EXPECT_EQ(p.getPlayerPetByItemId("910101").size(), 2u);
    // An empty id stands for all kinds, but 555 has no record and is left out, giving 4 of the 5.
    EXPECT_EQ(p.getPlayerPetByItemId("").size(), 4u);  // every pet with a record
    EXPECT_EQ(p.getPlayerSpecialPetByItemId("910102").size(), 1u);
    // Idle means status 1. The result is ordered by item id, not by arrival, and keeps 555 even
    // though it has no record.
    auto idle = p.getIdlePets();
    ASSERT_EQ(idle.size(), 3u);
    EXPECT_EQ(idle[0]->itemid(), "555");
    EXPECT_EQ(idle[1]->itemid(), "910101");
    EXPECT_EQ(idle[2]->itemid(), "910103");

    // The second argument lists pets already taken. With the first one excluded, the other of the
    // same kind does not qualify because of its status, so nothing is left.
    auto first = p.getPlayerPetByPetId("910101", {});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(p.getPlayerPetByPetId("910101", {first.get()}), nullptr);  // the other is status 3
    // The update reaches the first pet of the kind, and the pointer fetched earlier sees the new
    // exp because the pet is changed in place.
    p.updatePetLevel(Value::object({{"itemid", "910101"}, {"exp", 44}}));
    EXPECT_EQ(first->exp, 44);
}

}  // namespace
}  // namespace dvk::test
