/*
 * Collects outgoing commands and sends them to the server together. sendCommand files each one
 * either in the shared squash cache, under its key, or in batched_, and sendBatchedCommands
 * empties both into one request, at once for synchronous commands or from onGameTick when the
 * interval has passed. The reply comes back through the batch callbacks, which pass its metadata
 * to PendingUpdateController and contain standard exceptions thrown there.
 */
#include "game/control/proxy/CommandController.h"

#include "game/control/GameLoop.h"
#include "game/control/GameTickEvent.h"
#include "game/control/proxy/PendingUpdateController.h"
#include "game/control/proxy/SquashableDataCache.h"
#include "game/util/AppConfig.h"
#include "game/util/GameConfigEnum.h"
#include "game/util/GameLog.h"
#include "proxy/BatchRequest.h"
#include "proxy/GameSession.h"
#include "proxy/SpecialGameServerProxy.h"

namespace dvk {

CommandController::CommandController(Guard g) : Singleton(g) {
    GameSession* session = GameSession::activeSession();
    proxy_ =
        std::make_shared<SpecialGameServerProxy>(session ? session->gateway : std::string(), 3);
    init();
}

CommandController::CommandController(Guard g, std::shared_ptr<IGameServerProxy> proxy)
    : Singleton(g), proxy_(std::move(proxy)) {
    init();
}

CommandController::~CommandController() = default;

void CommandController::init() {
    // A setting that cannot be read counts as false, so ordinary commands wait for the timed
    // flush.
    try {
        useSynchronousOnly_ = AppConfig::env.getBooleanValue("use_synchronous_only");
    } catch (...) {
        useSynchronousOnly_ = false;
    }
    // A missing setting reads as its own key, which is no number: then the
    // tick never flushes.
    batchSendIntervalMillis_ =
        AppConfig::game.getNumberValue(GameConfigEnum::BATCH_SERVER_SEND_INTERVAL_MILLIS);
    tickListener_ = GameLoop::getInstance().listen(GameTickEvent::TICK, [this](Event& e) {
        if (auto* tick = e.as<GameTickEvent>()) onGameTick(tick->tickTime);
    });
}

void CommandController::sendCommand(std::shared_ptr<IAmfCommand> command) {
    if (!command) return;
    lastCommandSendTime_ = GameLoop::getTime();
    // Read before the command is moved into batched_, after which the pointer is null.
    bool synchronous = command->isSynchronous();
    if (auto* squash = dynamic_cast<ISquashDataAmfCommand*>(command.get())) {
        SquashableDataCache::getInstance().markDataAsDirty(command, squash->key());
    } else {
        batched_.push_back(std::move(command));
    }
    // The flush takes along everything that was waiting, not just this command.
    if (synchronous || useSynchronousOnly_) sendBatchedCommands();
}

void CommandController::sendBatchedCommands() {
    auto request = std::make_shared<BatchRequest>(GameSession::activeSession(), this);
    // Squashed data goes into the request ahead of the ordinary commands, which keep their order
    // of arrival.
    for (auto& c : SquashableDataCache::getInstance().getAndClearDirtyData())
        request->addCommand(c);
    for (auto& c : batched_) request->addCommand(c);
    batched_.clear();
    if (request->hasCommands() && proxy_) {
        GameLog::print("Sending command batch via proxy...");
        proxy_->sendRequest(request);
    }
    // Set even when nothing was sent, so an idle client looks again after a full interval and not
    // on every tick.
    lastBatchSendTime_ = GameLoop::getTime();
}

void CommandController::onGameTick(double tickTime) {
    // Time-outs are on from the first request (a stalled log-in must not hang
    // the start-up); completing the start-up only confirms them.
    if (isStartupComplete && isStartupComplete()) SpecialGameServerProxy::isTimeoutEnabled = true;
    // The comparison is strict: with an interval of 5000 and a last flush at 10000, a tick at
    // 15000 waits and one at 15001 sends.
    if (tickTime - lastBatchSendTime_ > batchSendIntervalMillis_) sendBatchedCommands();
}

void CommandController::batchMetadataCallback(const Value& metadata) {
    GameLog::print("Batch metadata callback: ", metadata);
    if (metadata.isUndefined() || metadata.isNull()) return;
    try {
        PendingUpdateController::getInstance().queueUpdateData(metadata);
    } catch (const std::exception& e) {
        // The reply's other handling must go on; the update is not retried.
        GameLog::printError("Pending updates failed: ", e.what());
    }
}

void CommandController::appReloadCallback(const std::string& reason) {
    if (onAppReload) onAppReload(reason);
}

void CommandController::batchHandlingCompleteCallback() {
    try {
        // Usually finds work when updates were held back during start-up, or when an earlier
        // handler threw and left later ones in the list.
        PendingUpdateController::getInstance().runPendingUpdates();
    } catch (const std::exception& e) {
        GameLog::printError("Pending updates failed: ", e.what());
    }
}

}  // namespace dvk
