/*
 * Sends the purchase list under one key and, on success, refreshes the active player before
 * telling the caller.
 */
#include "game/business/BuySouceByCashCommand.h"

#include "game/model/player/GameObjectManager.h"

namespace dvk {

BuySouceByCashCommand::BuySouceByCashCommand(const Value& purchases, std::function<void()> callback,
                                             int)
    : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value::object({{"source", purchases}})),
      callback_(std::move(callback)) {}

void BuySouceByCashCommand::onSuccess(const Value& data) {
    if (GameObjectManager::getInstance().activePlayer())
        GameObjectManager::getInstance().refreshActivePlayer(data);
    // Runs after the refresh, so it sees the updated player; it runs without an active player too.
    if (callback_) callback_();
}

}  // namespace dvk
