/*
 * Requests a pet for a view that already exists and writes the returned id onto its record. Quest
 * progress is worked out in the constructor, before any reply, from the pets the player has at
 * that moment.
 */
#include "game/business/BuyPetCommand.h"

#include "game/business/MapCommandHelpers.h"
#include "game/business/PlayerResync.h"
#include "game/model/ShopItem.h"
#include "game/model/player/AbstractGamePlayerAssectObject.h"
#include "game/model/player/GameObjectManager.h"
#include "game/quest/TaskActions.h"
#include "game/services/GameServices.h"
#include "game/util/GameLog.h"

namespace dvk {

BuyPetCommand::BuyPetCommand(const std::string& shopRowId, MapObjectRefPtr petView)
    : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value()), view_(std::move(petView)) {
    const ShopItem* row = GameObjectManager::getInstance().getShopItemById(shopRowId);
    // An unknown shop row gives an empty kind; both quest entries are still pushed.
    std::string item = row ? std::to_string(row->item_id) : std::string();
    pushQuest(TaskActions::YONGYOUSHIBINGSHULIANG, "", mapcmd::playerPets() + 1);
    // One is added for this pet: 4 of the kind counted gives 5.
    pushQuest(TaskActions::YONGYOUSHIBINGSHULIANGLEIXING, item, mapcmd::playerPetsOfKind(item) + 1);
    setParam("itemid", shopRowId);
    setParam("iso_x", view_ ? view_->gridX() : -1);
    setParam("iso_y", view_ ? view_->gridY() : -1);
}

void BuyPetCommand::onSuccess(const Value& data) {
    if (!view_) return;
    std::int32_t dataid = data["dataid"].toInt32();
    // Leaves the record's id untouched and marks the player stale instead.
    if (dataid == 0) {
        GameLog::printError("BuyPet answered without a server id");
        PlayerResync::markStale();
        return;
    }
    view_->record().setDataid(dataid);
    services().map().pushContainDataid(*view_);
}

}  // namespace dvk
