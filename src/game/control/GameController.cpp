#include "game/control/GameController.h"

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
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/GameLog.h"
#include "proxy/GameSession.h"
#include "proxy/ProtocolServices.h"
#include "runtime/Log.h"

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
    p.showServerErrorPopup = [](const std::string& reason) {
        services().root().showServerError(
            StartupFailure(AppConfig::text.getText("server_error"), reason));
    };
}

std::string GameController::text(const std::string& key) const {
    return AppConfig::text.getText(key);
}

void GameController::setState(const std::string& s) {
    if (s == state_) return;
    oldState_ = state_;
    state_ = s;
}

void GameController::wireCommandLayer() {
    auto& commands = CommandController::getInstance();
    commands.isStartupComplete = [] { return services().root().isStartupComplete(); };
    commands.onAppReload = [](const std::string& reason) {
        GameObjectManager::getInstance().invalidateSession();
        ReloadApplicationEvent e(ReloadApplicationEvent::RELOAD_APPLICATION, reason);
        UserActionManager::getInstance().dispatchEvent(e);
    };
    PendingUpdateController::getInstance().setHandlers(
        {[] { return services().root().isStartupComplete(); },
         [](const Value& v) { services().quests().dealQuests(v); },
         [](const Value& v) { services().quests().updateMetadataQuest(v); }});
    reloadListener_ = UserActionManager::getInstance().listen(
        ReloadApplicationEvent::RELOAD_APPLICATION, [](Event& e) {
            auto* reload = e.as<ReloadApplicationEvent>();
            std::string reason = reload ? reload->reason : std::string();
            IGameRootService& root = services().root();
            if (!root.isStartupComplete())
                root.onStartupFailure(StartupFailure("the server asked for a reload", reason));
            else
                root.showRestartPopup(reason);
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
    const int request = ++mapRequest_;
    services().root().showAreaLoading(text("gohome"));
    GameSession* session = GameSession::activeSession();
    if (!session || session->gameuid.empty()) {
        std::make_shared<UserLoginCommand>([this, request] {
            onLoginComplete(request);
        })->execute();
    } else {
        std::make_shared<LoadGameCommand>([this, request](Player* p) {
            onPlayerLoaded(request, p);
        })->execute();
    }
}

void GameController::onLoginComplete(int request) {
    events_.dispatch(PLAYER_LOGIN_COMPLETE);
    std::make_shared<LoadGameCommand>([this, request](Player* p) {
        onPlayerLoaded(request, p);
    })->execute();
    GameLoop::getInstance().start();
    std::make_shared<LoadNecessaryCommand>()->execute();
    std::make_shared<CleanTimeQueueCommand>(CleanTimeQueueCommand::GETALL, 1, 0, [](const Value&) {
        services().hud().showPveTime();
    })->execute();
}

void GameController::onPlayerLoaded(int request, Player* player) {
    if (request != mapRequest_) {
        // A later map was asked for; its reply decides what is shown, and the
        // loading screen stays until then.
        log::info("GameController: the reply to map request " + std::to_string(request) +
                  " is dropped; request " + std::to_string(mapRequest_) + " is the latest");
        return;
    }
    if (!player) {
        log::error("GameController: the reply of map request " + std::to_string(request) +
                   " holds no player; the map is not loaded");
        services().root().hideAreaLoading();
        services().popups().showServerError(text("server_error"), "Retry", [this] { goHome(); });
        return;
    }
    loadPlayerMap(player, request);
}

void GameController::loadPlayerMap(Player& player) {
    loadPlayerMap(&player, ++mapRequest_);
}

bool GameController::checkInitRoadWall() const {
    GameSession* session = GameSession::activeSession();
    return !session || session->isNewUser == 0;
}

void GameController::loadPlayerMap(Player* target, int request) {
    GameLog::print("Clearing managers and map...");
    services().map().clearMap();
    targetPlayer_ = target;
    events_.dispatch(AREA_SERVER_LOAD_COMPLETE);
    GameLog::print("Initializing home area layout...");
    auto done = [this, request](bool ok) {
        if (request != mapRequest_ || !targetPlayer_) return;
        services().root().hideAreaLoading();
        if (!ok) {
            services().popups().showMapLoadError();
            return;
        }
        firstMapReady_ = true;
        events_.dispatch(AREA_MAP_LOAD_COMPLETE);
        // A listener may have asked for another map.
        if (request != mapRequest_) return;
        initGameIsoObject();
    };
    services().map().layoutHome(*target, done);
}

void GameController::initGameIsoObject() {
    Player& player = *targetPlayer_;
    services().map().createObjects(player);
    // The initial roads and walls only at home, for a new player, and only
    // those missing; the kept LoadWallRoad ids are applied after them.
    if (state_ == HOME && !checkInitRoadWall() && player.gameuid != "1")
        services().map().addInitialRoadsAndWalls();
    LoadWallRoadCommand::applyPending(services().map().roadViews(), services().map().wallViews());
    services().map().refreshRoadsAndWalls();
}

void GameController::visit(const Value& friendInfo, const std::string& mode) {
    setState(mode);
    const int request = ++mapRequest_;
    services().root().showAreaLoading(text("loading"));
    std::make_shared<VisitNeighborCommand>(friendInfo, [this, request](Player* p) {
        onPlayerLoaded(request, p);
    })->execute();
}

void GameController::dispose() {
    services().map().clearMap();
    reloadListener_.dispose();
    targetPlayer_ = nullptr;
}

}  // namespace dvk
