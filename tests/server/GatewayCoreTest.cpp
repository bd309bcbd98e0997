// The gateway core against packets made by the client's own envelope code.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "proxy/GameSession.h"
#include "proxy/RequestEnvelope.h"
#include "runtime/amf/AMFPacket.h"
#include "server/DevelopmentHandlers.h"
#include "server/GatewayCore.h"

namespace dvk::gateway {
namespace {

// In milliseconds. Replies carry seconds, so kNow / 1000 is the server_time expected, and it
// divides without a fraction.
const double kNow = 1767225600000.0;

struct GatewayTest : ::testing::Test {
    // Members are built in the order written: core takes settings, and its clock reads now through
    // this, so both stand above it. The key comes from the same settings the core gets, which is
    // why requests signed with it are accepted.
    DeploymentSettings settings =
        DeploymentSettings::load(std::string(DVK_SOURCE_DIR) + "/assets/deploy/test.settings");
    std::string key = settings.get(DeploymentSettings::SIGNING_KEY);
    double now = kNow;
    GatewayCore core{settings, [this] { return now; }};
    GameSession session{Value::object({{"uid", "u1"}})};

    // Supplies Echo, Fail and Count to each test; tests that need other commands register them on
    // top.
    void SetUp() override { registerDevelopmentHandlers(core); }

    // Builds one encoded call as the client would: a record for each command, an envelope signed
    // over them and stamped with clientNow, and a packet with a single message. Leaving out
    // signingKey signs with the fixture's key; passing another gives a forged request.
    Bytes request(std::initializer_list<std::pair<std::string, Value>> commands,
                  double clientNow = kNow, const std::string& signingKey = "") {
        Value records = Value::array();
        for (const auto& [name, params] : commands)
            records.push(Value::object(
                {{"method", name}, {"params", params}, {"updateQuest", Value::array()}}));
        Value env = RequestEnvelope::build(session, records, signingKey.empty() ? key : signingKey,
                                           clientNow);
        amf::AMFPacket p;
        // The "/0" is the response address: the reply's target is that text followed by /onResult
        // for an answer or /onStatus for a refusal.
        p.messages.push_back({"HeroBaseService.dispatch", "/0", Value::object({{"request", env}})});
        return p.encode();
    }
    // Uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a
    // value. If the reply has no message, at(0) throws and the test fails there.
    amf::AMFMessage answer(const HttpReply& r) {
        EXPECT_EQ(r.status, 200);
        auto p = amf::AMFPacket::decode(r.body);
        EXPECT_EQ(p.messages.size(), 1u);
        return p.messages.at(0);
    }
};

// Three commands in one call give three results in the same order. Echo returns its first
// parameter, Fail returns the code and message it was sent, and Nope has no handler. The failures
// do not turn the call itself into an onStatus reply.
TEST_F(GatewayTest, AnswersEachCommandWithServerTime) {
    auto m = answer(core.handle(
        request({{"Echo", Value::array({Value::object({{"a", 1}})})},
                 {"Fail", Value::array({Value::object({{"errorCode", 7}, {"errorMsg", "no"}})})},
                 {"Nope", Value::array()}})));
    EXPECT_EQ(m.targetURI, "/0/onResult");
    EXPECT_EQ(m.body["metadata"]["server_time"].toNumber(), 1767225600);
    const Value& r = m.body["response"];
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0]["commandName"].asString(), "Echo");
    EXPECT_EQ(r[0]["status"].toInt32(), 1);
    EXPECT_EQ(r[0]["data"]["a"].toInt32(), 1);
    EXPECT_EQ(r[1]["status"].toInt32(), 0);
    EXPECT_EQ(r[1]["errorCode"].toInt32(), 7);
    EXPECT_EQ(r[1]["errorMsg"].asString(), "no");
    EXPECT_EQ(r[2]["errorCode"].toInt32(), GatewayCore::kUnknownCommand);
}

// Two kinds of refusal are told apart. Bytes that cannot be decoded get an HTTP error, while a
// readable packet that is refused gets HTTP 200 with an onStatus message that says why.
TEST_F(GatewayTest, RefusesBadRequestsWithAStatusOrAnHttpError) {
    struct Row {
        const char* name;
        Bytes body;
        int http;
        const char* description;
    };
    amf::AMFPacket wrongTarget;
    wrongTarget.messages.push_back({"Other.call", "/0", Value::object()});
    // The time row is stamped one hour (3600000 ms) behind the gateway's clock. Its signature is
    // good, so only the time check can refuse it.
    std::vector<Row> rows = {
        {"bad signature",
         request({{"Echo", Value::array()}}, kNow, "WRONG-signing-key-0000000000000000"), 200,
         "bad authkey"},
        {"time far in the past", request({{"Echo", Value::array()}}, kNow - 3600000), 200,
         "time out of range"},
        {"wrong operation", wrongTarget.encode(), 200, "expected one call"},
        {"not a packet", Bytes{0x00, 0x03, 0x00}, 400, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HttpReply r = core.handle(row.body);
        EXPECT_EQ(r.status, row.http);
        // A null description marks a row with no status message to read; answer() would also fail
        // it for not being 200.
        if (!row.description) continue;
        auto m = answer(r);
        EXPECT_EQ(m.targetURI, "/0/onStatus");
        EXPECT_NE(m.body["description"].toString().find(row.description), std::string::npos);
    }
    // Each refusal comes before any handler runs, so the counter has not moved.
    EXPECT_EQ(core.commandsRun(), 0u);
}

TEST_F(GatewayTest, TamperedParameterBreaksTheSignature) {
    // Plain text is stored byte for byte in the packet, so the three letters can be found in the
    // encoded body.
    Bytes body = request({{"Echo", Value::array({Value::object({{"n", "abc"}})})}});
    // change one byte of the signed text "abc"
    for (std::size_t i = 0; i + 2 < body.size(); ++i) {
        // Replacing a letter with another of the same length keeps the packet decodable, so the
        // refusal comes from the signature and not from the decoder. The loop tests i + 2 < size
        // rather than i < size - 2, which would wrap around on a body under two bytes.
        if (body[i] == 'a' && body[i + 1] == 'b' && body[i + 2] == 'c') body[i] = 'x';
    }
    EXPECT_EQ(answer(core.handle(body)).targetURI, "/0/onStatus");
}

// Count returns a running total, which shows whether the handler ran: the repeated rid-1 still
// says 1, while rid-2 says 2.
TEST_F(GatewayTest, AResentRequestIsAnsweredFromItsRecord) {
    Bytes body = request({{"Count", Value::array()}});
    auto first = answer(core.handle(body, "rid-1"));
    auto again = answer(core.handle(body, "rid-1"));
    auto other = answer(core.handle(request({{"Count", Value::array()}}), "rid-2"));
    EXPECT_EQ(first.body["response"][0]["data"]["count"].toInt32(), 1);
    EXPECT_EQ(again.body["response"][0]["data"]["count"].toInt32(), 1);
    EXPECT_EQ(other.body["response"][0]["data"]["count"].toInt32(), 2);
    EXPECT_EQ(core.repliesReplayed(), 1u);
    // a known key with a bad signature gets the fault, not the record
    auto forged = answer(core.handle(
        request({{"Count", Value::array()}}, kNow, "WRONG-signing-key-0000000000000000"), "rid-1"));
    EXPECT_EQ(forged.targetURI, "/0/onStatus");
    // The count stays at 1, so knowing a request key is not enough to obtain the recorded reply.
    EXPECT_EQ(core.repliesReplayed(), 1u);
}

// Two players use the same request key. The running total is common to both, so 2 for the second
// player proves the handler ran again; a replay of the first player's record would have said 1.
TEST_F(GatewayTest, ARequestKeyIsThePlayersOwn) {
    auto mine = answer(core.handle(request({{"Count", Value::array()}}), "rid-shared"));
    GameSession other{Value::object({{"uid", "u2"}})};
    Value records = Value::array({Value::object(
        {{"method", "Count"}, {"params", Value::array()}, {"updateQuest", Value::array()}})});
    amf::AMFPacket p;
    p.messages.push_back(
        {GatewayCore::OPERATION, "/0",
         Value::object({{"request", RequestEnvelope::build(other, records, key, kNow)}})});
    auto theirs = answer(core.handle(p.encode(), "rid-shared"));
    EXPECT_EQ(mine.body["response"][0]["data"]["count"].toInt32(), 1);
    EXPECT_EQ(theirs.body["response"][0]["data"]["count"].toInt32(), 2) << "ran, not replayed";
    EXPECT_EQ(core.repliesReplayed(), 0u);
}

TEST_F(GatewayTest, HandlersAddMetadataAndTheSessionCheckCanRefuse) {
    core.registerHandler("Load", [](const Value&, CommandContext& ctx) {
        // What a handler puts into ctx.metadata comes out in the reply's metadata, beside
        // server_time, and not in the command's own data.
        ctx.metadata.set("Account", Value::object({{"coin", 5}}));
        return HandlerResult::success(Value::object({{"uid", ctx.uid}}));
    });
    auto m = answer(core.handle(request({{"Load", Value::array()}})));
    EXPECT_EQ(m.body["metadata"]["Account"]["coin"].toInt32(), 5);
    EXPECT_EQ(m.body["response"][0]["data"]["uid"].asString(), "u1");
    // A returned text refuses the whole call and nullopt lets it through. The same Load request
    // that was answered above is now turned away, since its envelope does not carry the authcode
    // 9.
    core.setSessionCheck([](const Value& env) -> std::optional<std::string> {
        if (env["authcode"].toInt32() != 9) return std::string("wrong authcode");
        return std::nullopt;
    });
    EXPECT_EQ(answer(core.handle(request({{"Load", Value::array()}}))).targetURI, "/0/onStatus");
}

TEST_F(GatewayTest, AThrowingHandlerFailsOnlyItsCommand) {
    // The return type has to be spelled out: a lambda that only throws would be deduced to return
    // void.
    core.registerHandler("Boom", [](const Value&, CommandContext&) -> HandlerResult {
        throw std::runtime_error("boom");
    });
    auto m = answer(core.handle(request({{"Boom", Value::array()}, {"Echo", Value::array()}})));
    // The exception becomes error 500 in the result of Boom alone, and the Echo after it still
    // runs.
    EXPECT_EQ(m.body["response"][0]["errorCode"].toInt32(), 500);
    EXPECT_EQ(m.body["response"][1]["status"].toInt32(), 1);
}

// A writer without dense lists (AMF0 ECMA arrays, AMF3 arrays of named items)
// sends lists as objects keyed "0".."n-1": they read as those lists; other
// objects where a list is read are refused, naming the field.
TEST_F(GatewayTest, ListsSentAsIndexKeyedObjectsReadAsLists) {
    // Rewrites a list as an object with its positions as keys. With reversed, a list of two is
    // written as "1" then "0", so a reader that trusted the order of insertion instead of the keys
    // would return the commands swapped.
    auto indexed = [](const Value& list, bool reversed) {
        Value o = Value::object();
        for (std::size_t k = 0; k < list.size(); ++k) {
            std::size_t i = reversed ? list.size() - 1 - k : k;
            o.set(std::to_string(i), list[i]);
        }
        return o;
    };
    // Each row sets either refusal or fault and leaves the other null; the checks below choose
    // their branch by whether refusal is set.
    struct Row {
        const char* name;
        std::function<void(Value& env)> change;
        bool resign;          // signed as sent (else as the client signed its lists)
        const char* refusal;  // a status of the whole call, or
        const char* fault;    // the first command's errorMsg, or the echoed "a"s
    };
    // Rows that only change the form of a list keep the client's signature, so the gateway must
    // check it against the lists those objects stand for. Rows that change the content are signed
    // again.
    const std::vector<Row> rows = {
        {"data as an object", [&](Value& env) { env.set("data", indexed(env["data"], false)); },
         false, nullptr, "1,2"},
        {"data keyed in reverse order",
         [&](Value& env) { env.set("data", indexed(env["data"], true)); }, false, nullptr, "1,2"},
        {"params as an object",
         [&](Value& env) {
             for (std::size_t i = 0; i < env["data"].size(); ++i) {
                 Value command = env["data"][i];
                 command.set("params", indexed(command["params"], false));
             }
         },
         false, nullptr, "1,2"},
        {"UpdateQuest as an object",
         [&](Value& env) {
             Value metadata = env["metadata"];
             metadata.set("UpdateQuest", indexed(Value::array({Value::object({{"q", 3}})}), false));
         },
         true, nullptr, "1,2"},
        {"data with another key",
         [&](Value& env) { env.set("data", Value::object({{"x", env["data"][0]}})); }, true,
         "the call's data is not a list", nullptr},
        {"params with another key",
         [&](Value& env) {
             // The row relies on command sharing its object with the one inside env: the refusal
             // it expects appears only if this set() reaches the envelope that is sent.
             Value command = env["data"][0];
             command.set("params", Value::object({{"a", 1}}));
         },
         true, nullptr, "params is not a list"},
    };
    // Both encodings are tried, since each has its own way of writing objects and arrays.
    for (bool amf0 : {true, false}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (amf0 ? " (AMF0)" : " (AMF3)"));
            Value records = Value::array();
            for (int a : {1, 2})
                records.push(Value::object(
                    {{"method", "Echo"},
                     {"params", Value::array({Value::object({{"a", a}})})},
                     {"updateQuest", Value::array()}}));
            Value env = RequestEnvelope::build(session, records, key, kNow);
            row.change(env);
            // Signing the changed envelope keeps the signature valid, so a refusal in these rows
            // can come only from the check of the lists.
            if (row.resign) env.set("authkey", RequestEnvelope::authkey(key, env));
            amf::AMFPacket p;
            p.version = amf0 ? 0 : 3;
            p.messages.push_back({GatewayCore::OPERATION, "/0", Value::object({{"request", env}})});
            auto m = answer(core.handle(p.encode()));
            // A bad data list refuses the whole call, as there are no commands to answer one by
            // one. A bad params list, handled further down, fails just its own command.
            if (row.refusal) {
                EXPECT_EQ(m.targetURI, "/0/onStatus");
                EXPECT_EQ(m.body["description"].toString(), row.refusal);
                continue;
            }
            ASSERT_EQ(m.targetURI, "/0/onResult") << m.body["description"].toString();
            const Value& r = m.body["response"];
            // The fault field has two uses: text with "not a list" is an expected error message,
            // and anything else is the echoed values joined by a comma.
            if (std::string(row.fault).find("not a list") != std::string::npos) {
                EXPECT_EQ(r[0]["errorCode"].toInt32(), GatewayCore::kMalformedCommand);
                EXPECT_NE(r[0]["errorMsg"].toString().find(row.fault), std::string::npos)
                    << r[0]["errorMsg"].toString();
                continue;
            }
            ASSERT_EQ(r.size(), 2u);
            // The first command sent 1 and the second 2, so "1,2" also proves that the order
            // survived, even where the keys were written in reverse.
            EXPECT_EQ(r[0]["data"]["a"].toString() + "," + r[1]["data"]["a"].toString(), row.fault);
        }
    }
}

// Each row passes one bound. Bounds on the call as a whole give a status reply; bounds on a single
// command give an error code in that command's result.
TEST_F(GatewayTest, BoundsWhatOneCallCarries) {
    // One byte more than the longest text allowed, so the row tests the bound exactly.
    std::string longText(GatewayCore::kMaxTextBytes + 1, 'x');
    Value tooMany = Value::array();
    struct Row {
        const char* name;
        // A function rather than ready bytes, so that each body is built only when its row runs.
        std::function<Bytes()> body;
        const char* status;  // a status reply of the whole call, or
        int code;            // the error code of its first command
    };
    std::vector<Row> rows = {
        {"too many commands",
         [&] {
             Value records = Value::array();
             // The <= makes one command more than the limit.
             for (std::size_t i = 0; i <= GatewayCore::kMaxCommandsPerCall; ++i)
                 records.push(Value::object({{"method", "Count"},
                                             {"params", Value::array()},
                                             {"updateQuest", Value::array()}}));
             Value env = RequestEnvelope::build(session, records, key, kNow);
             amf::AMFPacket p;
             p.messages.push_back(
                 {GatewayCore::OPERATION, "/0", Value::object({{"request", env}})});
             return p.encode();
         },
         "too many commands", 0},
        {"an overlong user id",
         [&] {
             GameSession longUid{Value::object({{"uid", std::string(65, 'u')}})};
             Value records = Value::array({Value::object({{"method", "Count"},
                                                          {"params", Value::array()},
                                                          {"updateQuest", Value::array()}})});
             Value env = RequestEnvelope::build(longUid, records, key, kNow);
             amf::AMFPacket p;
             p.messages.push_back(
                 {GatewayCore::OPERATION, "/0", Value::object({{"request", env}})});
             return p.encode();
         },
         "uid is too long", 0},
        {"an overlong text deep in the parameters",
         [&] {
             // The long text sits at params[0].a[1].b, so it is found only if the check goes down
             // through nested arrays and objects.
             return request(
                 {{"Echo", Value::array({Value::object(
                               {{"a", Value::array({1, Value::object({{"b", longText}})})}})})}});
         },
         nullptr, GatewayCore::kMalformedCommand},
        {"an overlong command name",
         [&] {
             // A name this long matches no handler, so the result is the ordinary unknown command
             // error.
             return request({{std::string(100, 'C'), Value::array()}});
         },
         nullptr, GatewayCore::kUnknownCommand},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto m = answer(core.handle(row.body()));
        if (row.status) {
            EXPECT_EQ(m.targetURI, "/0/onStatus");
            EXPECT_NE(m.body["description"].toString().find(row.status), std::string::npos)
                << m.body["description"].toString();
        } else {
            EXPECT_EQ(m.targetURI, "/0/onResult");
            EXPECT_EQ(m.body["response"][0]["errorCode"].toInt32(), row.code);
            // The result repeats the command's name, but cut: the 100 characters sent must not
            // come back in full.
            EXPECT_LE(m.body["response"][0]["commandName"].toString().size(),
                      GatewayCore::kMaxIdBytes);
        }
    }
    // Zero also covers the row with too many commands: the call is refused before its first
    // command, not stopped once the limit is reached.
    EXPECT_EQ(core.commandsRun(), 0u);
    // at the bound itself the call runs
    Value records = Value::array();
    // With < the call holds exactly the limit, and each of its commands must have a result.
    for (std::size_t i = 0; i < GatewayCore::kMaxCommandsPerCall; ++i)
        records.push(Value::object(
            {{"method", "Count"}, {"params", Value::array()}, {"updateQuest", Value::array()}}));
    amf::AMFPacket p;
    p.messages.push_back(
        {GatewayCore::OPERATION, "/0",
         Value::object({{"request", RequestEnvelope::build(session, records, key, kNow)}})});
    EXPECT_EQ(answer(core.handle(p.encode())).body["response"].size(),
              GatewayCore::kMaxCommandsPerCall);
}

TEST(MemoryLedgerTest, KeepsItsRecordWithinItsBytes) {
    MemoryLedger ledger(4096);
    Value big = Value::object({{"text", std::string(1000, 'z')}});
    // The size is measured rather than written as a number, so the count expected below follows
    // whatever recordBytes adds to the 1000 characters of text.
    std::size_t size = recordBytes(big);
    int runs = 0;
    // Twenty texts of 1000 characters are far more than 4096 bytes, so older records must be
    // dropped along the way.
    for (int i = 0; i < 20; ++i) {
        ledger.runOnce("key-" + std::to_string(i), 0, [&] {
            ++runs;
            return big;
        });
        // Checked after each insertion, since the limit must hold throughout and not just at the
        // end.
        EXPECT_LE(ledger.bytes(), 4096u);
    }
    // Whole division gives the number of full records that fit: at 1100 bytes each, for example,
    // 4096 / 1100 would be 3.
    EXPECT_EQ(ledger.records(), 4096u / size);
    // the newest records answer; the oldest have gone and would run again
    EXPECT_TRUE(ledger.runOnce("key-19", 0, [&] { return Value(++runs); }).replayed);
    EXPECT_FALSE(ledger.runOnce("key-0", 0, [&] { return Value(++runs); }).replayed);
    // a value larger than the whole record is answered but not kept
    Value huge = Value::object({{"text", std::string(5000, 'z')}});
    EXPECT_FALSE(ledger.runOnce("huge", 0, [&] { return huge; }).replayed);
    // The same key a second time is again not a replay, which shows that the first answer was not
    // stored.
    EXPECT_FALSE(ledger.runOnce("huge", 0, [&] { return huge; }).replayed);
    EXPECT_LE(ledger.bytes(), 4096u);
}

// A handler that waits until the test lets it go, to hold a request open.
struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    int entered = 0;
    // Called by the handler: it reports its arrival, then blocks until release(). The limit of ten
    // seconds lets the thread go on if a failed test never reaches release(), so the run cannot
    // hang.
    void pass() {
        std::unique_lock lock(m);
        ++entered;
        // One condition variable serves both the test waiting for arrivals and the handlers
        // waiting for release, so all waiters are woken and each checks its own predicate.
        cv.notify_all();
        cv.wait_for(lock, std::chrono::seconds(10), [this] { return open; });
    }
    // Returns false if fewer than n handlers have arrived within ten seconds.
    bool waitEntered(int n) {
        std::unique_lock lock(m);
        return cv.wait_for(lock, std::chrono::seconds(10), [&] { return entered >= n; });
    }
    void release() {
        std::lock_guard lock(m);
        // The gate stays open from here on, so a later pass() returns without waiting.
        open = true;
        cv.notify_all();
    }
};

TEST_F(GatewayTest, OnePlayersLongCallDoesNotHoldUpAnother) {
    // Declared before the futures on purpose: a future from std::async waits for its thread when
    // destroyed, and locals go in reverse order, so the gate outlives the threads that use it even
    // when an ASSERT leaves early.
    Gate gate;
    core.registerHandler("Hold", [&](const Value&, CommandContext&) {
        gate.pass();
        return HandlerResult::success();
    });
    auto held = std::async(std::launch::async, [&] {
        return core.handle(request({{"Hold", Value::array()}}));
    });
    // Makes certain the first call is inside its handler before the second is sent; otherwise the
    // two might not overlap at all.
    ASSERT_TRUE(gate.waitEntered(1));
    // another player is answered while the first call is held
    GameSession other{Value::object({{"uid", "u2"}})};
    Value records = Value::array({Value::object(
        {{"method", "Echo"}, {"params", Value::array()}, {"updateQuest", Value::array()}})});
    amf::AMFPacket p;
    p.messages.push_back(
        {GatewayCore::OPERATION, "/0",
         Value::object({{"request", RequestEnvelope::build(other, records, key, kNow)}})});
    auto otherReply = std::async(std::launch::async, [&] { return core.handle(p.encode()); });
    // Five seconds is shorter than the ten after which the gate gives up. If the other player were
    // held up by Hold, this would time out instead of passing once the gate let go by itself.
    ASSERT_EQ(otherReply.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(answer(otherReply.get()).body["response"][0]["status"].toInt32(), 1);
    // the same player's next call waits for the first
    auto same = std::async(std::launch::async, [&] {
        return core.handle(request({{"Count", Value::array()}}));
    });
    // Timing out is the expected result here: the call by u1 must still be waiting.
    EXPECT_EQ(same.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    // Hold is counted though it has not returned, so the counter goes up when a command starts.
    // The waiting Count is not in it yet.
    EXPECT_EQ(core.commandsRun(), 2u);  // Hold and Echo
    // Must come before the get() calls, which would otherwise block until the gate's own time
    // limit.
    gate.release();
    EXPECT_EQ(answer(held.get()).body["response"][0]["status"].toInt32(), 1);
    // The waiting call was delayed, not refused: its Count runs now and is the first.
    EXPECT_EQ(answer(same.get()).body["response"][0]["data"]["count"].toInt32(), 1);
}

TEST_F(GatewayTest, AStopEndsACallAfterItsCurrentCommand) {
    Gate gate;
    core.registerHandler("Hold", [&](const Value&, CommandContext&) {
        gate.pass();
        return HandlerResult::success();
    });
    auto held = std::async(std::launch::async, [&] {
        return core.handle(
            request(
                {{"Hold", Value::array()}, {"Count", Value::array()}, {"Count", Value::array()}}),
            "rid-stop");
    });
    // Without this wait the stop could arrive before the call had begun, and then not even Hold
    // would run.
    ASSERT_TRUE(gate.waitEntered(1));
    // The stop is set while Hold is still blocked, so it is already in force when the gateway
    // turns to the next command. Releasing first would let the Counts race with it.
    core.stop();
    gate.release();
    // The caller gets 503 for the whole call, although Hold itself finished.
    EXPECT_EQ(held.get().status, 503);
    // Only Hold was started; the two Counts after it were not.
    EXPECT_EQ(core.commandsRun(), 1u);
    // A call that arrives after the stop is turned away as well.
    EXPECT_EQ(core.handle(request({{"Count", Value::array()}})).status, 503);
}

TEST(GatewaySettings, RefusesSettingsWithoutAKey) {
    // Default settings hold no signing key, and the constructor throws instead of building a
    // gateway that could not check signatures.
    EXPECT_THROW(GatewayCore(DeploymentSettings{}), std::runtime_error);
}

TEST_F(GatewayTest, TheRequestClockTakesEachRequestsTimeAndNeverGoesBack) {
    // From here the time comes from the requests and not from the fixture's now, which stays at
    // kNow throughout.
    core.useRequestClock();
    struct Step {
        const char* what;
        double sentMs;
        double serverSeconds;
    } steps[] = {
        {"the first request sets the clock", kNow, kNow / 1000},
        {"two hours on, beyond the time check", kNow + 7200000, kNow / 1000 + 7200},
        {"a fraction of a second is cut", kNow + 7200999, kNow / 1000 + 7200},
        {"an earlier request is served at the latest time", kNow + 60000, kNow / 1000 + 7200},
        {"a day on", kNow + 86400000, kNow / 1000 + 86400},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        auto m = answer(core.handle(request({{"Echo", Value::array()}}, step.sentMs)));
        ASSERT_EQ(m.targetURI, "/0/onResult");
        // Exact comparison works because the fraction is cut: 7200999 ms becomes 7200 s, not
        // 7200.999 or 7201.
        EXPECT_EQ(m.body["metadata"]["server_time"].toNumber(), step.serverSeconds);
    }
    // The signature is still checked.
    auto forged = answer(core.handle(
        request({{"Echo", Value::array()}}, kNow, "WRONG-signing-key-0000000000000000")));
    EXPECT_EQ(forged.targetURI, "/0/onStatus");
}

TEST_F(GatewayTest, WithoutTheRequestClockTheGatewaysOwnTimeHolds) {
    auto m = answer(core.handle(request({{"Echo", Value::array()}}, kNow + 300000)));
    // A request five minutes ahead is accepted, but the reply shows the gateway's time and not the
    // client's.
    EXPECT_EQ(m.body["metadata"]["server_time"].toNumber(), kNow / 1000);
    auto late = answer(core.handle(request({{"Echo", Value::array()}}, kNow + 7200000)));
    // Two hours ahead is refused here, while the same offset is accepted once the request clock is
    // in use.
    EXPECT_EQ(late.targetURI, "/0/onStatus");
}

}  // namespace
}  // namespace dvk::gateway
