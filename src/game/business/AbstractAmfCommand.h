#pragma once
// A server command: its wire name (also its name, so that the reply entry
// named after the wire name reaches it), its parameter list (empty or one
// object of named parameters), its quest-progress records and a responder
// made from its own onSuccess and onFailure. Commands are made with
// std::make_shared and executed once.

#include <functional>
#include <memory>
#include <string>

#include "game/business/AbstractCommand.h"
#include "proxy/IAmfCommand.h"
#include "proxy/Responder.h"

namespace dvk {

class AbstractAmfCommand : public AbstractCommand,
                           public IAmfCommand,
                           public std::enable_shared_from_this<AbstractAmfCommand> {
public:
    // `params` is the parameter object, or undefined for an empty list.
    AbstractAmfCommand(std::string name, std::string command, Value params,
                       bool synchronous = true);

    std::string command() const override { return command_; }
    Value params() const override { return params_; }
    Value updateQuest() const override { return updateQuest_; }
    void setUpdateQuest(Value list) { updateQuest_ = list.isArray() ? list : Value::array(); }
    // Appends the records of a list; anything that is not a list changes nothing.
    void updateQuestPush(const Value& list);
    std::shared_ptr<IResponder> responder() const override { return responder_; }
    bool isSynchronous() const override { return synchronous_; }
    bool isLoggingCommand() const override { return false; }
    void setOnConnectionOpenCallback(std::function<void()> fn) {
        onConnectionOpen_ = std::move(fn);
    }
    void onRequestSendStarted() override;
    // Runs once after the failure handling: a work order waiting for this
    // command ends there, so the avatar's queue goes on.
    void setAfterFailure(std::function<void()> fn) { afterFailure_ = std::move(fn); }

    // The parameter object (an empty object for an empty list).
    Value paramObject() const { return params_.size() > 0 ? params_[0] : Value::object(); }

    // The default failure handling, shared by every command that keeps it.
    static void defaultFailure(const Value& info);

    // Replaces one parameter (deferred moves take their id at sending).
    void setParameter(const std::string& key, Value v) { setParam(key, std::move(v)); }

    // Hands the command to the command controller.
    void sendToController();

protected:
    virtual void onSuccess(const Value& /*data*/) {}
    virtual void onFailure(const Value& info) { defaultFailure(info); }
    // Collects the quest records of one action into the command.
    void pushQuest(const std::string& action, const std::string& item = "", std::int32_t count = 1);
    // Reports progress that the quest manager sends itself (records dropped).
    static void reportQuest(const std::string& action, const std::string& item = "",
                            std::int32_t count = 1);
    // Both: the manager sends the progress itself and the records also ride
    // with this command.
    void reportAndPushQuest(const std::string& action, const std::string& item = "",
                            std::int32_t count = 1);
    void setParam(const std::string& key, Value v);

private:
    std::string command_;
    Value params_;
    Value updateQuest_ = Value::array();
    bool synchronous_;
    std::function<void()> onConnectionOpen_;
    std::function<void()> afterFailure_;
    std::shared_ptr<Responder> responder_;
};

// The base of most commands: sent at once.
class AbstractSynchronousAmfCommand : public AbstractAmfCommand {
public:
    AbstractSynchronousAmfCommand(std::string name, std::string command, Value params)
        : AbstractAmfCommand(std::move(name), std::move(command), std::move(params), true) {}
    void execute() override { sendToController(); }
};

// The base of player-action commands: performAction runs first.
class AbstractAsyncPlayerActionAmfCommand : public AbstractAmfCommand {
public:
    AbstractAsyncPlayerActionAmfCommand(std::string name, std::string command, Value params)
        : AbstractAmfCommand(std::move(name), std::move(command), std::move(params), true) {}
    void execute() override {
        performAction();
        sendToController();
    }

protected:
    virtual void performAction() {}
};

// Makes a command whose name and path are the same wire name.
#define DVK_WIRE(name) name, name

}  // namespace dvk
