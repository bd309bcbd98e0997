/*
 * Builds the removal request, choosing the server path from the object's kind, and pushes the
 * quest entry at construction rather than on the reply.
 */
#include "game/business/DestroyCommand.h"

#include "game/quest/TaskActions.h"

namespace dvk {

namespace {
// Only the exact string "pet" selects the pet path; any other kind, such as "prop", goes to the
// building path. The result points to a static constant, so it stays valid.
const char* pathOf(const std::string& kind) {
    return kind == "pet" ? DestroyCommand::PET_WIRE : DestroyCommand::WIRE;
}
}  // namespace

DestroyCommand::DestroyCommand(const std::string& dataid, const std::string& kindId,
                               const std::string& kind, std::function<void()> callback, int tileX,
                               int tileY)
    : AbstractSynchronousAmfCommand(pathOf(kind), pathOf(kind),
                                    Value::object({{"dataid", dataid},
                                                   {"itemid", kindId},
                                                   {"itemtype", kind},
                                                   {"iso_x", tileX},
                                                   {"iso_y", tileY}})),
      callback_(std::move(callback)) {
    pushQuest(TaskActions::CLEAN, kindId);
}

}  // namespace dvk
