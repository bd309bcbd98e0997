/*
 * Builds the exchange request for a shop row and reports the pet counts as they will stand after
 * it. The counts are taken when the command is constructed, not when the reply arrives.
 */
#include "game/business/ExchangeVcoinCommand.h"

#include "game/business/MapCommandHelpers.h"
#include "game/model/ShopItem.h"
#include "game/model/player/GameObjectManager.h"
#include "game/quest/TaskActions.h"

namespace dvk {

ExchangeVcoinCommand::ExchangeVcoinCommand(const std::string& shopRowId, Callback callback,
                                           MapObjectRefPtr petView)
    : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value::object({{"ShopItemId", shopRowId}})),
      callback_(std::move(callback)),
      view_(std::move(petView)) {
    const ShopItem* row = GameObjectManager::getInstance().getShopItemById(shopRowId);
    std::string item = row ? std::to_string(row->item_id) : std::string();
    pushQuest(TaskActions::YONGYOUSHIBINGSHULIANG, "", mapcmd::playerPets() + 1);
    // With 2 pets of the kind counted, 3 is pushed; an unknown row leaves the kind empty.
    pushQuest(TaskActions::YONGYOUSHIBINGSHULIANGLEIXING, item, mapcmd::playerPetsOfKind(item) + 1);
}

}  // namespace dvk
