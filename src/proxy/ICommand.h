#pragma once
// Anything that can be executed from anywhere; server commands add the wire
// side in IAmfCommand.

#include <string>

namespace dvk {

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void execute() = 0;
    virtual std::string name() const = 0;
    virtual std::string toString() const = 0;
    virtual std::string trackingCode() const = 0;
};

}  // namespace dvk
