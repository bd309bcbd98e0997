// What a new state and a new player start with, seen over the gateway's
// wire: the NPC neighbour (game uid 1) with his roads, walls and one working
// building of each kind the shop sells; a new player (ids from 2) with the
// database's Init rows and the garbage of his starting blocks. State files
// from before the neighbour still open.

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "GameStore.h"
#include "GatewayProcess.h"
#include "RawHttp.h"
#include "RuleData.h"

namespace dvk::test {
namespace {

// Runs a real gateway process on a temporary state file and compares what it answers over HTTP
// with rule tables the test loads itself. A test starts the gateway, gets a session from logIn,
// and sends further signed commands through call, which carry the game uid and authcode that the
// login reply supplied. The state file outlives a stop of the process, so a test can stop and
// start the gateway to see what was stored. The last test writes the file through GameStore before
// the gateway first opens it.
class GatewayStartingStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkstemp writes the chosen name over the X's, so this must be a writable array. It also
        // creates the file, so the gateway first meets an existing file of zero bytes, which
        // SQLite takes as an empty database.
        char path[] = "/tmp/dvk-start-state-XXXXXX";
        int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        close(fd);
        statePath = path;
        ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
    }
    void TearDown() override {
        // The process stops first, so that it no longer uses the files when they are unlinked.
        gateway.stop();
        // The first suffix is the state file itself, the others are the side files SQLite may
        // leave next to it. Unlinking one that does not exist merely fails, and the result is
        // ignored.
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            unlink((statePath + suffix).c_str());
    }
    // The first reply entry of one command, or an undefined value.
    Value call(GameSession& session, const std::string& name, Value param = Value::object()) {
        // A connection of its own for each command, with the port asked anew, lets a session go on
        // after the gateway was restarted.
        RawConnection c;
        if (!c.open(gateway.port())) return Value();
        Value reply =
            callReply(c.exchange(postText(kGatewayPath, signedCall(session, {{name, param}}))));
        return reply["body"]["response"][0];
    }
    // Serves new and stored users alike: an unknown uid is given the next game uid, while a stored
    // one gets its old id back, as "old-user" does in the last test.
    GameSession logIn(const std::string& uid) {
        GameSession s{Value::object({{"uid", uid}})};
        Value entry = call(s, "Login", Value::object({{"snsname", uid}}));
        s.gameuid = entry["data"]["gameuid"].toString();
        s.authcode = entry["data"]["authcode"].toInt32();
        return s;
    }
    std::string statePath;
    gateway::RuleData rules;
    GatewayProcess gateway;
};

// The grid text is width_length, and iso_x, iso_y is the lowest corner: "2_3" at (10, 4) covers x
// 10 to 11 and y 4 to 6, six tiles. A building without a grid counts as one tile.
std::set<std::pair<int, int>> tilesOf(const gateway::RuleData& rules, const Value& building) {
    std::string grid = rules.text("Building", building["itemid"].toString(), "grid", "1_1");
    int w = std::stoi(grid.substr(0, grid.find('_')));
    int l = std::stoi(grid.substr(grid.find('_') + 1));
    std::set<std::pair<int, int>> out;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < l; ++y)
            out.insert({building["iso_x"].toInt32() + x, building["iso_y"].toInt32() + y});
    return out;
}

TEST_F(GatewayStartingStateTest, ANewStateHoldsTheNeighbourWithAWorkingBuildingOfEachShopKind) {
    gateway.start(statePath);
    GameSession anna = logIn("anna");
    EXPECT_EQ(anna.gameuid, "2") << "players count from 2";
    EXPECT_EQ(logIn("bert").gameuid, "3");

    Value friendInfo =
        call(anna, "GetFriendInfo", Value::object({{"fgameuid", "1"}, {"fuid", ""}}));
    ASSERT_EQ(friendInfo["status"].toInt32(), 1) << friendInfo["errorMsg"].toString();
    // This stays the reply from before the restart, which the end of the test compares with a
    // fresh one.
    const Value& npc = friendInfo["data"];
    EXPECT_EQ(npc["gameuid"].toString(), "1");
    EXPECT_EQ(npc["road_walls"].size(), 5u) << "the starting roads and walls";

    // A set, so a building that the shop lists in several rows counts as one kind.
    std::set<std::string> shopKinds;
    for (const auto* row : rules.rows("ShopItem"))
        if (gateway::RuleData::attr(*row, "type") == "Building")
            shopKinds.insert(gateway::RuleData::attr(*row, "item_id"));
    // Each user_map entry is the corner of an opened block of 8 by 8 tiles: (8, 0) opens x 8 to 15
    // and y 0 to 7.
    std::set<std::pair<int, int>> opened, taken;
    for (const Value& b : npc["user_map"].asArray())
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                opened.insert({b["iso_x"].toInt32() + x, b["iso_y"].toInt32() + y});
    // Roads and walls take one tile each and go in before the buildings, so a building placed on a
    // road fails the free-tile check below.
    for (const Value& r : npc["road_walls"].asArray())
        taken.insert({r["iso_x"].toInt32(), r["iso_y"].toInt32()});
    std::set<std::string> kinds;
    for (const Value& b : npc["buildings"].asArray()) {
        std::string itemid = b["itemid"].toString();
        SCOPED_TRACE(itemid);
        kinds.insert(itemid);
        EXPECT_GT(b["dataid"].toInt32(), 0);
        // A building is finished when its step equals the total of its rule row; a row without a
        // total counts as one step.
        EXPECT_EQ(b["construct_step"].toInt32(),
                  rules.integer("Building", itemid, "total_construct_step", 1));
        std::string inputs = rules.text("Building", itemid, "input_id");
        // Only buildings with inputs can produce. The list is separated by commas and the first
        // entry must be in work; with a single entry find gives npos, and substr keeps the whole
        // text.
        if (!inputs.empty()) {
            EXPECT_EQ(b["product_id"].toString(), inputs.substr(0, inputs.find(',')));
            EXPECT_GT(b["updatetime"].toNumber(), 0);
        }
        for (const auto& tile : tilesOf(rules, b)) {
            EXPECT_TRUE(opened.count(tile)) << "on opened land";
            // insert reports false for a tile already in the set, which catches an overlap with a
            // road or with a building seen earlier in the loop.
            EXPECT_TRUE(taken.insert(tile).second) << "on a free tile";
        }
    }
    // Equality checks both directions: no shop kind is missing, and no building is of a kind the
    // shop does not sell.
    EXPECT_EQ(kinds, shopKinds);

    EXPECT_EQ(
        call(anna, "GetFriendInfo", Value::object({{"fgameuid", "99"}}))["errorCode"].toInt32(),
        202);
    // No one logs in as the neighbour, nor sends requests in his name.
    GameSession asNpc{Value::object({{"uid", ""}})};
    EXPECT_NE(call(asNpc, "Login")["status"].toInt32(), 1);
    asNpc.gameuid = "1";
    EXPECT_TRUE(call(asNpc, "LoadGame").isUndefined()) << "refused with a status reply";

    // A restart keeps the one neighbour as he was.
    gateway.stop();
    gateway.start(statePath);
    // anna does not log in again, so her authcode from before the restart must still be accepted.
    Value again = call(anna, "GetFriendInfo", Value::object({{"fgameuid", "1"}}));
    EXPECT_EQ(again["data"]["buildings"].size(), npc["buildings"].size());
    // anna and bert hold 2 and 3, so a 4 shows that the restart neither used up an id nor began
    // the count again.
    EXPECT_EQ(logIn("carl").gameuid, "4");
}

TEST_F(GatewayStartingStateTest, ANewPlayerStartsWithTheInitRowsAndHisBlocksGarbage) {
    gateway.start(statePath);
    GameSession anna = logIn("anna");
    Value load = call(anna, "LoadGame");
    ASSERT_EQ(load["status"].toInt32(), 1) << load["errorMsg"].toString();
    const Value& p = load["data"];

    std::set<int> ids;
    // One id set serves all the lists below, so a prop and a road with the same dataid fail just
    // like two roads would.
    auto serverId = [&](const Value& o) {
        int id = o["dataid"].toInt32();
        EXPECT_GT(id, 0);
        EXPECT_TRUE(ids.insert(id).second) << "ids are unique: " << id;
    };
    // The sizes are asserted before the first element is read, so a wrong count ends the test
    // here.
    ASSERT_EQ(p["props"].size(), 1u);
    EXPECT_EQ(p["props"][0]["itemid"].toString(), "260001") << "the tree";
    EXPECT_EQ(p["props"][0]["iso_x"].toInt32(), 14);
    serverId(p["props"][0]);

    ASSERT_EQ(p["buildings"].size(), 1u);
    const Value& main = p["buildings"][0];
    EXPECT_EQ(main["itemid"].toString(), "200001");
    EXPECT_EQ(main["construct_step"].toInt32(), 1) << "finished";
    EXPECT_EQ(main["product_id"].toString(), "320002") << "in production";
    EXPECT_GT(main["updatetime"].toNumber(), 0);
    serverId(main);
    EXPECT_EQ(p["populationmax"].toInt32(), 10) << "room for the houses' people";

    for (const Value& r : p["road_walls"].asArray()) serverId(r);
    EXPECT_EQ(p["road_walls"].size(), 5u);

    // The garbage of the ExtendMapInfo rows of (8, 8), (0, 8) and (8, 0).
    std::set<std::string> expected, got;
    for (const auto* row : rules.rows("ExtendMapInfo")) {
        std::pair<long long, long long> at{gateway::RuleData::attrInt(*row, "iso_x"),
                                           gateway::RuleData::attrInt(*row, "iso_y")};
        if (at != std::pair<long long, long long>{8, 8} &&
            at != std::pair<long long, long long>{0, 8} &&
            at != std::pair<long long, long long>{8, 0})
            continue;
        // An entry reads itemid_x_y, the same form the loop below builds from the reply, so the
        // two sets can be compared as text.
        for (const auto& entry : gateway::splitText(gateway::RuleData::attr(*row, "info"), ','))
            expected.insert(entry);
    }
    for (const Value& g : p["garbages"].asArray()) {
        serverId(g);
        got.insert(g["itemid"].toString() + "_" + g["iso_x"].toString() + "_" +
                   g["iso_y"].toString());
    }
    EXPECT_EQ(got, expected);
    // Pins the number of entries, so that rule rows without garbage and a reply without garbage
    // cannot agree as two empty sets.
    EXPECT_EQ(expected.size(), 5u);
}

TEST_F(GatewayStartingStateTest, StateFilesFromBeforeTheNeighbourStillOpen) {
    struct Case {
        const char* name;
        bool withPlayer;  // a player took game uid 1 before the neighbour existed
    };
    for (const Case& c : {Case{"an empty state", false}, Case{"a state with a player", true}}) {
        SCOPED_TRACE(c.name);
        // Each pass begins without a state file; the first one removes the empty file SetUp made.
        unlink(statePath.c_str());
        {
            // The store lives only in this block, so it is destroyed before the gateway opens the
            // same file.
            gateway::GameStore old(statePath);  // the tables alone, as before
            if (c.withPlayer) {
                gateway::PlayerRecord p;
                p.uid = "old-user";
                p.uname = "old";
                p.authcode = 123456;
                p.coin = 777;
                ASSERT_EQ(old.insertPlayer(p), 1);
            }
        }
        gateway.start(statePath);
        GameSession anna = logIn("anna");
        // The id is 2 in both cases, because 1 is held either by the neighbour or by the stored
        // player.
        EXPECT_EQ(anna.gameuid, "2");
        Value one = call(anna, "GetFriendInfo", Value::object({{"fgameuid", "1"}}));
        ASSERT_EQ(one["status"].toInt32(), 1);
        if (c.withPlayer) {
            GameSession old = logIn("old-user");
            EXPECT_EQ(old.gameuid, "1") << "the stored player keeps his id";
            EXPECT_EQ(call(old, "LoadGame")["data"]["coin"].toInt32(), 777);
            EXPECT_EQ(one["data"]["coin"].toInt32(), 777) << "a visit shows him";
            EXPECT_EQ(one["data"]["uid"].toString(), "") << "but not his log-in id";
        } else {
            EXPECT_EQ(one["data"]["uid"].toString(), "");
            EXPECT_GT(one["data"]["buildings"].size(), 0u) << "the neighbour was made";
        }
        gateway.stop();
    }
}

}  // namespace
}  // namespace dvk::test
