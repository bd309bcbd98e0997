// The client against dvk-gateway on loopback: the start-up orders, map
// actions, a battle, a refused request and a gateway restart, each checked
// against the state the gateway keeps in its file; a strengthening and two
// sales from the bag.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "../../game/business/CommandTestSupport.h"
#include "GameService.h"
#include "GatewayProcess.h"
#include "game/business/BattleCommands.h"
#include "game/business/BuildBuildingCommand.h"
#include "game/business/BuyBuildingCommand.h"
#include "game/business/BuyPetByCashCommand.h"
#include "game/business/BuyPetCommand.h"
#include "game/business/BuySouceByCashCommand.h"
#include "game/business/FormationActions.h"
#include "game/business/HarvestBuildingCommand.h"
#include "game/business/LoadGameCommand.h"
#include "game/business/MovePetCommand.h"
#include "game/business/ProduceBuildingCommand.h"
#include "game/business/UpdateEquipmentCommand.h"
#include "game/control/GameController.h"
#include "game/control/area/AreaController.h"
#include "game/model/Building.h"
#include "game/model/Product.h"
#include "game/model/ShopItem.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/model/player/PlayerGamble.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/model/player/PlayerTech.h"
#include "game/model/player/PlayerTimeQueue.h"
#include "game/model/player/PlayerZhenFa.h"
#include "game/util/DateUtil.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/popup/CleanTimeQueuePopup.h"
#include "game/view/popup/EquipmentPopup.h"
#include "game/view/popup/EquipmentStrengthenPopup.h"
#include "game/view/popup/GambleExchangePopup.h"
#include "game/view/popup/GamblePopup.h"
#include "game/view/popup/GovernmentStaffPopup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/ProducePopup.h"
#include "game/view/popup/StorageRules.h"
#include "game/view/popup/TechPanel.h"
#include "game/view/popup/TechPopup.h"
#include "proxy/DeploymentSettings.h"
#include "proxy/SpecialGameServerProxy.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk::test {
namespace {

// Records the command names of every request, then sends it.
class ForwardingProxy : public IGameServerProxy {
public:
    // Takes shared ownership of the real proxy, so requests still travel over HTTP to the gateway;
    // this class just observes them on the way.
    explicit ForwardingProxy(std::shared_ptr<SpecialGameServerProxy> inner)
        : inner(std::move(inner)) {}
    // A batch contributes the name of each command it carries, in order, so a batch of two
    // commands adds two entries. A request that is not a BatchRequest is forwarded without leaving
    // a name.
    void sendRequest(std::shared_ptr<IGameServerRequest> request) override {
        // The cast yields a plain pointer that owns nothing. It has to be read before the move
        // below hands the request to the inner proxy.
        if (auto* batch = dynamic_cast<BatchRequest*>(request.get()))
            for (const auto& c : batch->commands()) names.push_back(c->name());
        inner->sendRequest(std::move(request));
    }
    std::int32_t requestQueueSize() const override { return inner->requestQueueSize(); }
    // Both halves are needed: a request may be on the wire while the queue is empty, and others
    // may wait behind it. settle() and startUp() take this as the sign that the gateway has
    // answered.
    bool idle() const { return !inner->hasActiveRequest() && inner->requestQueueSize() == 0; }
    std::shared_ptr<SpecialGameServerProxy> inner;
    // Grows for the life of this proxy. startClient() builds a new proxy, so after a second start
    // the list holds that run's commands alone, which is why a test can compare it with a complete
    // start-up sequence.
    std::vector<std::string> names;
};

// One test's world: a temporary state file, a gateway process working on it, and a client in the
// test's own process. Tests act through the client's commands, wait with settle(), then open the
// same state file to compare both sides. The client and the gateway can be replaced separately
// during a test, while statePath stays and carries the player over.
class GatewayEndToEndTest : public ::testing::Test {
protected:
    // The order matters: the state file's path must be known before the gateway starts, the
    // gateway must have an address before a client is built for it, and the transport must be
    // installed before that client sends anything.
    void SetUp() override {
        // mkstemp writes the unique name over the X characters, so this has to be a writable array
        // and not a pointer to a literal. The descriptor is closed at once because the gateway and
        // GameStore open the file by its path.
        char path[] = "/tmp/dvk-game-state-XXXXXX";
        int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        close(fd);
        statePath = path;
        DeploymentSettings::install(
            DeploymentSettings::load(std::string(DVK_SOURCE_DIR) + "/assets/deploy/test.settings"));
        // The test process loads its own copy of the rules, because serverEnergy() runs the
        // gateway's energy calculation here rather than asking the running gateway.
        ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
        // The refusal tests compare popup texts built from these entries: server_error and
        // errorMsg together give "Server error Message:" before the gateway's own reason. Changing
        // the words here means changing those expectations.
        AppConfig::text.populate(
            "server_error=Server error\nerrorMsg=Message:\ngohome=Going home\nloading=Loading\n");
        // gatewayArguments() is virtual and is called from SetUp, not from a constructor, so a
        // derived fixture's override takes effect.
        gateway.start(statePath, gatewayArguments());
        curl = std::make_unique<net::CurlHttpTransport>(Runtime::loop());
        // The scoped installation refers to *curl, so it has to be released before curl is.
        // TearDown and the restart tests reset the two in that order.
        transport = std::make_unique<net::HttpTransport::Scoped>(*curl);
        GameController::installProtocolServices();
        startClient("device-e2e");
    }

    // Extra command line arguments for the gateway started in SetUp. The restarts inside the tests
    // call gateway.start(statePath) without them, which matches this empty default but would drop
    // what a derived fixture adds.
    virtual std::vector<std::string> gatewayArguments() const { return {}; }

    // Undoes SetUp from the client outwards: the client goes first, then its HTTP connections,
    // then the gateway, and the state file is unlinked when the gateway no longer runs on it.
    void TearDown() override {
        endClient();
        GameSession::setActiveSession(nullptr);
        DateUtil::reset();
        transport.reset();
        curl.reset();
        gateway.stop();
        unlink(statePath.c_str());
    }

    // The client run ends with its context: registry, controllers and ports.
    void endClient() {
        // The ports were built on *client, so they are destroyed first. On the first call, from
        // SetUp, both pointers are still null and the resets do nothing.
        ports.reset();
        client.reset();
        resetCommandState();
    }

    // A fresh client run: new context, session, registry and command layer.
    void startClient(const std::string& uid) {
        // Passing the same uid again logs in as the player the gateway already keeps; a new uid
        // would make a new player. The popups list and confirmOk are not cleared here, so entries
        // from the earlier run remain. A Player reference from the earlier run must not be used
        // after this call; take the one startUp() returns.
        endClient();
        client = std::make_unique<GameServices>();
        ports = std::make_unique<RecordingPorts>(*client);
        client->setCommands(&sender);
        // Instead of showing a dialog, the message is recorded and the OK action is kept, so that
        // a test decides when OK is pressed. A later confirmation replaces the kept action.
        ports->showConfirm = [this](const std::string& m, std::function<void()> ok) {
            popups.push_back(m);
            confirmOk = std::move(ok);
        };
        // Goes into the same list as the confirmations, so popups.empty() in a test rules out both
        // kinds of message.
        ports->showServerErrorPopup = [this](const std::string& t) { popups.push_back(t); };
        ports->goHome = [] { GameController::getInstance().goHome(); };
        loadSampleDatabase();
        // The address is asked for at each client start, so a client started after a gateway
        // restart is given the address of the process now running.
        session = std::make_shared<GameSession>(
            Value::object({{"uid", uid}, {"gateway", gateway.address()}}));
        GameSession::setActiveSession(session);
        proxy = std::make_shared<ForwardingProxy>(
            std::make_shared<SpecialGameServerProxy>(gateway.address()));
        CommandController::createInstance(proxy);
    }

    // The network work runs on this thread's loop, so waiting means turning the loop. The
    // condition is tested before the deadline, so one that already holds returns true without a
    // turn, and false means that 20 seconds went by. The steady clock keeps the limit independent
    // of wall-clock changes, and the short sleep avoids spinning while the gateway process works.
    bool runUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Runtime::loop().turn();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Call this after sending and before comparing, as replies are handled only while the loop
    // turns. A command sent from inside a reply's handler is waited for too, since the proxy is
    // then busy again. The ASSERT ends this helper, not the calling test.
    void settle() {
        ASSERT_TRUE(runUntil([this] { return proxy->idle(); })) << "the gateway did not answer";
    }
    // Idleness alone is not enough, because the proxy is also idle before the first order goes
    // out. The condition therefore asks as well for an active player with a gamble list,
    // GambleGame being the last of the start-up orders. EXPECT is used because a fatal assertion
    // cannot return from a function that has a result.
    Player& startUp() {
        GameController::getInstance().startGame();
        EXPECT_TRUE(runUntil([this] {
            Player* p = GameObjectManager::getInstance().activePlayer();
            return p && !p->gamble().empty() && proxy->idle();
        }));
        return *GameObjectManager::getInstance().activePlayer();
    }

    // The gateway's record of the client's player, read from its state file.
    gateway::PlayerRecord serverPlayer() {
        gateway::GameStore store(statePath);
        auto p = store.playerByUid(session->userId());
        EXPECT_TRUE(p.has_value());
        return p.value_or(gateway::PlayerRecord{});
    }
    // Energy is worked out by the gateway's own service from the record and the rules, so the
    // client is compared with that result and not with a raw stored field.
    std::int64_t serverEnergy(const gateway::PlayerRecord& p) {
        gateway::GameStore store(statePath);
        gateway::GameService service(store, rules);
        return service.energy(p);
    }
    // The client books its costs and gains by itself and the gateway books them separately, so
    // equality here shows that both followed the same rules. It covers six values; population,
    // pets, buildings and equipment need checks of their own. Call it after settle().
    void expectAgreement(Player& p) {
        auto s = serverPlayer();
        EXPECT_EQ(p.coin, s.coin);
        EXPECT_EQ(p.wood, s.wood);
        EXPECT_EQ(p.essence, s.essence);
        EXPECT_EQ(p.points, s.points);
        EXPECT_EQ(p.exp, s.exp);
        EXPECT_EQ(p.energy(), serverEnergy(s));
    }
    // The client's side of a purchase: what the area controller takes for
    // a map object or a pet of that row.
    void pay(const ShopItem& row, bool pet = false) {
        auto& gom = GameObjectManager::getInstance();
        gom.updatePlayerMulit(gom.getModifyValue(AreaController::purchaseCost(row, pet)));
    }
    // A farm paid for and bought at (14, 10) through the real command; its
    // view is handed back through `view`.
    std::shared_ptr<PlayerBuilding> buyFarm(Player& p, MapObjectRefPtr& view) {
        pay(*GameObjectManager::getInstance().getShopItemById("700002"));
        auto farm = std::make_shared<PlayerBuilding>();
        farm->setItemid("220001");
        farm->setIso_x(14);
        farm->setIso_y(10);
        view = viewOf(MapObjectRef::Kind::Building, farm);
        p.addPlayerBuilding(farm);
        std::make_shared<BuyBuildingCommand>("700002", "industry", view)->execute();
        settle();
        return farm;
    }
    // updatePlayer is given the new total, not the difference, so the current energy is read
    // first. The active player is looked up on each call, which keeps this usable after a client
    // restart.
    void spendEnergy(int amount) {
        Player* p = GameObjectManager::getInstance().activePlayer();
        GameObjectManager::getInstance().updatePlayer("energy", Value(p->energy() - amount));
    }
    // Changes the client's player and sends nothing. It stands for the credits the views would
    // make, and the refusal tests use it to give the client money the gateway does not know of.
    void gain(const std::string& field, int amount) {
        Player* p = GameObjectManager::getInstance().activePlayer();
        GameObjectManager::getInstance().updatePlayer(
            field, Value(p->getProperty(field).toInt32() + amount));
    }

    // Stays the same through a gateway restart; starting the new process on this path is what
    // brings the player back.
    std::string statePath;
    GatewayProcess gateway;
    gateway::RuleData rules;
    std::unique_ptr<net::CurlHttpTransport> curl;
    std::unique_ptr<net::HttpTransport::Scoped> transport;
    std::unique_ptr<GameServices> client;
    std::unique_ptr<RecordingPorts> ports;
    CommandControllerSender sender;
    ScopedProtocolServices protocol;
    std::shared_ptr<GameSession> session;
    std::shared_ptr<ForwardingProxy> proxy;
    // Texts of confirmations and server errors in the order shown. A test that expects a refusal
    // clears the list before it goes on to check that later steps raise nothing.
    std::vector<std::string> popups;
    std::function<void()> confirmOk;
};

// The first run creates the player and the second finds him. LoadWallRoad is sent in the first run
// and not in the second, yet the five roads and walls are there both times, so the second run gets
// them from what the gateway stored.
TEST_F(GatewayEndToEndTest, ANewPlayersStartUpThenAnExistingPlayers) {
    Player& p = startUp();
    EXPECT_EQ(proxy->names,
              (std::vector<std::string>{"Login", "LoadWallRoad", "LoadGame", "LoadNecessary",
                                        "CleanTimeQueueCommand", "GambleGame"}));
    EXPECT_TRUE(popups.empty());
    EXPECT_FALSE(session->gameuid.empty());
    EXPECT_NE(session->authcode, 0);
    EXPECT_EQ(session->isNewUser, 1);
    EXPECT_EQ(p.road_walls().size(), 5u) << "the starting roads and walls";
    // A positive dataid shows that the piece carries a row id from the gateway and is not just a
    // local object.
    for (const auto& r : p.road_walls()) EXPECT_GT(r->dataid(), 0);
    EXPECT_EQ(p.usertimequeue().size(), 4u);
    ASSERT_TRUE(p.pveBattleStatus);
    EXPECT_EQ(p.gameuid, session->gameuid);
    expectAgreement(p);

    // Copied because startClient() replaces the session object that holds it.
    std::string gameuid = session->gameuid;
    startClient("device-e2e");
    Player& again = startUp();
    EXPECT_EQ(proxy->names, (std::vector<std::string>{"Login", "LoadGame", "LoadNecessary",
                                                      "CleanTimeQueueCommand", "GambleGame"}));
    EXPECT_EQ(session->gameuid, gameuid);
    EXPECT_EQ(session->isNewUser, 0);
    EXPECT_EQ(again.road_walls().size(), 5u);
}

// Follows one farm through its life: bought, built step by step, set to produce, harvested. The
// two sides are compared after the purchase, after the construction and after the harvest, so a
// difference can be traced to one stage.
TEST_F(GatewayEndToEndTest, APurchaseAConstructionAndAHarvestAgree) {
    Player& p = startUp();
    auto& gom = GameObjectManager::getInstance();
    ASSERT_TRUE(gom.getShopItemById("700002"));
    MapObjectRefPtr view;
    auto farm = buyFarm(p, view);
    ASSERT_GT(farm->dataid(), 0);
    {
        gateway::GameStore store(statePath);
        auto o = store.object(serverPlayer().gameuid, farm->dataid());
        ASSERT_TRUE(o);
        EXPECT_EQ(o->itemid, "220001");
        EXPECT_EQ(o->iso_x, 14);
        EXPECT_EQ(o->iso_y, 10);
    }
    expectAgreement(p);

    // Three construction steps, each as the building view ends it.
    const Building* rec = farm->building();
    ASSERT_TRUE(rec);
    // The step is set on the farm before the command is made from it, and the energy is paid up
    // front, while the experience is added in the command's callback. That callback captures step
    // by reference, so settle() has to stay inside the loop: the reply must be handled before step
    // changes.
    for (int step = 1; step <= rec->total_construct_step; ++step) {
        farm->setConstruct_step(step);
        spendEnergy(rec->build_energy_cost);
        std::make_shared<BuildBuildingCommand>(*farm, [&] {
            gain("exp", rec->buildExpForStep(step));
        })->execute();
        settle();
    }
    EXPECT_TRUE(farm->isConstructionComplete());
    expectAgreement(p);

    const Product* product = gom.getProductById("320001");
    // The client starts the production and pays its energy before the command is sent; the gateway
    // is then expected to have the same product on its row.
    farm->startProduce("320001");
    spendEnergy(product->power_cost);
    std::make_shared<ProduceBuildingCommand>(*product, view)->execute();
    settle();
    {
        // Edits the gateway's row directly in its file. This is done with the proxy idle, so no
        // request of this client is being served between the read and the save.
        gateway::GameStore store(statePath);
        auto o = store.object(serverPlayer().gameuid, farm->dataid());
        EXPECT_EQ(o->product_id, "320001");
        // Let the production run out on both sides.
        o->updatetime -= product->second_to_output + 5;
        store.saveObject(*o);
    }
    // The same shift as on the gateway's row, but the client counts in milliseconds and the
    // gateway in seconds, hence the factor. For a product of 60 seconds the gateway's time would
    // go back by 65 and the client's by 65000.
    farm->setUpdatetimeMs(farm->updatetime() - (product->second_to_output + 5) * 1000.0);
    // Drops the period held from before the shift, so that readiness is judged from the moved
    // start time.
    farm->setProductionTimePeriod(std::nullopt);
    ASSERT_TRUE(farm->isReadyToHarvest());
    bool harvested = false;  // a harvest takes no energy on either side
    // The callback plays the part of the building view: it credits the product's output and
    // empties the farm. The flag is needed because a refused harvest does not run the callback, as
    // the test on the request clock shows.
    std::make_shared<HarvestBuildingCommand>(view, [&](PlayerBuilding& b, bool) {
        gain("coin", product->output_item1_qty);
        gain("exp", product->output_exp);
        b.harvest();
        harvested = true;
    })->execute();
    settle();
    EXPECT_TRUE(harvested);
    EXPECT_EQ(farm->product_id(), "0");
    expectAgreement(p);
    EXPECT_TRUE(popups.empty());
}

// Buys a second pet of kind 910101, fights one battle with that kind and checks reward,
// experience, progress and queue on both sides. The ports below supply what the battle screens
// would: the map, the formation and the nine places, with the pet's kind in the fifth.
TEST_F(GatewayEndToEndTest, ABattleAgrees) {
    Player& p = startUp();
    auto& gom = GameObjectManager::getInstance();
    pay(*gom.getShopItemById("700201"), true);
    auto pet = std::make_shared<PlayerPet>();
    pet->setItemid("910101");
    pet->setIso_x(6);
    pet->setIso_y(6);
    gom.addUserPet(pet);
    std::make_shared<BuyPetCommand>("700201", viewOf(MapObjectRef::Kind::Pet, pet))->execute();
    settle();
    ASSERT_GT(pet->rowid(), 0);

    auto& s = *ports;
    s.battleType = [] { return 3; };
    s.battleMapId = [] { return std::string("1010101"); };
    s.battlePlayerTroops = [] { return Value::array({0, 0, 0, 0, 910101, 0, 0, 0, 0}); };
    s.battleFormationId = [] { return 1; };
    // Filled in by callbacks that capture the locals by reference, so winner and reply hold
    // nothing useful until settle() has returned.
    Value winner;
    s.setBattleWinner = [&](const Value& w) { winner = w; };
    spendEnergy(1);  // the map's energy, charged before the fight
    Value reply;
    std::make_shared<StartPVECommand>("2000001", Value(), 1010101, [&](const Value& r) {
        reply = r;
    })->execute();
    settle();
    // Fatal on purpose: if no reply came, the value is not an object and the lookups below would
    // have nothing to read.
    ASSERT_TRUE(reply.isObject());
    EXPECT_GT(reply["battleInfo"].size(), 0u);
    EXPECT_EQ(winner["winer"].toString(), "attacker");
    // The result box credits the regular reward.
    gain("coin", reply["regularReward"]["coin"].toInt32());
    gain("exp", reply["regularReward"]["exp"].toInt32());
    // The pet experience goes to the first pet of the kind: the one a new
    // player starts with.
    auto fought = p.getPlayerPetById("910101");
    ASSERT_TRUE(fought);
    EXPECT_NE(fought, pet);
    EXPECT_GT(fought->exp, 0);
    // The next map to win is the island's second.
    ASSERT_TRUE(p.pveBattleStatus);
    EXPECT_EQ(p.pveBattleStatus->nowmapindex, 1010102);
    EXPECT_EQ(p.pveBattleStatus->nowislandid, 2000001);
    expectAgreement(p);
    // Opened after the battle has settled. The experience and the queue time are compared with the
    // client's values instead of fixed numbers, so a change in the rules does not break these
    // lines as long as both sides follow it.
    gateway::GameStore store(statePath);
    auto server = serverPlayer();
    EXPECT_EQ(store.firstPetOfKind(server.gameuid, "910101")->exp, fought->exp);
    EXPECT_EQ(store.record(server.gameuid, "pve")["nowmapindex"].toInt32(), 1010102);
    EXPECT_EQ(store.timeQueue(server.gameuid, 4).activatetime,
              p.getPlayerTimeQueueById(4)->activatetime);
}

// The client credits itself a million coins before the gateway has agreed to the purchase. The
// refusal leaves the gateway's record untouched and does not take the coins back on the client, so
// the two differ until OK leads to a new LoadGame.
TEST_F(GatewayEndToEndTest, ARefusedRequestShowsTheErrorAndTheReturnHomeResyncs) {
    Player& p = startUp();
    auto before = serverPlayer();
    // The sender adds what it buys before the reply; the gateway refuses.
    gain("coin", 1000000);
    std::make_shared<BuySouceByCashCommand>(
        Value::array({Value::object({{"type", "coin"}, {"num", 1000000}, {"id", "100001"}})}))
        ->execute();
    settle();
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_NE(popups[0].find("Server error Message: Not enough points"), std::string::npos)
        << popups[0];
    auto after = serverPlayer();
    EXPECT_EQ(after.coin, before.coin);
    EXPECT_EQ(after.points, before.points);
    EXPECT_NE(GameObjectManager::getInstance().activePlayer()->coin, after.coin);
    // Calling an empty std::function throws, so the test ends here if no confirmation was shown.
    ASSERT_TRUE(confirmOk);
    confirmOk();  // OK goes home and loads the player's state again
    settle();
    EXPECT_EQ(proxy->names.back(), "LoadGame");
    // The active player is looked up again rather than using p, since the state has just been
    // loaded anew.
    expectAgreement(*GameObjectManager::getInstance().activePlayer());
    (void)p;
}

TEST_F(GatewayEndToEndTest, ARequestWithAWrongAuthcodeIsRefused) {
    startUp();
    // Off by one is enough to make the session's code differ from the one the gateway gave at
    // login. The rest of the session stays as it was.
    session->authcode += 1;
    popups.clear();
    std::make_shared<LoadGameCommand>(nullptr)->execute();
    settle();
    // Compares the whole list: one message, and without the "Message:" part and reason that a
    // refused purchase shows.
    EXPECT_EQ(popups, std::vector<std::string>{"Server error"});
}

// Stores a house through one gateway process and reads it back through another. Client and gateway
// are both replaced in between, so the state file is the link that carries the house and the coins
// over.
TEST_F(GatewayEndToEndTest, ThePlayerOutlivesAGatewayRestart) {
    Player& p = startUp();
    auto& gom = GameObjectManager::getInstance();
    pay(*gom.getShopItemById("700001"));
    auto house = std::make_shared<PlayerBuilding>();
    house->setItemid("210001");
    house->setIso_x(12);
    house->setIso_y(14);
    p.addPlayerBuilding(house);
    std::make_shared<BuyBuildingCommand>("700001", "house",
                                         viewOf(MapObjectRef::Kind::Building, house))
        ->execute();
    settle();
    ASSERT_GT(house->dataid(), 0);
    // The id and the coins are copied out now because the session and the player belong to the
    // client run that is about to end. The house is held by a shared pointer of the test and can
    // still be read afterwards.
    std::string gameuid = session->gameuid;
    int coin = p.coin;

    // Closing the client's connections first lets the gateway stop at once.
    transport.reset();
    curl.reset();
    gateway.stop();
    gateway.start(statePath);
    // A new transport has to be in place before startUp() sends the login.
    curl = std::make_unique<net::CurlHttpTransport>(Runtime::loop());
    transport = std::make_unique<net::HttpTransport::Scoped>(*curl);
    startClient("device-e2e");
    Player& again = startUp();
    EXPECT_EQ(session->gameuid, gameuid);
    EXPECT_EQ(session->isNewUser, 0);
    EXPECT_EQ(again.coin, coin);
    // Fatal because index 1 is read next. The starting main building comes first and the bought
    // house second.
    ASSERT_EQ(again.buildings().size(), 2u) << "the starting main building and the house";
    EXPECT_EQ(again.buildings()[1]->dataid(), house->dataid());
    EXPECT_EQ(again.buildings()[1]->iso_x(), 12);
}

// The gateway on its test clock: the client's clock moves, and the
// gateway's now moves with the requests.
class GatewayOnTheTestClock : public GatewayEndToEndTest {
protected:
    // Applies to the process started in SetUp. A test of this fixture that restarts the gateway
    // would have to pass these arguments again.
    std::vector<std::string> gatewayArguments() const override { return {"--clock", "requests"}; }
    // Server time on the client moves by `ms`.
    void moveClock(double ms) {
        DateUtil::setLocalTimeOffsetFromDatabase(DateUtil::getDatabaseMillisForRightNow() + ms);
    }
};

// Unlike the purchase test, nothing is edited in the state file here. The farm ripens on the
// gateway because the harvest request carries the client's later time.
TEST_F(GatewayOnTheTestClock, AProductionRunsOutWhenTheClientsClockMovesOn) {
    Player& p = startUp();
    auto& gom = GameObjectManager::getInstance();
    MapObjectRefPtr view;
    auto farm = buyFarm(p, view);
    ASSERT_GT(farm->dataid(), 0);
    const Building* rec = farm->building();
    ASSERT_TRUE(rec);
    for (int step = 1; step <= rec->total_construct_step; ++step) {
        farm->setConstruct_step(step);
        spendEnergy(rec->build_energy_cost);
        std::make_shared<BuildBuildingCommand>(*farm, [&] {
            gain("exp", rec->buildExpForStep(step));
        })->execute();
        settle();
    }
    const Product* product = gom.getProductById("320001");
    farm->startProduce("320001");
    spendEnergy(product->power_cost);
    std::make_shared<ProduceBuildingCommand>(*product, view)->execute();
    settle();
    expectAgreement(p);

    // Too early: the gateway refuses the harvest.
    bool harvested = false;
    // Run twice with the same product, once too early and once in time. It settles before
    // returning, so harvested and popups can be read right after the call.
    auto harvest = [&] {
        std::make_shared<HarvestBuildingCommand>(view, [&](PlayerBuilding& b, bool) {
            gain("coin", product->output_item1_qty);
            gain("exp", product->output_exp);
            b.harvest();
            harvested = true;
        })->execute();
        settle();
    };
    harvest();
    EXPECT_FALSE(harvested);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_NE(popups[0].find("Not ready yet"), std::string::npos) << popups[0];
    // Emptied so that the check after the second attempt speaks of that attempt alone.
    popups.clear();

    // The production's time passes on the client's clock only.
    moveClock((product->second_to_output + 5) * 1000.0);
    farm->setProductionTimePeriod(std::nullopt);
    ASSERT_TRUE(farm->isReadyToHarvest());
    harvest();
    EXPECT_TRUE(harvested);
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(farm->product_id(), "0");
    expectAgreement(p);

    // A request sent at an earlier time is served at the latest: the farm
    // does not become younger than its harvest.
    moveClock(-3600000.0);
    harvested = false;
    farm->startProduce("320001");
    spendEnergy(product->power_cost);
    std::make_shared<ProduceBuildingCommand>(*product, view)->execute();
    settle();
    {
        gateway::GameStore store(statePath);
        auto o = store.object(serverPlayer().gameuid, farm->dataid());
        ASSERT_TRUE(o);
        EXPECT_EQ(o->product_id, "320001");
        // The gateway stores seconds and the farm milliseconds, so the left side is scaled. If the
        // client's start is T, the gateway's must be at least T + 3598000: the hour it did not
        // follow back, less two seconds of allowance for whole-second times.
        EXPECT_GE(o->updatetime * 1000.0, farm->updatetime() + 3600000.0 - 2000)
            << "the gateway kept its later time";
    }
    EXPECT_TRUE(popups.empty());
}

// Formations: an upgrade, a save and an enabling agree with the gateway, a
// refused upgrade is given back on the client, and a restart keeps them.
TEST_F(GatewayEndToEndTest, FormationChangesAgreeAndOutliveARestart) {
    Player& p = startUp();
    // Writes each formation as id:status:level:positions and a space, the same shape as
    // clientFormations below, so that one string can be compared with both sides. For example,
    // "2:1:1:0,910101,..." is formation 2, enabled, at level 1.
    auto serverFormations = [this] {
        gateway::GameStore store(statePath);
        Value list = store.record(serverPlayer().gameuid, "zhenfa", Value::array());
        std::string out;
        for (std::size_t i = 0; i < list.size(); ++i)
            out += list[i]["zhenfaid"].toString() + ":" + list[i]["status"].toString() + ":" +
                   list[i]["level"].toString() + ":" + list[i]["positioninfo"].toString() + " ";
        return out;
    };
    // Reads the entries through PlayerZhenFa, the client's own reader, so the comparison also
    // covers how the client understands the stored list.
    auto clientFormations = [](const Player& player) {
        std::string out;
        for (std::size_t i = 0; i < player.zhenfa.size(); ++i) {
            PlayerZhenFa r = PlayerZhenFa::read(player.zhenfa[i]);
            out += std::to_string(r.zhenfaid) + ":" + std::to_string(r.status) + ":" +
                   std::to_string(r.level) + ":" + r.positioninfo.toString() + " ";
        }
        return out;
    };
    using formationactions::Result;
    for (int step = 0; step < 2; ++step) {  // to level 3: 500 + 1500 coins, 5 + 10 points
        ASSERT_EQ(formationactions::upgrade(1, FormationPositions()), Result::Sent);
        settle();
    }
    // The save puts one pet on formation 2, and the enabling then sends a placement with a second
    // one. The expected string holds the two pets, so the enabling has to store its positions and
    // not merely switch the status.
    ASSERT_EQ(formationactions::save(2, FormationPositions::parse("0,910101,0,0,0,0,0,0,0")),
              Result::Sent);
    settle();
    const auto placed = FormationPositions::parse("0,910101,0,920101,0,0,0,0,0");
    ASSERT_EQ(formationactions::enable(2, placed), Result::Sent);
    settle();
    EXPECT_TRUE(popups.empty());
    // A new player's pets stand on formation 1, his first default.
    const std::string agreed =
        "1:0:3:940101,0,0,0,910101,0,0,0,0 2:1:1:0,910101,0,920101,0,0,0,0,0 ";
    EXPECT_EQ(serverFormations(), agreed);
    EXPECT_EQ(clientFormations(p), agreed);
    expectAgreement(p);

    // The client believes it has the price; the gateway does not.
    auto before = serverPlayer();
    // Credited on the client alone. This lets the upgrade pass the client's own price check and
    // reach the gateway, whose record lacks the money.
    gain("coin", 100000);
    gain("points", 1000);
    const int coin = p.coin, points = p.points;
    ASSERT_EQ(formationactions::upgrade(1, FormationPositions()), Result::Sent);  // 4000 coins
    // Checked before settle(): the price leaves the client as soon as the request is sent, and the
    // refusal afterwards has to restore exactly this amount.
    EXPECT_EQ(p.coin, coin - 4000);
    settle();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_NE(popups[0].find("Not enough"), std::string::npos) << popups[0];
    EXPECT_EQ(p.coin, coin);  // given back
    EXPECT_EQ(p.points, points);
    EXPECT_EQ(clientFormations(p), agreed);
    EXPECT_EQ(serverFormations(), agreed);
    EXPECT_EQ(serverPlayer().coin, before.coin);
    EXPECT_EQ(serverPlayer().points, before.points);

    transport.reset();
    curl.reset();
    gateway.stop();
    // Started on the same state file, so the formations the next client loads have been read back
    // by a new process.
    gateway.start(statePath);
    curl = std::make_unique<net::CurlHttpTransport>(Runtime::loop());
    transport = std::make_unique<net::HttpTransport::Scoped>(*curl);
    startClient("device-e2e");
    Player& again = startUp();
    EXPECT_EQ(clientFormations(again), agreed);
    EXPECT_EQ(again.getDefaultZhenFaDataid(), 2);
}

// Puts the armour on a pet and then asks for a change of a piece that does not exist. Gear is
// written as itemid:petitemid, where 0 stands for a piece nobody wears.
TEST_F(GatewayEndToEndTest, ASwitchoverAgreesAndARefusedOneChangesNothing) {
    Player& p = startUp();
    auto serverGear = [this] {
        gateway::GameStore store(statePath);
        Value list = store.record(serverPlayer().gameuid, "equipment", Value::array());
        std::string out;
        for (std::size_t i = 0; i < list.size(); ++i)
            out += list[i]["itemid"].toString() + ":" + list[i]["petitemid"].toString() + " ";
        return out;
    };
    auto clientGear = [](const Player& player) {
        std::string out;
        for (const auto& piece : player.equipment())
            out += piece->itemid + ":" + piece->petitemid + " ";
        return out;
    };
    ASSERT_EQ(clientGear(p), "811001:0 812001:0 ");
    auto& gom = GameObjectManager::getInstance();
    pay(*gom.getShopItemById("700201"), true);
    auto bought = std::make_shared<PlayerPet>();
    bought->setItemid("910101");
    bought->setIso_x(6);
    bought->setIso_y(6);
    gom.addUserPet(bought);
    std::make_shared<BuyPetCommand>("700201", viewOf(MapObjectRef::Kind::Pet, bought))->execute();
    settle();
    const std::string pet = "910101";
    // A plain pointer into the player's list, which owns the piece. It is used while this client
    // run and its player last.
    PlayerEquipment* armour = nullptr;
    for (const auto& piece : p.equipment())
        if (piece->itemid == "812001") armour = piece.get();
    ASSERT_TRUE(armour);
    // The client changes its own piece first and then reports the change, so the later comparison
    // checks that the gateway reached the same wearer from the command.
    p.changeEquipment(-1, armour->dataid, pet);
    std::make_shared<UpdateEquipmentCommand>(
        UpdateEquipmentCommand::SWITCHOVER, Value::array(),
        Value::array({Value::object(
            {{"dataId", static_cast<double>(armour->dataid)}, {"petitemid", pet}})}))
        ->execute();
    settle();
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(serverGear(), "811001:0 812001:" + pet + " ");
    EXPECT_EQ(clientGear(p), serverGear());
    expectAgreement(p);

    // A piece the player does not own: refused, the state as it was.
    std::make_shared<UpdateEquipmentCommand>(
        UpdateEquipmentCommand::SWITCHOVER, Value::array({Value(999.0)}), Value::array())
        ->execute();
    settle();
    EXPECT_EQ(serverGear(), "811001:0 812001:" + pet + " ");
}

}  // namespace
}  // namespace dvk::test

namespace dvk::test {
namespace {

// The strengthening screen and the bag's sale against the gateway: one
// attempt paid on the client and drawn by the gateway, the level cap the
// client then keeps, and a piece and an item sold; after each the client
// and the gateway hold the same player.
TEST_F(GatewayEndToEndTest, AStrengtheningAndTwoSalesAgree) {
    // The screens are built from the symbols in this art file, so it is loaded before the first
    // popup is used.
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
    Player& p = startUp();
    // Replies reach the screen through these two ports. Without them the commands would still be
    // sent, but the strengthening screen would not hear of the result or the new queue time.
    ports->strengthenIsSuccess = [](bool ok) { EquipmentStrengthenPopup::instance().isSuccess(ok); };
    ports->strengthenUpdatetime = [] { EquipmentStrengthenPopup::instance().updatetime(); };
    auto serverGear = [this] {
        gateway::GameStore store(statePath);
        Value list = store.record(serverPlayer().gameuid, "equipment", Value::array());
        std::string out;
        for (std::size_t i = 0; i < list.size(); ++i)
            out += list[i]["itemid"].toString() + ":" + list[i]["strengthen"].toString() + " ";
        return out;
    };
    auto clientGear = [](const Player& player) {
        std::string out;
        for (const auto& piece : player.equipment())
            out += piece->itemid + ":" + std::to_string(piece->strengthen) + " ";
        return out;
    };
    // Asks the gateway for the strengthening queue first; the check after settle() makes sure the
    // client holds it before the screen is used.
    std::make_shared<UpdateEquipmentCommand>(UpdateEquipmentCommand::GETTIMEQUEUE, Value::array(),
                                             Value::array())
        ->execute();
    settle();
    ASSERT_TRUE(p.getPlayerTimeQueueById(PlayerTimeQueue::STRENGTHEN));
    auto& screen = EquipmentStrengthenPopup::instance();
    screen.changeTab();
    // Stays -1 when the player has no sword; canStrengthen() is asserted before anything is sent.
    std::int32_t sword = -1;
    for (const auto& piece : p.equipment())
        if (piece->itemid == "811001") sword = piece->dataid;
    screen.setIdAndAdd(sword);
    ASSERT_TRUE(screen.canStrengthen());
    screen.clickStrengthen();
    settle();
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(clientGear(p), "811001:1 812001:0 ");
    EXPECT_EQ(clientGear(p), serverGear());
    EXPECT_EQ(p.getPlayerTimeQueueById(PlayerTimeQueue::STRENGTHEN)->activatetime, 60);
    expectAgreement(p);
    // Level 1 reached: the client refuses the next attempt itself.
    EXPECT_FALSE(screen.canStrengthen());
    // Counting the names is how a missing request is noticed: a click that sends nothing leaves no
    // popup and no reply to look at.
    const auto sent = proxy->names.size();
    screen.clickStrengthen();
    settle();
    EXPECT_EQ(proxy->names.size(), sent);

    // The running cooldown cleared for points on the cooldown screen, which
    // the strengthening screen's clear button opens: 60 s left are priced by
    // queue 1's first bracket (2 points) on both sides.
    const int pointsBefore = p.points;
    int cleared = 0;
    // The callback counts instead of setting a flag, so the check below proves that it ran exactly
    // once.
    auto clearing = Popup::create<CleanTimeQueuePopup>(
        PlayerTimeQueue::STRENGTHEN, CleanTimeQueuePopup::CLEANTIME, [&] { ++cleared; });
    ASSERT_EQ(clearing->price(), 2);
    clearing->pay();
    settle();
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(p.points, pointsBefore - 2);
    EXPECT_EQ(p.getPlayerTimeQueueById(PlayerTimeQueue::STRENGTHEN)->activatetime, 0);
    expectAgreement(p);
    clearing->dispose();

    // A piece and one unit of an item sold from the bag.
    auto& gom = GameObjectManager::getInstance();
    std::make_shared<BuySouceByCashCommand>(
        Value::array({Value::object({{"type", "energy"}, {"num", 1}, {"id", "100100"}})}))
        ->execute();
    // The client books the item and its price of 5 points itself, before the reply is handled.
    // Without these two lines the gateway would have one item more and five points less than the
    // client.
    gom.updatePlayerPackageById(Value("100100"), "item", 1);
    gom.updatePlayerMulit(gom.getModifyValue(ResourceChange{{"points", -5}}));
    settle();
    expectAgreement(p);
    // A copy of the bag taken before selling, so the loop does not run over a list that its own
    // sales change. The three entries are the two pieces of equipment and the bought item.
    const auto list = storagerules::bagList(p);
    ASSERT_EQ(list.size(), 3u);
    for (const auto& entry : list)
        if (entry.item_id == "812001" || entry.item_id == "100100") {
            // Sells one unit. The two sales are sent without waiting in between, and the settle()
            // after the loop covers both.
            EXPECT_TRUE(storagerules::sell(entry, 1)) << entry.item_id;
        }
    settle();
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(serverGear(), "811001:1 ");
    EXPECT_EQ(clientGear(p), serverGear());
    expectAgreement(p);
    screen.dispose();
}

}  // namespace
}  // namespace dvk::test

namespace dvk::test {
namespace {

// The equipment screen against the gateway: a piece put on the first pet by
// the info button, the switch to the second pet, another piece on it, and
// the close: the switch and the close each send one "switchover", and the
// gateway's wearers are the client's after each.
TEST_F(GatewayEndToEndTest, ThePetSwitchAndTheCloseEachSendOneSwitchover) {
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
    Player& p = startUp();
    ASSERT_GE(p.pets().size(), 2u);
    auto wearers = [](const Player& player) {
        std::string out;
        for (const auto& piece : player.equipment()) out += piece->petitemid + " ";
        return out;
    };
    auto serverWearers = [this] {
        gateway::GameStore store(statePath);
        Value list = store.record(serverPlayer().gameuid, "equipment", Value::array());
        std::string out;
        for (std::size_t i = 0; i < list.size(); ++i) out += list[i]["petitemid"].toString() + " ";
        return out;
    };
    // Counts the commands sent since this client started, by the name under which equipment
    // updates travel.
    auto switchovers = [this] {
        return std::count(proxy->names.begin(), proxy->names.end(), "pet/UpdateEquipment");
    };
    auto& screen = EquipmentPopup::instance();
    screen.changeTab("940101");
    ASSERT_EQ(screen.selectedPet(), "940101");
    // The sword fits corps 4: put on by the info button.
    for (const auto& e : screen.getCurrentEquipmentArray())
        if (e.item_id == "811001") screen.dealequipmentInfo(e);
    ASSERT_TRUE(screen.infoEntry());
    screen.clickeqinfo();
    settle();
    EXPECT_EQ(switchovers(), 0) << "the batch waits for the switch or the close";
    screen.changePet("910101");
    settle();
    EXPECT_EQ(switchovers(), 1);
    EXPECT_EQ(serverWearers(), wearers(p));
    for (const auto& e : screen.getCurrentEquipmentArray())
        if (e.item_id == "812001") screen.dealequipmentInfo(e);
    ASSERT_TRUE(screen.infoEntry());
    screen.clickeqinfo();
    // Closed straight after the click, with no settle() between, so the second change leaves the
    // client through the close alone.
    screen.close();
    settle();
    EXPECT_EQ(switchovers(), 2);
    // Follows the order of the player's equipment: the sword on 940101, then the armour on 910101.
    // Against the fixed string this also shows that the second change did not move the first
    // piece.
    EXPECT_EQ(wearers(p), "940101 910101 ");
    EXPECT_EQ(serverWearers(), wearers(p));
    EXPECT_TRUE(popups.empty());
    expectAgreement(p);
    screen.dispose();
}

}  // namespace
}  // namespace dvk::test

namespace dvk::test {
namespace {

// The gamble screen against the gateway: five draws of gamble 1 (prices 2
// to 10) and the first offer traded for its pet; the points, the tokens and
// the pets agree on both sides after each step.
TEST_F(GatewayEndToEndTest, DrawsAndAnExchangeAgree) {
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
    Player& p = startUp();
    // The ports look the screen up when a reply arrives, so the popups can be created after this
    // point.
    ports->updataGamble = [] { GamblePopup::instance()->updataGamble(); };
    ports->initGambleExchange = [] { GambleExchangePopup::instance()->initPetInfo(); };
    ASSERT_EQ(p.gambleexchange().size(), 3u) << "the start-up reads the offers";
    // Returns -1 when the gateway has no entry for the gamble, which cannot be confused with an
    // entry of 0 tokens.
    auto serverTokens = [this](int gambleId) {
        gateway::GameStore store(statePath);
        Value list = store.record(serverPlayer().gameuid, "gamble", Value::array());
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]["gambleid"].toInt32() == gambleId) return list[i]["reward_num"].toInt32();
        return -1;
    };
    auto gamble = GamblePopup::instance();
    ASSERT_TRUE(gamble);
    gamble->updataGamble();
    for (int draw = 1; draw <= 5; ++draw) {
        SCOPED_TRACE(draw);
        // The price goes up by 2 with each draw, so the five cost 2, 4, 6, 8 and 10, together 30
        // points.
        ASSERT_EQ(gamble->price(1), 2 * draw);
        const int points = p.points;
        gamble->draw(1);
        // Checked before the reply is handled: the button is locked while a draw is under way, so
        // a second click cannot send another draw at the old price. It has to be free again after
        // settle().
        EXPECT_FALSE(gamble->drawEnabled(1));
        settle();
        EXPECT_TRUE(gamble->drawEnabled(1));
        EXPECT_EQ(p.points, points - 2 * draw);
        EXPECT_EQ(p.getPlayerGambleById(1)->reward_num, serverTokens(1));
        expectAgreement(p);
    }
    const int tokens = p.getPlayerGambleById(1)->reward_num;
    ASSERT_GE(tokens, 10) << "five draws pay at least one token each, and two below the chance";

    auto exchange = GambleExchangePopup::instance();
    ASSERT_TRUE(exchange);
    exchange->initPetInfo();
    // With at least 10 tokens the offer can be taken. Afterwards it is disabled and marked as
    // received, and the balance is 10 lower on both sides.
    ASSERT_TRUE(exchange->exchangeEnabled(1));
    exchange->exchange(1);
    EXPECT_TRUE(exchange->waitingForReply());
    settle();
    EXPECT_TRUE(popups.empty());
    EXPECT_FALSE(exchange->waitingForReply());
    EXPECT_FALSE(exchange->exchangeEnabled(1));
    EXPECT_TRUE(exchange->offers()[0].received);
    EXPECT_EQ(p.getPlayerGambleById(1)->reward_num, tokens - 10);
    EXPECT_EQ(serverTokens(1), tokens - 10);
    gateway::GameStore store(statePath);
    EXPECT_TRUE(store.firstPetOfKind(serverPlayer().gameuid, "981101").has_value());
    const auto pets = std::count_if(p.pets().begin(), p.pets().end(),
                                    [](const auto& pet) { return pet->itemid() == "981101"; });
    EXPECT_EQ(pets, 1);
    expectAgreement(p);
}

// The building screens against the gateway from a seeded state: what a new
// player reaches only after hours of play (a finished barracks with
// unlocked pets, level 10 for the techs, an office one step before its last)
// is written into the gateway's state file between two runs of the client,
// which then loads the seeded player as any player.
class GatewaySeededTest : public GatewayEndToEndTest {
protected:
    // The base comes first because it builds the client run that the popup manager belongs to. The
    // layer is put on the stage before the manager is told of it.
    void SetUp() override {
        GatewayEndToEndTest::SetUp();
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        popupLayer = std::make_shared<Sprite>();
        stage.addChild(popupLayer);
        attachPopups();
    }
    // The popup queue is one per client run: each run shows on the stage.
    void attachPopups() {
        PopupHost host;
        host.layer = popupLayer;
        host.stage = &stage;
        PopupManager::instance().attach(host);
    }
    // Open popups are closed while the client context still exists; the base class then takes that
    // context away.
    void TearDown() override {
        PopupManager::instance().closeAll();
        GatewayEndToEndTest::TearDown();
    }

    // A new player's first start, then `change` on the gateway's record of
    // him, then the client's start again; returns the seeded player.
    Player& seeded(const std::function<void(gateway::GameStore&, gateway::PlayerRecord&)>& change) {
        startUp();
        {
            gateway::GameStore store(statePath);
            gateway::PlayerRecord record = *store.playerByUid(session->userId());
            change(store, record);
            store.savePlayer(record);
        }
        startClient("device-e2e");
        attachPopups();
        return startUp();
    }
    // Inserts a building without a purchase, so no price is taken. Fields not set here keep the
    // defaults of ObjectRecord. Returns what insertObject gives for the new row.
    static std::int64_t addBuilding(gateway::GameStore& store, std::int64_t gameuid,
                                    const std::string& itemid, int x, int y, int step) {
        gateway::ObjectRecord o;
        o.gameuid = gameuid;
        o.kind = "building";
        o.itemid = itemid;
        o.iso_x = x;
        o.iso_y = y;
        o.construct_step = step;
        return store.insertObject(o);
    }
    // Returns the first building of the kind, or null if the player has none, so callers assert on
    // the result before using it.
    std::shared_ptr<PlayerBuilding> clientBuilding(Player& p, const std::string& itemid) {
        for (const auto& b : p.buildings())
            if (b->itemid() == itemid) return b;
        return nullptr;
    }
    // "kind@x,y" of every pet, sorted, on either side.
    static std::string petPlaces(std::vector<std::string> places) {
        std::sort(places.begin(), places.end());
        std::string out;
        for (const auto& p : places) out += p + " ";
        return out;
    }
    std::string clientPets(const Player& p) {
        std::vector<std::string> places;
        for (const auto& pet : p.pets())
            places.push_back(pet->itemid() + "@" + std::to_string(pet->gridX()) + "," +
                             std::to_string(pet->gridY()));
        return petPlaces(places);
    }
    std::string serverPets() {
        gateway::GameStore store(statePath);
        std::vector<std::string> places;
        for (const auto& o : store.objects(serverPlayer().gameuid, "pet"))
            places.push_back(o.itemid + "@" + std::to_string(o.iso_x) + "," +
                             std::to_string(o.iso_y));
        return petPlaces(places);
    }

    // Turns of the loop and frames of the stage, which lay out the grids.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            Runtime::loop().turn();
            stage.tick();
        }
    }

    Stage stage;
    SpritePtr popupLayer;
};

TEST_F(GatewaySeededTest, APetRecruitedInTheBarracksIsPlacedOnBothSides) {
    Player& p = seeded([](gateway::GameStore& store, gateway::PlayerRecord& r) {
        addBuilding(store, r.gameuid, "230004", 0, 11, 3);
        store.saveRecord(r.gameuid, "unlockpets", Value("910101,920101"));
        r.coin += 500;
        r.wood += 50;
    });
    auto barracks = clientBuilding(p, "230004");
    ASSERT_TRUE(barracks);
    ASSERT_TRUE(barracks->isConstructionComplete());
    // A fixed free place instead of a search on a map, so the test knows where the recruited pet
    // has to stand on both sides.
    ports->idleGridPoint = [](int, int) { return GridPoint{15, 14}; };
    ports->createPetView = [](std::shared_ptr<PlayerPet> pet) {
        return viewOf(MapObjectRef::Kind::Pet, std::move(pet));
    };
    const std::size_t petsBefore = p.pets().size();
    ASSERT_EQ(p.unlockpets.toString(), "910101,920101");
    auto screen = ProducePopup::open(viewOf(MapObjectRef::Kind::Building, barracks));
    ASSERT_TRUE(screen);
    frames(2);
    ASSERT_TRUE(screen->stage()) << "shown";
    ASSERT_TRUE(screen->selectedProduct());
    EXPECT_EQ(screen->selectedProduct()->map_item_id, "920101") << "the first pet not owned";
    ASSERT_TRUE(screen->recruitEnabled());
    screen->recruit();
    settle();
    EXPECT_TRUE(popups.empty());
    // Recruiting is followed by a move, which is how the gateway learns the place the client
    // chose. settle() waits for that second command too.
    EXPECT_EQ(proxy->names.back(), "pet/Move");
    ASSERT_EQ(p.pets().size(), petsBefore + 1);
    EXPECT_NE(clientPets(p).find("920101@15,14"), std::string::npos);
    EXPECT_EQ(clientPets(p), serverPets());
    expectAgreement(p);
    screen->dispose();
}

// A pet bought in the shop of a kind the player already has: the one placed
// on the gateway is the new one, not the first of its kind.
TEST_F(GatewaySeededTest, ASecondPetOfAKindIsPlacedWhereTheClientPutsIt) {
    Player& p = startUp();
    ASSERT_NE(clientPets(p).find("910101@"), std::string::npos);
    auto pet = std::make_shared<PlayerPet>();
    pet->setItemid("910101");
    pet->setGridX(15);
    pet->setGridY(14);
    auto view = viewOf(MapObjectRef::Kind::Pet, pet);
    auto& gom = GameObjectManager::getInstance();
    // The client's side of the price, 4 points, taken before the request as in the other
    // purchases.
    gom.updatePlayerMulit(gom.getModifyValue(ResourceChange{{"points", -4}}));
    // As the shop does: the bought pet joins the player, then is put down.
    std::make_shared<BuyPetByCashCommand>(
        "700201",
        [&p](const Value& reply, MapObjectRefPtr placed) {
            // The id has to be set before the move command is made from the same object: it tells
            // the new pet from the one of its kind the player already had. The move is sent from
            // inside the reply's handler, and the settle() below waits for it as well.
            placed->record().setDataid(reply["dataid"].toInt32());
            p.pets().push_back(std::dynamic_pointer_cast<PlayerPet>(placed->recordPtr()));
            std::make_shared<MovePetCommand>(placed)->execute();
        },
        view)
        ->execute();
    settle();
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(clientPets(p), serverPets());
    EXPECT_NE(serverPets().find("910101@15,14"), std::string::npos);
    expectAgreement(p);
}

TEST_F(GatewaySeededTest, ATechLearnedAgrees) {
    Player& p = seeded([](gateway::GameStore& store, gateway::PlayerRecord& r) {
        addBuilding(store, r.gameuid, "230009", 0, 11, 3);
        r.exp = 6600;  // the first of level 10, which the level follows
        r.level = 10;
        r.coin = 2000;
    });
    ASSERT_EQ(p.level(), 10);
    auto screen = Popup::create<TechPopup>();
    const TechPanel* learnt = nullptr;
    // Takes the first cell whose tech unlocks at level 10 and whose button is enabled, so the test
    // does not depend on a particular tech. The pointer is owned by the screen and is read before
    // the screen is disposed of.
    for (const auto& cell : screen->cells())
        if (cell->tech() && cell->tech()->unlock_level == 10 && cell->buttonEnabled()) {
            cell->press();
            learnt = cell.get();
            break;
        }
    ASSERT_TRUE(learnt) << "a tech of level 10 to learn";
    settle();
    EXPECT_TRUE(popups.empty());
    const std::int32_t id = learnt->tech()->id;
    // Stays 0 if the client has no entry for the tech, which then fails the check below.
    std::int32_t clientLevel = 0;
    for (const auto& t : p.tech())
        if (t->id == id) clientLevel = t->level;
    EXPECT_EQ(clientLevel, 1);
    {
        gateway::GameStore store(statePath);
        // The gateway keeps the techs as an object from id to level, with the id as text, unlike
        // the lists used for equipment and gambles.
        Value techs = store.record(serverPlayer().gameuid, "tech", Value::object());
        EXPECT_EQ(techs[std::to_string(id)].toInt32(), 1);
    }
    EXPECT_LT(p.coin, 2000);
    expectAgreement(p);
    screen->dispose();
}

// Seeds an office at step 3 and 30 points. The five clerks cost 25 points together, which leaves
// 5, and the main button may then complete step 4.
TEST_F(GatewaySeededTest, FiveClerksHiredFinishTheOfficeAndOutliveAReload) {
    Player& p = seeded([](gateway::GameStore& store, gateway::PlayerRecord& r) {
        addBuilding(store, r.gameuid, "201001", 0, 11, 3);
        r.points = 30;
    });
    auto office = clientBuilding(p, "201001");
    ASSERT_TRUE(office);
    ASSERT_EQ(office->construct_step(), 3);
    // The office's own map view, which grants the last step's experience
    // and population when the reply arrives.
    auto view = std::make_shared<GameIsoPlayerBuilding>(office);
    view->initialize();
    auto screen = GovernmentStaffPopup::open(view);
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->cells().size(), 5u);
    // The five hirings are sent one after another without waiting, so they also exercise the
    // request queue; one settle() covers them.
    for (const auto& cell : screen->cells()) cell->press();
    settle();
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(p.points, 5);
    expectAgreement(p);
    ASSERT_TRUE(screen->allFilled());
    screen->pressMainButton();
    settle();
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(office->construct_step(), 4);
    // Population is not part of expectAgreement(), so it is compared here, where the finished
    // office raises it.
    EXPECT_EQ(p.populationmax, serverPlayer().populationmax);
    {
        gateway::GameStore store(statePath);
        auto o = store.object(serverPlayer().gameuid, office->dataid());
        ASSERT_TRUE(o);
        EXPECT_EQ(o->construct_step, 4);
        EXPECT_EQ(o->product_id, office->product_id());
        // The clerks are kept in a record of their own, named after the office's dataid, and not
        // in the building's row.
        EXPECT_EQ(
            store.record(serverPlayer().gameuid, "office_" + std::to_string(o->dataid)).size(), 5u);
    }
    expectAgreement(p);
    // The next start shows the five clerks the gateway keeps.
    startClient("device-e2e");
    Player& again = startUp();
    auto reloaded = clientBuilding(again, "201001");
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->construct_step(), 4);
    ASSERT_TRUE(reloaded->office.isArray());
    EXPECT_EQ(reloaded->office.size(), 5u);
    expectAgreement(again);
}

// Strengthening until queue 1 is full: a player of level 10 whose queue
// already runs 3480 s of its 3600; two attempts of 60 s fill it on both
// sides, and the client then sends no third.
TEST_F(GatewaySeededTest, StrengtheningFillsQueueOneOnBothSides) {
    Player& p = seeded([](gateway::GameStore& store, gateway::PlayerRecord& r) {
        r.exp = 6600;
        r.level = 10;
        r.coin = 1000;
        gateway::TimeQueueRecord q = store.timeQueue(r.gameuid, 1);
        q.typeid_ = 1;
        q.activatetime = 3480;
        // Stamped with the present time so that the 3480 seconds count as still running when the
        // client loads the queue a moment later.
        q.updatetime = static_cast<std::int64_t>(std::time(nullptr));
        store.saveTimeQueue(r.gameuid, q);
    });
    ports->strengthenIsSuccess = [](bool ok) {
        EquipmentStrengthenPopup::instance().isSuccess(ok);
    };
    ports->strengthenUpdatetime = [] { EquipmentStrengthenPopup::instance().updatetime(); };
    auto serverQueue = [this] {
        gateway::GameStore store(statePath);
        return store.timeQueue(serverPlayer().gameuid, 1).activatetime;
    };
    auto serverLevel = [this](const std::string& itemid) {
        gateway::GameStore store(statePath);
        Value list = store.record(serverPlayer().gameuid, "equipment", Value::array());
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]["itemid"].toString() == itemid) return list[i]["strengthen"].toInt32();
        return -1;
    };
    const PlayerTimeQueue* queue = p.getPlayerTimeQueueById(PlayerTimeQueue::STRENGTHEN);
    ASSERT_TRUE(queue);
    EXPECT_EQ(queue->activatetime, 3480);
    auto& screen = EquipmentStrengthenPopup::instance();
    screen.changeTab();
    // Held as a shared pointer across both attempts; the level is read from this same object after
    // each reply.
    std::shared_ptr<PlayerEquipment> sword;
    for (const auto& piece : p.equipment())
        if (piece->itemid == "811001") sword = piece;
    ASSERT_TRUE(sword);
    screen.setIdAndAdd(sword->dataid);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        ASSERT_TRUE(screen.canStrengthen()) << "attempt " << attempt;
        screen.clickStrengthen();
        settle();
        EXPECT_TRUE(popups.empty());
        // Fetched again after each reply, so the test does not rely on the earlier pointer still
        // being the player's current entry. The expected times are 3540 and then 3600.
        queue = p.getPlayerTimeQueueById(PlayerTimeQueue::STRENGTHEN);
        EXPECT_EQ(queue->activatetime, 3480 + 60 * attempt);
        EXPECT_EQ(queue->activatetime, serverQueue());
        EXPECT_EQ(sword->strengthen, attempt) << "row 1 never fails";
        EXPECT_EQ(serverLevel("811001"), sword->strengthen);
        expectAgreement(p);
    }
    EXPECT_TRUE(screen.queueFull()) << "3600 s: queue 1 is full";
    const auto sent = proxy->names.size();
    screen.clickStrengthen();
    settle();
    EXPECT_EQ(proxy->names.size(), sent) << "a full queue sends nothing";
    // Two attempts at 100 coins each from the seeded 1000. The refused third click must not have
    // cost anything.
    EXPECT_EQ(p.coin, 800);
    expectAgreement(p);
    screen.dispose();
}

}  // namespace
}  // namespace dvk::test
