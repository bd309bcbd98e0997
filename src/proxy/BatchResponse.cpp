/*
 * Reads a decoded reply body into metadata and a list of entries, and looks entries up by command
 * name for BatchRequest.
 */
#include "proxy/BatchResponse.h"

#include "runtime/Log.h"
#include "runtime/ValueList.h"

namespace dvk {

// An absent or null response leaves the empty list without a log line; entryFor then finds nothing
// and BatchRequest faults the commands.
BatchResponse BatchResponse::from(const Value& body) {
    BatchResponse r;
    r.metadata = body["metadata"];
    if (auto list = asProtocolList(body["response"]))
        r.response = std::move(*list);
    else if (!body["response"].isNullish())
        log::error("Batch reply: its response is not a list; no command is answered by it");
    return r;
}

Value BatchResponse::toValue() const {
    Value v = Value::object();
    if (!metadata.isUndefined()) v.set("metadata", metadata);
    v.set("response", response);
    return v;
}

Value BatchResponse::entryFor(const std::string& commandName) const {
    for (std::size_t i = 0; i < response.size(); ++i) {
        const Value& entry = response[i];
        // The name must be a string and match exactly, including case.
        if (entry["commandName"].isString() && entry["commandName"].asString() == commandName)
            return entry;
    }
    return Value();
}

}  // namespace dvk
