#pragma once
// Tells the player that an exchange with the game server failed and offers
// to reload the home map. The run keeps one, made on the first error; its
// message and label stay those of that error. Its button closes it and then
// runs the accept action; its close button only closes it.

#include <functional>
#include <string>

#include "game/view/popup/GeneralPopup.h"

namespace dvk {

class ServerErrorPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.ErrorPopUp";
    static constexpr double WIDTH = 362.4, HEIGHT = 205.5;

    const std::string& message() const { return _descText; }
    const std::string& buttonLabel() const { return _btnText; }
    const ClipPtr& button() const { return b1_; }
    void accept();

protected:
    // An empty label: the text of "refresh_game".
    ServerErrorPopup(std::string message, std::string buttonLabel, std::function<void()> onAccept);
    void finishConstruction() override;

private:
    std::string _descText, _btnText;
    std::function<void()> onAccept_;
    ClipPtr b1_;
};

}  // namespace dvk
