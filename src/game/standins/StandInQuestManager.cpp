/*
 * Answers quest calls without holding any quest: starts are counted, and progress and dialog
 * requests are appended to lists that the accessors expose.
 */
#include "game/standins/StandInQuestManager.h"

#include "game/services/GameServices.h"
#include "runtime/Log.h"

namespace dvk {

void StandInQuestManager::init() {
    ++inits_;
    log::debug("quests: no quest file yet; ready with none");
    // Dispatched before init returns, so a listener has to be attached before the call.
    events().dispatch(INIT_FINISHED);
}

Value StandInQuestManager::updateQuestsTasks(const std::string& action, const std::string& itemId,
                                             bool, std::int32_t count, bool) {
    progress_.push_back({action, itemId, count});
    log::debug("quests: " + action + " " + itemId + " x" + std::to_string(count));
    // The answer is an empty array whatever was reported, and both flags are ignored.
    return Value::array();
}

void StandInQuestManager::showQuestDialog(const std::string& npcName) {
    dialogs_.push_back(npcName);
    log::info(std::string(QUEST_DIALOG) + " (not built yet): " + npcName);
    services().messages().showMessage(QUEST_DIALOG, nullptr);
}

}  // namespace dvk
