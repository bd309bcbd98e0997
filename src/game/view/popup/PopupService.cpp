/*
 * Turns requests from the rest of the program into popups and passes them to the popup manager,
 * which decides when they appear. Confirm and message boxes are built anew for each request, while
 * the server-error popup is built once and reused. If a popup's art is missing, the failure is
 * logged here and the caller is not told.
 */
#include "game/view/popup/PopupService.h"

#include <exception>

#include "game/util/GameLog.h"
#include "game/view/popup/ConfirmPopup.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/error/MapLoadErrorPopup.h"

namespace dvk {

PopupService::~PopupService() = default;

void PopupService::showConfirm(ConfirmRequest r, bool modal, const std::string& priority) {
    std::function<void()> cancel = std::move(r.onCancel);
    // A box asked to have a cancel choice gets a callable one even when the caller has nothing to
    // run; an empty function is passed on only when hasCancel is false.
    if (!cancel && r.hasCancel) cancel = [] {};
    std::shared_ptr<ConfirmPopup> box;
    try {
        box = Popup::create<ConfirmPopup>(r.message, std::move(r.onOk), std::move(cancel),
                                          r.okLabel, r.cancelLabel, r.autoClose);
    } catch (const PopupArtError& e) {
        GameLog::printError("popup: the confirm box cannot be made: ", e.what());
        // Neither callback is run on this path.
        return;
    }
    PopupManager::instance().addPopup(box, modal, std::nullopt, priority);
}

void PopupService::showServerError(const std::string& text, const std::string& buttonLabel,
                                   std::function<void()> onButton) {
    // Replaced on each call, and the button reads it through this when pressed. A call made while
    // the popup is already open thus still changes what the button does.
    serverErrorAction_ = std::move(onButton);
    if (!serverError_) {
        try {
            serverError_ = Popup::create<ServerErrorPopup>(text, buttonLabel, [this] {
                if (serverErrorAction_) serverErrorAction_();
            });
        } catch (const PopupArtError& e) {
            GameLog::printError("popup: the server-error popup cannot be made: ", e.what());
            // The pointer stays null, so the next error tries to build the popup again.
            return;
        }
    }
    // An error never waits behind other popups.
    PopupManager::instance().addPopupInFront(serverError_, true);
}

void PopupService::showExpansionOffer(int type, GridPoint point, std::function<void()> bought) {
    if (!expansionOffer_) {
        GameLog::printError("popup: no land offer screen for the block at ", point.x, ",",
                            point.y);
        // The bought callback is dropped without being called.
        return;
    }
    expansionOffer_(type, point, std::move(bought));
}

void PopupService::showMapLoadError() {
    try {
        PopupManager::instance().addPopup(Popup::create<MapLoadErrorPopup>());
    } catch (const PopupArtError& e) {
        GameLog::printError("popup: the map load error popup cannot be made: ", e.what());
    }
}

std::size_t PopupService::activeCount() const {
    return PopupManager::instance().activeCount();
}

std::size_t PopupService::queuedCount() const {
    PopupManager& m = PopupManager::instance();
    // Open popups count too: one open and two waiting give 3.
    return m.activeCount() + m.queuedPopups().size();
}

void PopupService::closeAll() {
    PopupManager::instance().closeAll();
}

void PopupService::showMessage(const std::string& text, std::function<void()> ok) {
    ConfirmRequest r;
    r.message = text;
    r.onOk = std::move(ok);
    // Shown over whatever is open, unlike the map load error, which takes its turn.
    showConfirm(std::move(r), true, IMMEDIATE);
}

void PopupService::showConfirm(const std::string& text, std::function<void()> ok,
                               std::function<void()> cancel, const std::string& okLabel,
                               const std::string& cancelLabel) {
    ConfirmRequest r;
    r.message = text;
    r.onOk = std::move(ok);
    r.onCancel = std::move(cancel);
    // Set even if cancel is null; the other overload then fills in an empty action.
    r.hasCancel = true;
    r.okLabel = okLabel;
    r.cancelLabel = cancelLabel;
    showConfirm(std::move(r), true, IMMEDIATE);
}

}  // namespace dvk
