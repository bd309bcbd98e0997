#pragma once
// What the request queue needs of a request.

#include <cstdint>
#include <memory>
#include <string>

#include "proxy/IResponder.h"
#include "runtime/Value.h"

namespace dvk {

class GameSession;

class IGameServerRequest {
public:
    virtual ~IGameServerRequest() = default;

    virtual GameSession* sessionData() const = 0;
    // The remote operation called on the gateway.
    virtual std::string command() const = 0;
    // The further arguments of that call (a list).
    virtual Value payloads() const = 0;
    // Gets the decoded reply body as its result, or the event that ended the
    // request as its fault.
    virtual std::shared_ptr<IResponder> responder() const = 0;
    virtual std::string trackingCode() const = 0;
    virtual bool isLoggingRequest() const = 0;

    // The number of the latest send attempt, -1 before the first.
    virtual std::int32_t id() const = 0;
    virtual void setId(std::int32_t id) = 0;
    // Milliseconds since 1970 on the device clock; 0 until set.
    virtual double timeRequestSent() const = 0;
    virtual void setTimeRequestSent(double ms) = 0;
    virtual double timeResponseReceived() const = 0;
    virtual void setTimeResponseReceived(double ms) = 0;
    virtual double timeConnectionClosed() const = 0;
    virtual void setTimeConnectionClosed(double ms) = 0;
    virtual double timeCanceled() const = 0;
    virtual void setTimeCanceled(double ms) = 0;
    // The HTTP statuses seen so far, joined by ","; empty until the first.
    virtual std::string httpStatusHistory() const = 0;
    virtual void setHttpStatusHistory(std::string history) = 0;

    virtual void onRequestSendStarted() = 0;
    virtual std::string toString() const = 0;
};

}  // namespace dvk
