/*
 * Lets a test play the server and the screen around a command. Executing a command reaches the
 * RecordingProxy through the controller, and the request then waits in sent until the test answers
 * it with reply() or fail(), which runs the command's own handling. Effects on the rest of the
 * game show up in the strings of log and quests and in the counters of TestView. SetUp has to run
 * before makePlayer(), and TearDown clears the state that would outlive a test.
 */
#pragma once
// What the command tests share: a request queue that records the batches
// instead of sending them, a plain map view, and a fixture that installs the
// sample database, a session, the command controller and recording hooks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingPorts.h"
#include "game/business/AmfErrorManager.h"
#include "game/business/LoadWallRoadCommand.h"
#include "game/business/PlayerResync.h"
#include "game/business/UserActionManager.h"
#include "game/control/GameLoop.h"
#include "game/control/proxy/CommandController.h"
#include "game/control/proxy/PendingUpdateController.h"
#include "game/control/proxy/SquashableDataCache.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerProp.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "proxy/BatchRequest.h"
#include "proxy/GameSession.h"
#include "proxy/ProtocolServices.h"
#include "runtime/Runtime.h"

namespace dvk::test {

class RecordingProxy : public IGameServerProxy {
public:
    void sendRequest(std::shared_ptr<IGameServerRequest> request) override {
        sent.push_back(std::move(request));
    }
    // Reports an empty queue even while sent holds unanswered requests, so whoever asks sees
    // nothing waiting.
    std::int32_t requestQueueSize() const override { return 0; }

    // Both steps throw on a mistake in the test: at() for an index that was never sent, and the
    // cast to a reference for a request that is not a BatchRequest.
    BatchRequest& batch(std::size_t i) { return dynamic_cast<BatchRequest&>(*sent.at(i)); }
    // The command names of every request, in order.
    std::vector<std::string> names() {
        // The batches are flattened: two requests with one command each and one request with two
        // give the same list. Use batch(i) where the grouping matters.
        std::vector<std::string> out;
        for (std::size_t i = 0; i < sent.size(); ++i)
            for (const auto& c : batch(i).commands()) out.push_back(c->name());
        return out;
    }
    std::shared_ptr<IAmfCommand> command(std::size_t i) { return batch(i).commands().at(0); }
    // Answers request i: its first command gets `data`.
    void reply(std::size_t i, const Value& data,
               Value metadata = Value::object({{"server_time", 1767225600}})) {
        // The name is taken from the recorded command, so the entry matches the request. A batch
        // of several commands still gets just this one entry; use replyEntries() to answer more of
        // them or to send another status.
        Value entry =
            Value::object({{"commandName", command(i)->name()}, {"status", 1}, {"data", data}});
        replyEntries(i, Value::array({entry}), metadata);
    }
    void replyEntries(std::size_t i, const Value& entries,
                      Value metadata = Value::object({{"server_time", 1767225600}})) {
        Value body = Value::object({{"metadata", metadata}, {"response", entries}});
        batch(i).dispatchReply(body);
    }
    void fail(std::size_t i, const Value& event) { batch(i).dispatchFailure(event); }
    // Answers the last request.
    void replyLast(const Value& data) { reply(sent.size() - 1, data); }

    // Requests are added and never removed, so an index stays valid for the whole test, also after
    // a reply.
    std::vector<std::shared_ptr<IGameServerRequest>> sent;
};

// Stands in for an object on the map. It counts the calls it gets instead of drawing, and reads
// its cell from the shared record, so a move written to the record shows at once. The record must
// not be null, as gridX() and gridY() dereference it.
class TestView : public MapObjectRef {
public:
    TestView(Kind kind, std::shared_ptr<AbstractGamePlayerAssectObject> record)
        : kind_(kind), record_(std::move(record)) {}
    Kind kind() const override { return kind_; }
    std::shared_ptr<AbstractGamePlayerAssectObject> recordPtr() const override { return record_; }
    int gridX() const override { return record_->gridX(); }
    int gridY() const override { return record_->gridY(); }
    void upgrade() override { ++upgrades; }
    void showMoveEffect() override { ++moveEffects; }
    void reayDoHarverst() override { ++harvestsFinished; }
    // Keeps only the latest size, unlike the counters, which add up.
    void setFootprint(int w, int l) override { width = w, length = l; }
    int upgrades = 0, moveEffects = 0, harvestsFinished = 0, width = 0, length = 0;

private:
    Kind kind_;
    std::shared_ptr<AbstractGamePlayerAssectObject> record_;
};

inline std::shared_ptr<TestView> viewOf(MapObjectRef::Kind k,
                                        std::shared_ptr<AbstractGamePlayerAssectObject> r) {
    return std::make_shared<TestView>(k, std::move(r));
}

// Clears what the commands keep outside the run's single instances.
inline void resetCommandState() {
    PlayerResync::clear();
    LoadWallRoadCommand::clearPending();
}

inline void loadSampleDatabase() {
    // DVK_SOURCE_DIR is a string set by the build, so the database is found whatever directory the
    // tests are started from.
    auto r = GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                                   "/assets/database.local.xml");
    ASSERT_TRUE(r.ok) << r.error;
}

class CommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        loadSampleDatabase();
        resetCommandState();
        AppConfig::text.populate(
            "server_error=Server error\nerrorMsg=Message:\ngohome=Going home\nloading=Loading\n"
            "access_waring=No access\n");
        session = std::make_shared<GameSession>(Value::object(
            {{"uid", "device-1"}, {"gateway", "http://gateway.test/"}, {"language", "en"}}));
        GameSession::setActiveSession(session);
        proxy = std::make_shared<RecordingProxy>();
        CommandController::createInstance(proxy);
        context.setCommands(&sender);
        // Takes the time from a reply into DateUtil, so the default metadata of reply() sets it to
        // 1767225600.
        protocol.services().setServerTime = [](const Value& t) {
            DateUtil::server_time = t.toNumber();
        };
        protocol.services().refreshActivePlayer = [](const Value& account) {
            // A reply may arrive in a test that never called makePlayer(); without this check
            // there would be no player to refresh.
            if (GameObjectManager::getInstance().activePlayer())
                GameObjectManager::getInstance().refreshActivePlayer(account);
        };
        auto& s = ports;
        s.showConfirm = [this](const std::string& m, std::function<void()> ok) {
            log.push_back("confirm:" + m);
            // The callback is stored, not run. A test presses OK by calling confirmOk(), and can
            // check first that nothing happened before that.
            confirmOk = std::move(ok);
        };
        s.showServerErrorPopup = [this](const std::string& t) {
            log.push_back("serverError:" + t);
        };
        s.showLoadingScreen = [this] { log.push_back("showLoading"); };
        s.hideLoadingScreen = [this] { log.push_back("hideLoading"); };
        s.updateQuestsTasks = [this](const std::string& action, const std::string& item, bool,
                                     std::int32_t count, bool report) {
            // Joins the call into one string: action "buy", item "700002", count 1 and report true
            // give "buy|700002|1|report". The unnamed bool is not recorded.
            quests.push_back(action + "|" + item + "|" + std::to_string(count) +
                             (report ? "|report" : ""));
            // The manager answers its records whether it sends them itself or not.
            return Value::array({Value::object({{"action", action}, {"count", count}})});
        };
    }
    void TearDown() override {
        resetCommandState();
        GameSession::setActiveSession(nullptr);
        // The server time is static, so a time set by one test's reply would otherwise still be
        // there in the next.
        DateUtil::reset();
    }

    // An active player with resources and one farm, pet and road.
    Player& makePlayer() {
        auto p = std::make_shared<Player>();
        p->gameuid = "7";
        p->uid = "device-1";
        p->coin = 1000;
        p->points = 50;
        // The local pointer ends with this function, so the returned reference depends on the
        // manager keeping the player active.
        GameObjectManager::getInstance().setActivePlayer(p);
        return *p;
    }

    std::shared_ptr<GameSession> session;
    std::shared_ptr<RecordingProxy> proxy;
    ScopedVirtualRuntime runtime;
    // The test's own context, ending before the runtime its managers use.
    GameServices context;
    // Members are built in the order they are declared, so context must stay above ports, which is
    // constructed from it.
    RecordingPorts ports{context};
    CommandControllerSender sender;
    ScopedProtocolServices protocol;
    std::vector<std::string> log;
    std::vector<std::string> quests;
    std::function<void()> confirmOk;
};

}  // namespace dvk::test
