/*
 * Takes a server command from construction to its answer. Quest records and parameters are
 * gathered in the command first, then sendToController() hands it over, and the responder leads
 * the reply to onSuccess or onFailure. Unless a command replaces onFailure, a failure ends in
 * defaultFailure(), which marks the player's state stale before it reports anything.
 */
#include "game/business/AbstractAmfCommand.h"

#include "game/business/AmfErrorManager.h"
#include "game/business/PlayerResync.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "proxy/ProtocolEvent.h"

namespace dvk {

// Anything but undefined becomes the single element of the list: {act: "get"} turns into [{act:
// "get"}], and an empty object into [{}], which is not an empty list.
AbstractAmfCommand::AbstractAmfCommand(std::string name, std::string command, Value params,
                                       bool synchronous)
    : AbstractCommand(std::move(name)),
      command_(std::move(command)),
      params_(params.isUndefined() ? Value::array() : Value::array({params})),
      synchronous_(synchronous) {
    // The responder lives in the command, so `this` outlives it.
    responder_ = Responder::make([this](const Value& data) { onSuccess(data); },
                                 [this](const Value& info) {
                                     onFailure(info);
                                     // The follow-up comes after onFailure, so it sees the failure
                                     // already handled; a success does not run it. It is moved
                                     // into a local first, so it stays valid even if it installs a
                                     // new one while running.
                                     if (auto after = std::move(afterFailure_)) after();
                                 });
}

void AbstractAmfCommand::updateQuestPush(const Value& list) {
    if (!list.isArray()) return;
    // Elements are added one by one to keep the list flat: two records from one action and one
    // from another give three entries, not two nested lists.
    for (std::size_t i = 0; i < list.size(); ++i) updateQuest_.push(list[i]);
}

void AbstractAmfCommand::onRequestSendStarted() {
    if (onConnectionOpen_) onConnectionOpen_();
}

// shared_from_this() throws std::bad_weak_ptr unless a shared_ptr already owns the command, so
// this cannot be called from a constructor or on a stack object.
void AbstractAmfCommand::sendToController() {
    services().commands().sendCommand(std::static_pointer_cast<IAmfCommand>(shared_from_this()));
}

// The last argument is what separates the quest helpers: false here means the records travel only
// with this command, true lets the quest manager send the progress itself.
void AbstractAmfCommand::pushQuest(const std::string& action, const std::string& item,
                                   std::int32_t count) {
    updateQuestPush(services().quests().updateQuestsTasks(action, item, false, count, false));
}

void AbstractAmfCommand::reportQuest(const std::string& action, const std::string& item,
                                     std::int32_t count) {
    services().quests().updateQuestsTasks(action, item, false, count, true);
}

void AbstractAmfCommand::reportAndPushQuest(const std::string& action, const std::string& item,
                                            std::int32_t count) {
    updateQuestPush(services().quests().updateQuestsTasks(action, item, false, count, true));
}

// Creates the parameter object on first use, so a command made with an empty list can be filled
// afterwards. Element zero has to be an object.
void AbstractAmfCommand::setParam(const std::string& key, Value v) {
    if (params_.size() == 0) params_.push(Value::object());
    params_[0].asObject().set(key, std::move(v));
}

// Chooses between three endings: a fault with an errorCode ends an unfinished start-up, the same
// fault later opens the error popup, and a fault without a code goes to the server error screen.
void AbstractAmfCommand::defaultFailure(const Value& info) {
    // Whatever the sender changed before sending may now differ from the
    // server: the next load of the player's state rebuilds it.
    PlayerResync::markStale();
    if (info.isObject() && info.asObject().has("errorCode")) {
        // Before the first map there is no home to return to: the start-up
        // ends at once with the server's code and message.
        if (!services().root().isStartupComplete()) {
            // Code 12 with the message "busy" reads "error code 12: busy"; with no showable
            // message the colon is left out too.
            std::string reason = "error code " + info["errorCode"].toString();
            if (std::string m = AmfErrorManager::shownText(info["errorMsg"]); !m.empty())
                reason += ": " + m;
            GameLog::printError("start-up: a command was answered with ", reason);
            services().root().onStartupFailure(
                StartupFailure(AppConfig::text.getText("server_error"), reason));
            return;
        }
        AmfErrorManager::getInstance().showError(info);
        return;
    }
    // A fault without a code may be of any kind: an object is described, undefined gives an empty
    // reason, and the rest is turned into text.
    const std::string reason = info.isObject()      ? ProtocolEvent::describe(info)
                               : info.isUndefined() ? ""
                                                    : info.toString();
    GameLog::printError(reason);
    services().root().showServerError(
        StartupFailure(AppConfig::text.getText("server_error"), reason));
}

}  // namespace dvk
