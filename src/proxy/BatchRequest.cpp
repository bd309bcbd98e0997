/*
 * Carries a group of commands through one gateway call. payloads() builds what is sent, and the
 * responder made in the constructor brings the answer back to dispatchReply or dispatchFailure.
 * Replies are matched to commands by name, and each handler runs under guarded, so an error in one
 * is logged and the next still runs.
 */
#include "proxy/BatchRequest.h"

#include "proxy/BatchResponse.h"
#include "proxy/CommandResult.h"
#include "proxy/GameSession.h"
#include "proxy/ProtocolEvent.h"
#include "proxy/ProtocolServices.h"
#include "runtime/Log.h"

namespace dvk {

namespace {

// One handler's error must not keep the others from their answers.
template <class Fn>
void guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::error(std::string("Error in ") + what + ": " + e.what());
    }
}

}  // namespace

BatchRequest::BatchRequest(GameSession* session, IBatchRequestListener* listener)
    : AbstractRequest(session), listener_(listener) {
    // Both functions hold a plain this, so the responder must not be called once the request is
    // gone. GameServerProxy keeps to this by locking its weak pointer to the request first.
    responder_ = Responder::make([this](const Value& body) { dispatchReply(body); },
                                 [this](const Value& event) { dispatchFailure(event); });
}

Value BatchRequest::payloads() const {
    Value records = Value::array();
    for (const auto& c : commands_) {
        std::string path = c->command();
        // The last dot splits the path: "HeroBaseService.dispatch" gives service "HeroBaseService"
        // and method "dispatch", and "a.b.c" gives "a.b" and "c". A path without a dot becomes the
        // method, with an empty service.
        auto dot = path.rfind('.');
        std::string service = dot == std::string::npos ? "" : path.substr(0, dot);
        std::string method = dot == std::string::npos ? path : path.substr(dot + 1);
        Value params = c->params();
        // Parameters that are not an array are replaced by an empty one, so the record's params
        // field is a list in either case.
        records.push(Value::object({{"service", service},
                                    {"method", method},
                                    {"params", params.isArray() ? params : Value::array()},
                                    {"updateQuest", c->updateQuest()}}));
    }
    return Value::array({records});
}

// One logging command is enough to mark the whole batch; an empty batch is not a logging request.
bool BatchRequest::isLoggingRequest() const {
    for (const auto& c : commands_)
        if (c->isLoggingCommand()) return true;
    return false;
}

void BatchRequest::onRequestSendStarted() {
    for (const auto& c : commands_) c->onRequestSendStarted();
}

// The command added last speaks for the batch.
std::string BatchRequest::trackingCode() const {
    return commands_.empty() ? "empty" : commands_.back()->trackingCode();
}

std::string BatchRequest::toString() const {
    // performSendRequest calls this after the request has been posted but before the sent time is
    // stored. An exception leaving here would skip both that and onRequestSendStarted, so a
    // failing name only costs the text.
    try {
        std::string names;
        for (std::size_t i = 0; i < commands_.size(); ++i) {
            if (i) names += ", ";
            names += commands_[i]->name();
        }
        std::string requestId = sessionData() ? sessionData()->requestId() : "";
        return "[BatchRequest: " + requestId + "(" + names + "), " + serverTimingDetailsStr() + "]";
    } catch (const std::exception& e) {
        log::error(
            std::string("BATCH_REQUEST_STRING_ERROR Error in BatchRequest toString function: ") +
            e.what());
        return "error";
    }
}

void BatchRequest::dispatchReply(const Value& body) {
    log::debug("Batch request success!");
    BatchResponse reply = BatchResponse::from(body);
    const ProtocolServices& services = ProtocolServices::current();
    // Runs before the command handlers, so that times they convert already use the new server
    // time.
    if (!reply.metadata.isUndefined() && services.setServerTime)
        guarded("storing the server time",
                [&] { services.setServerTime(reply.metadata["server_time"]); });
    for (const auto& c : commands_) {
        Value entry = reply.entryFor(c->name());
        auto responder = c->responder();
        // A command without a responder is skipped altogether, including the player refresh below.
        if (!responder) continue;
        // The fault handler receives undefined when the reply has no entry for the command, and
        // the whole entry when it has one that failed.
        if (entry.isUndefined() || !CommandResult::isSuccess(entry)) {
            guarded("a command's fault handler", [&] { responder->fault(entry); });
            continue;
        }
        // On success the handler sees just the entry's data, not its status or name.
        guarded("a command's result handler", [&] { responder->result(entry["data"]); });
        // Comes after the result handler, so the loaded game is handled before the player is
        // refreshed. An error logged from that handler does not prevent the refresh; a failed load
        // never gets this far.
        if (c->name() == "LoadGame" && services.refreshActivePlayer)
            guarded("the player refresh",
                    [&] { services.refreshActivePlayer(reply.metadata["Account"]); });
    }
    // The listener hears of the reply after the commands have had their answers. The metadata it
    // gets is undefined when the reply carried none.
    if (listener_)
        guarded("the metadata callback", [&] { listener_->batchMetadataCallback(reply.metadata); });
    log::debug("batchHandlingCompleteCallback start!");
    if (listener_)
        guarded("the handling-complete callback",
                [&] { listener_->batchHandlingCompleteCallback(); });
}

// The listener is not called on this path, so code waiting for batchHandlingCompleteCallback hears
// nothing of a failed request.
void BatchRequest::dispatchFailure(const Value& event) {
    log::error("Batch request failure: " + ProtocolEvent::describe(event));
    for (const auto& c : commands_)
        if (auto responder = c->responder())
            guarded("a command's fault handler", [&] { responder->fault(event); });
}

}  // namespace dvk
