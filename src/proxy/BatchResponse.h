#pragma once
// The body of a gateway reply: metadata (server_time, Account, quest data and
// more) and the per-command entries.

#include <vector>

#include "proxy/CommandResult.h"
#include "runtime/Value.h"

namespace dvk {

struct BatchResponse {
    Value metadata;  // undefined when absent
    Value response = Value::array();

    static BatchResponse from(const Value& body);
    Value toValue() const;
    // The first entry named `commandName`, or undefined.
    Value entryFor(const std::string& commandName) const;
};

}  // namespace dvk
