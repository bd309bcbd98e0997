#pragma once
// The base of every command: a name, and an execute that each executable
// command replaces.

#include <string>

#include "proxy/ICommand.h"

namespace dvk {

class AbstractCommand : public virtual ICommand {
public:
    explicit AbstractCommand(std::string name) : name_(std::move(name)) {}
    // Raises "Abstract!": a command that can run provides its own.
    void execute() override;
    std::string name() const override { return name_; }
    std::string toString() const override { return "[Command = " + name_ + "]"; }
    std::string trackingCode() const override { return "none"; }

private:
    std::string name_;
};

}  // namespace dvk
