#pragma once
// A command that travels to the gateway: its wire name, parameters, quest
// records and the responder that receives its reply entry or fault.

#include <memory>
#include <string>

#include "proxy/ICommand.h"
#include "proxy/IResponder.h"
#include "runtime/Value.h"

namespace dvk {

class IAmfCommand : public virtual ICommand {
public:
    // The command path, sent as the wire name (e.g. "building/Move").
    virtual std::string command() const = 0;
    // A list: empty, or one object of named parameters (only that one is signed).
    virtual Value params() const = 0;
    // A list of quest-progress records; never undefined.
    virtual Value updateQuest() const = 0;
    virtual std::shared_ptr<IResponder> responder() const = 0;
    virtual bool isSynchronous() const = 0;
    virtual bool isLoggingCommand() const = 0;
    // Told each time a request carrying the command has been sent.
    virtual void onRequestSendStarted() = 0;
};

}  // namespace dvk
