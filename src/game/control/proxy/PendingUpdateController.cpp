/*
 * Queues metadata objects and, once start-up is complete, hands their quest parts to the
 * registered handlers.
 */
#include "game/control/proxy/PendingUpdateController.h"

namespace dvk {

void PendingUpdateController::queueUpdateData(const Value& metadata) {
    pending_.push_back(metadata);
    if (startupComplete()) runPendingUpdates();
}

void PendingUpdateController::runPendingUpdates() {
    if (!startupComplete()) return;
    while (!pending_.empty()) {
        // Copied out because pop_front destroys the element. If a handler throws, this object is
        // gone but those behind it stay for the next run.
        Value metadata = pending_.front();
        pending_.pop_front();
        applyUpdate(metadata);
    }
}

void PendingUpdateController::applyUpdate(const Value& metadata) {
    if (metadata["quest"].truthy() && handlers_.dealQuests) handlers_.dealQuests(metadata["quest"]);
    if (metadata["npcAction_res"].truthy() && handlers_.dealQuests)
        handlers_.dealQuests(metadata["npcAction_res"]);
    if (metadata["UpdateQuest"].truthy() && handlers_.updateMetadataQuest)
        handlers_.updateMetadataQuest(metadata["UpdateQuest"]);
}

}  // namespace dvk
