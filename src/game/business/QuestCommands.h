/*
 * Declares three commands that complete a quest, fetch the player's quests and report progress on
 * a task. The first two hand over to an optional callback after their reply has been applied. The
 * third is gated by a flag taken when it is made.
 */
#pragma once
// The quest commands: "quest/Complete", "GetUserQuest" and "quest/Update".

#include <functional>

#include "game/business/AbstractAmfCommand.h"

namespace dvk {

class QuestFinishedCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "quest/Complete";
    QuestFinishedCommand(const Value& questId, std::function<void()> callback)
        : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value::object({{"questId", questId}})),
          callback_(std::move(callback)) {}

protected:
    void onSuccess(const Value& data) override;

private:
    std::function<void()> callback_;
};

class GetUserQuestCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "GetUserQuest";
    // The callback receives the reply's "quest" value by reference, so it should copy what it
    // needs beyond the call.
    explicit GetUserQuestCommand(std::function<void(const Value& quests)> callback)
        : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value()), callback_(std::move(callback)) {}

protected:
    void onSuccess(const Value& data) override;

private:
    std::function<void(const Value&)> callback_;
};

// Sends only when the quest was on offer when the command was made.
class QuestUpdataCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "quest/Update";
    QuestUpdataCommand(const Value& questId, int taskId, int complete,
                       const std::string& itemId = "", bool byCash = false);
    // Sends nothing, without an error, when the flag is false.
    void execute() override;
    // Lets the caller tell whether execute() will send.
    bool wasShowing() const { return showing_; }

private:
    bool showing_ = false;
};

}  // namespace dvk
