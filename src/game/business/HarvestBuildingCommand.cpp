/*
 * Requests the harvest of a building and passes the outcome to a callback. The constructor derives
 * quest progress and request fields from the building record; the success handler looks the record
 * up again through the view it holds. A view without a building leaves the request bare and the
 * callback uncalled.
 */
#include "game/business/HarvestBuildingCommand.h"

#include "game/business/MapCommandHelpers.h"
#include "game/model/Product.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/quest/TaskActions.h"

namespace dvk {

HarvestBuildingCommand::HarvestBuildingCommand(MapObjectRefPtr view, Callback callback)
    : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value()),
      view_(std::move(view)),
      callback_(std::move(callback)) {
    auto* b = view_ ? dynamic_cast<PlayerBuilding*>(&view_->record()) : nullptr;
    if (!b) return;
    std::string type = mapcmd::buildingType(*b);
    // The farm is recognised by item id before the type is looked at, so it counts as fruit
    // collection whatever its type.
    if (b->itemid() == PlayerBuilding::FARM_ITEM_ID)
        pushQuest(TaskActions::FRUITS_COLLECTION, b->product_id(), 1);
    else if (type == "industry")
        pushQuest(TaskActions::RESOURCE_COLLECTION, b->itemid(), 1);
    else if (type == "government")
        pushQuest(TaskActions::HARVEST_ANY_GOVERMENT_BUILDING, b->itemid(), 1);
    else
        pushQuest(TaskActions::HOUSE_COLLECTION, b->itemid(), 1);
    if (type != "academy") {
        BuildingProduct product = b->product();
        // A building without a product reports a quantity of 0.
        std::int32_t qty = product.product ? product.product->output_item1_qty : 0;
        pushQuest(TaskActions::HARVEST_BUILDING_PRODUCT, b->itemid(), qty);
    }
    setParam("dataid", b->dataid());
    setParam("itemtype", type);
}

void HarvestBuildingCommand::onSuccess(const Value& data) {
    auto* b = view_ ? dynamic_cast<PlayerBuilding*>(&view_->record()) : nullptr;
    if (b && callback_) callback_(*b, data["perfect"].truthy());
}

}  // namespace dvk
