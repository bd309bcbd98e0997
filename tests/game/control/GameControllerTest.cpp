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
        GameController::destroyInstance();
        auto& c = GameController::getInstance();
        GameControllerHooks hooks;
        hooks.layoutHome = [this](Player&, std::function<void(bool)> done) {
            log.push_back("layout");
            done(true);
        };
        hooks.createObjects = [this](Player&) { log.push_back("objects"); };
        hooks.showLoadingScreen = [this](const std::string& t) { log.push_back("loading:" + t); };
        hooks.hideLoadingScreen = [this] { log.push_back("hide"); };
        hooks.isStartupComplete = [] { return false; };
        c.setHooks(hooks);
        c.events().addEventListener(IGameControl::PLAYER_LOGIN_COMPLETE,
                                    [this](Event&) { log.push_back("login-complete"); });
        c.events().addEventListener(IGameControl::AREA_MAP_LOAD_COMPLETE,
                                    [this](Event&) { log.push_back("map-complete"); });
    }
    void TearDown() override {
        GameController::destroyInstance();
        CommandTest::TearDown();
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

TEST_F(GameControllerTest, AFailedLoginIsSentAgainFromTheErrorPopup) {
    services.services().goHome = [] { GameController::getInstance().goHome(); };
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
    std::string failure;
    GameControllerHooks hooks;
    hooks.isStartupComplete = [] { return false; };
    hooks.onStartupFailure = [&](const std::string& r) { failure = r; };
    GameController::getInstance().setHooks(hooks);
    GameController::getInstance().startGame();
    CommandController::getInstance().appReloadCallback("API_OUTDATED");
    EXPECT_EQ(failure, "API_OUTDATED");
    EXPECT_FALSE(GameObjectManager::getInstance().isSessionValid());
}

}  // namespace
}  // namespace dvk::test

namespace dvk::test {
namespace {

TEST(GameLoopTest, TicksEveryThirtyMillisecondsOnceStarted) {
    ScopedVirtualRuntime rt;
    GameLoop::destroyInstance();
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
    GameLoop::destroyInstance();
}

}  // namespace
}  // namespace dvk::test
