/*
 * Turns each request for an island into a server command and passes the resulting player on to the
 * map rebuild. goHome and visit both take a new number from mapRequest_ and end in onPlayerLoaded,
 * which compares that number before anything is shown. On the first start, login comes before the
 * player load because the load needs a session with a game user. state_ holds the mode of the
 * latest request, while targetPlayer_ points to the player whose map was last built.
 */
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
#include "game/control/area/VisitFriendController.h"
#include "game/control/help/HelpController.h"
#include "game/control/proxy/CommandController.h"
#include "game/control/proxy/PendingUpdateController.h"
#include "game/control/render/IsoMapObjectSkinRenderManager.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/GameLog.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "iso/IsoStageEvent.h"
#include "proxy/GameSession.h"
#include "proxy/ProtocolServices.h"
#include "runtime/Log.h"

namespace dvk {

GameController::GameController(Guard g) : Singleton(g) {
    registerOwnManagers();
}

GameController::~GameController() {
    // Listeners are released before the members their callbacks use are destroyed.
    helpListeners_.dispose();
    if (helpItem_) helpItem_->dispose();
    mapReady_.dispose();
    layoutError_.dispose();
    // The views go before the stage whose map holds them.
    objects_.reset();
}

void GameController::setIsoStage(std::shared_ptr<GameIsoStage> stage) {
    // The views are bound to the old stage's map, so they go before that stage is replaced;
    // objects() makes new ones on the next use.
    objects_.reset();
    stage_ = std::move(stage);
}

GameIsoStage& GameController::isoStage() {
    if (!stage_) stage_ = std::make_shared<GameIsoStage>(1024, 768);
    return *stage_;
}

GameMap& GameController::map() {
    return isoStage().gameMap();
}

PlayerMapObjects& GameController::objects() {
    if (!objects_) objects_ = std::make_unique<PlayerMapObjects>(map());
    return *objects_;
}

// The skin renderer, the area controller and the visit queue are managers
// of the map too, each at its place in the order.
void GameController::registerOwnManagers() {
    using P = MapManagers::Place;
    using Ph = MapManagers::Phase;
    managers_.add(P::SkinRenderer, Ph::TearDown,
                  [] { IsoMapObjectSkinRenderManager::getInstance().dispose(); });
    managers_.add(P::SkinRenderer, Ph::Start,
                  [] { IsoMapObjectSkinRenderManager::getInstance().start(); });
    // Registered in the constructor, before an area controller exists, so area_ is tested when the
    // callback runs and not here.
    managers_.add(P::AreaController, Ph::TearDown, [this] {
        if (area_) area_->stop();
    });
    // The area starts only with a target player, which loadPlayerMap sets after the tear-down and
    // before the start.
    managers_.add(P::AreaController, Ph::Start, [this] {
        if (area_ && targetPlayer_) area_->start(*targetPlayer_);
    });
    // No visit help outlives the friend's island it was given on.
    managers_.add(P::MapQueues, Ph::TearDown, [] { VisitFriendController::getInstance().clear(); });
    // Nor does a help walk outlive the island it replays on.
    managers_.add(P::MapQueues, Ph::TearDown, [] { HelpController::getInstance().stop(); });
}

void GameController::installProtocolServices() {
    auto& p = ProtocolServices::current();
    p.localToServerMs = [](double ms) { return DateUtil::convertLocalMillisToDatabase(ms); };
    p.setServerTime = [](const Value& seconds) {
        double t = seconds.toNumber();
        // NaN is the one value unequal to itself, so a reply without a usable number leaves the
        // previous server time in place.
        if (t == t) DateUtil::server_time = t;
    };
    p.refreshActivePlayer = [](const Value& account) {
        auto& gom = GameObjectManager::getInstance();
        // Skipped until a first load has created the active player, as there is nothing to refresh
        // before that.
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
    // Repeating the current state must not overwrite oldState_: HOME, NEIGHBOR, NEIGHBOR leaves
    // oldState_ at HOME.
    if (s == state_) return;
    oldState_ = state_;
    state_ = s;
}

void GameController::wireCommandLayer() {
    auto& commands = CommandController::getInstance();
    commands.isStartupComplete = [] { return services().root().isStartupComplete(); };
    commands.onAppReload = [](const std::string& reason) {
        // The session is invalidated before the event goes out, so listeners already see it as
        // ended.
        GameObjectManager::getInstance().invalidateSession();
        ReloadApplicationEvent e(ReloadApplicationEvent::RELOAD_APPLICATION, reason);
        UserActionManager::getInstance().dispatchEvent(e);
    };
    PendingUpdateController::getInstance().setHandlers(
        {[] { return services().root().isStartupComplete(); },
         [](const Value& v) { services().quests().dealQuests(v); },
         [](const Value& v) { services().quests().updateMetadataQuest(v); }});
    // UserActionManager serves as the dispatcher for the reload event raised above. Before startup
    // completes the reload is reported as a startup failure; afterwards the player gets a restart
    // popup.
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
    // The wiring is done once; a second startGame only goes home, without doubling the listeners.
    if (!started_) {
        wireCommandLayer();
        // The area controller exists before any map.
        if (areaFactory_ && !area_) area_ = areaFactory_();
        // The listener is attached to the stage present now, so a custom stage has to be given
        // through setIsoStage before the first startGame.
        assetErrors_ = isoStage().listen(iso::IsoErrorEvent::ASSET_LOAD, [](Event& e) {
            auto* error = e.as<iso::IsoErrorEvent>();
            GameLog::print("Asset load error event = ", error ? error->text : std::string());
        });
        started_ = true;
    }
    goHome();
    GameLog::print("Calling UserLoginCommand command...");
}

void GameController::goHome() {
    setState(HOME);
    // The number is captured by value in the callbacks below, so each reply carries the number of
    // its own request.
    const int request = ++mapRequest_;
    services().root().showAreaLoading(text("gohome"));
    GameSession* session = GameSession::activeSession();
    // An empty gameuid means login has not succeeded yet; otherwise the player's state is loaded
    // directly.
    if (!session || session->gameuid.empty()) {
        std::make_shared<UserLoginCommand>([this, request] {
            // Login passes on its number instead of taking a new one, so a visit requested during
            // login also outdates the home load that follows it.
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
    // The player load is sent first, ahead of LoadNecessary and the time queue request. These run
    // even if the map request is outdated by now, because the rest of the game needs them too.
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
    // For example, goHome takes 4 and a visit then takes 5: the reply to 4 is dropped even if it
    // arrives last.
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
        // Retry goes through goHome, so it takes a new number and sets the state to HOME, even
        // when the failed request was a visit.
        services().popups().showServerError(text("server_error"), "Retry", [this] { goHome(); });
        return;
    }
    loadPlayerMap(player, request);
}

void GameController::loadPlayerMap(Player& player) {
    // Raising the number here outdates the replies still on their way, so they cannot replace this
    // map.
    loadPlayerMap(&player, ++mapRequest_);
}

void GameController::visit(const Value& friendInfo, const std::string& mode) {
    // The state is set before the reply arrives because startArea hands it to the area controller
    // when the map starts.
    setState(mode);
    const int request = ++mapRequest_;
    services().root().showAreaLoading(text("loading"));
    std::make_shared<VisitNeighborCommand>(friendInfo, [this, request](Player* p) {
        onPlayerLoaded(request, p);
    })->execute();
}

void GameController::dispose() {
    // The map is torn down first, while the area controller and the target player are still there
    // for the managers' tear-down callbacks. It also releases the map-ready and layout-error
    // listeners, which is why they are not in the list below.
    clearManagersAndMap();
    reloadListener_.dispose();
    assetErrors_.dispose();
    questsReady_.dispose();
    helpListeners_.dispose();
    if (helpItem_) helpItem_->dispose();
    helpItem_.reset();
    // The pointer is not owning; clearing it keeps a later manager start from using a player that
    // may be gone.
    targetPlayer_ = nullptr;
}

}  // namespace dvk
