#pragma once
// Receives the answer of a command or request: its data or its fault.

#include "runtime/Value.h"

namespace dvk {

class IResponder {
public:
    virtual ~IResponder() = default;
    virtual void result(const Value& data) = 0;
    // `info` is a reply entry, the event that ended the request (an object
    // with a `type` member, see ProtocolEvent) or undefined.
    virtual void fault(const Value& info) = 0;
};

}  // namespace dvk
