/*
 * Raises a building's level locally as soon as the command is made, then lets the reply's record
 * overwrite the local one and upgrades the view. When the view holds no building, both steps do
 * nothing.
 */
#include "game/business/UpgradeBuildingCommand.h"

#include "game/business/MapCommandHelpers.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/quest/TaskActions.h"

namespace dvk {

UpgradeBuildingCommand::UpgradeBuildingCommand(MapObjectRefPtr view)
    : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value()), view_(std::move(view)) {
    auto* b = view_ ? dynamic_cast<PlayerBuilding*>(&view_->record()) : nullptr;
    if (!b) return;
    // Must come before setLevel: at level 3 it pushes 4, and after the raise it would push 5.
    pushQuest(TaskActions::UPGRADE_BUILDING, b->itemid(), b->level() + 1);
    b->setLevel(b->level() + 1);
    setParam("itemtype", mapcmd::buildingType(*b));
    setParam("dataid", b->dataid());
}

void UpgradeBuildingCommand::onSuccess(const Value& data) {
    auto* b = view_ ? dynamic_cast<PlayerBuilding*>(&view_->record()) : nullptr;
    if (!b) return;
    // The server's values go in before the view is upgraded from them.
    if (data["building"].isObject()) applyProperties(*b, data["building"]);
    view_->upgrade();
    reportQuest(TaskActions::ADDBUILDINGLVEL, "", 1);
}

}  // namespace dvk
