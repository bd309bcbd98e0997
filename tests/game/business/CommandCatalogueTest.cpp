// Every command's wire name and parameters, letter for letter, and that
// every one leaves at once in a request of its own.

#include <functional>

#include "CommandTestSupport.h"
#include "game/business/ActivityCommands.h"
#include "game/business/BattleCommands.h"
#include "game/business/BuildBuildingCommand.h"
#include "game/business/BuyBuildingCommand.h"
#include "game/business/BuyPetByCashCommand.h"
#include "game/business/BuyPetCommand.h"
#include "game/business/BuySouceByCashCommand.h"
#include "game/business/BuySourceByShopCommand.h"
#include "game/business/CleanTimeQueueCommand.h"
#include "game/business/DestroyCommand.h"
#include "game/business/ExchangeVcoinCommand.h"
#include "game/business/ExpansionMapCommand.h"
#include "game/business/GambleCommand.h"
#include "game/business/HarvestBuildingCommand.h"
#include "game/business/HarvestByCashCommand.h"
#include "game/business/HarvestPetCommand.h"
#include "game/business/HelpCommand.h"
#include "game/business/JoinBuildingByCashCommond.h"
#include "game/business/LoadGameCommand.h"
#include "game/business/LoadNecessaryCommand.h"
#include "game/business/LoadWallRoadCommand.h"
#include "game/business/MoveCommand.h"
#include "game/business/MovePetCommand.h"
#include "game/business/ProduceBuildingCommand.h"
#include "game/business/QuestCommands.h"
#include "game/business/SellCommand.h"
#include "game/business/SmeltEquipmentCommand.h"
#include "game/business/TechCommand.h"
#include "game/business/TrainingPetCommand.h"
#include "game/business/UnLockItemByCashCommand.h"
#include "game/business/UpdateEquipmentCommand.h"
#include "game/business/UserLoginCommand.h"
#include "game/business/VisitNeighborCommand.h"
#include "game/model/Product.h"
#include "game/model/player/PlayerGarbage.h"

namespace dvk::test {
namespace {

using Factory = std::function<std::shared_ptr<AbstractAmfCommand>()>;

// One row of the catalogue. The command is kept as a factory, not as an object, so that it is
// built inside the loop, after the player, the views and the neighbour are in place and under the
// trace label of its own row.
struct Case {
    const char* label;
    Factory make;
    const char* wire;
    Value params;  // the whole parameter list
};

// Wraps the members in an object and that object in an array of one, since a parameter list is an
// array of arguments. For example, one({{"techid", 3}}) gives a list whose single entry is an
// object with techid 3. Commands that send no argument are compared with a bare Value::array()
// instead.
Value one(std::initializer_list<std::pair<std::string, Value>> members) {
    return Value::array({Value::object(members)});
}

// Prepares the records that the commands take. Their item ids differ, and the farm, pet and road
// have unequal iso_x and iso_y, so a command that read the wrong record or swapped the two
// coordinates would fail the comparison.
class CommandCatalogueTest : public CommandTest {
protected:
    void SetUp() override {
        // The base fixture goes first: it loads the sample database and installs the session, the
        // controller and the hooks before a player exists.
        CommandTest::SetUp();
        Player& p = makePlayer();
        farm = std::make_shared<PlayerBuilding>();
        // No type is set on the record. The cases still expect "industry" for this farm and
        // "military" for the barracks, so the commands have to work the type out from the record
        // they are given.
        farm->setItemid("220001");
        farm->setDataid(12);
        farm->setIso_x(3);
        farm->setIso_y(4);
        farm->setProduct_id("320001");
        // Only the two buildings are added to the player. The pet, road and garbage are handed
        // straight to their commands, which need nothing more than the record or a view of it.
        p.addPlayerBuilding(farm);
        barracks = std::make_shared<PlayerBuilding>();
        barracks->setItemid("230004");
        barracks->setDataid(13);
        p.addPlayerBuilding(barracks);
        // The pet gets no data id, and none is expected from it: BuyPet and pet/Move send an item
        // id and a cell, and the deploy case takes its data id, 13, from the barracks.
        pet = std::make_shared<PlayerPet>();
        pet->setItemid("910101");
        pet->setIso_x(5);
        pet->setIso_y(6);
        road = std::make_shared<PlayerProp>();
        road->setItemid("230001");
        road->setDataid(40);
        road->setIso_x(10);
        road->setIso_y(12);
        garbage = std::make_shared<PlayerGarbage>();
        garbage->setItemid("250001");
        garbage->setDataid(41);
        garbage->setIso_x(2);
        garbage->setIso_y(2);
    }
    std::shared_ptr<PlayerBuilding> farm, barracks;
    std::shared_ptr<PlayerPet> pet;
    std::shared_ptr<PlayerProp> road;
    std::shared_ptr<PlayerGarbage> garbage;
};

TEST_F(CommandCatalogueTest, EveryCommandSendsItsWireNameAndParameters) {
    // The views share the fixture's records instead of copying them, so a cell read through a view
    // is the one set in SetUp: farmView gives 3 and 4.
    auto farmView = viewOf(MapObjectRef::Kind::Building, farm);
    auto barracksView = viewOf(MapObjectRef::Kind::Building, barracks);
    auto petView = viewOf(MapObjectRef::Kind::Pet, pet);
    auto roadView = viewOf(MapObjectRef::Kind::Road, road);
    // These are raw pointers, and the factories below dereference them. The assertion that follows
    // stops the test before any command is built if the sample database lacks one of the rows.
    const Product* coinProduct = GameObjectManager::getInstance().getProductById("320001");
    const ShopItem* petRow = GameObjectManager::getInstance().getShopItemById("700801");
    const Tech* tech = GameObjectManager::getInstance().getTechById(3);
    ASSERT_TRUE(coinProduct && petRow && tech);
    // HelpCommand is given no friend, yet it must send fgameuid "88" and fuid "f-88". Those come
    // from neighborPlayer, so it has to be set before the help case is built.
    auto visited = std::make_shared<Player>();
    visited->gameuid = "88";
    visited->uid = "f-88";
    GameObjectManager::getInstance().neighborPlayer = visited;

    // The factories capture by reference, so the locals above must outlive the loop. The expected
    // lists include what a constructor fills in by itself: ActivityCommand made with "rank" also
    // sends mod "get", and DestroyCommand sends -1 for iso_x and iso_y. Some commands share a wire
    // name and are told apart by their parameters, as the building, road and garbage moves are by
    // itemtype. For DestroyCommand the type also picks the path: "industry" gives
    // building/Destroy, "pet" gives pet/Destroy.
    const std::vector<Case> cases = {
        {"login", [] { return std::make_shared<UserLoginCommand>(nullptr); }, "Login",
         one({{"snsname", "debugUserName"}, {"snsuerphoto", "NoProfileImage.png"}, {"language", "en"}})},
        {"load", [] { return std::make_shared<LoadGameCommand>(nullptr); }, "LoadGame", one({{"name", "你好"}})},
        {"necessary", [] { return std::make_shared<LoadNecessaryCommand>(); }, "LoadNecessary", Value::array()},
        {"wallroad", [] { return std::make_shared<LoadWallRoadCommand>(); }, "LoadWallRoad", Value::array()},
        {"friend",
         [] { return std::make_shared<VisitNeighborCommand>(Value::object({{"gameuid", "88"}, {"uid", "f-88"}}), nullptr); },
         "GetFriendInfo", one({{"fgameuid", "88"}, {"fuid", "f-88"}})},
        {"buy building", [&] { return std::make_shared<BuyBuildingCommand>("700002", "industry", farmView); },
         "building/Buy", one({{"itemid", "700002"}, {"itemtype", "industry"}, {"iso_x", 3}, {"iso_y", 4}})},
        {"buy pet", [&] { return std::make_shared<BuyPetCommand>("700201", petView); }, "BuyPet",
         one({{"itemid", "700201"}, {"iso_x", 5}, {"iso_y", 6}})},
        {"build", [&] { return std::make_shared<BuildBuildingCommand>(*farm, nullptr); }, "Build",
         one({{"itemid", "220001"}, {"dataid", 12}, {"itemtype", "industry"}})},
        {"produce", [&] { return std::make_shared<ProduceBuildingCommand>(*coinProduct, farmView); },
         "building/Produce", one({{"itemid", 320001}, {"upgradestr", ""}, {"itemtype", "industry"}, {"dataid", 12}})},
        {"harvest", [&] { return std::make_shared<HarvestBuildingCommand>(farmView, nullptr); }, "building/Harvest",
         one({{"dataid", 12}, {"itemtype", "industry"}})},
        {"speed up", [&] { return std::make_shared<HarvestByCashCommand>(*farm); }, "building/SpeedUp",
         one({{"itemid", "220001"}, {"dataid", 12}, {"itemtype", "industry"}})},
        {"office", [&] { return std::make_shared<JoinBuildingByCashCommond>(*farm, 2); }, "JoinBuildingByCash",
         one({{"itemid", "220001"}, {"dataid", 12}, {"npcindex", "industry"}, {"jobindex", 2}})},
        {"move building", [&] { return std::make_shared<MoveCommand>(farmView); }, "building/Move",
         one({{"dataid", 12}, {"iso_x", 3}, {"iso_y", 4}, {"itemid", "220001"}, {"itemtype", "industry"}})},
        {"move road", [&] { return std::make_shared<MovePropCommand>(roadView); }, "building/Move",
         one({{"dataid", 40}, {"iso_x", 10}, {"iso_y", 12}, {"itemid", "230001"}, {"itemtype", "road"}})},
        {"move garbage", [&] { return std::make_shared<MoveGarbageCommand>(*garbage); }, "building/Move",
         one({{"dataid", 41}, {"iso_x", 2}, {"iso_y", 2}, {"itemid", "250001"}, {"itemtype", "garbage"}})},
        {"move pet", [&] { return std::make_shared<MovePetCommand>(petView); }, "pet/Move",
         one({{"itemid", "910101"}, {"iso_x", 5}, {"iso_y", 6}, {"itemtype", "pet"}})},
        {"deploy pet", [&] { return std::make_shared<HarvestPetCommand>(petView, barracksView); }, "Harvest",
         one({{"dataid", 13}, {"itemtype", "military"}, {"iso_x", 5}, {"iso_y", 6}})},
        {"destroy building", [] { return std::make_shared<DestroyCommand>("12", "220001", "industry"); },
         "building/Destroy",
         one({{"dataid", "12"}, {"itemid", "220001"}, {"itemtype", "industry"}, {"iso_x", -1}, {"iso_y", -1}})},
        {"destroy pet", [] { return std::make_shared<DestroyCommand>("910101", "910101", "pet"); }, "pet/Destroy",
         one({{"dataid", "910101"}, {"itemid", "910101"}, {"itemtype", "pet"}, {"iso_x", -1}, {"iso_y", -1}})},
        {"extend", [] { return std::make_shared<ExpansionMapCommand>(GridPoint(16, 8), nullptr); }, "user/ExtendMap",
         one({{"iso_x", 16}, {"iso_y", 8}, {"noGarbages", Value::array()}})},
        {"pet by cash", [] { return std::make_shared<BuyPetByCashCommand>("700201", nullptr, nullptr); }, "pet/Buy",
         one({{"itemid", "700201"}})},
        {"resources",
         [] {
             // The array travels unchanged under the key source. The last argument, 7, has no
             // counterpart in the expected parameters, so it must stay on the client.
             return std::make_shared<BuySouceByCashCommand>(
                 Value::array({Value::object({{"type", "wood"}, {"num", 20}, {"id", "100002"}})}), nullptr, 7);
         },
         "BuySouceByCash",
         one({{"source", Value::array({Value::object({{"type", "wood"}, {"num", 20}, {"id", "100002"}})})}})},
        {"energy use", [] { return std::make_shared<BuySourceByShopCommand>("100100", "use"); }, "UseEnergyProp",
         one({{"itemid", "100100"}, {"act", "use"}})},
        {"unlock", [&] { return std::make_shared<UnLockItemByCashCommand>(*petRow, nullptr); }, "UnLockItemByCash",
         one({{"item_id", 981101}, {"group_id", "Pet"}})},
        {"exchange", [] { return std::make_shared<ExchangeVcoinCommand>("700303"); }, "ExchangeVcoin",
         one({{"ShopItemId", "700303"}})},
        {"sell gear", [] { return std::make_shared<SellCommand>(SellCommand::EQUIPMENT, 77, 1); }, "SellCommand",
         one({{"type", "equipment"}, {"id", 77}, {"count", 1}})},
        {"tech", [&] { return std::make_shared<TechCommand>(*tech); }, "user/Tech", one({{"techid", 3}})},
        {"time queue", [] { return std::make_shared<CleanTimeQueueCommand>("compelte", 4, 3); }, "CleanTimeQueueCommand",
         one({{"act", "compelte"}, {"activityid", 4}, {"cash_cost", 3}})},
        {"training",
         [] {
             // The object passed in is itself the single parameter: the command adds no member and
             // renames none.
             return std::make_shared<TrainingPetCommand>(
                 Value::object({{"act", "training"}, {"petid", "910101"}, {"training_id", 2}}), nullptr);
         },
         "pet/Training", one({{"act", "training"}, {"petid", "910101"}, {"training_id", 2}})},
        {"switch gear",
         [] {
             // The five arguments become act, oldArr, newArr, id and cost in that order. The
             // cool-down case after this one leaves out the last two, and they must still be sent,
             // as a null id and a cost of 0.
             return std::make_shared<UpdateEquipmentCommand>(
                 "switchover", Value::array({5}), Value::array({Value::object({{"dataId", 6}, {"petitemid", "910101"}})}),
                 Value("910101"), 0);
         },
         "pet/UpdateEquipment",
         one({{"act", "switchover"},
              {"oldArr", Value::array({5})},
              {"newArr", Value::array({Value::object({{"dataId", 6}, {"petitemid", "910101"}})})},
              {"id", "910101"},
              {"cost", 0}})},
        {"gear cool-down",
         [] { return std::make_shared<UpdateEquipmentCommand>("gettimequeue", Value::array(), Value::array()); },
         "pet/UpdateEquipment",
         one({{"act", "gettimequeue"}, {"oldArr", Value::array()}, {"newArr", Value::array()}, {"id", Null{}}, {"cost", 0}})},
        {"smelt", [] { return std::make_shared<SmeltEquipmentCommand>(Value::array({1, 2, 3}), 1); },
         "user/SmeltEquipment", one({{"ids", Value::array({1, 2, 3})}, {"points", 1}})},
        {"quest complete", [] { return std::make_shared<QuestFinishedCommand>(Value("q1"), nullptr); }, "quest/Complete",
         one({{"questId", "q1"}})},
        {"user quest", [] { return std::make_shared<GetUserQuestCommand>(nullptr); }, "GetUserQuest", Value::array()},
        {"activity", [] { return std::make_shared<ActivityCommand>("rank"); }, "Activity",
         one({{"act", "rank"}, {"mod", "get"}})},
        {"gift bag", [] { return std::make_shared<ActivityGiftBagCommand>("xinshoulibao", 100); }, "ActivityGiftBag",
         one({{"act", "xinshoulibao"}, {"activityid", 100}})},
        {"daily", [] { return std::make_shared<DailyLoginCommand>(); }, "DailyLogin",
         one({{"act", ""}, {"rewardId", 0}})},
        {"promotion", [] { return std::make_shared<PromotionAPICommand>(); }, "PromotionAPI", Value::array()},
        {"gamble read", [] { return std::make_shared<GambleCommand>("getexchage", Value::array({1, 2}), 0); },
         "GambleGame", one({{"act", "getexchage"}, {"gambleids", Value::array({1, 2})}, {"gambleexchangeid", 0}})},
        {"horse race", [] { return std::make_shared<HorseRacingCommand>("buy"); }, "HorseRacing", one({{"act", "buy"}})},
        {"help", [&] { return std::make_shared<HelpCommand>(12, "industry", "harvest", "220001", coinProduct); },
         "Help",
         one({{"fgameuid", "88"},
              {"fuid", "f-88"},
              {"dataid", 12},
              {"itemtype", "industry"},
              {"helptype", "harvest"},
              {"itemid", "220001"}})},
        {"confirm help", [] { return std::make_shared<ConfirmHelpCommand>(88, "ok"); }, "ConfirmHelp",
         one({{"fgameuid", 88}, {"type", "ok"}})},
        {"tutorial", [] { return std::make_shared<UpdateUserTutorialCommand>(90101); }, "UpdateUserTutorial",
         one({{"stepid", 90101}})},
        {"report", [] { return std::make_shared<ServerLog>("crash", "boom"); }, "ReportEvent",
         one({{"action", "crash"}, {"msg", "boom"}})},
        {"arena",
         [] { return std::make_shared<LoadPVPCommand>("55", nullptr, Value::array({0, 910101, 0, 0, 0, 0, 0, 0, 0})); },
         "battle/Arena",
         one({{"match_gameuid", "55"}, {"mytroops", Value::array({0, 910101, 0, 0, 0, 0, 0, 0, 0})}, {"zhenFa", 0}})},
        {"pillage", [] { return std::make_shared<PillageCommand>(55, Value::array({910101}), nullptr); },
         "battle/Pillage", one({{"fgameuid", 55}, {"mytroops", Value::array({910101})}, {"zhenFa", 0}})},
        {"pvp info", [] { return std::make_shared<GetPVPInfoCommand>(); }, "getPVPInfo",
         one({{"act", ""}, {"pet_dataids", ""}})},
        {"raid now", [] { return std::make_shared<FightByCashCommand>(Value::object({{"id", 3}}), "fightnow", nullptr); },
         "FightByCash", one({{"raid_id", 3}, {"act", "fightnow"}, {"mod", "raid"}})},
        {"arena entries",
         [] { return std::make_shared<FightByCashCommand>(Value::object({{"id", 3}}), "morecount", nullptr, "pvp"); },
         "FightByCash", one({{"act", "morecount"}, {"mod", "pvp"}})},
        {"other mod", [] { return std::make_shared<FightByCashCommand>(Value(), "x", nullptr, "other"); }, "FightByCash",
         Value::array({Value::object()})},
        {"formation upgrade", [] { return std::make_shared<UpdateZhenFaCommand>(2); }, "battle/UpdateZhenFa",
         one({{"zhenfaid", 2}, {"act", "upgrade"}})},
        {"formation enable",
         [] {
             // The position member exists only when a position is passed. The upgrade case above
             // gives just the id 2, and its expected list has act "upgrade" and no position key at
             // all.
             return std::make_shared<UpdateZhenFaCommand>(2, "enabled", nullptr, Value("0,910101,0,0,0,0,0,0,0"));
         },
         "battle/UpdateZhenFa", one({{"zhenfaid", 2}, {"act", "enabled"}, {"position", "0,910101,0,0,0,0,0,0,0"}})},
    };

    // All cases run against the same proxy, and none of the requests is answered. Each pass
    // therefore also shows that an unanswered request does not hold up the next command.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Names the row in a failure message, since all the cases share the lines below.
        SCOPED_TRACE(c.label);
        auto cmd = c.make();
        // The two accessors are checked separately because both are used: RecordingProxy::reply()
        // labels its answer with name(), for instance.
        EXPECT_EQ(cmd->command(), c.wire);
        EXPECT_EQ(cmd->name(), c.wire);
        // On a mismatch the actual parameters are printed, as a bare false would not tell which
        // member differs.
        EXPECT_TRUE(cmd->params().deepEquals(c.params)) << cmd->params().toString();
        EXPECT_TRUE(cmd->isSynchronous());
        // The list of sent requests keeps growing from case to case, so its size before execute()
        // is also the index of the request this command should add.
        std::size_t before = proxy->sent.size();
        cmd->execute();
        // This has to be an ASSERT, not an EXPECT: if nothing was sent, batch(before) on the next
        // line would throw from at().
        ASSERT_EQ(proxy->sent.size(), before + 1) << "leaves at once";
        EXPECT_EQ(proxy->batch(before).commands().size(), 1u) << "alone in its request";
    }
}

TEST_F(CommandCatalogueTest, PveFightsSendTheirTroopsAndPathByReplayFlag) {
    // The troops and the formation are not constructor arguments; the command gets them from these
    // two hooks, so both are set before it is built. The formation id 1 comes back as zhenFa in
    // the expected parameters.
    ports.battlePlayerTroops = [] { return Value::array({910101, 0, 0, 0, 0, 0, 0, 0, 0}); };
    ports.battleFormationId = [] { return 1; };
    // With no help attack given, helpattack is still sent, as null. The number 1010101 is expected
    // under two keys, friendtroops and mapindex.
    auto first = std::make_shared<StartPVECommand>("2000001", Value(), 1010101, nullptr);
    EXPECT_EQ(first->command(), "battle/PVE");
    EXPECT_TRUE(first->params().deepEquals(
        one({{"mytroops", Value::array({910101, 0, 0, 0, 0, 0, 0, 0, 0})},
             {"friendtroops", 1010101},
             {"islandid", "2000001"},
             {"helpattack", Null{}},
             {"mapindex", 1010101},
             {"zhenFa", 1}})))
        << first->params().toString();
    // The same arguments plus a final true must change the path to the replay one, and name() has
    // to follow command() here as well.
    auto replay = std::make_shared<StartPVECommand>("2000001", Value(), 1010101, nullptr, true);
    EXPECT_EQ(replay->command(), "battle/ReplayPVE");
    EXPECT_EQ(replay->name(), "battle/ReplayPVE");
}

TEST_F(CommandCatalogueTest, LoginSendsTheContainerUserWithItsPhotoEncoded) {
    // The hook supplies a user name and photo address. The login case of the catalogue has no such
    // user and therefore expects debugUserName and NoProfileImage.png.
    ports.snsUser = [] {
        return std::optional<std::pair<std::string, std::string>>(
            {"Anna", "http://pics/a b/ü.png"});
    };
    auto cmd = std::make_shared<UserLoginCommand>(nullptr);
    // Only the characters that need it are escaped: the space becomes %20, and ü, which is the two
    // bytes C3 BC in UTF-8, becomes %C3%BC. The colon and the slashes must stay as they are, or
    // the address would no longer work.
    EXPECT_TRUE(cmd->params().deepEquals(one({{"snsname", "Anna"},
                                              {"snsuerphoto", "http://pics/a%20b/%C3%BC.png"},
                                              {"language", "en"}})));
}

TEST_F(CommandCatalogueTest, QuestUpdateSendsOnlyForAQuestOnOfferWhenMade) {
    bool showing = false;
    // The lambda reads showing by reference, so changing the variable changes the hook's answer
    // for later calls without installing it again.
    ports.inShowingQuest = [&](const std::string&) { return showing; };
    // Built while the hook answers false. If execute() asked a second time, it would get true and
    // send a request.
    auto hidden = std::make_shared<QuestUpdataCommand>(Value("q9"), 1, 1);
    showing = true;
    hidden->execute();
    EXPECT_TRUE(proxy->sent.empty()) << "the answer at construction holds";
    // Built after the flag has turned true, so this one may send. The two extra arguments come out
    // as itemId "item" and isbycash true.
    auto shown = std::make_shared<QuestUpdataCommand>(Value("q9"), 1, 1, "item", true);
    shown->execute();
    // The count covers both commands, so exactly one request means that the first still has not
    // sent anything.
    ASSERT_EQ(proxy->sent.size(), 1u);
    EXPECT_TRUE(shown->params().deepEquals(one({{"questId", "q9"},
                                                {"taskId", 1},
                                                {"complete", 1},
                                                {"itemId", "item"},
                                                {"isbycash", true}})));
}

// The result has nine places, one per cell, however many soldiers there are. With the list {11,
// 22}, 11 goes to cell 0 and 22 to cell 4, while cell 8 stays 0 because the list has run out.
TEST_F(CommandCatalogueTest, GoldiersFillTheFormationsUsedCellsInTurn) {
    // Formation 1 uses cells 0, 4 and 8.
    EXPECT_TRUE(BaseBattleCommand::getGoldiers(1, {11, 22})
                    .deepEquals(Value::array({11, 0, 0, 0, 22, 0, 0, 0, 0})));
    // With no soldiers the answer is nine zeros, not an empty array, so its length does not depend
    // on the input.
    EXPECT_TRUE(BaseBattleCommand::getGoldiers(1, {}).deepEquals(
        Value::array({0, 0, 0, 0, 0, 0, 0, 0, 0})));
    // Formation 99 places nobody: 11 is left out, and the caller gets nine zeros instead of an
    // error.
    EXPECT_TRUE(BaseBattleCommand::getGoldiers(99, {11}).deepEquals(
        Value::array({0, 0, 0, 0, 0, 0, 0, 0, 0})));
}

}  // namespace
}  // namespace dvk::test
