// The rebuild of the shown map at every switch of islands: the tear-down,
// the layout, the map-ready start and the entities.
#include <exception>

#include "game/business/LoadWallRoadCommand.h"
#include "game/control/GameController.h"
#include "game/control/road/RoadController.h"
#include "game/model/InitialGameArea.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/GameLog.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "iso/MapEvents.h"
#include "proxy/GameSession.h"
#include "runtime/Log.h"

namespace dvk {

void GameController::clearManagersAndMap() {
    GameLog::print("Clearing managers and map...");
    mapReady_.dispose();
    layoutError_.dispose();
    GameIsoStage& stage = isoStage();
    stage.stopAreaRenderer();
    stage.dispose();
    managers_.tearDown();
    if (objects_) objects_->clear();
    stage.gameMap().dispose();
}

void GameController::loadPlayerMap(Player* target, int request) {
    clearManagersAndMap();
    targetPlayer_ = target;
    onPlayerDetailsLoaded(*target, request);
}

void GameController::onPlayerDetailsLoaded(Player&, int request) {
    events_.dispatch(AREA_SERVER_LOAD_COMPLETE);
    GameMap& m = map();
    layoutError_ =
        m.listen(iso::MapLoadEvent::LAYOUT_LOAD_ERROR, [this](Event&) { onLayoutError(); });
    mapReady_ = m.listen(
        iso::kMapReadyEvent, [this, request](Event&) { onMapReady(request); },
        CONTROLLER_READY_PRIORITY);
    GameLog::print("Initializing home area layout...");
    // The map reports ready from inside the layout: the map is started
    // before this returns.
    m.initializeLayout(InitialGameArea::layoutText());
}

void GameController::onLayoutError() {
    mapReady_.dispose();
    layoutError_.dispose();
    services().root().hideAreaLoading();
    services().popups().showMapLoadError();
}

void GameController::onMapReady(int request) {
    mapReady_.dispose();
    layoutError_.dispose();
    firstMapReady_ = true;
    GameIsoStage& stage = isoStage();
    // The covers belong to the shown player: the own land at home, the
    // friend's otherwise.
    const bool home = targetPlayer_ == GameObjectManager::getInstance().activePlayer();
    stage.gameMap().createPlayerMapLayout(home);
    stage.renderIsoFlooring();
    stage.centerOnPt({CENTRE_X, CENTRE_Y, 0}, false);
    services().root().hideAreaLoading();
    events_.dispatch(AREA_MAP_LOAD_COMPLETE);
    // A listener may have asked for another map.
    if (request != mapRequest_ || !targetPlayer_) return;
    initGameIsoObject();
}

void GameController::startArea() {
    if (!firstMapReady_) {
        GameLog::print("Not starting area controller yet:  first map ready = ",
                       firstMapReady_ ? "true" : "false");
        return;
    }
    if (area_) area_->updateState(state_);
}

void GameController::initGameIsoObject() {
    startArea();
    addPlayerMapObject();
    isoStage().startAreaRenderer();
    // Building states, skin renderer, mouse picking, the area controller
    // with the shown player, the camera.
    managers_.start();
}

bool GameController::checkInitRoadWall() const {
    GameSession* session = GameSession::activeSession();
    if (!session || session->isNewUser == 0) return true;
    if (!stage_) return false;
    GameMap& m = stage_->gameMap();
    const std::size_t standing = m.roadProps().size() + m.wallProps().size();
    return standing >= GameObjectManager::getInstance().getWallRoadInInit().size();
}

void GameController::addPlayerMapObject() {
    if (!targetPlayer_) {
        log::error("GameController: no player is shown; the map starts without entities");
        return;
    }
    Player& player = *targetPlayer_;
    PlayerMapObjects& views = objects();
    try {
        views.create(player);
        services().root().hideAreaLoading();
        views.addLandDecorations(player);
        // Only the initial roads and walls that are missing; the kept
        // LoadWallRoad ids go to them after.
        if (!checkInitRoadWall() && player.gameuid != "1")
            views.addInitialRoadsAndWalls(GameObjectManager::getInstance().getWallRoadInInit());
        LoadWallRoadCommand::applyPending(views.roadViews(), views.wallViews());
        // Roads and walls show joined to their neighbours from the start.
        refreshRoadsAndWalls(isoStage().gameMap());
    } catch (const std::exception& e) {
        log::error(std::string("GameController: making the map's entities failed: ") + e.what() +
                   "; the map starts without the rest");
    }
}

}  // namespace dvk
