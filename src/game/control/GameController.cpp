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
#include "game/model/player/TestFactory.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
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
    services().root().showAreaLoading(text("gohome"));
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
        services().hud().showPveTime();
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
    services().map().clearMap();
    targetPlayer_ = &player;
    GameLog::print("Initializing home area layout...");
    auto done = [this, &player](bool ok) {
        if (!ok) {
            services().root().hideAreaLoading();
            services().popups().showMapLoadError();
            return;
        }
        services().root().hideAreaLoading();
        events_.dispatch(AREA_MAP_LOAD_COMPLETE);
        services().map().createObjects(player);
        // Roads and walls made from the database's initial rows come after
        // the LoadWallRoad reply; they take its ids now.
        LoadWallRoadCommand::applyPending(services().map().roadViews(),
                                          services().map().wallViews());
    };
    services().map().layoutHome(player, done);
}

void GameController::visit(const Value& friendInfo, const std::string& mode) {
    setState(mode);
    services().root().showAreaLoading(text("loading"));
    std::make_shared<VisitNeighborCommand>(friendInfo, [this](Player* p) {
        if (p) loadPlayerMap(*p);
    })->execute();
}

void GameController::dispose() {
    services().map().clearMap();
    reloadListener_.dispose();
    targetPlayer_ = nullptr;
}

}  // namespace dvk
