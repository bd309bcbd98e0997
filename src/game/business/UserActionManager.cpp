/*
 * Building, prop and garbage moves pass through sendOrDefer, which executes the command at once or
 * queues it in delayed_ beside its target. The first queued entry starts a frame pump, and the
 * pump stops when the queue runs empty. Pet moves and pet harvests bypass the queue.
 */
#include "game/business/UserActionManager.h"

#include "game/business/AbstractAmfCommand.h"
#include "game/business/HarvestPetCommand.h"
#include "game/business/MoveCommand.h"
#include "game/business/MovePetCommand.h"
#include "game/model/player/PlayerGarbage.h"
#include "runtime/Runtime.h"

namespace dvk {

UserActionManager::~UserActionManager() {
    stopChecking();
}

void UserActionManager::sendOrDefer(std::shared_ptr<AbstractGamePlayerAssectObject> target,
                                    std::shared_ptr<AbstractAmfCommand> cmd) {
    if (target && target->dataid() > 0)
        cmd->execute();
    else
        addDelayAction(std::move(target), std::move(cmd));
}

void UserActionManager::moveBuilding(MapObjectRefPtr view) {
    sendOrDefer(view->recordPtr(), std::make_shared<MoveCommand>(view));
}

void UserActionManager::moveProp(MapObjectRefPtr view) {
    sendOrDefer(view->recordPtr(), std::make_shared<MovePropCommand>(view));
}

void UserActionManager::moveGarbage(std::shared_ptr<PlayerGarbage> garbage) {
    // Built before the next line moves garbage away, since the constructor dereferences it.
    auto cmd = std::make_shared<MoveGarbageCommand>(*garbage);
    sendOrDefer(std::move(garbage), std::move(cmd));
}

void UserActionManager::movePet(MapObjectRefPtr view) {
    std::make_shared<MovePetCommand>(view)->execute();
}

void UserActionManager::harvestPet(MapObjectRefPtr petView, MapObjectRefPtr buildingView) {
    std::make_shared<HarvestPetCommand>(petView, buildingView)->execute();
    if (buildingView) buildingView->reayDoHarverst();
}

void UserActionManager::addDelayAction(std::shared_ptr<AbstractGamePlayerAssectObject> target,
                                       std::shared_ptr<AbstractAmfCommand> cmd) {
    delayed_.push_back({std::move(target), std::move(cmd)});
    // One pump serves the whole queue, so later entries join the running one.
    if (!pump_.active()) pump_ = Runtime::loop().pump([this] { checkDelayCommad(); });
}

void UserActionManager::checkDelayCommad() {
    std::vector<DelayedMove> ready;
    std::vector<DelayedMove> waiting;
    for (auto& d : delayed_)
        (d.target && d.target->dataid() > 0 ? ready : waiting).push_back(std::move(d));
    // The queue is replaced before a command runs, so a move deferred during execute lands in the
    // new list and cannot disturb the loop below.
    delayed_ = std::move(waiting);
    for (auto& d : ready) {
        // A queued command may have been built before the id existed, so the id is written in just
        // before sending.
        d.cmd->setParameter("dataid", d.target->dataid());
        d.cmd->execute();
    }
    if (delayed_.empty()) stopChecking();
}

void UserActionManager::dropDelayedFor(const AbstractGamePlayerAssectObject* target) {
    // Entries match by object address, not by dataid, which waiting objects do not have yet.
    std::erase_if(delayed_, [target](const DelayedMove& d) { return d.target.get() == target; });
    if (delayed_.empty()) stopChecking();
}

void UserActionManager::stopChecking() {
    pump_.dispose();
}

}  // namespace dvk
