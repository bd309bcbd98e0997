/*
 * Builds the area controller and connects it to the camera, the action bar, the road and wall
 * refresh, the map port and the battle entry. connectArea() only stores a factory; the wiring
 * inside it runs when the factory is called. From then on a state change of the area applies the
 * enabling rules of the home map again.
 */
#include "game/shell/ProgramArea.h"

#include "game/control/GameController.h"
#include "game/control/area/AreaControllerStateChangeEvent.h"
#include "game/control/area/InvadeController.h"
#include "game/control/road/RoadController.h"
#include "game/control/wall/WallController.h"
#include "game/shell/HomeMapView.h"
#include "game/shell/ProgramParts.h"
#include "game/view/tooltip/BuildingClickTips.h"

namespace dvk {

ProgramAreaControl::ProgramAreaControl(HomeMapView& homeMap, Stage& stage) : camera_(homeMap) {
    PlacementPorts ports;
    // The controller gets the addresses of these members, so they must be in place before area_ is
    // made.
    ports.camera = &camera_;
    ports.actionBar = &actionBar_;
    GameMap& map = homeMap.stage()->gameMap();
    ports.refreshRoads = [&map] { RoadController::getInstance().refreshRoads(map); };
    ports.refreshWalls = [&map] { WallController::getInstance().refreshWalls(map); };
    area_ = std::make_unique<AreaController>(*homeMap.stage(), stage, std::move(ports));
}

void ProgramParts::connectArea() {
    // Made when the game starts; the map port and the input gates read its
    // state from then on.
    controller.setAreaControlFactory([this]() -> std::unique_ptr<IAreaControl> {
        auto control = std::make_unique<ProgramAreaControl>(homeMap, stage);
        // A plain pointer into the control that is returned, so it is valid only as long as that
        // control lives.
        area = &control->area();
        mapPort->setAreaController(area);
        listeners_ += area->listen(AreaControllerStateChangeEvent::STATE_CHANGE,
                                   [this](Event&) { homeMap.applyEnablingRules(); });
        // A click on an allowed invasion area enters its battle; a press
        // over the HUD is not one on the map.
        InvadePorts invade;
        invade.enterBattle = [this](const BattleWorldOption& o) {
            // Checked at the time of the call, since the callback is stored and game may be null
            // when it runs.
            if (game) game->world().enterBattleWorld(o);
        };
        invade.clickBlocked = [this] { return game && game->isOverUI; };
        InvadeController::instance(*homeMap.stage(), stage)->setPorts(std::move(invade));
        return control;
    });
}

void ProgramAreaControl::Camera::start() {
    // Looked up on each call, so a camera made later is found; while there is none, nothing
    // happens.
    if (CameraController* c = homeMap_.camera()) c->start();
}

void ProgramAreaControl::Camera::stop() {
    if (CameraController* c = homeMap_.camera()) c->stop();
}

bool ProgramAreaControl::ActionBar::isDownOver() const {
    return BuildingClickTips::getInstance().isDownOver;
}

void ProgramAreaControl::ActionBar::hide() {
    BuildingClickTips::getInstance().hide();
}

}  // namespace dvk
