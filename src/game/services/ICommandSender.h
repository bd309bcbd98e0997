#pragma once
// Where the commands leave the client: the command batcher.
// Default (no batcher installed): the command is not sent; its failure
// handler hears why at once.

#include <memory>

namespace dvk {

class IAmfCommand;

class ICommandSender {
public:
    virtual ~ICommandSender() = default;
    virtual void sendCommand(std::shared_ptr<IAmfCommand> command);
};

}  // namespace dvk
