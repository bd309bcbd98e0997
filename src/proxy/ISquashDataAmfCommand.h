#pragma once
// A command of which only the latest one per key needs to reach the server.

#include <string>

#include "proxy/ICommand.h"
#include "runtime/Value.h"

namespace dvk {

class ISquashDataAmfCommand : public virtual ICommand {
public:
    virtual std::string key() const = 0;
    virtual Value value() const = 0;
};

}  // namespace dvk
