/*
 * Checks how one batch reply is divided among the commands of the batch. Replies go straight into
 * the batch's responder, so no connection or queue takes part. Every command looks up its entry by
 * commandName, and the entry decides whether its result or its fault function runs. The recording
 * commands and the listener keep what they are given, while the service hooks write to one shared
 * vector so that their sequence can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ProtocolTestSupport.h"
#include "proxy/BatchRequest.h"

namespace dvk {
namespace {

using prototest::okEntry;
using prototest::RecordingCommand;

struct BatchTest : ::testing::Test {
    prototest::ProtocolFixture fx;
    prototest::RecordingListener listener;
    std::vector<std::string> order;
    // Replaces two of the services installed by the fixture with hooks that write to order. The
    // refresh hook gets the Account object of the metadata, so an account with coin 9 is noted as
    // "refresh 9".
    void SetUp() override {
        fx.services.services().setServerTime = [this](const Value& t) {
            order.push_back("time " + t.toString());
        };
        fx.services.services().refreshActivePlayer = [this](const Value& a) {
            order.push_back("refresh " + a["coin"].toString());
        };
    }
};

TEST_F(BatchTest, ReplyDispatchTable) {
    struct Row {
        const char* name;
        Value entry;  // undefined: no entry for the command
        bool success;
    };
    // Status counts by truthiness, not by being equal to 1: the text "0" and an empty object
    // succeed, while 0, false, NaN and empty text fail. An errorCode inside data turns even status
    // 1 into a failure, and its presence is enough, since the row uses the value 0.
    std::vector<Row> rows = {
        {"status 1", okEntry("Cmd", Value::object({{"x", 1}})), true},
        {"status true", Value::object({{"commandName", "Cmd"}, {"status", true}, {"data", 1}}),
         true},
        {"status text 0 is non-empty", Value::object({{"commandName", "Cmd"}, {"status", "0"}}),
         true},
        {"status object", Value::object({{"commandName", "Cmd"}, {"status", Value::object()}}),
         true},
        {"status 0",
         Value::object({{"commandName", "Cmd"}, {"status", 0}, {"data", Value::object()}}), false},
        {"status false", Value::object({{"commandName", "Cmd"}, {"status", false}}), false},
        {"status NaN", Value::object({{"commandName", "Cmd"}, {"status", NAN}}), false},
        {"status empty text", Value::object({{"commandName", "Cmd"}, {"status", ""}}), false},
        {"errorCode inside data", okEntry("Cmd", Value::object({{"errorCode", 0}})), false},
        {"top-level errorCode with status 0",
         Value::object(
             {{"commandName", "Cmd"}, {"status", 0}, {"errorCode", 101}, {"errorMsg", "m"}}),
         false},
        {"no entry", Value(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto cmd = std::make_shared<RecordingCommand>("Cmd");
        // A new batch and command for each row keep the counts below at exactly one answer.
        BatchRequest req(fx.session.get(), &listener);
        req.addCommand(cmd);
        // An entry for another command stands first, so a lookup by position instead of by name
        // would pick the wrong one.
        Value list = Value::array({okEntry("Other")});
        if (!row.entry.isUndefined()) list.push(row.entry);
        req.responder()->result(Value::object({{"response", list}}));
        if (row.success) {
            ASSERT_EQ(cmd->results.size(), 1u);
            EXPECT_TRUE(cmd->faults.empty());
            // Some successful rows have no data member. The command must then get undefined, which
            // is also what row.entry["data"] gives.
            EXPECT_TRUE(cmd->results[0].strictEquals(row.entry["data"]));
        } else {
            ASSERT_EQ(cmd->faults.size(), 1u);
            EXPECT_TRUE(cmd->results.empty());
            // the whole entry (or nothing) is the fault
            EXPECT_TRUE(cmd->faults[0].strictEquals(row.entry));
        }
    }
}

TEST_F(BatchTest, ServerTimeFirstRefreshAfterLoadGameThenListener) {
    auto load = std::make_shared<RecordingCommand>("LoadGame");
    auto other = std::make_shared<RecordingCommand>("LoadNecessary");
    BatchRequest req(fx.session.get(), &listener);
    req.addCommand(load);
    req.addCommand(other);
    // Takes the place of the fixture's hook for this test, so that it can also check that LoadGame
    // has no result yet when the time is set. It refers to locals of this test and must not be
    // called after it.
    fx.services.services().setServerTime = [&](const Value& t) {
        EXPECT_TRUE(load->results.empty());
        order.push_back("time " + t.toString());
    };
    Value metadata =
        Value::object({{"server_time", 1234}, {"Account", Value::object({{"coin", 9}})}});
    // entries in any order
    req.responder()->result(
        prototest::reply({okEntry("LoadNecessary"), okEntry("LoadGame")}, metadata));
    // One refresh is expected although two commands succeed.
    EXPECT_EQ(order, (std::vector<std::string>{"time 1234", "refresh 9"}));
    EXPECT_EQ(load->results.size(), 1u);
    EXPECT_EQ(other->results.size(), 1u);
    // The listener gets the metadata first and the completion last.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"metadata", "complete"}));
    EXPECT_TRUE(listener.metadatas[0].strictEquals(metadata));
}

TEST_F(BatchTest, NoMetadataLeavesServerTimeAndTellsTheListenerNothingCame) {
    auto cmd = std::make_shared<RecordingCommand>("Cmd");
    BatchRequest req(fx.session.get(), &listener);
    req.addCommand(cmd);
    // With an undefined second argument, reply() leaves the metadata member out altogether. The
    // listener's metadata callback still runs once, with undefined, but neither service hook does.
    req.responder()->result(prototest::reply({okEntry("Cmd")}, Value()));
    EXPECT_TRUE(order.empty());
    ASSERT_EQ(listener.metadatas.size(), 1u);
    EXPECT_TRUE(listener.metadatas[0].isUndefined());
}

TEST_F(BatchTest, TwoCommandsOfOneNameShareTheFirstEntry) {
    auto a = std::make_shared<RecordingCommand>("Cmd");
    auto b = std::make_shared<RecordingCommand>("Cmd");
    BatchRequest req(fx.session.get(), &listener);
    req.addCommand(a);
    req.addCommand(b);
    // Both lookups stop at the first entry named "Cmd", so both commands get 1 and the entry with
    // data 2 goes to nobody.
    req.responder()->result(prototest::reply({okEntry("Cmd", Value(1)), okEntry("Cmd", Value(2))}));
    ASSERT_EQ(b->results.size(), 1u);
    EXPECT_EQ(a->results[0].toInt32(), 1);
    EXPECT_EQ(b->results[0].toInt32(), 1);
}

TEST_F(BatchTest, FailureReachesEveryCommand) {
    auto a = std::make_shared<RecordingCommand>("A");
    auto b = std::make_shared<RecordingCommand>("B");
    BatchRequest req(fx.session.get(), &listener);
    req.addCommand(a);
    req.addCommand(b);
    Value ev = Value::object({{"type", "ioError"}, {"text", "x"}});
    // A fault of the whole batch is passed to each command unchanged. The listener hears nothing,
    // neither metadata nor completion, so code that waits for completion can't rely on it after a
    // failure.
    req.responder()->fault(ev);
    ASSERT_EQ(a->faults.size(), 1u);
    ASSERT_EQ(b->faults.size(), 1u);
    EXPECT_TRUE(b->faults[0].strictEquals(ev));
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(BatchTest, RecordsTrackingAndText) {
    BatchRequest empty(fx.session.get(), &listener);
    EXPECT_EQ(empty.trackingCode(), "empty");
    EXPECT_FALSE(empty.hasCommands());
    auto a = std::make_shared<RecordingCommand>("building/Move",
                                                Value::array({Value::object({{"x", 1}})}),
                                                Value::array({Value::object({{"q", 1}})}));
    BatchRequest req(fx.session.get(), &listener);
    req.addCommand(a);
    req.addCommand(std::make_shared<RecordingCommand>("Login"));
    // The first payload is the list of records, one for each command in the order they were added.
    Value records = req.payloads()[0];
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["method"].asString(), "building/Move");
    EXPECT_EQ(records[0]["service"].asString(), "");
    EXPECT_EQ(records[0]["updateQuest"].size(), 1u);
    EXPECT_EQ(req.trackingCode(), "none");
    EXPECT_EQ(req.command(), "HeroBaseService.dispatch");
    // The id is set after the batch was built and still shows in its text, so the text reads the
    // session when it is made.
    fx.session->setRequestId("rid");
    EXPECT_EQ(req.toString(),
              "[BatchRequest: rid(building/Move, Login), req=none, resp=none, close=none, "
              "cancel=none, now=00:00:00]");
    // The base is midnight UTC on 1 January 2026, and 3723000 ms are 1 h, 2 min and 3 s, which
    // gives 01:02:03.
    req.setTimeRequestSent(1767225600000.0 + 3723000.0);
    EXPECT_NE(req.toString().find("req=01:02:03"), std::string::npos);
    req.onRequestSendStarted();
    EXPECT_EQ(a->sendsStarted, 1);
    EXPECT_FALSE(req.isLoggingRequest());
    // One logging command is enough to make the whole batch log; the Login command still says no.
    a->logging = true;
    EXPECT_TRUE(req.isLoggingRequest());
}

// Unlike the responder of a connection call, which is answered once, a plain Responder runs its
// function on every call. A null function is allowed: r.fault(3) does nothing and doesn't throw.
TEST(Responder, CallsItsFunctionEveryTime) {
    int results = 0;
    Responder r([&](const Value&) { ++results; }, nullptr);
    r.result(1);
    r.result(2);
    r.fault(3);
    EXPECT_EQ(results, 2);
}

}  // namespace
}  // namespace dvk
