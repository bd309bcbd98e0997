/*
 * Works through a queue in which active_ marks the one request in flight. sendRequest and
 * closeConnection both end in processNextRequest, which does nothing while active_ is set, so
 * ending one request is what starts the next. A timeout puts the request back at the head of the
 * queue or fails it, while the error handlers hand the event to its responder before the base
 * class deals with it.
 */
#include "proxy/GatedGameServerProxy.h"

#include "proxy/ProtocolEvent.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace dvk {

GatedGameServerProxy::~GatedGameServerProxy() {
    timer_.dispose();
    connectionListeners_.dispose();
}

void GatedGameServerProxy::sendRequest(std::shared_ptr<IGameServerRequest> request) {
    if (!request) return;
    queue_.push_back(std::move(request));
    processNextRequest();
}

void GatedGameServerProxy::processNextRequest() {
    if (active_ || queue_.empty()) return;
    timer_.dispose();
    active_ = queue_.front();
    queue_.pop_front();
    opened_ = false;
    try {
        connection_ = performSendRequest(active_);
    } catch (const std::exception& e) {
        log::error(std::string("Sending the request failed: ") + e.what());
        // A send that throws is not retried. failActive already starts the next queued request, so
        // returning here keeps this call from replacing that request's timer.
        failActive(Value());
        return;
    }
    timer_ = Runtime::scheduler().timeout(TIMEOUT_MILLIS, [this] { onTimeout(); });
}

void GatedGameServerProxy::onTimeout() {
    if (!isTimeoutEnabled || !active_ || opened_) return;
    // If no attempt opens, sends happen at about 0, 3000 and 6000 ms and the fault comes at about
    // 9000 ms.
    if (retryCount_ >= MAX_NUM_RETRIES) {
        failActive(ProtocolEvent::make(ProtocolEvent::TIMEOUT, "the connection did not open"));
        return;
    }
    ++retryCount_;
    log::info("Performing AMF retry #" + std::to_string(retryCount_) +
              " for request = " + active_->toString());
    // closeConnection leaves retryCount_ alone and takes this request straight back from the head,
    // ahead of those waiting.
    queue_.push_front(active_);
    closeConnection();
}

void GatedGameServerProxy::failActive(const Value& event) {
    auto request = active_;
    retryCount_ = 0;
    if (request) {
        request->setTimeCanceled(Runtime::nowMs());
        // active_ is still set, so a request sent from inside the responder only joins the queue
        // until closeConnection runs.
        if (auto r = request->responder()) r->fault(event);
    }
    closeConnection();
}

void GatedGameServerProxy::closeConnection() {
    timer_.dispose();
    connectionListeners_.dispose();
    active_.reset();
    if (connection_) {
        try {
            connection_->close();
        } catch (const std::exception&) {
            // closed already
        }
        connection_.reset();
    }
    processNextRequest();
}

void GatedGameServerProxy::onConnectionOpen(const Value&) {
    opened_ = true;
    retryCount_ = 0;
}

void GatedGameServerProxy::onIoError(const Value& ev) {
    auto request = active_;
    if (request)
        if (auto r = request->responder()) r->fault(ev);
    GameServerProxy::onIoError(ev);
}

void GatedGameServerProxy::onSecurityError(const Value& ev) {
    if (active_)
        if (auto r = active_->responder()) r->fault(ev);
    GameServerProxy::onSecurityError(ev);
}

void GatedGameServerProxy::onError(const Value& ev) {
    if (active_)
        if (auto r = active_->responder()) r->fault(ev);
    GameServerProxy::onError(ev);
}

void GatedGameServerProxy::onBadReply(const Value& ev) {
    if (active_)
        if (auto r = active_->responder()) r->fault(ev);
    GameServerProxy::onBadReply(ev);
}

}  // namespace dvk
