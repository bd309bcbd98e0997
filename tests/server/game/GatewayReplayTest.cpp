// dvk-gateway's record of answered requests under a hostile player: a
// request key sent again with other commands, and one player's flood of
// large recorded calls, which must not evict another player's record.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "GatewayProcess.h"
#include "RawHttp.h"

namespace dvk::test {
namespace {

// The call's reply to `uid`'s commands sent with request key `rid`.
Value send(int port, const std::string& uid, const std::string& rid,
           const std::vector<std::pair<std::string, Value>>& commands) {
    GameSession session{Value::object({{"uid", uid}})};
    RawConnection c;
    if (!c.open(port)) return Value();
    std::string path = std::string(kGatewayPath) + "?rid=" + rid;
    return callReply(c.exchange(postText(path, signedCall(session, commands)), 20000));
}

// 64 Echo commands, each with about 64 KB of texts no other command shares.
std::vector<std::pair<std::string, Value>> largeCall(int call) {
    std::vector<std::pair<std::string, Value>> commands;
    for (int k = 0; k < 64; ++k) {
        Value param = Value::object();
        for (int m = 0; m < 64; ++m) {
            std::string text =
                std::to_string(call) + "/" + std::to_string(k) + "/" + std::to_string(m) + ":";
            param.set("t" + std::to_string(m), text + std::string(1000 - text.size(), 'x'));
        }
        commands.emplace_back("Echo", param);
    }
    return commands;
}

TEST(GatewayReplayTest, AKeyAnswersOnlyItsOwnCommandsAndEachPlayerKeepsHisRecord) {
    std::string state = testing::TempDir() + "/dvk-replay-state-" + std::to_string(getpid());
    struct Row {
        const char* name;
        std::string statePath;
    };
    const std::vector<Row> rows = {{"the record in memory", ""},
                                   {"the record in the state", state}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(row.statePath.empty() ? "/nonexistent" : row.statePath);
        GatewayProcess gateway;
        int port = gateway.start(row.statePath);
        auto login = std::vector<std::pair<std::string, Value>>{{"Login", Value::object()}};

        Value first = send(port, "victim", "victim-1", login);
        ASSERT_EQ(first["target"].toString(), "/0/onResult");
        ASSERT_EQ(first["body"]["response"][0]["data"]["isnew"].toInt32(), 1);

        // the same key with other commands is a fault, not the old answer
        Value other = send(port, "victim", "victim-1", {{"Echo", Value::object({{"n", 1}})}});
        EXPECT_EQ(other["target"].toString(), "/0/onStatus");
        EXPECT_NE(other["body"]["description"].toString().find("request key"), std::string::npos)
            << other["body"]["description"].toString();

        // another player's flood of large recorded calls, past the whole record's bound
        for (int call = 0; call < 20; ++call) {
            Value flood = send(port, "flooder", "flood-" + std::to_string(call), largeCall(call));
            ASSERT_EQ(flood["target"].toString(), "/0/onResult") << call;
        }

        // the victim's re-send is still answered from his record
        Value again = send(port, "victim", "victim-1", login);
        ASSERT_EQ(again["target"].toString(), "/0/onResult");
        EXPECT_EQ(again["body"]["response"][0]["data"]["isnew"].toInt32(), 1)
            << "the log-in ran again: the record was evicted";
        // and the flooder is still served
        Value flooderFirst = send(port, "flooder", "flood-0", largeCall(0));
        EXPECT_EQ(flooderFirst["target"].toString(), "/0/onResult");
        gateway.stop();
    }
    std::filesystem::remove(state);
}

}  // namespace
}  // namespace dvk::test
