/*
 * Handles the replies to the quest commands and decides whether a progress update is sent. State
 * is stored before a callback runs: the quest service takes in a completion, and the player takes
 * the tutorial step, so callbacks find both up to date.
 */
#include "game/business/QuestCommands.h"

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"

namespace dvk {

void QuestFinishedCommand::onSuccess(const Value& data) {
    services().quests().onQuestUpdated(data);
    if (callback_) callback_();
}

void GetUserQuestCommand::onSuccess(const Value& data) {
    Player* player = GameObjectManager::getInstance().activePlayer();
    // A reply without a tutorial part, or one that comes with no active player, leaves the step
    // alone; the quests are still handed on.
    if (data.has("tutorial") && player)
        player->userTutorialStepid = data["tutorial"]["stepid"].toInt32();
    if (callback_) callback_(data["quest"]);
}

QuestUpdataCommand::QuestUpdataCommand(const Value& questId, int taskId, int complete,
                                       const std::string& itemId, bool byCash)
    : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value::object({{"questId", questId},
                                                                   {"taskId", taskId},
                                                                   {"complete", complete},
                                                                   {"itemId", itemId},
                                                                   {"isbycash", byCash}})) {
    // Asked once, at construction; a quest that comes on offer later does not make this command
    // send.
    showing_ = services().quests().inShowingQuest(questId.toString());
}

void QuestUpdataCommand::execute() {
    if (showing_) sendToController();
}

}  // namespace dvk
