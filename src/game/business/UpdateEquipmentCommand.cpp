/*
 * Sends the gear requests and passes their replies to the gear screen. The act chosen at
 * construction is kept because it decides how the reply is handled: strengthening shows its
 * result, reading the queue opens the popup, and another act, such as a switchover, needs no step
 * here.
 */
#include "game/business/UpdateEquipmentCommand.h"

#include "game/business/TimeQueueReply.h"
#include "game/quest/TaskActions.h"
#include "game/services/GameServices.h"
#include "game/util/GameLog.h"

namespace dvk {

UpdateEquipmentCommand::UpdateEquipmentCommand(const std::string& act, const Value& removed,
                                               const Value& added, const Value& id, int cost)
    : AbstractSynchronousAmfCommand(
          DVK_WIRE(WIRE), Value::object({{"act", act},
                                         {"oldArr", removed.isArray() ? removed : Value::array()},
                                         {"newArr", added.isArray() ? added : Value::array()},
                                         {"id", id.isUndefined() ? Value(Null{}) : id},
                                         {"cost", cost}})),
      act_(act) {
    // This happens at construction, before the reply tells whether the strengthening worked.
    if (act == STRENGtHEN)
        reportAndPushQuest(TaskActions::QIANGHUAZHUANBEI, id.isNullish() ? "" : id.toString(), 1);
}

void UpdateEquipmentCommand::onSuccess(const Value& data) {
    if (act_ == STRENGtHEN) {
        // Stored first, so that the screen's time update already finds the new record on the
        // player.
        timequeue::store(data["usertimequeueone"]);
        services().petEquipment().strengthenUpdateTime();
        const Value& suc = data["suc"];
        // A reply can arrive normally and still mean a failed attempt: only a `suc` that converts
        // to 1 counts as success.
        services().petEquipment().strengthenResult(suc.toNumber() == 1);
    } else if (act_ == GETTIMEQUEUE) {
        // The mask goes with every reply; a reply without the queue opens
        // nothing.
        services().root().hideMask();
        if (!data.has("usertimequeueone")) {
            GameLog::printError("pet/UpdateEquipment gettimequeue: reply without usertimequeueone");
            return;
        }
        timequeue::store(data["usertimequeueone"]);
        services().petEquipment().strengthenChangeTab("");
        services().petEquipment().showStrengthenPopup();
        services().petEquipment().strengthenUpdateTime();
    }
}

}  // namespace dvk
