/*
 * Lets protocol tests run without a server, real time or a real player. A test builds the fixture,
 * puts recording commands into a batch, and feeds in replies made by the helpers at the end. What
 * the batch then calls is kept in public vectors for the test to compare.
 */
#pragma once
// Test doubles for the protocol: a command that records its answers, a
// recording batch listener, and the installed runtime, services, settings
// and session a request needs.

#include <memory>
#include <string>
#include <vector>

#include "proxy/DeploymentSettings.h"
#include "proxy/GameSession.h"
#include "proxy/IAmfCommand.h"
#include "proxy/IBatchRequestListener.h"
#include "proxy/ProtocolServices.h"
#include "proxy/Responder.h"
#include "runtime/Runtime.h"
#include "runtime/amf/AMFPacket.h"

namespace dvk::prototest {

// The responder's functions capture this command, so the responder must not be called after the
// command is destroyed, and a copy of the command would still record into the first one.
class RecordingCommand final : public IAmfCommand {
public:
    RecordingCommand(std::string path, Value params = Value::array(), Value quests = Value::array())
        : path_(std::move(path)), params_(std::move(params)), quests_(std::move(quests)) {
        responder_ = Responder::make([this](const Value& d) { results.push_back(d); },
                                     [this](const Value& f) { faults.push_back(f); });
    }
    // Does nothing, because the tests add the command to a batch themselves.
    void execute() override {}
    // The path serves as both name() and command(), so an entry made with okEntry() must carry the
    // same text to reach this command.
    std::string name() const override { return path_; }
    std::string toString() const override { return "[Command = " + path_ + "]"; }
    std::string trackingCode() const override { return "none"; }
    std::string command() const override { return path_; }
    Value params() const override { return params_; }
    Value updateQuest() const override { return quests_; }
    std::shared_ptr<IResponder> responder() const override { return responder_; }
    bool isSynchronous() const override { return true; }
    bool isLoggingCommand() const override { return logging; }
    void onRequestSendStarted() override { ++sendsStarted; }

    std::vector<Value> results;
    std::vector<Value> faults;
    int sendsStarted = 0;
    bool logging = false;

private:
    std::string path_;
    Value params_;
    Value quests_;
    std::shared_ptr<Responder> responder_;
};

// The calls vector keeps one sequence across all three callbacks, so a test can compare their
// order; the metadata values are kept apart in metadatas.
class RecordingListener final : public IBatchRequestListener {
public:
    void batchMetadataCallback(const Value& metadata) override {
        calls.push_back("metadata");
        metadatas.push_back(metadata);
    }
    void appReloadCallback(const std::string& reason) override {
        calls.push_back("reload " + reason);
    }
    void batchHandlingCompleteCallback() override { calls.push_back("complete"); }
    std::vector<std::string> calls;
    std::vector<Value> metadatas;
};

inline std::string testSettingsPath() {
    return std::string(DVK_SOURCE_DIR) + "/assets/deploy/test.settings";
}

// A virtual clock, default services, the test deployment settings and an
// active session with uid "42".
struct ProtocolFixture {
    // The members are already built when this body runs, so the virtual clock and the services are
    // in place before the session is created. The settings are installed and the session made
    // active here because requests read both from static state.
    ProtocolFixture() {
        DeploymentSettings::install(DeploymentSettings::load(testSettingsPath()));
        session = std::make_shared<GameSession>(
            Value::object({{"uid", "42"}, {"gateway", "http://gw/amf"}}));
        GameSession::setActiveSession(session);
        GameSession::setRandomSource([] { return 0.5; });
    }
    // Clears the static state so that the next test doesn't inherit it. This body runs before the
    // members are destroyed, so the clock and the services still exist while the session is taken
    // out.
    ~ProtocolFixture() {
        GameSession::setActiveSession(nullptr);
        DeploymentSettings::install({});
    }
    // Destruction runs in reverse order: the session goes first, then the services, and the
    // virtual runtime last.
    ScopedVirtualRuntime rt;
    ScopedProtocolServices services;
    std::shared_ptr<GameSession> session;
};

// The default target answers call "/0". It also fits re-sent and later requests of a queue, since
// each of them is again numbered 0 on its connection.
inline std::vector<std::uint8_t> replyPacket(const Value& body,
                                             const std::string& target = "/0/onResult") {
    amf::AMFPacket p;
    p.messages.push_back({target, "null", body});
    return p.encode();
}

inline Value okEntry(const std::string& name, Value data = Value::object()) {
    return Value::object({{"commandName", name}, {"status", 1}, {"data", data}});
}

inline Value reply(std::initializer_list<Value> entries,
                   Value metadata = Value::object({{"server_time", 1767225600}})) {
    Value list = Value::array();
    for (const Value& e : entries) list.push(e);
    Value body = Value::object({{"response", list}});
    // An undefined metadata argument leaves the member out, which is how a test makes a reply
    // without metadata.
    if (!metadata.isUndefined()) body.set("metadata", metadata);
    return body;
}

}  // namespace dvk::prototest
