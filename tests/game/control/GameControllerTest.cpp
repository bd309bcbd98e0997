// The log-in and state-loading order of the home-map controller.

#include "../business/CommandTestSupport.h"
#include "game/control/GameController.h"
#include "game/control/GameTickEvent.h"

namespace dvk::test {
namespace {

class GameControllerTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        auto& c = GameController::getInstance();
        ports.layoutHome = [this](Player&, std::function<void(bool)> done) {
            log.push_back("layout");
            done(true);
        };
        ports.createObjects = [this](Player&) { log.push_back("objects"); };
        ports.showAreaLoading = [this](const std::string& t) { log.push_back("loading:" + t); };
        ports.hideAreaLoading = [this] { log.push_back("hide"); };
        ports.startupComplete = false;
        c.events().addEventListener(IGameControl::PLAYER_LOGIN_COMPLETE,
                                    [this](Event&) { log.push_back("login-complete"); });
        c.events().addEventListener(IGameControl::AREA_MAP_LOAD_COMPLETE,
                                    [this](Event&) { log.push_back("map-complete"); });
    }
    Value login(int isNew) {
        return Value::object(
            {{"authcode", 99}, {"is_access", 0}, {"gameuid", "7"}, {"isnew", isNew}});
    }
    Value player() { return Value::object({{"gameuid", "7"}, {"uid", "device-1"}, {"exp", 0}}); }
};

TEST_F(GameControllerTest, ANewPlayersStartUpOrder) {
    GameController::getInstance().startGame();
    ASSERT_EQ(proxy->names(), std::vector<std::string>{"Login"});
    proxy->reply(0, login(1));
    EXPECT_EQ(proxy->names(), (std::vector<std::string>{"Login", "LoadWallRoad", "LoadGame",
                                                        "LoadNecessary", "CleanTimeQueueCommand"}));
    EXPECT_TRUE(GameLoop::getInstance().running()) << "the game loop starts with LoadGame";
    EXPECT_TRUE(proxy->command(4)->params().deepEquals(
        Value::array({Value::object({{"act", "getall"}, {"activityid", 1}, {"cash_cost", 0}})})));
    proxy->reply(1, Value::object({{"road", Value::array()}, {"wall", Value::array()}}));
    proxy->reply(2, player());
    proxy->reply(3, Value::object());
    EXPECT_EQ(proxy->names().back(), "GambleGame");
    EXPECT_EQ(log, (std::vector<std::string>{"loading:Going home", "login-complete", "layout",
                                             "hide", "map-complete", "objects"}));
    EXPECT_EQ(GameController::getInstance().targetPlayer(),
              GameObjectManager::getInstance().activePlayer());
}

TEST_F(GameControllerTest, AnExistingPlayerLoadsNoRoads) {
    GameController::getInstance().startGame();
    proxy->reply(0, login(0));
    EXPECT_EQ(proxy->names(), (std::vector<std::string>{"Login", "LoadGame", "LoadNecessary",
                                                        "CleanTimeQueueCommand"}));
}

TEST_F(GameControllerTest, ReturningHomeSendsLoadGameAlone) {
    GameController::getInstance().startGame();
    proxy->reply(0, login(0));
    proxy->reply(1, player());
    GameController::getInstance().visitNeighbor(Value::object({{"gameuid", "9"}, {"uid", "u9"}}));
    EXPECT_EQ(GameController::getInstance().state(), "NEIGHBOR");
    EXPECT_EQ(log.back(), "loading:Loading");
    proxy->replyLast(Value::object({{"gameuid", "9"}}));
    EXPECT_EQ(GameController::getInstance().targetPlayer(),
              GameObjectManager::getInstance().neighborPlayer.get());
    std::size_t before = proxy->sent.size();
    GameController::getInstance().goHome();
    ASSERT_EQ(proxy->sent.size(), before + 1);
    EXPECT_EQ(proxy->names().back(), "LoadGame");
    EXPECT_EQ(GameController::getInstance().state(), "HOME");
    EXPECT_EQ(GameController::getInstance().oldState(), "NEIGHBOR");
}

TEST_F(GameControllerTest, ALoginAnsweredWithAnErrorCodeEndsTheStartUpAtOnce) {
    std::vector<StartupFailure> failures;
    ports.onStartupFailure = [&](const StartupFailure& f) { failures.push_back(f); };
    GameController::getInstance().startGame();
    proxy->replyEntries(
        0,
        Value::array({Value::object(
            {{"commandName", "Login"}, {"status", 0}, {"errorCode", 3}, {"errorMsg", "busy"}})}));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].describe(), "Server error: error code 3: busy");
    EXPECT_FALSE(confirmOk) << "no box waits for a home that was never shown";
    EXPECT_EQ(proxy->names(), std::vector<std::string>{"Login"});
}

TEST_F(GameControllerTest, AFailedLoginIsSentAgainFromTheErrorPopup) {
    ports.startupComplete = true;  // a log-in again after a reload
    ports.goHome = [] { GameController::getInstance().goHome(); };
    GameController::getInstance().startGame();
    proxy->replyEntries(
        0,
        Value::array({Value::object(
            {{"commandName", "Login"}, {"status", 0}, {"errorCode", 3}, {"errorMsg", "busy"}})}));
    ASSERT_TRUE(confirmOk);
    confirmOk();
    EXPECT_EQ(proxy->names(), (std::vector<std::string>{"Login", "Login"}));
}

TEST_F(GameControllerTest, AReloadRequestBeforeStartUpEndsTheStartUp) {
    StartupFailure failure;
    ports.onStartupFailure = [&](const StartupFailure& f) { failure = f; };
    GameController::getInstance().startGame();
    CommandController::getInstance().appReloadCallback("API_OUTDATED");
    EXPECT_EQ(failure.reason, "API_OUTDATED");
    EXPECT_FALSE(GameObjectManager::getInstance().isSessionValid());
}

}  // namespace
}  // namespace dvk::test

namespace dvk::test {
namespace {

TEST(GameLoopTest, TicksEveryThirtyMillisecondsOnceStarted) {
    ScopedVirtualRuntime rt;
    GameServices context;
    std::vector<double> ticks;
    auto handle = GameLoop::getInstance().listen(
        GameTickEvent::TICK, [&](Event& e) { ticks.push_back(e.as<GameTickEvent>()->tickTime); });
    rt.advance(100);
    EXPECT_TRUE(ticks.empty()) << "no ticks before the start";
    GameLoop::getInstance().start();
    GameLoop::getInstance().start();
    rt.advance(95);
    EXPECT_EQ(ticks, (std::vector<double>{130, 160, 190}));
    GameLoop::getInstance().stop();
    rt.advance(100);
    EXPECT_EQ(ticks.size(), 3u);
    handle.dispose();
}

}  // namespace
}  // namespace dvk::test
