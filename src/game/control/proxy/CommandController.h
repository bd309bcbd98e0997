#pragma once
// The one place where commands leave the client: it gathers waiting commands
// into a batch request, hands it to the request queue and, as the listener
// of every batch, receives the reply metadata and the end of each reply's
// handling. Synchronous commands (all of them) leave at once in a batch of
// their own; the timed flush on the game tick serves the others.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/ICommandSender.h"
#include "game/util/Singleton.h"
#include "proxy/IAmfCommand.h"
#include "proxy/IBatchRequestListener.h"
#include "proxy/IGameServerProxy.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class GameSession;

class CommandController : public IBatchRequestListener,
                          public Singleton<CommandController, SingletonFailure::Plain> {
public:
    // Reads its settings and makes the request queue for the active
    // session's gateway.
    explicit CommandController(Guard);
    // With a queue of one's own (tests, or a program that made it already).
    CommandController(Guard, std::shared_ptr<IGameServerProxy> proxy);
    ~CommandController() override;

    void sendCommand(std::shared_ptr<IAmfCommand> command);
    std::int32_t requestQueueSize() const { return proxy_ ? proxy_->requestQueueSize() : 0; }
    double lastCommandSendTime() const { return lastCommandSendTime_; }
    double lastBatchSendTime() const { return lastBatchSendTime_; }
    std::size_t waitingCount() const { return batched_.size(); }

    void batchMetadataCallback(const Value& metadata) override;
    void appReloadCallback(const std::string& reason) override;
    void batchHandlingCompleteCallback() override;

    // Called with the reason when the server asks for a reload; the program
    // marks the session invalid and tells the home-map controller.
    std::function<void(const std::string&)> onAppReload;
    // Read on every tick for the queues' time-out switch.
    std::function<bool()> isStartupComplete;

    void onGameTick(double tickTime);
    IGameServerProxy* proxy() const { return proxy_.get(); }

private:
    void init();
    void sendBatchedCommands();

    bool useSynchronousOnly_ = false;
    std::shared_ptr<IGameServerProxy> proxy_;
    std::vector<std::shared_ptr<IAmfCommand>> batched_;
    double batchSendIntervalMillis_ = NAN;
    double lastCommandSendTime_ = 0;
    double lastBatchSendTime_ = 0;
    ListenerHandle tickListener_;
};

// The commands' way out: the run's command controller, made on first use.
class CommandControllerSender : public ICommandSender {
public:
    void sendCommand(std::shared_ptr<IAmfCommand> command) override {
        CommandController::getInstance().sendCommand(std::move(command));
    }
};

}  // namespace dvk
