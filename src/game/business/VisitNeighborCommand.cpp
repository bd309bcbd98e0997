/*
 * Requests a friend's data and builds a new Player from the reply for the caller. The callback
 * runs on both outcomes, with null when the reply holds no player, so the caller can end its
 * loading state.
 */
#include "game/business/VisitNeighborCommand.h"

#include "game/business/LoadGameCommand.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/quest/TaskActions.h"
#include "game/services/GameServices.h"
#include "game/util/GameLog.h"
#include "proxy/GameSession.h"

namespace dvk {

VisitNeighborCommand::VisitNeighborCommand(const Value& friendInfo,
                                           std::function<void(Player*)> callback)
    : AbstractSynchronousAmfCommand(
          DVK_WIRE(WIRE),
          Value::object({{"fgameuid", friendInfo["gameuid"]}, {"fuid", friendInfo["uid"]}})),
      callback_(std::move(callback)) {
    // The quest step counts when the command is made, before the reply is known.
    pushQuest(TaskActions::VISIT_NEIGHBOR, friendInfo["gameuid"].toString(), 1);
    // With the flag at 0, GameController::checkInitRoadWall returns true, so no initial roads or
    // walls are placed on the friend's island.
    if (GameSession* session = GameSession::activeSession()) session->isNewUser = 0;
}

void VisitNeighborCommand::onSuccess(const Value& data) {
    if (!LoadGameCommand::holdsPlayer(data)) {
        GameLog::printError("GetFriendInfo: the reply holds no player (no gameuid)");
        if (callback_) callback_(nullptr);
        return;
    }
    auto neighbor = std::make_shared<Player>();
    applyProperties(*neighbor, data);
    auto& gom = GameObjectManager::getInstance();
    // The registry shares ownership, so the raw pointer given to the callback stays valid after
    // this method returns.
    gom.neighborPlayer = neighbor;
    services().hud().setState("NEIGHBOR");
    if (data.has("upgrade_soldier_list"))
        neighbor->upgradeSoldierList = data["upgrade_soldier_list"];
    if (callback_) callback_(neighbor.get());
    if (services().map().controllerState() == "INVADE")
        services().map().setInvadeCursor();
    else
        services().map().removeAllCursors();
}

}  // namespace dvk
