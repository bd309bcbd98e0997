/*
 * Declares commands that are sent as soon as they are executed, each with its own wire name. The
 * constructors fix the parameters, and the overridden onSuccess applies the reply. The callbacks
 * are optional and belong to success alone: a failure goes through the base class without running
 * them.
 */
#pragma once
// The activity commands: "Activity", "ActivityGiftBag", "DailyLogin" and
// "PromotionAPI".

#include <functional>

#include "game/business/AbstractAmfCommand.h"

namespace dvk {

// Asks about one activity and files the answer under that activity's name.
class ActivityCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "Activity";
    // With the defaults, an act "x" is sent as {act: "x", mod: "get"}.
    ActivityCommand(const std::string& act, const std::string& mod = "get",
                    std::function<void(const Value&)> callback = {})
        : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE),
                                        Value::object({{"act", act}, {"mod", mod}})),
          act_(act),
          callback_(std::move(callback)) {}

protected:
    void onSuccess(const Value& data) override;

private:
    // Kept because the reply is stored under the name that was asked for, not under one read from
    // the reply.
    std::string act_;
    std::function<void(const Value&)> callback_;
};

class ActivityGiftBagCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "ActivityGiftBag";
    // The id is sent as "activityid"; the parameter names are part of the wire format and must not
    // follow a rename of the C++ arguments.
    ActivityGiftBagCommand(const std::string& act, int id = 0,
                           std::function<void(const Value&)> callback = {})
        : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE),
                                        Value::object({{"act", act}, {"activityid", id}})),
          act_(act),
          id_(id),
          callback_(std::move(callback)) {}

protected:
    void onSuccess(const Value& data) override;

private:
    std::string act_;
    // Also picks the HUD entry to close once the gift bag's reward has arrived.
    int id_;
    std::function<void(const Value&)> callback_;
};

class DailyLoginCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "DailyLogin";
    // `callback` runs after a success reply has been applied.
    explicit DailyLoginCommand(const std::string& act = "", int rewardId = 0,
                               std::function<void(const Value&)> callback = {})
        : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE),
                                        Value::object({{"act", act}, {"rewardId", rewardId}})),
          callback_(std::move(callback)) {}

protected:
    void onSuccess(const Value& data) override;

private:
    // May be empty; the reply handler tests it before the call.
    std::function<void(const Value&)> callback_;
};

// Takes no callback: its reply either queues a promotion popup or finishes the activity.
class PromotionAPICommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "PromotionAPI";
    // Hands the base no parameter object, so the parameter list goes out empty.
    PromotionAPICommand() : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value()) {}

protected:
    void onSuccess(const Value& data) override;
};

}  // namespace dvk
