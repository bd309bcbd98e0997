/*
 * Sends queued requests one at a time, allows each a single retry and keeps statistics on the
 * outcome. The event handlers and onTimeout record what happened in state_ and lastError_, and
 * closeConnection reads these to decide between finishing, retrying and giving up. State must
 * therefore be set before closing begins. retryCount_ belongs to the active request: it selects
 * the timeout, decides whether the request id is new or extended, and returns to 0 before another
 * request starts.
 */
#include "proxy/SpecialGameServerProxy.h"

#include <cmath>

#include "proxy/GameSession.h"
#include "proxy/ProtocolEvent.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace dvk {

namespace {

// Rounds to the nearest whole number, halves upward: 7 seconds over 2 requests is 3.5 and gives 4.
// A count of zero gives 0 instead of dividing.
std::int32_t average(double total, std::int32_t count) {
    if (count == 0) return 0;
    return static_cast<std::int32_t>(std::floor(total / count + 0.5));
}

}  // namespace

SpecialGameServerProxy::~SpecialGameServerProxy() {
    timer_.dispose();
    connectionListeners_.dispose();
}

void SpecialGameServerProxy::resetStatistics() {
    numRequestAttempts = numRequestSucceeds = numRequestFailures = numRequestBadCloseErrors = 0;
    totalRequestTimeSeconds = successRequestTimeSeconds = failureRequestTimeSeconds = 0;
    // One slot per retry number, matching the seven that retryDetailsStr prints.
    requestAttemptCounts.assign(7, 0);
    isTimeoutEnabled = true;
    resetCounters();
}

std::int32_t SpecialGameServerProxy::avgRequestTimeSecs() {
    return average(totalRequestTimeSeconds, numRequestAttempts);
}
std::int32_t SpecialGameServerProxy::avgSuccessRequestTimeSecs() {
    return average(successRequestTimeSeconds, numRequestSucceeds);
}
std::int32_t SpecialGameServerProxy::avgFailureRequestTimeSecs() {
    return average(failureRequestTimeSeconds, numRequestFailures);
}

// For example "[5,2,0,0,0,0,0] {1}" means five first attempts, two second ones and one close that
// raised no error.
std::string SpecialGameServerProxy::retryDetailsStr() {
    std::string s = "[";
    for (std::size_t i = 0; i < 7; ++i) {
        if (i) s += ",";
        s += std::to_string(i < requestAttemptCounts.size() ? requestAttemptCounts[i] : 0);
    }
    return s + "] {" + std::to_string(numRequestBadCloseErrors) + "}";
}

void SpecialGameServerProxy::sendRequest(std::shared_ptr<IGameServerRequest> request) {
    if (!request) return;
    queue_.push_back(std::move(request));
    processNextRequest();
}

void SpecialGameServerProxy::processNextRequest() {
    if (active_ || queue_.empty()) return;
    timer_.dispose();
    active_ = queue_.front();
    queue_.pop_front();
    state_ = TRYING;
    // Runs before the send, so the session already has the new or extended request id when the
    // attempt begins.
    incrementRequestAttemptCount();
    try {
        connection_ = performSendRequest(active_);
    } catch (const std::exception& e) {
        log::error(std::string("Sending the request failed: ") + e.what());
        auto request = active_;
        // A send that throws skips the retry path and faults at once with an empty value. active_
        // is cleared only afterwards, so a request sent by the responder waits in the queue.
        if (auto r = request->responder()) r->fault(Value());
        destroyConnection();
        active_.reset();
        retryCount_ = 0;
        processNextRequest();
        return;
    }
    startTimer();
}

void SpecialGameServerProxy::startTimer() {
    std::size_t index =
        std::min<std::size_t>(retryCount_, SERVER_REQUEST_TIMEOUT_MILLIS.size() - 1);
    timer_ =
        Runtime::scheduler().timeout(SERVER_REQUEST_TIMEOUT_MILLIS[index], [this] { onTimeout(); });
}

void SpecialGameServerProxy::incrementRequestAttemptCount() {
    // Only a first attempt gets a fresh id and start time, so numRequestAttempts counts requests
    // rather than resends. A retry keeps both, and its history element carries the age since the
    // first attempt.
    if (retryCount_ == 0) {
        GameSession::generateUniqueRequestId();
        firstAttemptMs_ = Runtime::nowMs();
        ++numRequestAttempts;
        sleepRetries_ = goodCloses_ = badCloses_ = 0;
    } else {
        GameSession::appendHistoryToRequestId(retryCount_, sleepRetries_, goodCloses_, badCloses_,
                                              Runtime::nowMs() - firstAttemptMs_);
    }
    if (static_cast<std::size_t>(retryCount_) < requestAttemptCounts.size())
        ++requestAttemptCounts[retryCount_];
}

void SpecialGameServerProxy::onTimeout() {
    if (!isTimeoutEnabled || !active_) return;
    Value ev = ProtocolEvent::make(
        ProtocolEvent::TIMEOUT,
        "no reply within " +
            numberToString(SERVER_REQUEST_TIMEOUT_MILLIS[std::min<std::size_t>(retryCount_, 1)]) +
            " ms");
    // Without a live connection the attempt is closed and left to closeConnection to retry. A
    // close that throws, or a connection that is missing, counts as a good close; one that
    // succeeds quietly counts as a bad close.
    if (!connection_ || !connection_->connected()) {
        bool raised = false;
        try {
            if (connection_)
                connection_->close();
            else
                raised = true;
        } catch (const std::exception&) {
            raised = true;
        }
        if (raised) {
            ++goodCloses_;
        } else {
            ++badCloses_;
            ++numRequestBadCloseErrors;
            log::info("Closing the timed-out connection raised no error");
        }
        state_ = TIMEOUT;
        lastError_ = ev;
        closeConnection();
        return;
    }
    // A connection that is still up gets a second wait instead of a resend: only the timer
    // restarts. This uses up the single retry, so a later error or timeout makes closeConnection
    // give up.
    if (retryCount_ < 1) {
        ++retryCount_;
        ++sleepRetries_;
        incrementRequestAttemptCount();
        startTimer();
        return;
    }
    state_ = TIMEOUT;
    lastError_ = ev;
    closeConnection();
}

void SpecialGameServerProxy::onHttpStatus(const Value& ev) {
    if (!active_) return;
    std::string history = active_->httpStatusHistory();
    std::string status = ev["status"].isNullish() ? ev["text"].toString() : ev["status"].toString();
    // Statuses 200 and then 503 leave "200,503".
    active_->setHttpStatusHistory(history.empty() ? status : history + "," + status);
}

void SpecialGameServerProxy::onComplete(const Value& ev) {
    state_ = SUCCESS;
    GameServerProxy::onComplete(ev);
}

void SpecialGameServerProxy::onIoError(const Value& ev) {
    state_ = ERROR;
    lastError_ = ev;
    GameServerProxy::onIoError(ev);
}

void SpecialGameServerProxy::onSecurityError(const Value& ev) {
    state_ = ERROR;
    lastError_ = ev;
    GameServerProxy::onSecurityError(ev);
}

void SpecialGameServerProxy::onError(const Value& ev) {
    state_ = ERROR;
    lastError_ = ev;
    GameServerProxy::onError(ev);
}

void SpecialGameServerProxy::onBadReply(const Value& ev) {
    // Going directly to this state bypasses the retry, which closeConnection grants only to ERROR
    // and TIMEOUT.
    state_ = CLOSING_TO_GIVE_UP;
    lastError_ = ev;
    GameServerProxy::onBadReply(ev);
}

void SpecialGameServerProxy::destroyConnection() {
    // Listeners go first, so that closing the connection does not feed further events into the
    // state machine.
    connectionListeners_.dispose();
    if (connection_) {
        try {
            connection_->close();
        } catch (const std::exception&) {
            // closed already
        }
    }
    connection_.reset();
}

void SpecialGameServerProxy::closeConnection() {
    timer_.dispose();
    if (!active_) return;
    // With retryCount_ at 0 the request is tried again; at 1 it fails.
    if (state_ == ERROR || state_ == TIMEOUT)
        state_ = retryCount_ < 1 ? PERFORM_RETRY : CLOSING_TO_GIVE_UP;
    if (state_ == SUCCESS) {
        onRequestComplete(true);
        finish();
    } else if (state_ == CLOSING_TO_GIVE_UP) {
        state_ = FAILURE;
        onRequestComplete(false);
        auto request = active_;
        // The error is copied and cleared before the responder runs. active_ stays set until
        // finish, so requests sent from the responder are queued, not started.
        Value ev = lastError_;
        lastError_ = Value();
        request->setTimeCanceled(Runtime::nowMs());
        if (auto r = request->responder()) r->fault(ev);
        finish();
    } else if (state_ == PERFORM_RETRY) {
        destroyConnection();
        ++retryCount_;
        log::info("Preparing AMF retry #" + std::to_string(retryCount_) +
                  " for request = " + active_->toString());
        // The head of the queue keeps the request ahead of later ones. active_ must be empty
        // before processNextRequest, which otherwise returns at once, and retryCount_ stays raised
        // to mark the retry.
        queue_.push_front(active_);
        active_.reset();
        processNextRequest();
    }
}

void SpecialGameServerProxy::finish() {
    destroyConnection();
    active_.reset();
    // Without this reset the next request would count as a retry and extend the old request id
    // instead of getting its own.
    retryCount_ = 0;
    processNextRequest();
}

// Must run before finish, because it reads active_. The duration covers all attempts and waits
// since the first send, not just the last one.
void SpecialGameServerProxy::onRequestComplete(bool success) {
    double seconds = (Runtime::nowMs() - firstAttemptMs_) / 1000.0;
    totalRequestTimeSeconds += seconds;
    std::string text = active_ ? active_->toString() : "";
    if (success) {
        ++numRequestSucceeds;
        successRequestTimeSeconds += seconds;
    } else {
        ++numRequestFailures;
        failureRequestTimeSeconds += seconds;
        // Failed logging requests are counted above but write no error entry.
        if (!active_ || !active_->isLoggingRequest()) {
            log::error("AMF_REQUEST_FAILURE AMF request failure (fail/total = " +
                       std::to_string(numRequestFailures) + "/" +
                       std::to_string(numRequestAttempts) +
                       "; duration = " + numberToString(seconds) + " seconds; " +
                       "retry sleep/goodClose/badClose = " + std::to_string(sleepRetries_) + "/" +
                       std::to_string(goodCloses_) + "/" + std::to_string(badCloses_) +
                       ") - THIS = " + text + ", PREV = " + previousRequestText_);
        }
    }
    // Kept after success and failure alike, so the next failure entry can name the request that
    // ended before it.
    previousRequestText_ = text;
}

}  // namespace dvk
