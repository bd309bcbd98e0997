/*
 * Copies what the request needs out of the building record while the command is being constructed:
 * the step, the ids, the type and any quest progress.
 */
#include "game/business/BuildBuildingCommand.h"

#include "game/business/MapCommandHelpers.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/quest/TaskActions.h"

namespace dvk {

BuildBuildingCommand::BuildBuildingCommand(const PlayerBuilding& b, std::function<void()> callback)
    : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value()), callback_(std::move(callback)) {
    fill(b);
}

void BuildBuildingCommand::fill(const PlayerBuilding& b) {
    step_ = b.construct_step();
    // A step that leaves the building unfinished pushes no quest progress; the request parameters
    // below are set either way.
    if (b.isConstructionComplete()) {
        pushQuest(TaskActions::FINISH_BUILDING, b.itemid(), 1);
        pushQuest(TaskActions::ADD_BUILDING, b.itemid(), mapcmd::playerBuildingsOfKind(b.itemid()));
    }
    setParam("itemid", b.itemid());
    setParam("dataid", b.dataid());
    setParam("itemtype", mapcmd::buildingType(b));
}

}  // namespace dvk
