// The log-in and state-loading order of the home-map controller.

#include "../business/CommandTestSupport.h"
#include "game/business/PlayerResync.h"
#include "game/control/GameController.h"
#include "game/control/GameTickEvent.h"
#include "game/model/player/PlayerProp.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "iso/MapEvents.h"

namespace dvk::test {
namespace {

// Drives the home-map controller from log-in to a laid-out map, then tests the game loop that
// gives the ticks. The controller tests call startGame, answer the recorded requests one by one
// through the proxy, and compare the names sent and the log. The log is shared by the ports, the
// controller's events, the map-ready listener and the manager hooks, so its order is the order in
// which these steps ran. Requests are answered by their place in the sending order, which depends
// on whether the login is for a new player. The game loop tests use a virtual clock and no proxy.
class GameControllerTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        auto& c = GameController::getInstance();
        // Between the stage's ready handler and the controller's.
        layoutReady = c.map().listen(
            iso::kMapReadyEvent, [this](Event&) { log.push_back("layout"); }, 7);
        c.managers().add(MapManagers::Place::BuildingStates, MapManagers::Phase::Start,
                         [this] { log.push_back("managers"); });
        ports.showAreaLoading = [this](const std::string& t) { log.push_back("loading:" + t); };
        ports.hideAreaLoading = [this] { log.push_back("hide"); };
        // This decides where a failed log-in goes: while it is false the failure ends the start-up
        // through onStartupFailure, and once it is true the error popup is shown instead.
        ports.startupComplete = false;
        c.events().addEventListener(IGameControl::PLAYER_LOGIN_COMPLETE,
                                    [this](Event&) { log.push_back("login-complete"); });
        c.events().addEventListener(IGameControl::AREA_MAP_LOAD_COMPLETE,
                                    [this](Event&) { log.push_back("map-complete"); });
    }
    // A value of 1 makes the controller ask for LoadWallRoad before LoadGame, which moves the
    // later requests up by one place.
    Value login(int isNew) {
        return Value::object(
            {{"authcode", 99}, {"is_access", 0}, {"gameuid", "7"}, {"isnew", isNew}});
    }
    Value player() { return Value::object({{"gameuid", "7"}, {"uid", "device-1"}, {"exp", 0}}); }

    ListenerHandle layoutReady;
};

TEST_F(GameControllerTest, ANewPlayersStartUpOrder) {
    GameController::getInstance().startGame();
    ASSERT_EQ(proxy->names(), std::vector<std::string>{"Login"});
    proxy->reply(0, login(1));
    // One login reply releases all four requests at once; none of them waits for another's answer.
    // Their places are the indices used below: 1 for LoadWallRoad, 2 for LoadGame, 3 for
    // LoadNecessary and 4 for CleanTimeQueueCommand.
    EXPECT_EQ(proxy->names(), (std::vector<std::string>{"Login", "LoadWallRoad", "LoadGame",
                                                        "LoadNecessary", "CleanTimeQueueCommand"}));
    EXPECT_TRUE(GameLoop::getInstance().running()) << "the game loop starts with LoadGame";
    EXPECT_TRUE(proxy->command(4)->params().deepEquals(
        Value::array({Value::object({{"act", "getall"}, {"activityid", 1}, {"cash_cost", 0}})})));
    proxy->reply(1, Value::object({{"road", Value::array()}, {"wall", Value::array()}}));
    proxy->reply(2, player());
    proxy->reply(3, Value::object());
    // GambleGame is sent last, after the necessary data has been answered.
    EXPECT_EQ(proxy->names().back(), "GambleGame");
    // The first two entries come from the log-in, the rest from the rebuild of the map. The
    // loading screen is hidden once before the map is announced and once more before the managers
    // start.
    EXPECT_EQ(log, (std::vector<std::string>{"loading:Going home", "login-complete", "layout",
                                             "hide", "map-complete", "hide", "managers"}));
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
    // Without LoadWallRoad, LoadGame is request 1 here.
    proxy->reply(1, player());
    GameController::getInstance().visitNeighbor(Value::object({{"gameuid", "9"}, {"uid", "u9"}}));
    EXPECT_EQ(GameController::getInstance().state(), "NEIGHBOR");
    EXPECT_EQ(log.back(), "loading:Loading");
    proxy->replyLast(Value::object({{"gameuid", "9"}}));
    EXPECT_EQ(GameController::getInstance().targetPlayer(),
              GameObjectManager::getInstance().neighborPlayer.get());
    // The count is taken just before goHome, so the check below proves that exactly one request
    // goes out and that the other start-up requests are not repeated.
    std::size_t before = proxy->sent.size();
    GameController::getInstance().goHome();
    ASSERT_EQ(proxy->sent.size(), before + 1);
    EXPECT_EQ(proxy->names().back(), "LoadGame");
    // The state has changed already, although the LoadGame has not been answered yet.
    EXPECT_EQ(GameController::getInstance().state(), "HOME");
    EXPECT_EQ(GameController::getInstance().oldState(), "NEIGHBOR");
}

TEST_F(GameControllerTest, ALoginAnsweredWithAnErrorCodeEndsTheStartUpAtOnce) {
    std::vector<StartupFailure> failures;
    ports.onStartupFailure = [&](const StartupFailure& f) { failures.push_back(f); };
    GameController::getInstance().startGame();
    // Status 0 with an error code is a refusal by the server, not a lost connection; describe()
    // puts the code and the message into its text.
    proxy->replyEntries(
        0,
        Value::array({Value::object(
            {{"commandName", "Login"}, {"status", 0}, {"errorCode", 3}, {"errorMsg", "busy"}})}));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].describe(), "Server error: error code 3: busy");
    // An unset confirmOk means that the popup was never opened.
    EXPECT_FALSE(confirmOk) << "no box waits for a home that was never shown";
    EXPECT_EQ(proxy->names(), std::vector<std::string>{"Login"});
}

TEST_F(GameControllerTest, AFailedLoginIsSentAgainFromTheErrorPopup) {
    ports.startupComplete = true;  // a log-in again after a reload
    // The port is wired to the real goHome, as the popup's way back leads there. With no
    // successful log-in behind it, the second request must be a Login and not a LoadGame.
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
    // The Login is still unanswered at this point. The reason must arrive unchanged in the
    // failure, and the session must no longer count as valid.
    CommandController::getInstance().appReloadCallback("API_OUTDATED");
    EXPECT_EQ(failure.reason, "API_OUTDATED");
    EXPECT_FALSE(GameObjectManager::getInstance().isSessionValid());
}

// The rebuild of a map: the tear-down first, then the server-load event, the
// layout, and the map-ready event before any entity exists.
TEST_F(GameControllerTest, TheMapIsClearedThenLaidOutAndAnnouncedBeforeItsEntities) {
    GameController::getInstance().managers().add(MapManagers::Place::BuildingStates,
                                                 MapManagers::Phase::TearDown,
                                                 [this] { log.push_back("clear"); });
    auto handle = GameController::getInstance().events().listen(
        GameController::AREA_SERVER_LOAD_COMPLETE,
        [this](Event&) { log.push_back("server-complete"); });
    GameController::getInstance().startGame();
    proxy->reply(0, login(0));
    // Drops the entries of the log-in, so that the comparison below covers only what the LoadGame
    // reply causes.
    log.clear();
    proxy->reply(1, player());
    EXPECT_EQ(log, (std::vector<std::string>{"clear", "server-complete", "layout", "hide",
                                             "map-complete", "hide", "managers"}));
    EXPECT_TRUE(GameController::getInstance().firstMapReady());
}

// A reply that holds no player is a failed load: nothing is laid out, no
// stand-in player is made, and the box's Retry asks for the home again.
TEST_F(GameControllerTest, AReplyWithoutAPlayerShowsTheErrorBoxWithRetry) {
    std::function<void()> retry;
    ports.showErrorBox = [&](const std::string& text, const std::string& button,
                             std::function<void()> onButton) {
        log.push_back("error-box:" + text + "|" + button);
        retry = std::move(onButton);
    };
    GameController::getInstance().startGame();
    proxy->reply(0, login(0));
    log.clear();
    proxy->reply(1, Value::object({{"coin", 5}}));
    // The loading screen has to go before the box comes up, and no layout or map-complete entry
    // may follow.
    EXPECT_EQ(log, (std::vector<std::string>{"hide", "error-box:Server error|Retry"}));
    EXPECT_EQ(GameController::getInstance().targetPlayer(), nullptr);
    EXPECT_EQ(GameObjectManager::getInstance().activePlayer(), nullptr);
    // Calling an empty std::function throws, so the test stops here if the box never supplied its
    // callback.
    ASSERT_TRUE(retry);
    std::size_t before = proxy->sent.size();
    // Retry repeats the LoadGame alone, without a new Login, and a good reply then completes the
    // load as usual.
    retry();
    ASSERT_EQ(proxy->sent.size(), before + 1);
    EXPECT_EQ(proxy->names().back(), "LoadGame");
    proxy->replyLast(player());
    EXPECT_EQ(GameController::getInstance().targetPlayer(),
              GameObjectManager::getInstance().activePlayer());
}

// Going home while a visit loads: the visit's reply comes first and is
// dropped, the loading screen stays, and the home's reply is laid out.
TEST_F(GameControllerTest, GoingHomeBeforeAVisitsReplyDropsThatReply) {
    auto& c = GameController::getInstance();
    c.startGame();
    proxy->reply(0, login(0));
    proxy->reply(1, player());
    Player* home = GameObjectManager::getInstance().activePlayer();
    c.visitNeighbor(Value::object({{"gameuid", "9"}, {"uid", "u9"}}));
    // Both requests are open at the same time, so their indices are kept: replyLast could reach
    // only the newer one.
    const std::size_t visit = proxy->sent.size() - 1;
    c.goHome();
    const std::size_t back = proxy->sent.size() - 1;
    ASSERT_EQ(proxy->names()[back], "LoadGame");
    log.clear();
    proxy->reply(visit, Value::object({{"gameuid", "9"}}));
    EXPECT_TRUE(log.empty()) << "nothing laid out, the loading screen stays";
    // The friend must not become the target either, even though his reply was a valid one.
    EXPECT_EQ(c.targetPlayer(), home);
    proxy->reply(back, player());
    // The home's reply runs the whole rebuild, which shows that dropping the earlier reply did not
    // block the load that followed.
    EXPECT_EQ(log,
              (std::vector<std::string>{"layout", "hide", "map-complete", "hide", "managers"}));
    EXPECT_EQ(c.state(), "HOME");
    EXPECT_EQ(c.targetPlayer(), GameObjectManager::getInstance().activePlayer());
}

// The initial roads and walls: placed at home for a new player only, and
// only those missing (the server's own stand already); the kept LoadWallRoad
// ids go to them after.
struct InitialRoadsCase {
    const char* name;
    int isNew;
    bool visit;            // the map checked is a friend's, after the home
    std::size_t standing;  // of the five initial roads and walls, in the reply
    // How many the controller has to add itself. For a new player at home this is five less those
    // standing, so two standing leave three to place.
    std::size_t placed;
};

class InitialRoadsTest : public GameControllerTest,
                         public ::testing::WithParamInterface<InitialRoadsCase> {};

TEST_P(InitialRoadsTest, OnlyTheMissingOnesAndTheyTakeTheKeptIds) {
    const InitialRoadsCase& c = GetParam();
    auto& gc = GameController::getInstance();
    gc.startGame();
    proxy->reply(0, login(c.isNew));
    // LoadGame is request 1 for an existing player and request 2 for a new one, whose LoadWallRoad
    // takes place 1.
    std::size_t load = 1;
    if (c.isNew) {
        // The ids arrive before the roads exist, so the controller has to hold them until the
        // LoadGame reply has been laid out. Id 77 belongs to the square (10, 12).
        Value kept = Value::array({Value::object({{"iso_x", 10}, {"iso_y", 12}, {"dataid", 77}})});
        proxy->reply(1, Value::object({{"road", kept}, {"wall", Value::array()}}));
        load = 2;
    }
    const auto inits = GameObjectManager::getInstance().getWallRoadInInit();
    ASSERT_EQ(inits.size(), 5u);
    Value own = Value::array();
    // Fills the reply from the end of the list. With two standing, i runs over 3 and 4, giving the
    // dataids 503 and 504, and the first three are left for the controller to place.
    for (std::size_t i = inits.size() - c.standing; i < inits.size(); ++i)
        own.push(Value::object({{"dataid", static_cast<int>(500 + i)},
                                {"itemid", inits[i]->item_id},
                                {"iso_x", inits[i]->iso_x},
                                {"iso_y", inits[i]->iso_y}}));
    Value reply = player();
    reply.set("road_walls", own);
    proxy->reply(load, reply);
    PlayerMapObjects& views = gc.objects();
    // The home has been laid out by now, so this also proves that its roads and walls are cleared
    // away when the friend's map is built.
    if (c.visit) {
        gc.visitNeighbor(Value::object({{"gameuid", "9"}, {"uid", "u9"}}));
        proxy->replyLast(Value::object({{"gameuid", "9"}}));
        EXPECT_TRUE(views.roadViews().empty() && views.wallViews().empty())
            << "no initial road on a friend's island";
        return;
    }
    // The sum also catches duplicates: two standing and three placed must give five, not seven.
    EXPECT_EQ(views.roadViews().size() + views.wallViews().size(), c.standing + c.placed);
    if (c.placed == 0) return;
    // Stays false if no road stands on the square at all, so a missing road fails the check just
    // like a wrong id.
    bool keptIdApplied = false;
    for (const auto& road : views.roadViews())
        if (road->gridX() == 10 && road->gridY() == 12)
            keptIdApplied = road->record().dataid() == 77;
    EXPECT_TRUE(keptIdApplied) << "the road at (10, 12) takes the kept id";
}

// The last argument names each test after its case. GoogleTest accepts only letters, digits and
// underscores in such names and wants them unique, which new cases must respect.
INSTANTIATE_TEST_SUITE_P(
    Cases, InitialRoadsTest,
    ::testing::Values(InitialRoadsCase{"NewPlayerAtHome", 1, false, 0, 5},
                      InitialRoadsCase{"NewPlayerWithTwoStanding", 1, false, 2, 3},
                      InitialRoadsCase{"NewPlayerWithAllStanding", 1, false, 5, 0},
                      InitialRoadsCase{"OldPlayerAtHome", 0, false, 0, 0},
                      InitialRoadsCase{"NewPlayerOnAFriendsIsland", 1, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// After a refused command the next load rebuilds the player from the reply,
// and that fresh player is the one laid out.
TEST_F(GameControllerTest, TheReloadAfterARefusedCommandLaysOutTheFreshPlayer) {
    auto& c = GameController::getInstance();
    c.startGame();
    proxy->reply(0, login(0));
    proxy->reply(1, player());
    Player* stale = GameObjectManager::getInstance().activePlayer();
    // Sets the mark directly, so no refused command has to be played through. It must be set
    // before goHome, whose reply is the one that rebuilds the player.
    PlayerResync::markStale();
    c.goHome();
    proxy->replyLast(player());
    Player* fresh = GameObjectManager::getInstance().activePlayer();
    EXPECT_NE(fresh, stale);
    EXPECT_EQ(c.targetPlayer(), fresh);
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
    // Moves the clock to 100 first, so the expected times show that the first tick comes one full
    // interval after the start, at 130, and not at a multiple of 30.
    rt.advance(100);
    EXPECT_TRUE(ticks.empty()) << "no ticks before the start";
    GameLoop::getInstance().start();
    // The second call at the same moment must not add a second timer, or each time would appear
    // twice in the list.
    GameLoop::getInstance().start();
    // Runs to 195, just short of the tick due at 220.
    rt.advance(95);
    EXPECT_EQ(ticks, (std::vector<double>{130, 160, 190}));
    GameLoop::getInstance().stop();
    rt.advance(100);
    EXPECT_EQ(ticks.size(), 3u);
    handle.dispose();
}

// Slow ticks follow a tick when more than 50 ms have passed since the last.
TEST(GameLoopTest, SlowTicksFollowTicksMoreThanFiftyMillisecondsApart) {
    struct Case {
        // The gap is measured from the last slow tick, or from 0 before there is one, not from the
        // loop's start. Started at 100, the tick at 130 is already 130 past 0 and gives a slow
        // one; 160 is only 30 later and gives none; 190 is 60 later and does. Started at 20, the
        // tick at 50 is exactly 50 past 0 and is skipped, so 80 is the first.
        const char* name;
        double startAt, runFor;
        std::vector<double> slow;
    };
    const std::vector<Case> cases = {
        // Started with the clock: the first tick, at 30, is not more than 50
        // after 0; gaps of 60 give one, gaps of 30 do not.
        {"started with the clock", 0, 130, {60, 120}},
        {"the first tick after a late start", 100, 125, {130, 190}},
        {"a gap of exactly 50 gives none", 20, 120, {80, 140}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh runtime for each case puts the clock back to 0, which the expected times count
        // on.
        ScopedVirtualRuntime rt;
        GameServices context;
        std::vector<std::string> seen;
        std::vector<double> slow;
        auto ticks = GameLoop::getInstance().listen(GameTickEvent::TICK,
                                                    [&](Event&) { seen.push_back("tick"); });
        auto slows = GameLoop::getInstance().listen(SlowGameTickEvent::SLOW_TICK, [&](Event& e) {
            seen.push_back("slow");
            slow.push_back(e.as<GameTickEvent>()->tickTime);
        });
        rt.advance(c.startAt);
        GameLoop::getInstance().start();
        rt.advance(c.runFor);
        EXPECT_EQ(slow, c.slow);
        // Must stop the test when nothing was seen, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), "tick") << "a slow tick follows its tick";
        GameLoop::getInstance().stop();
    }
}

// A second start replaces the timer: ticks stay 30 ms apart.
TEST(GameLoopTest, StartingAgainReplacesTheTimer) {
    ScopedVirtualRuntime rt;
    GameServices context;
    std::vector<double> ticks;
    auto handle = GameLoop::getInstance().listen(
        GameTickEvent::TICK, [&](Event& e) { ticks.push_back(e.as<GameTickEvent>()->tickTime); });
    GameLoop::getInstance().start();
    rt.advance(45);
    GameLoop::getInstance().start();
    // The restart happens at 45, so the next ticks fall at 75 and 105, and the clock stops at 106.
    // A surviving first timer would have added 60 and 90.
    rt.advance(61);
    EXPECT_EQ(ticks, (std::vector<double>{30, 75, 105}));
    GameLoop::getInstance().stop();
}

// The timer's own event types are refused with the loop's message.
TEST(GameLoopTest, TheTimersEventTypesAreRefused) {
    ScopedVirtualRuntime rt;
    GameServices context;
    auto& loop = GameLoop::getInstance();
    const std::string message =
        "The game loop dispatches GameTickEvent.TICK events, not timer events!";
    for (const char* type : {GameLoop::TIMER, GameLoop::TIMER_COMPLETE}) {
        SCOPED_TRACE(type);
        // The try block is there to compare the message, which EXPECT_THROW cannot do. ADD_FAILURE
        // is reached only if the call was accepted.
        try {
            loop.addEventListener(type, [](Event&) {});
            ADD_FAILURE() << "no failure";
        } catch (const GameLoopError& e) {
            EXPECT_EQ(e.what(), message);
        }
        EXPECT_THROW((void)loop.listen(type, [](Event&) {}), GameLoopError);
        EXPECT_FALSE(loop.hasEventListener(type)) << "nothing registered";
        // The id 1 was never handed out; the type alone is enough for the refusal.
        EXPECT_THROW(loop.removeEventListener(type, 1), GameLoopError);
    }
    // The counterpart: the loop's own tick type passes through the same methods, and removing the
    // listener leaves none behind.
    ListenerId id = loop.addEventListener(GameTickEvent::TICK, [](Event&) {});
    EXPECT_NO_THROW(loop.removeEventListener(GameTickEvent::TICK, id));
    EXPECT_FALSE(loop.hasEventListener(GameTickEvent::TICK));
}

}  // namespace
}  // namespace dvk::test
