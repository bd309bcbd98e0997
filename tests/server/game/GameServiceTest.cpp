// The gateway's game in process: its rules and its refusals.

#include <gtest/gtest.h>

#include <limits>

#include "GameContext.h"
#include "GameService.h"

namespace dvk::gateway {
namespace {

// Each test gets its own store and a player already logged in as device-9, so no test depends on
// what another one bought or spent.
class GameServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
        GameSettings settings;
        // The service asks this lambda for the time, so adding seconds to clock makes products
        // ripen and energy return without waiting.
        settings.now = [this] { return clock; };
        service = std::make_unique<GameService>(store, rules, settings);
        // This login goes out while gameuid is still unset; the requests after it carry the id
        // taken from the reply.
        auto r = call("Login", Value::object({{"snsname", "Anna"}}));
        ASSERT_TRUE(r.ok);
        gameuid = r.data["gameuid"].toString();
    }
    // A call without params sends an empty list, while an empty object still counts as one
    // parameter and is sent as such. The two are different requests to a handler.
    GameResult call(const std::string& name, Value params = Value()) {
        Value list = params.isUndefined() ? Value::array() : Value::array({params});
        return service->handle({"device-9", gameuid, name, list});
    }
    // Returns a fresh copy from the store, so a record fetched before a request keeps the old
    // values for comparison.
    PlayerRecord player() { return *store.playerByUid("device-9"); }

    std::int64_t clock = 1767225600;
    // The service is built on the rules and the store, so they stand ahead of it and are destroyed
    // after it.
    RuleData rules;
    GameStore store{""};
    std::unique_ptr<GameService> service;
    std::string gameuid;
};

// SetUp has already logged this identity in, so the second login must return the same gameuid with
// isnew at 0, and the starting roads and walls must not be laid twice.
TEST_F(GameServiceTest, ALogInMakesOnePlayerPerIdentity) {
    auto again = call("Login");
    EXPECT_EQ(again.data["gameuid"].toString(), gameuid);
    EXPECT_EQ(again.data["isnew"].toInt32(), 0);
    auto roads = call("LoadWallRoad");
    EXPECT_EQ(roads.data["road"].size(), 3u);
    EXPECT_EQ(roads.data["wall"].size(), 2u);
}

TEST_F(GameServiceTest, RefusedRequestsAnswerAnErrorAndChangeNothing) {
    auto before = player();
    auto buildingsBefore = store.objects(before.gameuid, "building").size();
    struct Case {
        const char* name;
        Value params;
        int code;
    };
    // Each case has one thing wrong: a shop row that does not exist, a place off the opened land,
    // an object the player does not own, a coin purchase beyond the player's points, and an
    // unknown command.
    const std::vector<Case> cases = {
        {"building/Buy", Value::object({{"itemid", "999"}, {"iso_x", 1}, {"iso_y", 1}}),
         kErrUnknownObject},
        {"building/Buy", Value::object({{"itemid", "700002"}, {"iso_x", 40}, {"iso_y", 1}}),
         kErrInvalidState},
        {"Build", Value::object({{"dataid", 424242}}), kErrUnknownObject},
        {"BuySouceByCash",
         Value::object({{"source", Value::array({Value::object(
                                       {{"type", "coin"}, {"num", 1000000}, {"id", "100001"}})})}}),
         kErrNotEnough},
        {"NoSuchCommand", Value::object(), kErrUnknownCommand},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = call(c.name, c.params);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorCode, c.code);
        EXPECT_FALSE(r.errorMsg.empty());
    }
    auto after = player();
    EXPECT_EQ(after.coin, before.coin);
    EXPECT_EQ(after.points, before.points);
    // Counting the buildings catches a purchase that is refused for its place only after the
    // object was stored.
    EXPECT_EQ(store.objects(after.gameuid, "building").size(), buildingsBefore);
    EXPECT_EQ(service->handle({"device-9", "", "LoadGame", Value::array()}).errorCode,
              kErrNotLoggedIn);
}

TEST_F(GameServiceTest, ConstructionAndHarvestFollowTheDatabaseTimings) {
    auto bought =
        call("building/Buy", Value::object({{"itemid", "700002"}, {"iso_x", 14}, {"iso_y", 10}}));
    ASSERT_TRUE(bought.ok);
    Value dataid = bought.data["dataid"];
    // The player starts with 5000 coins, 100 points and 500 wood; the row takes 100 coins and 2
    // points.
    EXPECT_EQ(player().coin, 5000 - 100);
    EXPECT_EQ(player().points, 100 - 2) << "the row's points price is taken as the client does";
    EXPECT_EQ(player().wood, 500) << "and no wood";
    // This building needs three steps. The fourth Build must be refused, and the experience stands
    // at 15 after the three.
    for (int step = 0; step < 3; ++step)
        ASSERT_TRUE(call("Build", Value::object({{"dataid", dataid}})).ok);
    EXPECT_EQ(call("Build", Value::object({{"dataid", dataid}})).errorCode, kErrInvalidState);
    EXPECT_EQ(player().exp, 15);
    ASSERT_TRUE(
        call("building/Produce", Value::object({{"itemid", 320001}, {"dataid", dataid}})).ok);
    // The product takes 600 s: at 599 the harvest is refused, and one second later it is allowed,
    // so the end time itself counts as ready.
    clock += 599;
    EXPECT_EQ(call("building/Harvest", Value::object({{"dataid", dataid}})).errorCode,
              kErrNotReady);
    clock += 1;
    // Read after the clock has moved, so energy regained during the 600 s is not mistaken for an
    // effect of the harvest.
    const std::int64_t energyBefore = service->energy(player());
    auto harvested = call("building/Harvest", Value::object({{"dataid", dataid}}));
    ASSERT_TRUE(harvested.ok);
    EXPECT_EQ(player().coin, 4900 + 50);
    // The harvest adds 2 to the 15 earned by building.
    EXPECT_EQ(player().exp, 17);
    EXPECT_EQ(service->energy(player()), energyBefore) << "a harvest takes no energy";
}

// The levels are written straight into the tech record, keyed by technology number, so the test
// needs no research. Technology 1 acts on the price and technology 3 on the yield.
TEST_F(GameServiceTest, TechnologiesLowerBuildingPricesAndRaiseYieldsAsTheClientDoes) {
    // Technology 1 at level 3 (0.15) and technology 3 at level 3 (0.25).
    store.saveRecord(std::stoll(gameuid), "tech", Value::object({{"1", 3}, {"3", 3}}));
    auto bought =
        call("building/Buy", Value::object({{"itemid", "700002"}, {"iso_x", 14}, {"iso_y", 10}}));
    ASSERT_TRUE(bought.ok);
    // 0.15 of the 100 coins is 15, so the building costs 85 and 4915 coins remain.
    EXPECT_EQ(player().coin, 5000 - (100 - 15));
    Value dataid = bought.data["dataid"];
    for (int step = 0; step < 3; ++step)
        ASSERT_TRUE(call("Build", Value::object({{"dataid", dataid}})).ok);
    ASSERT_TRUE(
        call("building/Produce", Value::object({{"itemid", 320001}, {"dataid", dataid}})).ok);
    clock += 600;
    ASSERT_TRUE(call("building/Harvest", Value::object({{"dataid", dataid}})).ok);
    // 0.25 of the yield of 50 is 12.5, which rounds up to 13, so the harvest ends at 4978 coins.
    EXPECT_EQ(player().coin, 4915 + 50 + 13) << "a bonus of 12.5 rounds up";
}

// Energy is worked out from the record and the clock at the moment it is asked for, so it can rise
// with no request in between.
TEST_F(GameServiceTest, EnergySpendingKeepsTheTimeTowardsTheNextPoint) {
    auto p = player();
    EXPECT_EQ(service->energy(p), 21);
    auto bought =
        call("building/Buy", Value::object({{"itemid", "700002"}, {"iso_x", 0}, {"iso_y", 8}}));
    call("Build", Value::object({{"dataid", bought.data["dataid"]}}));
    // One Build step takes one point, from 21 to 20.
    EXPECT_EQ(service->energy(player()), 20);
    // One full tick of 1800 s and 600 s towards the next: a single point returns, not two.
    clock += 1800 + 600;
    EXPECT_EQ(service->energy(player()), 21) << "regenerates one point per tick up to the cap";
}

TEST_F(GameServiceTest, OpeningLandMakesItsGarbageRealAndChargesThePrice) {
    // The far corner shares no side with the opened land until its
    // neighbour is bought.
    EXPECT_EQ(call("user/ExtendMap", Value::object({{"iso_x", 16}, {"iso_y", 16}})).errorCode,
              kErrInvalidState);
    EXPECT_EQ(player().coin, 5000) << "a refusal charges nothing";
    // Block (16, 8) shares a side with the opened block (8, 8). Once it is bought, (16, 16) has an
    // opened neighbour too, which is why the same request that failed above succeeds further down.
    auto r = call("user/ExtendMap",
                  Value::object({{"iso_x", 16}, {"iso_y", 8}, {"noGarbages", Value::array()}}));
    ASSERT_TRUE(r.ok);
    // A reference into r, so r must stay alive and unassigned until the last use of info; the
    // later replies go into variables of their own.
    const Value& info = r.data["extend_info"];
    ASSERT_EQ(info.size(), 2u);  // the two pieces of ExtendMapInfo row 6
    EXPECT_EQ(info[0]["type"].toString(), "garbage");
    EXPECT_EQ(info[0]["iso_x"].toInt32(), 18);
    // The garbage has to exist in the store under the id that was sent, because the client names
    // that id when it clears the piece.
    EXPECT_TRUE(store.object(player().gameuid, info[0]["dataid"].toInt32()).has_value());
    EXPECT_EQ(player().coin, 5000 - 1000);
    // A block that is already open cannot be bought again.
    EXPECT_EQ(call("user/ExtendMap", Value::object({{"iso_x", 16}, {"iso_y", 8}})).errorCode,
              kErrInvalidState);
    // Blocks start at multiples of 8, so 3 is not the corner of one.
    EXPECT_EQ(call("user/ExtendMap", Value::object({{"iso_x", 3}, {"iso_y", 8}})).errorCode,
              kErrInvalidState);
    auto second = call("user/ExtendMap", Value::object({{"iso_x", 16}, {"iso_y", 16}}));
    ASSERT_TRUE(second.ok);
    // The price follows the number of blocks bought: 1000 for the first and 2500 for the second,
    // which leaves 1500 coins.
    EXPECT_EQ(player().coin, 4000 - 2500) << "the second block costs the second row";
    auto clear =
        call("building/Destroy", Value::object({{"dataid", info[0]["dataid"].toString()}}));
    ASSERT_TRUE(clear.ok);
    EXPECT_FALSE(store.object(player().gameuid, info[0]["dataid"].toInt32()).has_value());
    EXPECT_EQ(player().wood, 500 + 5) << "a stump pays its wood";
}

TEST_F(GameServiceTest, AGambleChargesItsPriceAndCountsTheDraw) {
    auto r =
        call("GambleGame", Value::object({{"act", "gamble"}, {"gambleids", Value::array({1})}}));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.data["points"].toInt32(), player().points);
    // Checked on the stored player as well as in the reply, so a reply that is right by itself is
    // not enough.
    EXPECT_LT(player().points, 100);
    // The first draw (multiplier 1) wins two tokens when (gameuid + 1) mod 100 < 50.
    EXPECT_EQ(r.data["gamble"][0]["reward_num"].toInt32(),
              (player().gameuid + 1) % 100 < 50 ? 2 : 1);
    // The price is 2 points whichever way the draw falls. A gameuid of 10 gives 11, below 50, and
    // wins two tokens; 60 gives 61 and wins one.
    EXPECT_EQ(player().points, 100 - 2);
    auto read = call("GambleGame", Value::object({{"act", "getexchage"}}));
    // After a single draw the counter must read 2.
    EXPECT_EQ(read.data["gamble"][0]["times"].toInt32(), 2);
    EXPECT_TRUE(read.data["gambleexchange"].isArray());
}

// Every handler meets damaged parameters: wrong types, no object, huge and
// non-finite numbers. Each answer is an error with a code and a message or
// a success; a refusal leaves the player and its objects as they were.
TEST_F(GameServiceTest, DamagedParametersNeverBreakAHandler) {
    // The player owns a real object, so a handler that damages objects on its way to a refusal has
    // something to damage.
    auto bought =
        call("building/Buy", Value::object({{"itemid", "700002"}, {"iso_x", 14}, {"iso_y", 10}}));
    ASSERT_TRUE(bought.ok);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A parameter is only sent damaged if its name is listed here; a handler that reads a new name
    // needs it added.
    const char* keys[] = {
        "ShopItemId",  "act",       "action",   "activityid", "cash_cost", "count",  "dataid",
        "fgameuid",    "gambleids", "id",       "ids",        "islandid",  "iso_x",  "iso_y",
        "item_id",     "itemid",    "jobindex", "mapindex",   "mod",       "msg",    "mytroops",
        "petid",       "position",  "questId",  "raid_id",    "source",    "stepid", "techid",
        "training_id", "type",      "zhenfaid", "noGarbages", "oldArr",    "newArr", "friendtroops",
        "zhenFa",      "itemtype",  "num"};
    // Puts the same value under each listed key, so one request fits any command whichever of the
    // keys it reads.
    auto every = [&](const Value& v) {
        Value o = Value::object();
        for (const char* k : keys) o.set(k, v);
        return Value::array({o});
    };
    // The list starts with a missing, a numeric, a text and a null parameter, and goes on to
    // objects filled with bad values. The last ones hide an infinite amount behind a valid id and
    // type, so a check of the outer shape alone does not stop them.
    const std::vector<Value> damaged = {
        Value::array(),
        Value::array({Value(7)}),
        Value::array({Value("text")}),
        Value::array({Null{}}),
        every(Value(1e300)),
        every(Value(-1e300)),
        every(Value(inf)),
        every(Value(nan)),
        every(Value("junk")),
        every(Value::array({Value(inf), Null{}, Value::object()})),
        every(Value::object({{"id", Value(inf)}, {"num", Value(1e300)}, {"type", "coin"}})),
        every(Value::array({Value::object({{"id", "100001"},
                                           {"type", "coin"},
                                           {"num", Value(inf)},
                                           {"dataId", Value(-1e300)}})})),
    };
    // Turns the player and the objects into one text, so a single comparison finds a change in any
    // field written here; a field left out would change unnoticed. The time of the last energy
    // update is included, because a refusal that restarted the timer would cost the player energy.
    auto snapshot = [&] {
        PlayerRecord p = player();
        std::string out = std::to_string(p.coin) + "," + std::to_string(p.wood) + "," +
                          std::to_string(p.essence) + "," + std::to_string(p.points) + "," +
                          std::to_string(p.exp) + "," + std::to_string(p.power) + "," +
                          std::to_string(p.pwupdatetime) + "," + std::to_string(p.level) + ";";
        for (const auto& o : store.objects(p.gameuid))
            out += std::to_string(o.dataid) + o.kind + o.itemid + std::to_string(o.iso_x) + "," +
                   std::to_string(o.iso_y) + "," + std::to_string(o.level) + "," +
                   std::to_string(o.construct_step) + o.product_id + ";";
        return out;
    };
    // The names come from the service itself, so a newly registered command is tested without a
    // change here.
    for (const std::string& name : service->commandNames()) {
        if (name == "Login") continue;  // it makes or finds the player whatever it is sent
        for (std::size_t i = 0; i < damaged.size(); ++i) {
            SCOPED_TRACE(name + " #" + std::to_string(i));
            // Taken anew for each request, because a request that is accepted may change the
            // player.
            std::string before = snapshot();
            GameResult r = service->handle({"device-9", gameuid, name, damaged[i]});
            // Some commands need none of these parameters and may succeed; only refusals have to
            // leave the state alone.
            if (r.ok) continue;
            EXPECT_NE(r.errorCode, 0);
            EXPECT_FALSE(r.errorMsg.empty());
            EXPECT_EQ(snapshot(), before) << "a refusal changes nothing";
        }
    }
    // A bad value that was accepted and stored would show up when the state is read back.
    EXPECT_TRUE(call("LoadGame").ok) << "the player still loads";
}

TEST_F(GameServiceTest, AStateFileKeepsThePlayerAcrossServices) {
    // A writable array, because mkstemp replaces the X characters in place with the name it chose.
    char path[] = "/tmp/dvk-service-state-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // Only the name is needed; the store opens the file by its path. The file already exists and
    // is empty at that point.
    close(fd);
    std::string gid;
    {
        // The block ends the first service and its store before the second pair opens the file, so
        // what the second one knows can only come from the file.
        GameStore fileStore(path);
        GameService first(fileStore, rules);
        gid = first.handle({"device-10", "", "Login", Value::array()}).data["gameuid"].toString();
        ASSERT_TRUE(first
                        .handle({"device-10", gid, "building/Buy",
                                 Value::array({Value::object(
                                     {{"itemid", "700001"}, {"iso_x", 0}, {"iso_y", 8}})})})
                        .ok);
    }
    {
        GameStore fileStore(path);
        GameService second(fileStore, rules);
        auto login = second.handle({"device-10", "", "Login", Value::array()});
        // The login must find the saved player; a new one would have neither the house nor the
        // reduced coins.
        EXPECT_EQ(login.data["gameuid"].toString(), gid);
        auto load = second.handle({"device-10", gid, "LoadGame", Value::array()});
        ASSERT_TRUE(load.ok);
        EXPECT_EQ(load.data["buildings"].size(), 2u) << "the main building and the house";
        // The house cost 80 coins, and that spending has to survive together with the building.
        EXPECT_EQ(load.account["coin"].toInt32(), 5000 - 80);
    }
    unlink(path);
}

TEST_F(GameServiceTest, BuyingThenRemovingNeverMakesCoins) {
    int tried = 0;
    for (const RuleRow* row : rules.rows("ShopItem")) {
        std::string type = RuleData::attr(*row, "type");
        // Only shop rows that place something on the map can be bought and removed again.
        if (type != "Building" && type != "Prop" && type != "Pet") continue;
        std::string id = RuleData::attr(*row, "id");
        std::string itemId = RuleData::attr(*row, "item_id");
        SCOPED_TRACE(type + " " + id);
        // Refilled for each row, so no purchase fails for want of money and the limits below start
        // from a known amount.
        PlayerRecord rich = player();
        rich.coin = rich.wood = rich.essence = rich.points = 1000000;
        store.savePlayer(rich);
        // Pets have commands of their own and are removed by item_id, whereas a building or prop
        // is removed by the dataid its purchase returned. Each round empties tile (0, 8) for the
        // next one.
        GameResult bought =
            type == "Pet"
                ? call("BuyPet", Value::object({{"itemid", id}, {"iso_x", 0}, {"iso_y", 8}}))
                : call("building/Buy", Value::object({{"itemid", id}, {"iso_x", 0}, {"iso_y", 8}}));
        ASSERT_TRUE(bought.ok) << bought.errorMsg;
        GameResult removed =
            type == "Pet" ? call("pet/Destroy", Value::object({{"itemid", itemId}}))
                          : call("building/Destroy",
                                 Value::object({{"dataid", bought.data["dataid"].toString()}}));
        ASSERT_TRUE(removed.ok) << removed.errorMsg;
        EXPECT_LE(player().coin, rich.coin) << "bought and removed for a profit";
        // The loss has a floor too: a row that costs 100 coins may leave the player at most 100
        // below the start, so removal itself charges nothing.
        EXPECT_GE(player().coin, rich.coin - RuleData::attrInt(*row, "coin_cost"));
        ++tried;
    }
    // Keeps the loop from passing with rows skipped; the sum of 26 has to be changed when the shop
    // gains or loses such a row.
    EXPECT_EQ(tried, 11 + 7 + 8) << "every building, prop and pet of the shop";
}

// The refund is coin_destroy, but no more than the lowest coin price among the shop rows that sell
// the same item. Item 12 is sold at 40 and at 30, so its 35 is cut to 30: row 2 ends at -10 and
// row 3 at 0. Item 11 costs only wood, so its 5 becomes 0. Item 13 pays its 10 in full and ends at
// -30.
TEST(GameRefundTest, AnObjectThatCostNoCoinsPaysNoneBack) {
    RuleData rules;
    ASSERT_TRUE(rules.loadText(R"(<database>
      <Levels><Level id="1" levelupexp="100" power="20"/></Levels>
      <ShopItems>
        <ShopItem id="1" type="Building" item_id="11" coin_cost="0" wood_cost="5"/>
        <ShopItem id="2" type="Building" item_id="12" coin_cost="40"/>
        <ShopItem id="3" type="Building" item_id="12" coin_cost="30"/>
        <ShopItem id="4" type="Building" item_id="13" coin_cost="40"/>
      </ShopItems>
      <Buildings>
        <Building id="11" coin_destroy="5" total_construct_step="1"/>
        <Building id="12" coin_destroy="35" total_construct_step="1"/>
        <Building id="13" coin_destroy="10" total_construct_step="1"/>
      </Buildings></database>)"));
    GameStore store("");
    GameService service(store, rules);
    auto login = service.handle({"refund-user", "", "Login", Value::array()});
    ASSERT_TRUE(login.ok);
    std::string gameuid = login.data["gameuid"].toString();
    struct Row {
        const char* shopRow;
        std::int64_t net;  // coins after buying and removing
    };
    // free for coins: nothing back; sold at 40 and 30: at most the cheaper
    // price back; an honest refund below the price is kept
    for (const Row& row : {Row{"1", 0}, Row{"2", -40 + 30}, Row{"3", 0}, Row{"4", -40 + 10}}) {
        SCOPED_TRACE(row.shopRow);
        // Read inside the loop, because each row starts from the coins the row before left.
        auto before = *store.playerByUid("refund-user");
        auto bought = service.handle(
            {"refund-user", gameuid, "building/Buy",
             Value::array({Value::object({{"itemid", row.shopRow}, {"iso_x", 0}, {"iso_y", 8}})})});
        ASSERT_TRUE(bought.ok) << bought.errorMsg;
        auto removed = service.handle(
            {"refund-user", gameuid, "building/Destroy",
             Value::array({Value::object({{"dataid", bought.data["dataid"].toString()}})})});
        ASSERT_TRUE(removed.ok) << removed.errorMsg;
        EXPECT_EQ(store.playerByUid("refund-user")->coin - before.coin, row.net);
    }
}

// The bound counts characters, not bytes, and a cut must never split one.
TEST(GameNameTest, APlayersNameIsKeptToItsBound) {
    struct Row {
        std::string sent, kept;
    };
    std::string han = "\xE4\xBD\xA0";  // one character, three bytes
    std::string longHan;
    // Five characters over the bound, so the tail has to go; what is kept is three bytes for each
    // allowed character.
    for (std::size_t i = 0; i < kMaxNameCharacters + 5; ++i) longHan += han;
    const std::vector<Row> rows = {
        {"Anna", "Anna"},
        {std::string(1000, 'n'), std::string(kMaxNameCharacters, 'n')},
        {longHan, longHan.substr(0, kMaxNameCharacters * 3)},
    };
    for (const Row& row : rows) EXPECT_EQ(boundedName(row.sent), row.kept);
    RuleData rules;
    ASSERT_TRUE(
        rules.loadText(R"(<database><Levels><Level id="1" power="20"/></Levels></database>)"));
    GameStore store("");
    GameService service(store, rules);
    ASSERT_TRUE(service
                    .handle({"named", "", "Login",
                             Value::array({Value::object({{"snsname", std::string(5000, 'x')}})})})
                    .ok);
    // The login has to apply the same bound before it stores the name. Each x is one byte, so size
    // equals the number of characters here.
    EXPECT_EQ(store.playerByUid("named")->uname.size(), kMaxNameCharacters);
}

}  // namespace
}  // namespace dvk::gateway

namespace dvk::gateway {
namespace {

// The starting state has roads on (10..12, 12), walls on (9, 9) and (10, 9)
// and the opened blocks (8, 8), (0, 8) and (8, 0).
TEST_F(GameServiceTest, FootprintsStayOnOpenedLandAndOffOtherObjects) {
    // The opened blocks are 8 tiles wide, so the land around (8, 8) ends at 15 on both axes. A
    // footprint that starts inside can still reach over that edge.
    auto p = player();
    // Plenty of money, so the price cannot be the reason for a refusal.
    p.coin = p.wood = p.essence = 1000000;
    store.savePlayer(p);
    auto farm =
        call("building/Buy", Value::object({{"itemid", "700002"}, {"iso_x", 8}, {"iso_y", 10}}));
    ASSERT_TRUE(farm.ok) << farm.errorMsg;
    // The purchase names the shop row, 700201, while the moves below name the pet itself by its
    // item id, 910101.
    auto pet = call("BuyPet", Value::object({{"itemid", "700201"}, {"iso_x", 0}, {"iso_y", 8}}));
    ASSERT_TRUE(pet.ok) << pet.errorMsg;
    const Value farmId = farm.data["dataid"];
    struct Case {
        const char* what;
        const char* name;
        Value params;
        bool ok;
    };
    // The cases run in order on one map. The accepted move takes the farm from (8, 10) to (8, 11),
    // where it overlaps its old place, so an object must not block itself. A pet may stand on a
    // road but not on a wall, and the road still keeps buildings off. The last purchase shows that
    // free land is still accepted after all the refusals.
    const std::vector<Case> cases = {
        {"buy off the opened land", "building/Buy",
         Value::object({{"itemid", "700001"}, {"iso_x", 1}, {"iso_y", 1}}), false},
        {"buy half over the edge of the land", "building/Buy",
         Value::object({{"itemid", "700001"}, {"iso_x", 15}, {"iso_y", 14}}), false},
        {"buy over a road", "building/Buy",
         Value::object({{"itemid", "700001"}, {"iso_x", 11}, {"iso_y", 11}}), false},
        {"buy a road onto a road", "building/Buy",
         Value::object({{"itemid", "700104"}, {"iso_x", 12}, {"iso_y", 12}}), false},
        {"move onto a wall", "building/Move",
         Value::object({{"dataid", farmId}, {"iso_x", 9}, {"iso_y", 8}}), false},
        {"move one tile over its own place", "building/Move",
         Value::object({{"dataid", farmId}, {"iso_x", 8}, {"iso_y", 11}}), true},
        {"a pet onto a road", "pet/Move",
         Value::object({{"itemid", "910101"}, {"iso_x", 11}, {"iso_y", 12}}), true},
        {"a pet onto a wall", "pet/Move",
         Value::object({{"itemid", "910101"}, {"iso_x", 9}, {"iso_y", 9}}), false},
        {"a building onto the pet's road", "building/Move",
         Value::object({{"dataid", farmId}, {"iso_x", 11}, {"iso_y", 11}}), false},
        {"buy on free opened land", "building/Buy",
         Value::object({{"itemid", "700001"}, {"iso_x", 13}, {"iso_y", 9}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = call(c.name, c.params);
        EXPECT_EQ(r.ok, c.ok) << r.errorMsg;
        if (!c.ok) {
            // The code tells a bad place apart from an unknown item or object, so a mistyped id in
            // the table cannot pass as a refusal.
            EXPECT_EQ(r.errorCode, kErrInvalidState);
        }
    }
}

}  // namespace
}  // namespace dvk::gateway
