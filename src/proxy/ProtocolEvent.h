#pragma once
// The events of a connection and what a failed request hands its responder:
// an object {type, text} (plus `status` or `body` where they apply).

#include <string>

#include "runtime/Value.h"

namespace dvk::ProtocolEvent {

inline constexpr const char* OPEN = "open";
inline constexpr const char* HTTP_STATUS = "httpStatus";
inline constexpr const char* IO_ERROR = "ioError";
inline constexpr const char* SECURITY_ERROR = "securityError";
inline constexpr const char* ERROR = "error";
inline constexpr const char* COMPLETE = "complete";
// The server answered, but not with a usable reply: an HTTP status other
// than 200, bytes that do not decode, or no answer to the call.
inline constexpr const char* BAD_REPLY = "badReply";
// Fault kinds handed to responders besides the transport errors above.
inline constexpr const char* TIMEOUT = "timeout";
inline constexpr const char* STATUS = "status";

inline Value make(const std::string& type, const std::string& text) {
    return Value::object({{"type", type}, {"text", text}});
}
// "type: text" for log lines.
inline std::string describe(const Value& ev) {
    if (!ev.isObject()) return ev.isUndefined() ? "" : ev.toString();
    return ev["type"].toString() + ": " + ev["text"].toString();
}

}  // namespace dvk::ProtocolEvent
