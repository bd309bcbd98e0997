#include "game/control/GameController.h"

#include "game/business/BusinessServices.h"
#include "game/business/CleanTimeQueueCommand.h"
#include "game/business/LoadGameCommand.h"
#include "game/business/LoadNecessaryCommand.h"
#include "game/business/LoadWallRoadCommand.h"
#include "game/business/ReloadApplicationEvent.h"
#include "game/business/UserActionManager.h"
#include "game/business/UserLoginCommand.h"
#include "game/business/VisitNeighborCommand.h"
#include "game/control/GameLoop.h"
#include "game/control/proxy/CommandController.h"
#include "game/control/proxy/PendingUpdateController.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/TestFactory.h"
#include "game/util/DateUtil.h"
#include "game/util/GameLog.h"
#include "proxy/GameSession.h"
#include "proxy/ProtocolServices.h"

namespace dvk {

GameController::GameController(Guard g) : Singleton(g) {}

GameController::~GameController() = default;

void GameController::installProtocolServices() {
    auto& p = ProtocolServices::current();
    p.localToServerMs = [](double ms) { return DateUtil::convertLocalMillisToDatabase(ms); };
    p.setServerTime = [](const Value& seconds) {
        double t = seconds.toNumber();
        if (t == t) DateUtil::server_time = t;
    };
    p.refreshActivePlayer = [](const Value& account) {
        auto& gom = GameObjectManager::getInstance();
        if (gom.activePlayer()) gom.refreshActivePlayer(account);
    };
    p.showServerErrorPopup = [] {
        callHook(BusinessServices::current().showServerErrorPopup, businessText("server_error"));
    };
}

std::string GameController::text(const std::string& key) const {
    return businessText(key);
}

void GameController::setState(const std::string& s) {
    if (s == state_) return;
    oldState_ = state_;
    state_ = s;
}

void GameController::wireCommandLayer() {
    auto& commands = CommandController::getInstance();
    commands.isStartupComplete = [this] {
        return hooks_.isStartupComplete && hooks_.isStartupComplete();
    };
    commands.onAppReload = [](const std::string& reason) {
        GameObjectManager::getInstance().invalidateSession();
        ReloadApplicationEvent e(ReloadApplicationEvent::RELOAD_APPLICATION, reason);
        UserActionManager::getInstance().dispatchEvent(e);
    };
    const auto& s = BusinessServices::current();
    PendingUpdateController::getInstance().setHandlers(
        {[this] { return hooks_.isStartupComplete && hooks_.isStartupComplete(); }, s.dealQuests,
         s.updateMetadataQuest});
    reloadListener_ = UserActionManager::getInstance().listen(
        ReloadApplicationEvent::RELOAD_APPLICATION, [this](Event& e) {
            auto* reload = e.as<ReloadApplicationEvent>();
            std::string reason = reload ? reload->reason : std::string();
            bool complete = hooks_.isStartupComplete && hooks_.isStartupComplete();
            if (!complete && hooks_.onStartupFailure)
                hooks_.onStartupFailure(reason);
            else if (complete && hooks_.showRestartPopup)
                hooks_.showRestartPopup(reason);
        });
}

void GameController::startGame() {
    if (!started_) {
        wireCommandLayer();
        started_ = true;
    }
    goHome();
}

void GameController::goHome() {
    setState(HOME);
    if (hooks_.showLoadingScreen) hooks_.showLoadingScreen(text("gohome"));
    GameSession* session = GameSession::activeSession();
    if (!session || session->gameuid.empty()) {
        std::make_shared<UserLoginCommand>([this] { onLoginComplete(); })->execute();
    } else {
        std::make_shared<LoadGameCommand>([this](Player* p) { onPlayerLoaded(p); })->execute();
    }
}

void GameController::onLoginComplete() {
    events_.dispatch(PLAYER_LOGIN_COMPLETE);
    std::make_shared<LoadGameCommand>([this](Player* p) { onPlayerLoaded(p); })->execute();
    GameLoop::getInstance().start();
    std::make_shared<LoadNecessaryCommand>()->execute();
    std::make_shared<CleanTimeQueueCommand>(CleanTimeQueueCommand::GETALL, 1, 0, [](const Value&) {
        callHook(BusinessServices::current().showPveTime);
    })->execute();
}

void GameController::onPlayerLoaded(Player* player) {
    if (!player) {
        // No player in the reply: the home is laid out for the fixture player.
        fixturePlayer_ = TestFactory::getTestPlayer();
        GameObjectManager::getInstance().setActivePlayer(fixturePlayer_);
        player = fixturePlayer_.get();
    }
    loadPlayerMap(*player);
}

void GameController::loadPlayerMap(Player& player) {
    if (hooks_.clearMap) hooks_.clearMap();
    targetPlayer_ = &player;
    GameLog::print("Initializing home area layout...");
    auto done = [this, &player](bool ok) {
        if (!ok) {
            if (hooks_.hideLoadingScreen) hooks_.hideLoadingScreen();
            if (hooks_.showMapLoadError) hooks_.showMapLoadError();
            return;
        }
        if (hooks_.hideLoadingScreen) hooks_.hideLoadingScreen();
        events_.dispatch(AREA_MAP_LOAD_COMPLETE);
        if (hooks_.createObjects) hooks_.createObjects(player);
        // Roads and walls made from the database's initial rows come after
        // the LoadWallRoad reply; they take its ids now.
        const auto& s = BusinessServices::current();
        LoadWallRoadCommand::applyPending(
            s.roadViews ? s.roadViews() : std::vector<MapObjectRefPtr>{},
            s.wallViews ? s.wallViews() : std::vector<MapObjectRefPtr>{});
    };
    if (hooks_.layoutHome)
        hooks_.layoutHome(player, done);
    else
        done(true);
}

void GameController::visit(const Value& friendInfo, const std::string& mode) {
    setState(mode);
    if (hooks_.showLoadingScreen) hooks_.showLoadingScreen(text("loading"));
    std::make_shared<VisitNeighborCommand>(friendInfo, [this](Player* p) {
        if (p) loadPlayerMap(*p);
    })->execute();
}

void GameController::dispose() {
    if (hooks_.clearMap) hooks_.clearMap();
    reloadListener_.dispose();
    targetPlayer_ = nullptr;
}

}  // namespace dvk
