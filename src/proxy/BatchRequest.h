#pragma once
// The commands of one gateway request. It turns them into the per-command
// records of the envelope and, when the reply arrives, splits it: server
// time first, then each command's entry as a result or a fault, the player
// refresh after a load, and the metadata to its listener. When the request
// fails as a whole every command gets the same fault.

#include <memory>
#include <string>
#include <vector>

#include "proxy/AbstractRequest.h"
#include "proxy/IAmfCommand.h"
#include "proxy/IBatchRequestListener.h"
#include "proxy/Responder.h"

namespace dvk {

class BatchRequest final : public AbstractRequest {
public:
    static constexpr const char* SESSION_INVALID = "SESSION_INVALID";
    static constexpr const char* API_OUTDATED = "API_OUTDATED";
    static constexpr const char* COMMAND = "HeroBaseService.dispatch";

    // `listener` may be null; it must outlive the request's handling.
    BatchRequest(GameSession* session, IBatchRequestListener* listener);

    void addCommand(std::shared_ptr<IAmfCommand> command) {
        commands_.push_back(std::move(command));
    }
    bool hasCommands() const { return !commands_.empty(); }
    const std::vector<std::shared_ptr<IAmfCommand>>& commands() const { return commands_; }

    std::string command() const override { return COMMAND; }
    // One element: the list of per-command records
    // {service, method, params, updateQuest}.
    Value payloads() const override;
    std::shared_ptr<IResponder> responder() const override { return responder_; }
    bool isLoggingRequest() const override;
    void onRequestSendStarted() override;
    std::string trackingCode() const override;
    std::string toString() const override;

    // The result and fault functions of the request's responder.
    void dispatchReply(const Value& body);
    void dispatchFailure(const Value& event);

private:
    std::vector<std::shared_ptr<IAmfCommand>> commands_;
    IBatchRequestListener* listener_;
    std::shared_ptr<Responder> responder_;
};

}  // namespace dvk
