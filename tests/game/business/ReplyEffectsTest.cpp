// What replies change in the model.

#include "CommandTestSupport.h"
#include "game/business/ActivityCommands.h"
#include "game/business/BattleCommands.h"
#include "game/business/BuyBuildingCommand.h"
#include "game/business/CleanTimeQueueCommand.h"
#include "game/business/ExpansionMapCommand.h"
#include "game/business/GambleCommand.h"
#include "game/business/HarvestPetCommand.h"
#include "game/business/LoadGameCommand.h"
#include "game/business/LoadNecessaryCommand.h"
#include "game/business/LoadWallRoadCommand.h"
#include "game/business/MoveCommand.h"
#include "game/business/ProduceBuildingCommand.h"
#include "game/business/QuestCommands.h"
#include "game/business/UserLoginCommand.h"
#include "game/business/VisitNeighborCommand.h"
#include "game/model/Product.h"
#include "game/model/player/PlayerGamble.h"
#include "game/model/player/PlayerGarbage.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/model/player/PlayerTimeQueue.h"

namespace dvk::test {
namespace {

// The tests send a command, hand its answer to the recording proxy by index or with replyLast,
// then check the model, the session or the ports. An index counts sent commands from 0, so a
// command that starts sending one more request shifts the later indices.
class ReplyEffectsTest : public CommandTest {};

// Account reply shared by several tests. Its numbers are checked there: coin 900 is what a load
// without metadata leaves, exp 150 gives level 2, and each list holds one row so that a second
// application would show in the count.
Value playerReply() {
    return Value::object(
        {{"uid", "device-1"},
         {"gameuid", "7"},
         {"coin", 900},
         {"exp", 150},
         {"buildings", Value::array({Value::object(
                           {{"dataid", 3}, {"itemid", "220001"}, {"iso_x", 2}, {"iso_y", 2}})})},
         {"upgrade_soldier_list", Value::array({Value::object({{"itemid", "910101"}})})}});
}

TEST_F(ReplyEffectsTest, LoginStoresTheSessionValuesAndLoadsRoadsOfANewPlayer) {
    bool called = false;
    // The test keeps no pointer to the command, so whatever waits for the reply has to keep the
    // command alive until its callback has run.
    std::make_shared<UserLoginCommand>([&] { called = true; })->execute();
    proxy->reply(0,
                 Value::object({{"authcode", 4711},
                                {"is_access", 0},
                                {"gameuid", "7"},
                                {"isnew", 1},
                                {"version", Value::object({{"code", "1.2.3"}, {"info", "new"}})}}));
    EXPECT_TRUE(called);
    EXPECT_EQ(session->authcode, 4711);
    EXPECT_EQ(session->gameuid, "7");
    EXPECT_EQ(session->isNewUser, 1);
    EXPECT_EQ(GameObjectManager::getInstance().gameVersion["code"].toString(), "1.2.3");
    // The reply with isnew 1 is followed by LoadWallRoad. Comparing the whole list also proves the
    // order and that nothing else was sent.
    EXPECT_EQ(proxy->names(), (std::vector<std::string>{"Login", "LoadWallRoad"}));
}

TEST_F(ReplyEffectsTest, ABarredClientStopsWithTheWarning) {
    std::string warning;
    ports.showAccessWarning = [&](const std::string& t) { warning = t; };
    bool called = false;
    std::make_shared<UserLoginCommand>([&] { called = true; })->execute();
    // is_access 1 bars the client, while the 0 in the login test above lets it in; the name reads
    // the other way round.
    proxy->reply(0, Value::object({{"authcode", 1}, {"is_access", 1}, {"gameuid", "7"}}));
    EXPECT_EQ(warning, "No access");
    EXPECT_FALSE(called);
    // The reply did carry gameuid 7, so this shows that the check for access comes before the
    // session is filled.
    EXPECT_EQ(session->gameuid, "");
}

TEST_F(ReplyEffectsTest, ALoginWithoutAuthcodeKeepsTheSessionsAndCompletes) {
    // Set beforehand so that the last check can tell a kept value from one made up for the missing
    // field.
    session->authcode = 0;
    bool called = false;
    std::make_shared<UserLoginCommand>([&] { called = true; })->execute();
    // is_access is missing as well, and the login still completes: an absent flag does not bar the
    // client.
    proxy->reply(0, Value::object({{"gameuid", "7"}, {"isnew", 0}}));
    EXPECT_TRUE(called);
    EXPECT_EQ(session->authcode, 0);
}

TEST_F(ReplyEffectsTest, TheFirstLoadMakesTheActivePlayerAndLaterLoadsKeepIt) {
    Player* loaded = nullptr;
    std::make_shared<LoadGameCommand>([&](Player* p) { loaded = p; })->execute();
    // The second object is the reply's metadata. Its Account is applied after the body, so coin
    // goes from 900 to 950.
    proxy->reply(
        0, playerReply(),
        Value::object({{"server_time", 1767225600}, {"Account", Value::object({{"coin", 950}})}}));
    auto& gom = GameObjectManager::getInstance();
    // Stops the test here if no player was made, since the checks below dereference the pointer.
    ASSERT_TRUE(gom.activePlayer());
    EXPECT_EQ(loaded, gom.activePlayer());
    EXPECT_EQ(gom.activePlayer()->coin, 950) << "the metadata account comes after the reply";
    EXPECT_EQ(gom.activePlayer()->buildings().size(), 1u);
    EXPECT_EQ(gom.activePlayer()->level(), 2);
    EXPECT_EQ(gom.activePlayer()->upgradeSoldierList.size(), 1u);
    EXPECT_EQ(gom.getPlayerByGameUid("7"), gom.activePlayer());

    Player* first = gom.activePlayer();
    // Loading again while an active player exists stands for coming home. A null callback is
    // accepted.
    std::make_shared<LoadGameCommand>(nullptr)->execute();
    proxy->reply(
        1, playerReply(),
        Value::object({{"server_time", 1767225600}, {"Account", Value::object({{"coin", 10}})}}));
    // Same address as before: pointers to the player that other code holds stay valid over this
    // load. The account balance is still refreshed, from 950 to 10.
    EXPECT_EQ(gom.activePlayer(), first);
    EXPECT_EQ(first->buildings().size(), 1u) << "a return home applies no lists";
    EXPECT_EQ(first->coin, 10);
}

TEST_F(ReplyEffectsTest, AFailedCommandMakesTheNextLoadRebuildThePlayer) {
    Player& stale = makePlayer();
    // A second Player under the same gameuid, so the active player and the filed one are different
    // objects. The last check then shows that the reload replaces the filed entry too.
    auto filed = std::make_shared<Player>();
    filed->gameuid = stale.gameuid;
    GameObjectManager::getInstance().addPlayer(filed);  // what the first load filed
    stale.coin = 1;                                     // spent before a refused purchase
    auto b = std::make_shared<PlayerBuilding>();
    b->setItemid("220001");
    stale.addPlayerBuilding(b);
    std::make_shared<BuyBuildingCommand>("700002", "industry",
                                         viewOf(MapObjectRef::Kind::Building, b))
        ->execute();
    // The refusal comes as an entry for the single command, with status 0 and an error code. This
    // is what makes the next load rebuild the player instead of keeping it.
    proxy->replyEntries(0, Value::array({Value::object({{"commandName", "building/Buy"},
                                                        {"status", 0},
                                                        {"errorCode", 201},
                                                        {"errorMsg", "Not enough"}})}));
    std::make_shared<LoadGameCommand>(nullptr)->execute();
    // No metadata is passed, so the balance of 900 comes from the reply body.
    proxy->reply(1, playerReply());
    Player* now = GameObjectManager::getInstance().activePlayer();
    // Only the address of the old player is used from here on; its fields are not read after the
    // reload.
    ASSERT_NE(now, &stale);
    EXPECT_EQ(now->coin, 900);
    // The old player held one unsaved building and the server lists one, so merging the two would
    // give 2.
    EXPECT_EQ(now->buildings().size(), 1u) << "the server's list, not the unsaved purchase";
    EXPECT_EQ(GameObjectManager::getInstance().getPlayerByGameUid(now->gameuid), now);
}

TEST_F(ReplyEffectsTest, LoadNecessaryFillsTheRestOfTheStateAndReadsTheGambles) {
    Player& p = makePlayer();
    Value arena;
    bool quest = false;
    // Both callbacks are set before execute, so that nothing the command does on its way can be
    // missed.
    ports.queueArenaRankReward = [&](const Value& v) { arena = v; };
    ports.initQuest = [&] { quest = true; };
    std::make_shared<LoadNecessaryCommand>()->execute();
    // One reply fills many parts of the player. The arena row has status 0, which queues the
    // reward; the next test sends 1.
    proxy->reply(
        0, Value::object({
               {"package", Value::object({{"item", Value::array({Value::object(
                                                       {{"id", 100100}, {"count", 2}})})}})},
               {"pve", Value::object({{"nowislandid", 2000001}, {"nowmapindex", 1010102}})},
               {"zhenfa", Value::array({Value::object({{"zhenfaid", 2}, {"status", 1}})})},
               {"unlock_item_list", Value::array({Value::object({{"itemid", 981101}})})},
               {"userTechs", Value::object({{"activate", "3:1,4:2"}})},
               {"userArenaReward",
                Value::object(
                    {{"data", Value::object({{"gameuid", "7"}, {"status", "0"}, {"rank", 4}})},
                     {"reward_res", Value::object()}})},
               {"unlockpets", ""},
           }));
    auto& gom = GameObjectManager::getInstance();
    EXPECT_EQ(gom.getPlayerPackageById(Value(100100), "item"), 2);
    ASSERT_TRUE(p.pveBattleStatus);
    EXPECT_EQ(p.pveBattleStatus->nowmapindex, 1010102);
    EXPECT_EQ(p.getDefaultZhenFaDataid(), 2);
    // The reply gives the id as a number and the query uses a string, so the lookup must not
    // depend on the type.
    EXPECT_TRUE(gom.isInUnlockList(Value("981101")));
    // The text 3:1,4:2 splits at the comma into two entries, hence a size of 2.
    EXPECT_EQ(p.tech().size(), 2u);
    EXPECT_EQ(arena["data"]["rank"].toInt32(), 4);
    // The server sent a string where a list might be expected, and the field keeps that type.
    EXPECT_TRUE(p.unlockpets.isString());
    EXPECT_TRUE(quest);
    // An ASSERT, because replyLast answers whichever command was sent last; without GambleGame the
    // gamble data would go to the wrong one.
    ASSERT_EQ(proxy->names().back(), "GambleGame");
    proxy->replyLast(Value::object(
        {{"gamble",
          Value::array({Value::object({{"gambleid", 1}, {"reward_num", 3}, {"times", 2}})})},
         {"gambleexchange", Value::array()}}));
    ASSERT_TRUE(p.getPlayerGambleById(1));
    EXPECT_EQ(p.getPlayerGambleById(1)->reward_num, 3);
}

TEST_F(ReplyEffectsTest, AnArenaRewardThatWasTakenOpensNoPopup) {
    makePlayer();
    int popups = 0;
    ports.queueArenaRankReward = [&](const Value&) { ++popups; };
    std::make_shared<LoadNecessaryCommand>()->execute();
    // No reward_res is sent here, and the status of 1 alone must be enough to keep the popup
    // closed.
    proxy->reply(
        0, Value::object(
               {{"userArenaReward",
                 Value::object({{"data", Value::object({{"gameuid", "7"}, {"status", "1"}})}})}}));
    EXPECT_EQ(popups, 0);
}

TEST_F(ReplyEffectsTest, RoadIdsReachViewsMadeAfterTheReply) {
    std::make_shared<LoadWallRoadCommand>()->execute();
    // Coordinates come as strings or numbers: the road has iso_x as text and iso_y as a number,
    // and must still match a view at 10,12. No roadViews callback is set, so the command finds no
    // views and the ids have to wait.
    proxy->reply(
        0, Value::object(
               {{"road",
                 Value::array({Value::object({{"iso_x", "10"}, {"iso_y", 12}, {"dataid", 55}})})},
                {"wall",
                 Value::array({Value::object({{"iso_x", 9}, {"iso_y", 9}, {"dataid", 56}})})}}));
    auto road = std::make_shared<PlayerProp>();
    road->setIso_x(10);
    road->setIso_y(12);
    auto wall = std::make_shared<PlayerProp>();
    wall->setIso_x(9);
    wall->setIso_y(9);
    // -1 is the id of a record the server has not numbered yet.
    EXPECT_EQ(road->dataid(), -1) << "no view existed when the reply came";
    // Matches the waiting ids to the given views by tile and returns how many were assigned: one
    // road and one wall make 2.
    EXPECT_EQ(LoadWallRoadCommand::applyPending({viewOf(MapObjectRef::Kind::Road, road)},
                                                {viewOf(MapObjectRef::Kind::Wall, wall)}),
              2);
    EXPECT_EQ(road->dataid(), 55);
    EXPECT_EQ(wall->dataid(), 56);
}

TEST_F(ReplyEffectsTest, AVisitMakesTheNeighbourAndSwitchesTheHud) {
    makePlayer();
    std::string hud = "DEFAULT";
    auto& s = ports;
    // Reading and setting share one local, so the command sees the state it has set and the later
    // load can switch it back.
    s.hudState = [&] { return hud; };
    s.setHudState = [&](const std::string& v) { hud = v; };
    // The controller state decides about the cursor: in INVADE the visit also asks for the invade
    // cursor.
    s.controllerState = [] { return std::string("INVADE"); };
    bool invadeCursor = false;
    s.setInvadeCursor = [&] { invadeCursor = true; };
    Player* visited = nullptr;
    session->isNewUser = 1;
    std::make_shared<VisitNeighborCommand>(Value::object({{"gameuid", "9"}, {"uid", "u9"}}),
                                           [&](Player* p) { visited = p; })
        ->execute();
    // Checked before the reply is given, so the flag is cleared when the command is sent and not
    // when the answer comes.
    EXPECT_EQ(session->isNewUser, 0);
    proxy->reply(0, Value::object({{"gameuid", "9"}, {"coin", 5}}));
    ASSERT_TRUE(visited);
    // The manager owns the neighbour; the callback gets a plain pointer to the same object.
    EXPECT_EQ(GameObjectManager::getInstance().neighborPlayer.get(), visited);
    EXPECT_EQ(visited->coin, 5);
    EXPECT_EQ(hud, "NEIGHBOR");
    EXPECT_TRUE(invadeCursor);
    // Loading the own game ends the visit, which is seen in the HUD going from NEIGHBOR back to
    // DEFAULT.
    std::make_shared<LoadGameCommand>(nullptr)->execute();
    proxy->reply(1, playerReply());
    EXPECT_EQ(hud, "DEFAULT");
}

TEST_F(ReplyEffectsTest, APurchaseReplyGivesTheServerIdAndReleasesDeferredMoves) {
    makePlayer();
    auto b = std::make_shared<PlayerBuilding>();
    b->setItemid("220001");
    b->setIso_x(3);
    b->setIso_y(3);
    auto view = viewOf(MapObjectRef::Kind::Building, b);
    int entered = 0;
    ports.pushContainDataid = [&](MapObjectRef&) { ++entered; };
    std::make_shared<BuyBuildingCommand>("700002", "industry", view)->execute();
    // The purchase left with the building at 3,3. The new column 6 can reach the server only
    // through the moves below.
    b->setIso_x(6);
    UserActionManager::getInstance().moveBuilding(view);
    // The second identical move checks that waiting moves are kept one by one and not merged.
    UserActionManager::getInstance().moveBuilding(view);
    EXPECT_EQ(proxy->sent.size(), 1u) << "a move of an unsaved building waits";
    // Time and the loop get a chance to run before the reply: waiting moves must be released by
    // the server id, not by a tick.
    runtime.advance(0);
    Runtime::loop().turn();
    EXPECT_EQ(proxy->sent.size(), 1u);
    proxy->reply(0, Value::object({{"dataid", 61}, {"product_id", "320001"}}));
    EXPECT_EQ(b->dataid(), 61);
    EXPECT_EQ(b->product_id(), "320001");
    EXPECT_EQ(entered, 1);
    // The id is set while the reply is handled, but the moves are expected only after another turn
    // of the loop. Counting before this line would be too early.
    Runtime::loop().turn();
    // One purchase and two moves make 3. The ASSERT protects the access to commands 1 and 2.
    ASSERT_EQ(proxy->sent.size(), 3u) << "both moves leave, in order";
    // The move was requested while the id was still -1, yet it carries 61, so the id is filled in
    // after the purchase reply.
    EXPECT_EQ(proxy->command(1)->params()[0]["dataid"].toInt32(), 61);
    EXPECT_EQ(proxy->command(2)->params()[0]["iso_x"].toInt32(), 6);
    EXPECT_FALSE(UserActionManager::getInstance().checking());
}

TEST_F(ReplyEffectsTest, APurchaseWithoutServerIdDropsItsDeferredMoves) {
    makePlayer();
    auto b = std::make_shared<PlayerBuilding>();
    b->setItemid("220001");
    auto view = viewOf(MapObjectRef::Kind::Building, b);
    std::make_shared<BuyBuildingCommand>("700002", "industry", view)->execute();
    UserActionManager::getInstance().moveBuilding(view);
    // 0 does not count as a server id. The building stays at -1, its waiting moves are discarded
    // since they could name no object, and the player is marked stale.
    proxy->reply(0, Value::object({{"dataid", 0}}));
    EXPECT_EQ(b->dataid(), -1);
    EXPECT_TRUE(UserActionManager::getInstance().DELAY_MOVE_COMMANDS().empty());
    EXPECT_FALSE(UserActionManager::getInstance().checking());
    EXPECT_TRUE(PlayerResync::isStale());
}

TEST_F(ReplyEffectsTest, APetProductPutsTheRecruitOnTheMap) {
    Player& p = makePlayer();
    auto barracks = std::make_shared<PlayerBuilding>();
    barracks->setItemid("230004");
    barracks->setDataid(13);
    auto& s = ports;
    std::vector<MapObjectRefPtr> added;
    // A map view takes its tile from the record when it is made.
    std::string madeAt;
    // Notes the pet's tile at the moment the view is made; reading it after the reply could not
    // show whether the position was set too late.
    s.createPetView = [&madeAt](std::shared_ptr<PlayerPet> pet) {
        madeAt = std::to_string(pet->iso_x()) + "," + std::to_string(pet->iso_y());
        return viewOf(MapObjectRef::Kind::Pet, pet);
    };
    // The one free tile of this test; the pet, its view and the move command must all show 7,8.
    s.idleGridPoint = [](int, int) { return GridPoint(7, 8); };
    s.addObject = [&](MapObjectRefPtr v) { added.push_back(v); };
    int placing = 0;
    s.onPetMove = [&](MapObjectRefPtr) { ++placing; };
    const Product* recruit = GameObjectManager::getInstance().getProductById("330101");
    bool called = false;
    std::make_shared<ProduceBuildingCommand>(
        *recruit, viewOf(MapObjectRef::Kind::Building, barracks), [&] { called = true; })
        ->execute();
    // Taken right after execute, when showing the loading mask must be the latest entry.
    EXPECT_EQ(log.back(), "showLoading");
    // An empty reply is enough: the pet's itemid 910101 comes from the product the command was
    // given.
    proxy->replyLast(Value::object());
    EXPECT_TRUE(called);
    ASSERT_EQ(p.pets().size(), 1u);
    EXPECT_EQ(p.pets()[0]->itemid(), "910101");
    EXPECT_EQ(p.pets()[0]->iso_x(), 7);
    EXPECT_EQ(madeAt, "7,8") << "the view is made on the free tile, not off the map";
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(placing, 1);
    // Placing the pet also sends its tile to the server, and it must be the last command because
    // its parameters are read by position below.
    EXPECT_EQ(proxy->names().back(), "pet/Move");
    const Value move = proxy->command(proxy->sent.size() - 1)->params()[0];
    EXPECT_EQ(move["iso_x"].toInt32(), 7);
    EXPECT_EQ(move["iso_y"].toInt32(), 8);
    // Searched in the whole log instead of at its end, because placing the pet may add entries
    // after the mask is hidden.
    EXPECT_NE(std::find(log.begin(), log.end(), "hideLoading"), log.end());
}

TEST_F(ReplyEffectsTest, ADeployedRecruitTakesItsServerId) {
    Player& p = makePlayer();
    auto pet = std::make_shared<PlayerPet>();
    pet->setItemid("910101");
    auto barracks = std::make_shared<PlayerBuilding>();
    barracks->setItemid("230004");
    auto barracksView = viewOf(MapObjectRef::Kind::Building, barracks);
    UserActionManager::getInstance().harvestPet(viewOf(MapObjectRef::Kind::Pet, pet), barracksView);
    // Checked before the reply: the barracks finishes its harvest without waiting for the server.
    EXPECT_EQ(barracksView->harvestsFinished, 1);
    proxy->replyLast(Value::object({{"dataid", 88}}));
    // The reply calls the id dataid, but for a pet it is stored as the rowid.
    EXPECT_EQ(pet->rowid(), 88);
    // The test did not add the pet to the player itself, so the harvest must have done so, and
    // only once.
    ASSERT_EQ(p.pets().size(), 1u);
}

TEST_F(ReplyEffectsTest, AnExpansionGivesIdsToTheObjectsOfTheBlock) {
    auto road = std::make_shared<PlayerProp>();
    road->setItemid("230001");
    road->setIso_x(17);
    road->setIso_y(9);
    auto road2 = std::make_shared<PlayerProp>();
    road2->setItemid("230001");
    road2->setIso_x(18);
    road2->setIso_y(9);
    auto stone = std::make_shared<PlayerGarbage>();
    stone->setItemid("250002");
    stone->setIso_x(18);
    stone->setIso_y(10);
    auto house = std::make_shared<PlayerBuilding>();
    house->setItemid("210001");
    // The house owns two tiles and the two roads share an itemid, which gives the command two
    // kinds of duplicates to fold. Tiles missing from the table count as free.
    std::map<std::pair<int, int>, MapObjectRefPtr> tiles = {
        {{16, 8}, viewOf(MapObjectRef::Kind::Building, house)},
        {{16, 9}, viewOf(MapObjectRef::Kind::Building, house)},
        {{17, 9}, viewOf(MapObjectRef::Kind::Road, road)},
        {{18, 9}, viewOf(MapObjectRef::Kind::Road, road2)},
        {{18, 10}, viewOf(MapObjectRef::Kind::Garbage, stone)}};
    auto& s = ports;
    s.tileOwner = [&](int x, int y) -> MapObjectRefPtr {
        auto it = tiles.find({x, y});
        return it == tiles.end() ? nullptr : it->second;
    };
    std::vector<GridPoint> cleared;
    bool roadsDirty = false;
    s.clearPlayerExpansionMapLayout = [&](GridPoint g) { cleared.push_back(g); };
    s.markRoadSceneDirty = [&](bool d) { roadsDirty = d; };
    std::map<int, MapObjectRef*> garbageLookup;
    s.putGarbageLookup = [&](int id, MapObjectRef& v) { garbageLookup[id] = &v; };
    // The parameters are built in the constructor from the tile owners, so tileOwner has to be set
    // before this line.
    auto cmd = std::make_shared<ExpansionMapCommand>(GridPoint(16, 8), nullptr);
    // Five occupied tiles become two rows: the house once in spite of its two tiles, the roads
    // once for their common itemid, and the stone left out because it is garbage.
    EXPECT_TRUE(cmd->params()[0]["noGarbages"].deepEquals(
        Value::array({Value::object({{"itemid", "210001"}, {"type", "building"}}),
                      Value::object({{"itemid", "230001"}, {"type", "1001"}})})))
        << cmd->params()[0]["noGarbages"].toString();
    cmd->execute();
    // Rows are matched by type and tile, with iso_x once given as text. The building row checks
    // that an id for a building is ignored.
    proxy->replyLast(Value::object(
        {{"extend_info",
          Value::array({
              Value::object({{"type", "prop"}, {"iso_x", 17}, {"iso_y", 9}, {"dataid", 71}}),
              Value::object({{"type", "garbage"}, {"iso_x", "18"}, {"iso_y", 10}, {"dataid", 72}}),
              Value::object({{"type", "building"}, {"iso_x", 16}, {"iso_y", 8}, {"dataid", 73}}),
          })}}));
    EXPECT_EQ(road->dataid(), 71);
    // Same itemid as the first road but no row for its tile 18,9, so it must stay without an id.
    EXPECT_EQ(road2->dataid(), -1);
    EXPECT_EQ(stone->dataid(), 72);
    EXPECT_EQ(house->dataid(), -1);
    // The new id is also entered in the garbage lookup, under 72, so that the stone can be found
    // by it.
    EXPECT_EQ(garbageLookup.count(72), 1u);
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0], GridPoint(16, 8));
    EXPECT_TRUE(roadsDirty);
}

TEST_F(ReplyEffectsTest, TimeQueueRepliesMergeByAct) {
    Player& p = makePlayer();
    Value queue4 =
        Value::object({{"typeid", 4}, {"times", 1}, {"activatetime", 60}, {"updatetime", 100}});
    // This act answers with a list of queues, while cleanactivatetime below answers with a single
    // object; both have to end up in the player's queues.
    std::make_shared<CleanTimeQueueCommand>("getall", 1, 0)->execute();
    proxy->replyLast(Value::object({{"usertimequeue", Value::array({queue4})}}));
    ASSERT_TRUE(p.getPlayerTimeQueueById(4));
    EXPECT_EQ(p.getPlayerTimeQueueById(4)->activatetime, 60);
    std::make_shared<CleanTimeQueueCommand>("cleanactivatetime", 4, 3)->execute();
    // Same typeid, so the existing queue is updated: activatetime goes from 60 to 0. The Account
    // sets the points to 47.
    proxy->replyLast(Value::object(
        {{"usertimequeue",
          Value::object({{"typeid", 4}, {"times", 1}, {"activatetime", 0}, {"updatetime", 200}})},
         {"Account", Value::object({{"points", 47}})}}));
    EXPECT_EQ(p.getPlayerTimeQueueById(4)->activatetime, 0);
    EXPECT_EQ(p.points, 47);
    std::make_shared<CleanTimeQueueCommand>("cleanactivatetime", 4, 3)->execute();
    proxy->replyLast(Value::object({{"usertimequeue", queue4}}));
    EXPECT_EQ(p.points, 47) << "an absent balance leaves the points";
    // Earlier commands have already hidden the mask, so the count is taken first and one more is
    // expected.
    int hides = static_cast<int>(std::count(log.begin(), log.end(), "hideLoading"));
    std::make_shared<CleanTimeQueueCommand>("compelte", 4, 0)->execute();
    // Even a reply without any queue has to hide the loading mask, or the game would stay covered.
    proxy->replyLast(Value::object());
    EXPECT_EQ(std::count(log.begin(), log.end(), "hideLoading"), hides + 1);
}

TEST_F(ReplyEffectsTest, AGambleSetsThePointsTheServerSends) {
    Player& p = makePlayer();
    // Starts with times 1, so that the 2 in the reply shows as an update of the same gamble.
    p.assignGamble(
        Value::array({Value::object({{"gambleid", 1}, {"reward_num", 0}, {"times", 1}})}));
    std::make_shared<GambleCommand>("gamble", Value::array({1}), 0)->execute();
    // points is the new balance and not a difference: the player ends with exactly 44.
    proxy->replyLast(Value::object(
        {{"gamble",
          Value::array({Value::object({{"gambleid", 1}, {"reward_num", 1}, {"times", 2}})})},
         {"points", 44}}));
    EXPECT_EQ(p.points, 44);
    EXPECT_EQ(p.getPlayerGambleById(1)->times, 2);
    std::make_shared<GambleCommand>("gamble", Value::array({1}), 0)->execute();
    // Text that is no number must not turn the balance into 0, and an empty gamble list is
    // accepted.
    proxy->replyLast(Value::object({{"gamble", Value::array()}, {"points", "junk"}}));
    EXPECT_EQ(p.points, 44) << "a damaged balance is ignored";
}

TEST_F(ReplyEffectsTest, APveReplyUpdatesQueuePetsWinnerAndProgress) {
    Player& p = makePlayer();
    auto pet = std::make_shared<PlayerPet>();
    // The pet has no server id here, so the reply's row can find it only through its itemid.
    pet->setItemid("910101");
    p.addPets(pet);
    Value winner;
    int pveTimer = 0;
    ports.setBattleWinner = [&](const Value& w) { winner = w; };
    ports.showPveTime = [&] { ++pveTimer; };
    Value reply;
    std::make_shared<StartPVECommand>("2000001", Value(), 1010101, [&](const Value& r) {
        reply = r;
    })->execute();
    // The second pet row names an itemid the player does not have; it must be skipped without
    // disturbing the others.
    proxy->replyLast(Value::object(
        {{"battletimequeue",
          Value::object({{"typeid", 4}, {"times", 1}, {"activatetime", 60}, {"updatetime", 5}})},
         {"userPet", Value::array({Value::object({{"itemid", "910101"}, {"exp", 30}}),
                                   Value::object({{"itemid", "999999"}, {"exp", 9}})})},
         {"winer", Value::object({{"winer", "attacker"}})},
         {"pve", Value::object({{"nowislandid", 2000001}, {"nowmapindex", 1010101}})}}));
    EXPECT_EQ(pet->exp, 30);
    // The port receives the whole object and not the text inside, which is why the key is read
    // once more here.
    EXPECT_EQ(winner["winer"].toString(), "attacker");
    ASSERT_TRUE(p.pveBattleStatus);
    EXPECT_EQ(p.pveBattleStatus->nowmapindex, 1010101);
    EXPECT_EQ(p.getPlayerTimeQueueById(4)->activatetime, 60);
    EXPECT_EQ(pveTimer, 1);
    // The callback gets the complete reply, including the parts already applied to the player.
    EXPECT_TRUE(reply.has("userPet"));
}

TEST_F(ReplyEffectsTest, UserQuestSetsTheTutorialStepOnlyWhenSent) {
    Player& p = makePlayer();
    // A start value unlike the one sent later, so a reply without tutorial data can be seen to
    // leave it alone.
    p.userTutorialStepid = 5;
    Value quests;
    std::make_shared<GetUserQuestCommand>([&](const Value& q) { quests = q; })->execute();
    proxy->replyLast(Value::object({{"quest", Value::array({1})}}));
    EXPECT_EQ(p.userTutorialStepid, 5);
    EXPECT_EQ(quests.size(), 1u);
    // Without a callback the reply must still be applied to the player.
    std::make_shared<GetUserQuestCommand>(nullptr)->execute();
    proxy->replyLast(Value::object({{"tutorial", Value::object({{"stepid", 90100}})}}));
    EXPECT_EQ(p.userTutorialStepid, 90100);
}

TEST_F(ReplyEffectsTest, PromotionOpensOnlyWithoutError) {
    Value opened;
    std::string finished;
    ports.queuePromotion = [&](const Value& r) { opened = r; };
    ports.finishActivity = [&](const std::string& a) { finished = a; };
    std::make_shared<PromotionAPICommand>()->execute();
    // The error arrives as the text 0 and still counts as success. The popup gets the inner res
    // object, so money is read directly from it.
    proxy->replyLast(Value::object({{"res", Value::object({{"error", "0"}, {"money", 3}})}}));
    EXPECT_EQ(opened["money"].toInt32(), 3);
    std::make_shared<PromotionAPICommand>()->execute();
    // A nonzero error ends the activity by its name, through finishActivity.
    proxy->replyLast(Value::object({{"res", Value::object({{"error", 1}})}}));
    EXPECT_EQ(finished, "promotion");
}

}  // namespace
}  // namespace dvk::test
