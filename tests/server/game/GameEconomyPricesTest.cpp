// The gateway prices every command from the game data and its own state,
// never from what the client sends; and a visit hands out no log-in id.

#include <gtest/gtest.h>

#include <functional>

#include "GameContext.h"
#include "GameService.h"

namespace dvk::gateway {
namespace {

// Unlike a fixture with one fixed player, this one starts with nobody logged in: logIn sets uid
// and gameuid, and the other helpers act for whoever logged in last. Calling id() before logIn
// throws, because std::stoll gets an empty string.
class GameEconomyPricesTest : public ::testing::Test {
public:  // the case tables reach the fixture through a reference
    void SetUp() override {
        ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
        GameSettings settings;
        // Read anew at each call, so a test that adds to `clock` moves the gateway's time as well.
        settings.now = [this] { return clock; };
        service = std::make_unique<GameService>(store, rules, settings);
    }
    // A new player for each case, so that the cases share no state.
    void logIn(const std::string& uid) {
        // The parameter hides the member of the same name, so `this->` is needed for the later
        // commands to be sent as this player.
        this->uid = uid;
        auto r = service->handle({uid, "", "Login", Value::array()});
        ASSERT_TRUE(r.ok) << r.errorMsg;
        gameuid = r.data["gameuid"].toString();
    }
    // Wraps the parameters in a one-element array and sends them as the player logged in last.
    GameResult call(const std::string& name, Value params) {
        return service->handle({uid, gameuid, name, Value::array({params})});
    }
    PlayerRecord player() { return *store.playerByUid(uid); }
    std::int64_t id() { return std::stoll(gameuid); }
    // Reads the record, applies the change and writes the whole record back. A `change` that
    // itself sent a command would see that command's effect on the player overwritten by the save.
    void update(const std::function<void(PlayerRecord&)>& change) {
        PlayerRecord p = player();
        change(p);
        store.savePlayer(p);
    }
    std::int64_t addPet(const std::string& kind) {
        ObjectRecord o;
        o.gameuid = id();
        o.kind = "pet";
        o.itemid = kind;
        return store.insertObject(o);
    }
    std::int64_t addBuilding(const std::string& kind, std::int64_t level = 1) {
        ObjectRecord o;
        o.gameuid = id();
        o.kind = "building";
        o.itemid = kind;
        o.level = level;
        // The step count comes from the kind's own Building row, so a building of any kind stands
        // completed and can be given work at once.
        o.construct_step = rules.integer("Building", kind, "total_construct_step", 1);
        return store.insertObject(o);
    }
    // Starts a cool-down of `seconds` at the current clock. With 0 seconds no time is running and
    // only the use count `times` matters, which suits the cases priced by count.
    void coolDown(std::int64_t queue, std::int64_t seconds, std::int64_t times = 0) {
        TimeQueueRecord q = store.timeQueue(id(), queue);
        q.updatetime = clock;
        q.activatetime = seconds;
        q.times = times;
        store.saveTimeQueue(id(), q);
    }
    // Sums over all pets of the player, so experience paid to the wrong pet would show as well.
    std::int64_t petExp() {
        std::int64_t total = 0;
        for (const auto& o : store.objects(id(), "pet")) total += o.exp;
        return total;
    }

    std::int64_t clock = 1767225600;
    RuleData rules;
    GameStore store{""};
    std::unique_ptr<GameService> service;
    std::string uid, gameuid;
};

// Builds the parameters of a BuySouceByCash with a single entry. Type and id are separate
// arguments, so a case can claim one kind of goods under the item id of another.
Value source(const char* type, double amount, const char* id) {
    return Value::object(
        {{"source", Value::array({Value::object({{"type", type}, {"num", amount}, {"id", id}})})}});
}

// The largest signed 32-bit integer, which a double holds exactly. If a refused purchase were
// credited after all, the player's counts would jump unmistakably.
constexpr double kMaxAmount = 2147483647.0;

// Requests a hostile client builds with the signing key: each is refused or
// charged the gateway's own price, and no count of the player rises.
TEST_F(GameEconomyPricesTest, HostileRequestsNeverRaisePointsOrCoins) {
    // One row of the table. `before` prepares the player, then `params` builds the request; it is
    // a function because some requests need the dataid of a building that `before` has only just
    // inserted. A row that omits points and coin expects both unchanged.
    struct Case {
        const char* what;
        std::function<void(GameEconomyPricesTest&)> before;
        const char* command;
        std::function<Value(GameEconomyPricesTest&)> params;
        int code;                 // 0: taken, at the price below
        std::int64_t points = 0;  // the change of points and coins when taken
        std::int64_t coin = 0;
    };
    auto none = [](GameEconomyPricesTest&) {};
    // For rows whose request does not depend on the player's state; the fixture passed in is
    // ignored.
    auto fixed = [](Value v) { return [v](GameEconomyPricesTest&) { return v; }; };
    auto farm = [](GameEconomyPricesTest& t) { t.addBuilding("220001"); };
    // Aims at the last building in the player's list, taken to be the one `before` has just added.
    // The row must add one first, since back() on an empty list is undefined.
    auto produce = [](const char* product) {
        return [product](GameEconomyPricesTest& t) {
            return Value::object(
                {{"itemid", product},
                 {"dataid", num(t.store.objects(t.id(), "building").back().dataid)}});
        };
    };
    // Gives the player one slot and fills it with a training that starts at the current clock. A
    // failed ASSERT_TRUE leaves only this lambda, so the row would still run after reporting it.
    auto oneSlotTraining = [](GameEconomyPricesTest& t) {
        t.update([](PlayerRecord& p) { p.reserve1 = 1; });
        t.addPet("910101");
        ASSERT_TRUE(
            t.call("pet/Training",
                   Value::object({{"act", "training"}, {"petid", "910101"}, {"training_id", 1}}))
                .ok);
    };
    // The numbers after the code are changes, so a charge is negative. For a running cool-down,
    // cash_cost is the most the client will pay: 1000 s cost 3, so an offer of 2 is refused and an
    // offer of 50 still pays only 3. Resetting a use count ignores the offer: seven uses cost 7
    // points though 0 was sent. Rows refused for a price of 0 make sure that a missing price never
    // means free goods.
    const std::vector<Case> cases = {
        {"points credited under the vip item", none, "BuySouceByCash",
         fixed(source("points", kMaxAmount, "100004")), kErrBadRequest},
        {"vip at its price of 0", none, "BuySouceByCash",
         fixed(source("vip", kMaxAmount, "100004")), kErrInvalidState},
        {"coins credited under the bond's price", none, "BuySouceByCash",
         fixed(source("coin", kMaxAmount, "100020")), kErrBadRequest},
        {"experience at its price of 0", none, "BuySouceByCash",
         fixed(source("exp", kMaxAmount, "100022")), kErrInvalidState},
        {"exchange coins at their price of 0", none, "BuySouceByCash",
         fixed(source("socialxpbad", kMaxAmount, "100006")), kErrInvalidState},
        {"a loot item no one sells", none, "BuySouceByCash",
         fixed(source("fictional", 1, "100023")), kErrInvalidState},
        {"an exchange pet bought at its coin price of 0", none, "pet/Buy",
         fixed(Value::object({{"itemid", "700801"}})), kErrInvalidState},
        {"a pet at its points price, not its coin price", none, "pet/Buy",
         fixed(Value::object({{"itemid", "700201"}})), 0, -4, 0},
        {"finishing without a training", [](GameEconomyPricesTest& t) { t.addPet("910101"); },
         "pet/Training", fixed(Value::object({{"act", "finish"}, {"petid", "910101"}})),
         kErrInvalidState},
        {"finishing a training before its time", oneSlotTraining, "pet/Training",
         fixed(Value::object({{"act", "finish"}, {"petid", "910101"}})), kErrNotReady},
        {"a training without a free slot", [](GameEconomyPricesTest& t) { t.addPet("910101"); },
         "pet/Training",
         fixed(Value::object({{"act", "training"}, {"petid", "910101"}, {"training_id", 1}})),
         kErrInvalidState},
        {"the second slot at its price",
         [](GameEconomyPricesTest& t) { t.update([](PlayerRecord& p) { p.reserve1 = 1; }); },
         "pet/Training", fixed(Value::object({{"act", "moreslot"}})), 0, -20, 0},
        {"a slot past the last",
         [](GameEconomyPricesTest& t) { t.update([](PlayerRecord& p) { p.reserve1 = 3; }); },
         "pet/Training", fixed(Value::object({{"act", "moreslot"}})), kErrInvalidState},
        {"a slot the player cannot pay",
         [](GameEconomyPricesTest& t) {
             // Two slots are held, so a third may still be bought, as the row before shows that
             // only three is the end. The refusal must therefore come from the 49 points, hence
             // kErrNotEnough and not kErrInvalidState.
             t.update([](PlayerRecord& p) {
                 p.reserve1 = 2;
                 p.points = 49;
             });
         },
         "pet/Training", fixed(Value::object({{"act", "moreslot"}})), kErrNotEnough},
        {"a rush at its price per rush taken",
         [](GameEconomyPricesTest& t) {
             // The player has to stand above the pet's level, or the rush would be refused as in
             // the next row.
             t.update([](PlayerRecord& p) {
                 p.exp = 100000;
                 p.level = 10;  // kept with the experience, as an operator would
             });
             t.addPet("910101");
             // Two rushes already counted and no time running: the count alone makes the price of
             // 4 points.
             t.coolDown(3, 0, 2);
         },
         "pet/Training", fixed(Value::object({{"act", "racing"}, {"petid", "910101"}})), 0, -4, 0},
        {"a rush for a pet at the player's level",
         [](GameEconomyPricesTest& t) { t.addPet("910101"); }, "pet/Training",
         fixed(Value::object({{"act", "racing"}, {"petid", "910101"}})), kErrInvalidState},
        {"a cool-down cleared for less than its bracket",
         [](GameEconomyPricesTest& t) { t.coolDown(4, 1000); }, "CleanTimeQueueCommand",
         fixed(Value::object({{"act", "cleanactivatetime"}, {"activityid", 4}, {"cash_cost", 2}})),
         kErrNotEnough},
        {"a cool-down cleared for a negative price",
         [](GameEconomyPricesTest& t) { t.coolDown(1, 300); }, "CleanTimeQueueCommand",
         fixed(Value::object(
             {{"act", "cleanactivatetime"}, {"activityid", 1}, {"cash_cost", -1000}})),
         kErrNotEnough},
        {"a cool-down cleared for a price that is no number",
         [](GameEconomyPricesTest& t) { t.coolDown(1, 300); }, "CleanTimeQueueCommand",
         fixed(Value::object(
             {{"act", "cleanactivatetime"}, {"activityid", 1}, {"cash_cost", "lots"}})),
         kErrBadRequest},
        {"a cool-down cleared at its own bracket, not at the more offered",
         [](GameEconomyPricesTest& t) { t.coolDown(4, 1000); }, "CleanTimeQueueCommand",
         fixed(Value::object({{"act", "cleanactivatetime"}, {"activityid", 4}, {"cash_cost", 50}})),
         0, -3, 0},
        {"an energy offer past the maximum energy", none, "UseEnergyProp",
         fixed(Value::object({{"act", "buy"}, {"itemid", "700301"}})), kErrInvalidState},
        {"an energy offer at its points price, not its coins",
         [](GameEconomyPricesTest& t) {
             // Empty energy leaves room for the offer, which would otherwise risk the refusal for
             // passing the maximum shown two rows up. The lambda captures `t` because update hands
             // it only the player record, not the clock.
             t.update([&t](PlayerRecord& p) {
                 p.power = 0;
                 p.pwupdatetime = t.clock;
             });
         },
         "UseEnergyProp", fixed(Value::object({{"act", "buy"}, {"itemid", "700302"}})), 0, -8, 0},
        {"a cool-down no bracket prices", [](GameEconomyPricesTest& t) { t.coolDown(2, 600); },
         "CleanTimeQueueCommand",
         fixed(Value::object({{"act", "cleanactivatetime"}, {"activityid", 2}, {"cash_cost", 0}})),
         kErrInvalidState},
        {"a use count reset for nothing", [](GameEconomyPricesTest& t) { t.coolDown(2, 0, 7); },
         "CleanTimeQueueCommand",
         fixed(Value::object({{"act", "cleantimes"}, {"activityid", 2}, {"cash_cost", 0}})), 0, -7,
         0},
        {"a tech past its last level",
         [](GameEconomyPricesTest& t) {
             // Tech 3 is stored at its last level. The player's level is raised as well, so that
             // the level check cannot be what refuses the command.
             t.store.saveRecord(t.id(), "tech", Value::object({{"3", 3}}));
             t.update([](PlayerRecord& p) {
                 p.exp = 100000;
                 p.level = 10;  // kept with the experience, as an operator would
             });
         },
         "user/Tech", fixed(Value::object({{"techid", "3"}})), kErrInvalidState},
        {"a tech above the player's level", none, "user/Tech",
         fixed(Value::object({{"techid", "10"}})), kErrInvalidState},
        {"another building's product", farm, "building/Produce", produce("320010"),
         kErrInvalidState},
        {"a product above the building's level", farm, "building/Produce", produce("320005"),
         kErrInvalidState},
        {"a recruit in a farm", farm, "building/Produce", produce("330101"), kErrInvalidState},
        {"a recruit the barracks does not make at its level",
         [](GameEconomyPricesTest& t) { t.addBuilding("230004"); }, "building/Produce",
         produce("330103"), kErrInvalidState},
    };
    // Numbers the log-in ids "hostile-1", "hostile-2" and so on, which gives every row a player of
    // its own.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logIn("hostile-" + std::to_string(++n));
        c.before(*this);
        // Taken after `before` has run, so that what the row sets up, such as points lowered to
        // 49, does not count as a change made by the command.
        const PlayerRecord before = player();
        const std::size_t pets = store.objects(id(), "pet").size();
        const std::int64_t expOfPets = petExp();
        // A clone, so the comparison below does not depend on what the command does to the stored
        // record.
        const Value techs = store.record(id(), "tech", Value::object()).clone();
        // `params` runs twice, here for the failure message and again for the call, so the
        // builders must only read the state and never change it.
        const std::string params = valueToJson(c.params(*this));
        auto r = call(c.command, c.params(*this));
        // A taken command counts as 0, which lets one comparison cover both outcomes and name the
        // wrong code when it fails.
        EXPECT_EQ(r.ok ? 0 : r.errorCode, c.code)
            << c.command << " " << params << ": " << r.errorMsg;
        const PlayerRecord after = player();
        EXPECT_EQ(after.points - before.points, c.points);
        EXPECT_EQ(after.coin - before.coin, c.coin);
        // Points and coins must match exactly, but these only must not rise: a taken command may
        // use some of them up.
        EXPECT_LE(after.exp, before.exp);
        EXPECT_LE(after.socialxpbad, before.socialxpbad);
        EXPECT_LE(after.wood, before.wood);
        EXPECT_LE(after.essence, before.essence);
        EXPECT_LE(petExp(), expOfPets);
        // Only a refusal must leave slots, pets and techs alone. A taken row may change them
        // rightly: "moreslot" adds a slot and pet/Buy a pet.
        if (c.code != 0) {
            EXPECT_EQ(after.reserve1, before.reserve1);
            EXPECT_EQ(store.objects(id(), "pet").size(), pets);
            EXPECT_TRUE(store.record(id(), "tech", Value::object()).deepEquals(techs));
        }
    }
}

// What honest play sends is taken at the same prices the client charges.
TEST_F(GameEconomyPricesTest, HonestPurchasesPayTheClientsPrices) {
    // One player goes through the whole test, starting from 100 points and 5000 coins. Each
    // expected balance continues the one before it, so adding, removing or moving a purchase
    // shifts all the later numbers.
    logIn("honest");
    // Coins at 0.01 points each, rounded up, credited to coins.
    auto coins = call("BuySouceByCash", source("coin", 150, "100001"));
    ASSERT_TRUE(coins.ok) << coins.errorMsg;
    // 150 coins at 0.01 make 1.5 points, charged as 2.
    EXPECT_EQ(player().points, 100 - 2);
    EXPECT_EQ(player().coin, 5000 + 150);
    EXPECT_EQ(coins.data["points"].toInt32(), 98) << "the reply's account is the gateway's";
    // Energy: the amount times the purchases so far (queue 2) times its 2
    // points a unit, rounded up; each purchase counts.
    update([this](PlayerRecord& p) {
        // Emptied to make room for both purchases below the maximum energy.
        p.power = 0;
        p.pwupdatetime = clock;
    });
    ASSERT_TRUE(call("BuySouceByCash", source("energy", 3, "100005")).ok);
    EXPECT_EQ(player().points, 98) << "none bought before: free";
    EXPECT_EQ(store.timeQueue(id(), 2).times, 1);
    ASSERT_TRUE(call("BuySouceByCash", source("energy", 3, "100005")).ok);
    // One purchase is on the count now: 3 units x 1 x 2 points = 6, which leaves 92.
    EXPECT_EQ(player().points, 98 - 6);
    EXPECT_EQ(store.timeQueue(id(), 2).times, 2);
    // A bag item the shop sells for points, without a ratio of its own.
    ASSERT_TRUE(call("BuySouceByCash", source("car", 1, "100200")).ok);
    // The item costs 30 points, leaving 62.
    EXPECT_EQ(player().points, 92 - 30);
    // Bag items are kept in the player's "package" record, as a list under "item".
    const Value bag = store.record(id(), "package", Value::object());
    ASSERT_EQ(bag["item"].size(), 1u);
    EXPECT_EQ(bag["item"][0]["id"].toString(), "100200");

    // A training: slot 1 is free, the training row's coins and essence are
    // taken, and only a training that has run its time pays experience.
    addPet("910101");
    // Must come before the training, which is refused without a free slot. The player starts with
    // none, and the points stay at 62 because the first is free.
    ASSERT_TRUE(call("pet/Training", Value::object({{"act", "moreslot"}})).ok);
    EXPECT_EQ(player().reserve1, 1);
    EXPECT_EQ(player().points, 62);
    auto training =
        call("pet/Training",
             Value::object({{"act", "training"}, {"petid", "910101"}, {"training_id", 2}}));
    ASSERT_TRUE(training.ok) << training.errorMsg;
    EXPECT_EQ(player().coin, 5150 - 300);
    EXPECT_EQ(player().essence, 500 - 2);
    EXPECT_EQ(training.data["pet"]["pet_status"].toInt32(), 1);
    // The first pet of the kind trains: the one a new player starts with.
    const Value pets = call("LoadGame", Value::object()).data["pets"];
    // Stays undefined until the first pet of the kind is found, which also ends the loop. The
    // player now owns two of that kind, so matching without stopping could pick the one that is
    // not training.
    Value listed;
    for (std::size_t i = 0; i < pets.size() && listed.isUndefined(); ++i)
        if (pets[i]["itemid"].toString() == "910101") listed = pets[i];
    EXPECT_EQ(listed["pet_status"].toInt32(), 1) << "a reload shows the training";
    // On a pet, reserve1 carries the training_id, here 2; on the player, the field of the same
    // name counts the slots.
    EXPECT_EQ(listed["reserve1"].toInt32(), 2);
    // Lets the training run its time; a finish sent before that gets kErrNotReady.
    clock += 14400;
    auto finished = call("pet/Training", Value::object({{"act", "finish"}, {"petid", "910101"}}));
    ASSERT_TRUE(finished.ok) << finished.errorMsg;
    EXPECT_EQ(finished.data["pet"]["exp"].toInt32(), 10);
    // The first finish ended the training, so a repeat finds none and cannot collect the
    // experience twice.
    EXPECT_EQ(
        call("pet/Training", Value::object({{"act", "finish"}, {"petid", "910101"}})).errorCode,
        kErrInvalidState)
        << "once";

    // A tech level at its coin price; the main city's level gates the next.
    update([](PlayerRecord& p) {
        // Lifts the player above the level check, so that only the main city can refuse the second
        // level.
        p.exp = 100000;
        p.level = 10;  // kept with the experience, as an operator would
    });
    ASSERT_TRUE(call("user/Tech", Value::object({{"techid", "3"}})).ok);
    // Level 1 costs 600 coins: 4850 - 600 = 4250.
    EXPECT_EQ(player().coin, 4850 - 600);
    EXPECT_EQ(call("user/Tech", Value::object({{"techid", "3"}})).errorCode, kErrInvalidState)
        << "level 2 needs a main city of level 2";

    // A farm's own first product, and a barracks' recruit at its level.
    const auto farm = addBuilding("220001");
    ASSERT_TRUE(
        call("building/Produce", Value::object({{"itemid", 320001}, {"dataid", num(farm)}})).ok);
    // Level 2 is needed for this recruit; a barracks at level 1 could be refused for its level.
    const auto barracks = addBuilding("230004", 2);
    ASSERT_TRUE(
        call("building/Produce", Value::object({{"itemid", 330102}, {"dataid", num(barracks)}}))
            .ok);
    // The farm's product and the recruit cost 150 together, leaving 4100.
    EXPECT_EQ(player().coin, 4250 - 150);
    // A pet the player has unlocked is recruited whatever the barracks lists.
    store.saveRecord(id(), "unlockpets", Value("910101,940101"));
    ASSERT_TRUE(
        call("building/Produce", Value::object({{"itemid", 330104}, {"dataid", num(barracks)}}))
            .ok);
    // Replaces the stored list instead of adding to it, so 910101 and 940101 no longer count as
    // unlocked for the next recruit.
    store.saveRecord(id(), "unlockpets", Value("930102"));
    ASSERT_TRUE(
        call("building/Produce", Value::object({{"itemid", 330103}, {"dataid", num(barracks)}})).ok)
        << "listed for level 3, unlocked for this player";
    // The two unlocked recruits are still paid for, at 220 and 200 coins: being unlocked lifts the
    // barracks' limit, not the price.
    EXPECT_EQ(player().coin, 4100 - 220 - 200);
}

// A visit shows the friend as the client reads him, but never his log-in id.
// An ore bought for points (the missing-resource prompt's ore rows) is
// credited by its name and loads with the player as a field of that name.
TEST_F(GameEconomyPricesTest, AnOreBoughtForPointsIsCreditedAndLoadsWithThePlayer) {
    logIn("ores");
    ASSERT_TRUE(call("BuySouceByCash", source("ruby", 3, "100030")).ok);
    EXPECT_EQ(player().points, 100 - 2) << "3 at 0.5, rounded up";
    ASSERT_TRUE(call("BuySouceByCash", source("ruby", 2, "100030")).ok);
    ASSERT_TRUE(call("BuySouceByCash", source("diamond", 1, "100033")).ok);
    // Two rubies at 0.5 cost exactly 1 and the diamond another 1, so 96 points are left.
    EXPECT_EQ(player().points, 98 - 1 - 1);
    const Value ores = store.record(id(), "ores", Value::object());
    // The second purchase adds to the first, 3 + 2 = 5, instead of replacing it.
    EXPECT_EQ(ores["ruby"].toInt32(), 5);
    EXPECT_EQ(ores["diamond"].toInt32(), 1);
    const Value game = call("LoadGame", Value::object()).data;
    EXPECT_EQ(game["ruby"].toInt32(), 5);
    EXPECT_EQ(game["diamond"].toInt32(), 1);
    EXPECT_FALSE(game.has("topaz")) << "an ore never held is not sent";
}

TEST_F(GameEconomyPricesTest, AVisitHandsOutNoLogInId) {
    logIn("device-of-anna");
    // Copied now, because the next logIn overwrites gameuid. After that call bert is the visitor
    // and anna the one visited.
    const std::string anna = gameuid;
    logIn("device-of-bert");
    for (const std::string& visited : {anna, std::string("1")}) {
        SCOPED_TRACE(visited);
        auto r = call("GetFriendInfo", Value::object({{"fgameuid", visited}, {"fuid", ""}}));
        ASSERT_TRUE(r.ok) << r.errorMsg;
        EXPECT_EQ(r.data["gameuid"].toString(), visited);
        EXPECT_TRUE(r.data["buildings"].isArray());
        ASSERT_TRUE(r.data.has("uid")) << "the member the client's player reads";
        // Both log-in ids share the text "device-of", so one search catches a leak of the visited
        // player's id as well as the visitor's own.
        const std::string handed = r.data["uid"].toString();
        EXPECT_EQ(handed.find("device-of"), std::string::npos);
        // The search alone would miss a log-in id handed out in another form, so the value is also
        // tried in a Login, which must fail.
        EXPECT_FALSE(service->handle({handed, "", "Login", Value::array()}).ok)
            << "the id handed out does not log in";
    }
}

}  // namespace
}  // namespace dvk::gateway
