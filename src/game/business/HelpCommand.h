#pragma once
// The friend-help commands: "Help" on a friend's building or garbage during
// a visit, and "ConfirmHelp" on one's own.

#include "game/business/AbstractAmfCommand.h"

namespace dvk {

struct Product;

class HelpCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "Help";
    HelpCommand(int dataid, const std::string& itemType, const std::string& helpKind,
                const std::string& itemId, const Product* product);
};

class ConfirmHelpCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "ConfirmHelp";
    ConfirmHelpCommand(int helperGameuid, const std::string& answer)
        : AbstractSynchronousAmfCommand(
              DVK_WIRE(WIRE), Value::object({{"fgameuid", helperGameuid}, {"type", answer}})) {}
};

// "UpdateUserTutorial": the tutorial step the player reached.
class UpdateUserTutorialCommand : public AbstractAsyncPlayerActionAmfCommand {
public:
    static constexpr const char* WIRE = "UpdateUserTutorial";
    explicit UpdateUserTutorialCommand(int stepId)
        : AbstractAsyncPlayerActionAmfCommand(DVK_WIRE(WIRE), Value::object({{"stepid", stepId}})) {
    }
};

// "ReportEvent": a client event for the server's log.
class ServerLog : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "ReportEvent";
    ServerLog(const std::string& action, const std::string& message)
        : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE),
                                        Value::object({{"action", action}, {"msg", message}})) {}
};

}  // namespace dvk
