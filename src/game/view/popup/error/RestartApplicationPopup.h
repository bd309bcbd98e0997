#pragma once
// The notice for a session the server no longer accepts or a client version
// it no longer supports: a title and a body chosen by the reload reason, and
// an OK button that logs in afresh, as the loading screen's Retry does.

#include <functional>
#include <string>

#include "game/view/components/ui/GameSkinButton.h"
#include "game/view/popup/shared/ConfigurablePopup.h"

namespace dvk {

class RestartApplicationPopup : public ConfigurablePopup {
    friend class Popup;

public:
    static constexpr const char* OK_BUTTON_ART = "dvk.gameUI.CommonButton";
    // The title and body keys for a reason.
    static std::pair<std::string, std::string> textKeys(const std::string& reason);

    const std::shared_ptr<TextField>& bodyField() const { return body_; }
    const std::shared_ptr<GameSkinButton>& okButton() const { return ok_; }

protected:
    // `restart` empty: the home map's goHome, which logs in again.
    explicit RestartApplicationPopup(const std::string& reason, std::function<void()> restart = {});
    void finishConstruction() override;

private:
    std::function<void()> restart_;
    std::shared_ptr<TextField> body_;
    std::shared_ptr<GameSkinButton> ok_;
    ListenerHandle onOk_;
};

}  // namespace dvk
