/*
 * One command class serves several queue actions, told apart by the act string that is both sent
 * and kept for reading the reply.
 */
#pragma once
// "CleanTimeQueueCommand": reads or clears the cool-down time queues.

#include <functional>

#include "game/business/AbstractAmfCommand.h"

namespace dvk {

class CleanTimeQueueCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "CleanTimeQueueCommand";
    static constexpr const char* CLEANACTIVATETIME = "cleanactivatetime";
    static constexpr const char* CLEANTIMES = "cleantimes";
    static constexpr const char* GETQUEUE = "getqueue";
    static constexpr const char* GETALL = "getall";
    // The spelling is part of the request. Like CLEANTIMES, this action has no storing branch, so
    // its reply reaches only the callback.
    static constexpr const char* COMPELTE = "compelte";

    CleanTimeQueueCommand(const std::string& act, int queueId, double price,
                          std::function<void(const Value&)> callback = {});

protected:
    void onSuccess(const Value& data) override;

private:
    std::string act_;
    std::function<void(const Value&)> callback_;
};

}  // namespace dvk
