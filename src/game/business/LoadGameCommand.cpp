/*
 * Turns the login reply into the active player and then hands that player to the callback. A reply
 * without a player gives the callback null and changes nothing else. Otherwise the player is built
 * only when there is none or the present one is marked stale; on other loads the callback gets the
 * existing object.
 */
#include "game/business/LoadGameCommand.h"

#include <exception>

#include "game/business/PlayerResync.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/GameLog.h"

namespace dvk {

namespace {
Value loadParams() {
    GameLog::print("STARTUP_LOGIN_STARTED");
    return Value::object({{"name", LoadGameCommand::GREETING}});
}
}  // namespace

LoadGameCommand::LoadGameCommand(std::function<void(Player*)> callback)
    : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), loadParams()), callback_(std::move(callback)) {}

bool LoadGameCommand::holdsPlayer(const Value& data) {
    return data.isObject() && data.has("gameuid") && !data["gameuid"].toString().empty();
}

void LoadGameCommand::onSuccess(const Value& data) {
    auto& gom = GameObjectManager::getInstance();
    if (!holdsPlayer(data)) {
        // Nothing to lay out: the caller treats it as a failed load.
        GameLog::printError("LoadGame: the reply holds no player (no gameuid)");
        if (callback_) callback_(nullptr);
        return;
    }
    if (!gom.activePlayer() || PlayerResync::isStale()) {
        // Must be read before setActivePlayer, after which a player always exists and a first load
        // would look like a rebuild.
        const bool rebuild = gom.activePlayer() != nullptr;
        auto player = std::make_shared<Player>();
        gom.setActivePlayer(player);
        applyProperties(*player, data);
        if (rebuild)
            gom.replacePlayer(player);  // the stale copy must not be found any more
        else
            gom.addPlayer(player);
        // Needs the experience that applyProperties has just filled in.
        player->setUserLevelAndMaxEnergy(player->exp);
        // The stale mark goes only once the new player is in place; left set, it would make the
        // next load rebuild again.
        PlayerResync::clear();
    }
    services().analytics().track("game_action", "login_success");
    if (data.has("upgrade_soldier_list") && gom.activePlayer())
        gom.activePlayer()->upgradeSoldierList = data["upgrade_soldier_list"];
    if (services().hud().state() != "DEFAULT") services().hud().setState("DEFAULT");
    GameLog::print("Successfully received player data on login");
    // A standard exception from the callback is logged and goes no further, so the load still
    // counts as handled.
    try {
        if (callback_) callback_(gom.activePlayer());
    } catch (const std::exception& e) {
        GameLog::printError("Error occurred in processing of server response: ", e.what(), "\n");
    }
}

}  // namespace dvk
