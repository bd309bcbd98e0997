/*
 * Converts a reply entry to and from its typed form and decides whether it counts as a success.
 */
#include "proxy/CommandResult.h"

namespace dvk {

CommandResult CommandResult::from(const Value& entry) {
    CommandResult r;
    r.commandName = entry["commandName"].isNullish() ? "" : entry["commandName"].toString();
    r.status = entry["status"];
    r.data = entry["data"];
    r.errorCode = entry["errorCode"];
    r.errorMsg = entry["errorMsg"];
    return r;
}

Value CommandResult::toValue() const {
    Value v = Value::object({{"commandName", commandName}, {"status", status}});
    if (!data.isUndefined()) v.set("data", data);
    if (!errorCode.isUndefined()) v.set("errorCode", errorCode);
    if (!errorMsg.isUndefined()) v.set("errorMsg", errorMsg);
    return v;
}

// An entry with status 1 and data {errorCode: 5} is a failure. An errorCode beside status, outside
// data, is not looked at here.
bool CommandResult::isSuccess(const Value& entry) {
    if (!entry["status"].truthy()) return false;
    return !entry["data"].has("errorCode");
}

}  // namespace dvk
