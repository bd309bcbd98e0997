/*
 * Gives a placed purchase back at most once, when the buy fails or leaves the object without a
 * server id.
 */
#include "game/control/area/PlacedPurchaseCommand.h"

#include "game/model/player/AbstractGamePlayerAssectObject.h"

namespace dvk {

void PlacedPurchaseCommand::onSuccess(const Value& data) {
    BuyBuildingCommand::onSuccess(data);
    if (view_ && view_->record().dataid() <= 0) refuse();
}

void PlacedPurchaseCommand::onFailure(const Value& info) {
    BuyBuildingCommand::onFailure(info);
    refuse();
}

void PlacedPurchaseCommand::refuse() {
    // Emptied before the call, so a second refusal does nothing.
    auto giveBack = std::move(giveBack_);
    giveBack_ = nullptr;
    if (giveBack) giveBack();
}

}  // namespace dvk
