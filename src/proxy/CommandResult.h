#pragma once
// One entry of a reply's `response` list, and the rule that tells a success
// from a failure: a truthy status and no own `errorCode` in `data`.

#include <string>

#include "runtime/Value.h"

namespace dvk {

struct CommandResult {
    std::string commandName;
    Value status;
    Value data;
    Value errorCode;  // undefined unless the entry carries one
    Value errorMsg;

    static CommandResult from(const Value& entry);
    Value toValue() const;
    static bool isSuccess(const Value& entry);
};

}  // namespace dvk
