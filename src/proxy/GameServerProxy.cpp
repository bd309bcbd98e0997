/*
 * Makes one attempt to send a request: number it, build its address, open a new connection, attach
 * listeners and responder, post, then record the sent time. The answer returns through the
 * AMFResponder made here to the request's own responder, while stream events go to the virtual
 * handlers that a derived proxy can override. Listeners are kept for one connection at a time.
 */
#include "proxy/GameServerProxy.h"

#include <cctype>
#include <cmath>

#include "proxy/GameSession.h"
#include "proxy/ProtocolEvent.h"
#include "proxy/ProtocolServices.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace dvk {

namespace {

std::string urlEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: isalnum is undefined for negative values, and the shift below
    // must give an index from 0 to 15. For '/', 0x2F, the two halves are 2 and 15, which gives
    // "%2F".
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

void showServerErrorPopup(const std::string& reason) {
    const auto& services = ProtocolServices::current();
    // Does nothing when no popup function is installed.
    if (services.showServerErrorPopup) services.showServerErrorPopup(reason);
}

}  // namespace

void GameServerProxy::sendRequest(std::shared_ptr<IGameServerRequest> request) {
    try {
        // Holding the connection here keeps it alive after this method returns, while its reply is
        // pending. When the send throws, the assignment is not reached and the previous connection
        // stays.
        lastConnection_ = performSendRequest(request);
    } catch (const std::exception& e) {
        log::error(std::string("Sending request failed: ") + e.what());
    }
}

std::string GameServerProxy::requestAddress(const IGameServerRequest& request) const {
    // Reads the id of this attempt but the sent time of the one before, which is 0 on a first
    // send.
    std::string address = gateway_ + "?r=" + std::to_string(request.id()) +
                          "&timeRequestSent=" + numberToString(request.timeRequestSent());
    GameSession* session =
        request.sessionData() ? request.sessionData() : GameSession::activeSession();
    // The key stays the same between re-sends, unlike the request id, which gathers retry history.
    // Without a session or a key the parameter is left out.
    if (session && !session->requestKey().empty())
        address += "&rid=" + urlEncode(session->requestKey());
    return address;
}

void GameServerProxy::onIoError(const Value& event) {
    closeConnection();
    // An event that is not an object gives the popup an empty reason.
    showServerErrorPopup(event.isObject() ? ProtocolEvent::describe(event) : std::string());
}

void GameServerProxy::onStatusReply(const std::shared_ptr<IGameServerRequest>& request,
                                    const Value& body) {
    std::string text = body.isObject()
                           ? body["code"].toString() + " " + body["description"].toString()
                           : body.toString();
    log::error("Request answered with a status: " + text);
    // Wrapped as an event because fault handlers such as BatchRequest::dispatchFailure describe
    // their argument as one; the server's own body travels along under "body".
    Value ev = ProtocolEvent::make(ProtocolEvent::STATUS, "the server answered with a status");
    ev.set("body", body);
    if (auto r = request->responder()) r->fault(ev);
}

std::shared_ptr<AMFConnection> GameServerProxy::performSendRequest(
    const std::shared_ptr<IGameServerRequest>& request) {
    // The counter is shared by all proxies and grows with each attempt, so a re-sent request gets
    // a new id. It must be set before requestAddress, which writes it into the address.
    std::int32_t count = ++numRequestsStarted_;
    request->setId(count);
    std::string address = requestAddress(*request);
    AmfGameSession snapshot(request->sessionData());
    auto connection = AMFConnection::create(address);
    // The connection's responder must not keep the request alive. A reply that arrives after the
    // request was released is dropped.
    std::weak_ptr<IGameServerRequest> weak = request;
    auto responder = std::make_shared<AMFResponder>(
        [weak](const Value& body) {
            auto r = weak.lock();
            if (!r) return;
            // Stored before the handlers run and the close time after them, so the gap between the
            // two is the time spent handling the result.
            r->setTimeResponseReceived(Runtime::nowMs());
            if (auto resp = r->responder()) resp->result(body);
            r->setTimeConnectionClosed(Runtime::nowMs());
        },
        [this, weak](const Value& body) {
            if (auto r = weak.lock()) onStatusReply(r, body);
        });
    // Drops the listeners of the previous connection first, so that its late events are not taken
    // for events of this one.
    connectionListeners_.dispose();
    connectionListeners_ += connection->listen(ProtocolEvent::HTTP_STATUS,
                                               [this](Event& e) { onHttpStatus(e.data()); });
    connectionListeners_ +=
        connection->listen(ProtocolEvent::OPEN, [this](Event& e) { onConnectionOpen(e.data()); });
    connectionListeners_ +=
        connection->listen(ProtocolEvent::COMPLETE, [this](Event& e) { onComplete(e.data()); });
    connectionListeners_ +=
        connection->listen(ProtocolEvent::IO_ERROR, [this](Event& e) { onIoError(e.data()); });
    connectionListeners_ += connection->listen(ProtocolEvent::SECURITY_ERROR,
                                               [this](Event& e) { onSecurityError(e.data()); });
    connectionListeners_ +=
        connection->listen(ProtocolEvent::ERROR, [this](Event& e) { onError(e.data()); });
    connectionListeners_ +=
        connection->listen(ProtocolEvent::BAD_REPLY, [this](Event& e) { onBadReply(e.data()); });
    // Listeners are attached before this call so that events raised while posting are not missed.
    // If it throws, the sent time keeps its earlier value and onRequestSendStarted is not called.
    connection->call(request->command(), responder, snapshot, request->payloads());
    log::debug("Sending request " + std::to_string(count) + " = " + request->toString());
    // Whole milliseconds: a re-send names this time in its address.
    request->setTimeRequestSent(std::floor(Runtime::nowMs()));
    request->onRequestSendStarted();
    return connection;
}

}  // namespace dvk
