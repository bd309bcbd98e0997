/*
 * Sends the purchase of an object that already has a view, then ties the server's id to that
 * view's record. The constructor gathers quest progress and the grid position; the reply either
 * completes the record and the map lookup or drops the moves that were waiting for an id.
 */
#include "game/business/BuyBuildingCommand.h"

#include "game/business/MapCommandHelpers.h"
#include "game/business/PlayerResync.h"
#include "game/business/UserActionManager.h"
#include "game/model/ShopItem.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/quest/TaskActions.h"
#include "game/services/GameServices.h"
#include "game/util/GameLog.h"

namespace dvk {

BuyBuildingCommand::BuyBuildingCommand(const std::string& shopRowId, const std::string& kind,
                                       MapObjectRefPtr view)
    : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value()), view_(std::move(view)) {
    const ShopItem* row = GameObjectManager::getInstance().getShopItemById(shopRowId);
    if (row && row->type() == "Building") {
        std::string item = std::to_string(row->item_id);
        pushQuest(TaskActions::FINISH_BUILDING, item, 1);
        // The purchase itself is added to the current count: with 2 of the kind counted, the quest
        // entry carries 3.
        pushQuest(TaskActions::ADD_BUILDING, item, mapcmd::playerBuildingsOfKind(item) + 1);
    }
    setParam("itemid", shopRowId);
    setParam("itemtype", kind);
    // Without a view both coordinates go out as -1.
    setParam("iso_x", view_ ? view_->gridX() : -1);
    setParam("iso_y", view_ ? view_->gridY() : -1);
}

void BuyBuildingCommand::onSuccess(const Value& data) {
    if (!view_) return;
    std::int32_t dataid = data["dataid"].toInt32();
    // An id of 0 counts as no id, so the method returns before the record or the lookup is
    // touched.
    if (dataid == 0) {
        GameLog::printError("building/Buy answered without a server id");
        PlayerResync::markStale();
        UserActionManager::getInstance().dropDelayedFor(&view_->record());
        return;
    }
    auto& record = view_->record();
    record.setDataid(dataid);
    // Optional field: for a record that is not a PlayerBuilding the cast gives null and the value
    // is skipped.
    if (data.has("product_id"))
        if (auto* b = dynamic_cast<PlayerBuilding*>(&record))
            b->setProduct_id(data["product_id"].toString());
    // Comes after setDataid, so the view handed to the map already carries its new id.
    services().map().pushContainDataid(*view_);
    view_->onDataIdArrived();
}

void BuyBuildingCommand::onFailure(const Value& info) {
    if (view_) UserActionManager::getInstance().dropDelayedFor(&view_->record());
    defaultFailure(info);
}

}  // namespace dvk
