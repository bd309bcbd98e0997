#include "proxy/BatchResponse.h"

namespace dvk {

BatchResponse BatchResponse::from(const Value& body) {
    BatchResponse r;
    r.metadata = body["metadata"];
    if (body["response"].isArray()) r.response = body["response"];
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
        if (entry["commandName"].isString() && entry["commandName"].asString() == commandName)
            return entry;
    }
    return Value();
}

}  // namespace dvk
