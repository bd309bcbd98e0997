/*
 * Ends a popup with one of three answers: each of the OK, cancel and skip handlers passes its
 * event type to answer, which tells the listeners and then removes the popup.
 */
#include "game/view/popup/shared/ConfigurablePopup.h"

#include "game/util/GameLog.h"
#include "game/view/popup/PopupEvent.h"
#include "game/view/popup/PopupManager.h"

namespace dvk {

// The base is built before the members, so both sizes are read before popupOptions is moved from.
ConfigurablePopup::ConfigurablePopup(std::string title, std::string body, PopupOptions popupOptions)
    : GenericPopup(popupOptions.targetWidth(), popupOptions.targetHeight()),
      _titleValue(std::move(title)),
      _bodyValue(std::move(body)),
      _popupOptions(std::move(popupOptions)) {}

void ConfigurablePopup::dispose() {
    // The texts and options stay, as the parts do: the popup can come again.
    GenericPopup::dispose();
}

void ConfigurablePopup::answer(const char* type) {
    // Holds the popup through both calls, as a listener or the removal may drop the last other
    // reference.
    PopupPtr keep = std::static_pointer_cast<Popup>(ptr());
    dispatchEvent(PopupEvent(type, this));
    PopupManager::instance().removePopup(keep);
}

void ConfigurablePopup::onOkClick() {
    answer(PopupEvent::OK);
}

void ConfigurablePopup::onCancelClick() {
    answer(PopupEvent::CANCEL);
}

void ConfigurablePopup::onSkipClick() {
    answer(PopupEvent::SKIP);
}

void ConfigurablePopup::onClickInviteButton() {
    GameLog::print("invite friends: no social container in this build");
}

}  // namespace dvk
