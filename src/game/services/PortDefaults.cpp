// The default bodies of the ports that log what they were asked.
#include "game/services/ICommandSender.h"
#include "game/services/IGameRootService.h"
#include "game/services/IMessageBoxService.h"
#include "game/services/IPopupService.h"
#include "runtime/Log.h"

namespace dvk {

// The default lets go of its command pointer without reading it. Nothing is queued or tried again,
// and the caller gets no result, so the log line is the sole trace.
void ICommandSender::sendCommand(std::shared_ptr<IAmfCommand>) {
    log::error("no command batcher: a command was not sent");
}

// With the message "Server error" and an empty reason this logs "start-up failed: Server error"; a
// reason is added after a colon.
void IGameRootService::onStartupFailure(const StartupFailure& failure) {
    log::error("start-up failed: " + failure.describe());
}

void IGameRootService::showServerError(const StartupFailure& failure) {
    log::error("server error: " + failure.describe());
}

void IGameRootService::showRestartPopup(const std::string& reason) {
    log::error("restart needed: " + reason);
}

// The unnamed callback is dropped without being run, so a caller must not wait for it.
void IGameRootService::addExpansionPopup(int type, GridPoint point, std::function<void()>) {
    log::info("no game root: the expansion offer of type " + std::to_string(type) + " at " +
              point.toString() + " was not opened");
}

void IMessageBoxService::showMessage(const std::string& text, std::function<void()>) {
    log::info("message box: " + text);
}

// Neither callback runs: the question ends as neither accepted nor refused.
void IMessageBoxService::showConfirm(const std::string& text, std::function<void()>,
                                     std::function<void()>, const std::string&,
                                     const std::string&) {
    log::info("confirm box: " + text);
}

void IPopupService::showConfirm(ConfirmRequest request, bool, const std::string&) {
    log::info("confirm box: " + request.message);
}

// The message is logged as an error, unlike the plain boxes, and the callback does not run.
void IPopupService::showServerError(const std::string& text, const std::string&,
                                    std::function<void()>) {
    log::error("server error box: " + text);
}

void IPopupService::showMapLoadError() {
    log::error("map load error box");
}

void IPopupService::showAccessWarning(const std::string& text) {
    log::info("access warning: " + text);
}

}  // namespace dvk
