/*
 * Sends one queue action and stores the reply according to that action, since the queue data
 * arrives under different keys and shapes. The callback then gets the raw reply, after the stores
 * are done.
 */
#include "game/business/CleanTimeQueueCommand.h"

#include "game/business/TimeQueueReply.h"
#include "game/services/GameServices.h"

namespace dvk {

CleanTimeQueueCommand::CleanTimeQueueCommand(const std::string& act, int queueId, double price,
                                             std::function<void(const Value&)> callback)
    : AbstractSynchronousAmfCommand(
          DVK_WIRE(WIRE),
          Value::object({{"act", act}, {"activityid", queueId}, {"cash_cost", price}})),
      act_(act),
      callback_(std::move(callback)) {}

void CleanTimeQueueCommand::onSuccess(const Value& data) {
    if (act_ == CLEANACTIVATETIME) {
        timequeue::store(data["usertimequeue"]);
        timequeue::setPoints(data["Account"]["points"]);
    } else if (act_ == GETQUEUE) {
        timequeue::store(data["usertimequeueone"]);
    } else if (act_ == GETALL) {
        // Here the same key holds a list, whereas the clearing action stores it as a single queue.
        const Value& list = data["usertimequeue"];
        for (std::size_t i = 0; i < list.size(); ++i) timequeue::store(list[i]);
    }
    // Reached for every action, including those that store nothing.
    services().root().hideMask();
    if (callback_) callback_(data);
}

}  // namespace dvk
