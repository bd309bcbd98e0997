// The command batcher and the pending quest updates.

#include "../../business/CommandTestSupport.h"
#include "game/business/LoadGameCommand.h"
#include "game/control/GameTickEvent.h"
#include "proxy/ISquashDataAmfCommand.h"

namespace dvk::test {
namespace {

// Exercises how commands are collected, squashed and sent, and how the quest data in replies is
// held back until start-up is complete. The small command classes just hand themselves to the
// controller, which keeps them waiting until a synchronous command, the send interval or a setting
// flushes them. A recording proxy shows what went out and in which order. The controller is a
// singleton, so tests that depend on settings recreate it first.
class AsyncCommand : public AbstractAmfCommand {
public:
    explicit AsyncCommand(std::string name) : AbstractAmfCommand(name, name, Value(), false) {}
    void execute() override { sendToController(); }
};

// Waiting commands with the same key collapse into one, the latest. The key is chosen per
// instance, so a test can make two differently named commands collide.
class SquashCommand : public AbstractAmfCommand, public ISquashDataAmfCommand {
public:
    SquashCommand(std::string name, std::string key)
        : AbstractAmfCommand(name, name, Value(), false), key_(std::move(key)) {}
    void execute() override { sendToController(); }
    std::string key() const override { return key_; }
    Value value() const override { return {}; }

private:
    std::string key_;
};

class CommandControllerTest : public CommandTest {
protected:
    // The settings are filled in before the controller is recreated, so the new instance comes up
    // under them. Empty strings stand for a run without the setting in question.
    void restart(const std::string& env, const std::string& settings) {
        AppConfig::env.populate(env);
        AppConfig::game.populate(settings);
        CommandController::destroyInstance();
        CommandController::createInstance(proxy);
    }
    // Sends a game tick with a chosen time through the real loop, so no test has to wait.
    void tick(double t) {
        GameTickEvent e(t);
        GameLoop::getInstance().dispatchEvent(e);
    }
};

TEST_F(CommandControllerTest, ASynchronousCommandTakesTheWaitingOnesAlong) {
    restart("", "");
    std::make_shared<AsyncCommand>("a")->execute();
    std::make_shared<SquashCommand>("s1", "k")->execute();
    std::make_shared<SquashCommand>("s2", "k")->execute();
    EXPECT_TRUE(proxy->sent.empty());
    // LoadGame is synchronous and triggers the send. Of s1 and s2, which share key k, just s2 is
    // left. It goes ahead of "a" although it was queued later, and LoadGame closes the batch.
    std::make_shared<LoadGameCommand>(nullptr)->execute();
    ASSERT_EQ(proxy->sent.size(), 1u);
    EXPECT_EQ(proxy->names(), (std::vector<std::string>{"s2", "a", "LoadGame"}))
        << "squashed first, the later wins";
}

TEST_F(CommandControllerTest, SynchronousOnlySendsEveryCommandAtOnce) {
    restart("use_synchronous_only=True\n", "");
    std::make_shared<AsyncCommand>("a")->execute();
    EXPECT_EQ(proxy->sent.size(), 1u);
}

TEST_F(CommandControllerTest, TheTickFlushesAfterTheInterval) {
    restart("", "BATCH_SERVER_SEND_INTERVAL_MILLIS=500\n");
    std::make_shared<AsyncCommand>("a")->execute();
    // 400 is short of the interval of 500 and 600 is past it, so the command leaves with the
    // second tick.
    tick(400);
    EXPECT_TRUE(proxy->sent.empty());
    tick(600);
    EXPECT_EQ(proxy->sent.size(), 1u);
    double last = CommandController::getInstance().lastBatchSendTime();
    // The clock has to move on first; otherwise the reset time could equal the old one and the
    // comparison below would fail.
    runtime.advance(2000);
    tick(5000);
    EXPECT_EQ(proxy->sent.size(), 1u) << "nothing waiting: nothing sent";
    EXPECT_GT(CommandController::getInstance().lastBatchSendTime(), last)
        << "but the time is reset";
}

TEST_F(CommandControllerTest, WithoutTheIntervalNoTickFlushes) {
    restart("", "");
    std::make_shared<AsyncCommand>("a")->execute();
    tick(1e9);
    EXPECT_TRUE(proxy->sent.empty());
    // The command was held, not dropped: it travels with the synchronous one in a single send.
    std::make_shared<LoadGameCommand>(nullptr)->execute();
    EXPECT_EQ(proxy->sent.size(), 1u);
}

TEST_F(CommandControllerTest, QuestDataWaitsForTheStartUpThenRunsInOrder) {
    bool complete = false;
    std::vector<std::string> applied;
    // The handlers are, in order, the readiness check, the one for "quest" and "npcAction_res",
    // and the one for "UpdateQuest".
    PendingUpdateController::getInstance().setHandlers(
        {[&] { return complete; },
         [&](const Value& v) { applied.push_back("deal:" + v.toString()); },
         [&](const Value& v) { applied.push_back("update:" + v.toString()); }});
    auto& cc = CommandController::getInstance();
    cc.batchMetadataCallback(
        Value::object({{"quest", "q1"}, {"npcAction_res", "n1"}, {"UpdateQuest", "u1"}}));
    cc.batchMetadataCallback(Value::object({{"server_time", 5}}));
    cc.batchMetadataCallback(Value());
    cc.batchMetadataCallback(Value::object({{"quest", "q3"}}));
    cc.batchHandlingCompleteCallback();
    EXPECT_TRUE(applied.empty());
    // The three are the first reply, the one with nothing but a server time, and q3. The second is
    // queued too, though it leads to no handler call later.
    EXPECT_EQ(PendingUpdateController::getInstance().pendingCount(), 3u)
        << "absent metadata is not queued";
    complete = true;
    PendingUpdateController::getInstance().runPendingUpdates();
    EXPECT_EQ(applied, (std::vector<std::string>{"deal:q1", "deal:n1", "update:u1", "deal:q3"}));
    cc.batchMetadataCallback(Value::object({{"quest", "q4"}}));
    EXPECT_EQ(applied.back(), "deal:q4") << "after the start-up a reply's data applies at once";
}

TEST_F(CommandControllerTest, AnErrorInAPendingUpdateIsNotRepeated) {
    int calls = 0;
    PendingUpdateController::getInstance().setHandlers({[] { return true; },
                                                        [&](const Value&) {
                                                            ++calls;
                                                            // The count goes up before the throw, so a second
                                                            // attempt would show as 2. The exception must not
                                                            // leave the callback, and the completion call must
                                                            // not run the same data again.
                                                            throw std::runtime_error("bad quest");
                                                        },
                                                        {}});
    auto& cc = CommandController::getInstance();
    EXPECT_NO_THROW(cc.batchMetadataCallback(Value::object({{"quest", "q"}})));
    cc.batchHandlingCompleteCallback();
    EXPECT_EQ(calls, 1);
}

TEST_F(CommandControllerTest, AReloadRequestGoesToItsHandler) {
    std::string reason;
    CommandController::getInstance().onAppReload = [&](const std::string& r) { reason = r; };
    CommandController::getInstance().appReloadCallback("SESSION_INVALID");
    EXPECT_EQ(reason, "SESSION_INVALID");
}

}  // namespace
}  // namespace dvk::test
