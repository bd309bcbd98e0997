#pragma once
// A drawn popup for a title and a body with standard buttons described by
// PopupOptions; it sends OK, CANCEL or SKIP on itself before it removes
// itself. Its own `init` builds nothing: it is a plain panel of the target
// size, and the title, body and options are for subclasses to show.

#include <string>

#include "game/view/components/ui/HBox.h"
#include "game/view/popup/shared/GenericPopup.h"
#include "game/view/popup/shared/PopupOptions.h"

namespace dvk {

class ConfigurablePopup : public GenericPopup {
    friend class Popup;

public:
    void dispose() override;
    const std::string& titleValue() const { return _titleValue; }
    const std::string& bodyValue() const { return _bodyValue; }
    const PopupOptions& popupOptions() const { return _popupOptions; }
    // The row of buttons; none unless a subclass makes it.
    const std::shared_ptr<HBox>& buttonMenu() const { return buttonMenu_; }

    void onOkClick();
    void onCancelClick();
    void onSkipClick();
    void onClickInviteButton();

protected:
    ConfigurablePopup(std::string title, std::string body, PopupOptions popupOptions);
    void init() override {}

    std::string _titleValue, _bodyValue;
    PopupOptions _popupOptions;
    std::shared_ptr<HBox> buttonMenu_;

private:
    void answer(const char* type);
};

}  // namespace dvk
