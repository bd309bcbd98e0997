#pragma once
// One send attempt of a request through a new AMFConnection, and the base
// handling of the connection's events. The queue in use derives from it.

#include <memory>
#include <string>

#include "proxy/AMFConnection.h"
#include "proxy/IGameServerProxy.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class GameServerProxy : public IGameServerProxy {
public:
    GameServerProxy(std::string gateway, std::uint16_t objectEncoding = 3)
        : gateway_(std::move(gateway)), objectEncoding_(objectEncoding) {}
    ~GameServerProxy() override = default;

    // The base proxy sends at once, logging and dropping any error.
    void sendRequest(std::shared_ptr<IGameServerRequest> request) override;
    std::int32_t requestQueueSize() const override { return 0; }

    const std::string& gateway() const { return gateway_; }
    // Send attempts of all requests since the program started.
    static std::int32_t numRequestsStarted() { return numRequestsStarted_; }
    static void resetCounters() { numRequestsStarted_ = 0; }

protected:
    std::shared_ptr<AMFConnection> performSendRequest(
        const std::shared_ptr<IGameServerRequest>& request);
    // The request address: gateway ?r= attempt &timeRequestSent= previous send
    // &rid= the request's key, so that the gateway can answer a re-sent
    // request from its record instead of running its commands twice.
    std::string requestAddress(const IGameServerRequest& request) const;

    virtual void onConnectionOpen(const Value&) {}
    virtual void onHttpStatus(const Value&) {}
    virtual void onComplete(const Value&) { closeConnection(); }
    virtual void onIoError(const Value&);
    virtual void onSecurityError(const Value&) { closeConnection(); }
    virtual void onError(const Value&) { closeConnection(); }
    virtual void onBadReply(const Value&) { closeConnection(); }
    virtual void closeConnection() {}
    // A reply with the status kind: the request's responder gets it as a fault.
    virtual void onStatusReply(const std::shared_ptr<IGameServerRequest>& request,
                               const Value& body);

    ListenerGroup connectionListeners_;

private:
    std::string gateway_;
    std::uint16_t objectEncoding_;
    std::shared_ptr<AMFConnection> lastConnection_;
    static inline std::int32_t numRequestsStarted_ = 0;
};

}  // namespace dvk
