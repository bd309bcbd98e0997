/*
 * Sends the pieces to be smelted and merges them in the player's gear once the reply names the
 * survivor. The ids are kept from the request so that the reply can be checked against them. A
 * mismatch marks the player stale and loads the state again.
 */
#include "game/business/SmeltEquipmentCommand.h"

#include <algorithm>

#include "game/business/LoadGameCommand.h"
#include "game/business/PlayerResync.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/quest/TaskActions.h"
#include "game/util/GameLog.h"

namespace dvk {

SmeltEquipmentCommand::SmeltEquipmentCommand(const Value& pieceIds, int points,
                                             std::function<void(const Value&)> callback)
    : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE),
                                    Value::object({{"ids", pieceIds}, {"points", points}})),
      callback_(std::move(callback)) {
    if (pieceIds.isArray())
        for (const auto& id : pieceIds.asArray()) ids_.push_back(id.toInt32());
}

// Both checks come before the first write, so false means nothing changed. With ids 11, 12 and 13
// and a reply naming 12, piece 12 takes the new values and 11 and 13 are removed.
bool SmeltEquipmentCommand::applyResult(Player& player, const std::vector<std::int32_t>& ids,
                                        const Value& equipment) {
    const std::int32_t kept = equipment.isObject() ? equipment["dataid"].toInt32() : 0;
    if (std::find(ids.begin(), ids.end(), kept) == ids.end()) return false;
    PlayerEquipment* piece = player.getEquipmentByDataId(kept);
    if (!piece) return false;
    piece->quality = equipment["quality"].toInt32();
    piece->strengthen = equipment["strengthen"].toInt32();
    piece->status = 1;
    // The removals come last, so `piece` is not used after the player's gear starts to change.
    for (std::int32_t id : ids)
        if (id != kept) player.removeEquipmentByDataId(id);
    return true;
}

void SmeltEquipmentCommand::onSuccess(const Value& data) {
    Player* player = GameObjectManager::getInstance().activePlayer();
    if (player && !applyResult(*player, ids_, data["equipment"])) {
        GameLog::printError(
            "SmeltEquipment: the reply names none of the smelted pieces; "
            "reloading the player");
        // Must be set before the load, which would otherwise keep the local player.
        PlayerResync::markStale();
        std::make_shared<LoadGameCommand>([](Player*) {})->execute();
    }
    // Runs after a mismatch too, and without an active player, as does the quest report.
    if (callback_) callback_(data);
    reportQuest(TaskActions::COMPOSEEUIPMENT, "", 1);
}

}  // namespace dvk
