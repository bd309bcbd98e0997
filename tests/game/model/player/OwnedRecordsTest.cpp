// The small owned records filled by name, and the gamble updates.

#include <fstream>

#include "PlayerTestSupport.h"
#include "game/model/player/BagItem.h"
#include "game/model/player/CollectResult.h"
#include "game/model/player/FriendInfo.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/model/player/PlayerGamble.h"
#include "game/model/player/PlayerGambleExchange.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerTech.h"
#include "so/GameShareObjectStorage.h"
#include "so/SharedObjectManager.h"

namespace dvk::test {
namespace {

// Most cases fill a plain Player that is never made active, so the records are checked without the
// registry. The last case needs the active one.
class OwnedRecordsTest : public PlayerModelTest {};

TEST_F(OwnedRecordsTest, RecordsFilledByName) {
    FriendInfo f;
    // Members of different shapes go through one fill: the id arrives as text and is stored as a
    // number, and country, which is not sent, keeps its empty default.
    applyProperties(
        f, Value::object(
               {{"name", "Bo"}, {"level", 0}, {"fgameuid", "31"}, {"content", Value::array()}}));
    EXPECT_EQ(f.level(), 1);  // 0 is shown as 1
    EXPECT_EQ(f.fgameuid, 31);
    EXPECT_EQ(f.country, "");

    CollectResult r;
    applyProperties(
        r, Value::object(
               {{"success", true}, {"dropped_item_key", "coin"}, {"player_building_id", 12}}));
    EXPECT_TRUE(r.success);
    EXPECT_DOUBLE_EQ(r.player_building_id, 12);

    PlayerPVEStatus s;
    applyProperties(
        s, Value::object({{"nowislandid", 2}, {"nowmapindex", "1010203"}, {"content", "x"}}));
    EXPECT_EQ(s.nowmapindex, 1010203);

    BagItem b;
    applyProperties(
        b,
        Value::object(
            {{"type", BagItem::EQUIPMENT}, {"PlaceNum", 1}, {"dataid", 4}, {"item_id", "813001"}}));
    EXPECT_EQ(b.type(), "Equipment");
    EXPECT_EQ(b.PlaceNum, 1);

    PlayerEquipment e;
    // A new piece is worn by nobody. Its data id starts at -1, not 0, and its quality at 1.
    EXPECT_FALSE(e.isWorn());
    EXPECT_EQ(e.dataid, -1);
    EXPECT_EQ(e.quality, 1);
}

TEST_F(OwnedRecordsTest, TechTextAndValue) {
    PlayerTech t;
    // Empty text leaves the id at 0 instead of failing; otherwise the form is id, colon, level.
    t.setPlayerTech("");
    EXPECT_EQ(t.id, 0);
    t.setPlayerTech("5:2");
    EXPECT_EQ(t.id, 5);
    EXPECT_EQ(t.level, 2);
    EXPECT_DOUBLE_EQ(t.getTechValue(), 5.7);
    // Past the last listed level the value drops to 0 and does not stay at the highest listed one.
    // A tech without a record answers 0 as well.
    t.level = 9;  // beyond the listed levels
    EXPECT_DOUBLE_EQ(t.getTechValue(), 0);
    PlayerTech unknown(77, 1);
    EXPECT_DOUBLE_EQ(unknown.getTechValue(), 0);
}

TEST_F(OwnedRecordsTest, GambleUpdatesAndExchangeStatus) {
    Player p;
    applyProperties(
        p, Value::object(
               {{"gamble", Value::array({Value::object({{"gambleid", 1}}),
                                         Value::object({{"gambleid", 2}})})},
                {"gambleexchange", Value::array({Value::object({{"id", 3}, {"cost", "1:5"}})})}}));
    // This merges by gambleid: 2 is updated in place, 1 is left alone and 9 finds no partner.
    // Filling the player's gamble member by name replaces the whole list instead.
    p.updatagamble(Value::array({Value::object({{"gambleid", 2}, {"reward_num", 8}, {"times", 1}}),
                                 Value::object({{"gambleid", 9}, {"reward_num", 1}})}));
    EXPECT_EQ(p.getPlayerGambleById(2)->reward_num, 8);
    EXPECT_EQ(p.getPlayerGambleById(1)->reward_num, 0);
    EXPECT_EQ(p.gamble().size(), 2u);  // unmatched incoming ignored
    p.setPlayerGambleExchangeStatus(3, 1);
    EXPECT_EQ(p.getPlayerGambleExchangeById(3)->status, 1);
    // The cost text "1:5" is split at the colon, and the amount stays text.
    EXPECT_EQ(p.getPlayerGambleExchangeById(3)->cost_num, "5");
}

TEST_F(OwnedRecordsTest, UndeployedBuildingsAndTechUpgrades) {
    Player p;
    applyProperties(
        p, Value::object(
               {{"buildings", Value::array({Value::object({{"itemid", "211"}, {"iso_x", 4}}),
                                            Value::object({{"itemid", "211"}, {"iso_x", -1}})})}}));
    // An iso_x of -1 marks a building that is owned but not on the map, so the first one, at 4, is
    // passed over. The result has to be the list's own object, because callers change it.
    auto spare = p.getPlayerBuidlingByItemIdWithUnDeployed("211");
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(spare, p.buildings()[1]);
    EXPECT_EQ(p.getPlayerBuidlingByItemIdWithUnDeployed("224"), nullptr);
    EXPECT_EQ(p.getPlayerBuidlingByItemId("211", 2).size(), 0u);  // level 1 each

    // Without the second argument a tech that is not owned is refused. With it the record is
    // created at level 1, and later calls raise that same record, so the list keeps one entry.
    EXPECT_EQ(p.updateTech(2), nullptr);  // not owned yet
    EXPECT_EQ(p.updateTech(2, true)->level, 1);
    EXPECT_EQ(p.updateTech(2)->level, 2);
    EXPECT_EQ(p.tech().size(), 1u);
}

TEST_F(OwnedRecordsTest, APetUpdateCopiesEveryFieldOntoTheFirstPetOfItsKind) {
    Player p;
    applyProperties(
        p, Value::object({{"pets", Value::array({Value::object({{"itemid", "910101"}, {"exp", 5}}),
                                                 Value::object({{"itemid", "910101"}, {"exp", 6}}),
                                                 Value::object({{"itemid", "920101"}})})}}));
    ASSERT_EQ(p.pets().size(), 3u);
    // The fields are copied onto the existing pet. The training time is stored as sent, not turned
    // into milliseconds as a building's start time is.
    p.updatePet(
        "910101",
        Value::object(
            {{"exp", 40}, {"pet_status", 1}, {"training_time", 1700000000}, {"reserve1", 2}}));
    // The reference is read again after the second update, which works because updates change the
    // pet in place.
    const PlayerPet& first = *p.pets()[0];
    EXPECT_EQ(first.exp, 40);
    EXPECT_EQ(first.pet_status, 1);
    EXPECT_EQ(first.training_time, 1700000000);
    EXPECT_EQ(first.reserve1, 2);
    EXPECT_EQ(p.pets()[1]->exp, 6) << "only the first pet of the kind";
    EXPECT_EQ(p.pets()[2]->pet_status, 0);
    p.updatePet("999999", Value::object({{"exp", 1}}));  // no such pet: nothing changes
    EXPECT_EQ(first.exp, 40);
}

TEST_F(OwnedRecordsTest, AnUnusableLocalStoreLeavesThePlayersOwnCounters) {
    auto p = makeActivePlayer();
    auto blocked = storeFolder_ / "not-a-folder";
    { std::ofstream(blocked) << "x"; }
    // The stream above closes with its block, so a plain file already sits at the path the store
    // is told to use as its folder. The store has to be swapped before the registry calls below,
    // or they would use the working one.
    GameShareObjectStorage::installInstance(std::make_unique<SharedObjectManager>(
        "qov_pro", "/", LocalStoreOptions{blocked.string(), 250}));
    // With no usable store the counts still have to be kept for the session: 2 items give 2 under
    // their own kind and 2 in the total.
    registry().updatePlayerPackageObj("item", 2);
    EXPECT_EQ(registry().getPlayerPackageObj()["item"].toInt32(), 2);
    EXPECT_EQ(p->packageObj["total"].toInt32(), 2);
    registry().updatePlayerUnreleasePetCount(1);
    EXPECT_EQ(registry().getPlayerUnreleasePetCount(), 1);
}

}  // namespace
}  // namespace dvk::test
