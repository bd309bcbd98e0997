#pragma once
// The game's message box on the art dvk.gameUI.ErrorPopUp: a message, an OK
// button, and a cancel button when there is a cancel callback. With
// autoClose (the default) a button first closes the box, then calls back.

#include <functional>
#include <string>

#include "game/view/popup/GeneralPopup.h"

namespace dvk {

class ConfirmPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.ErrorPopUp";
    static constexpr double WIDTH = 464, HEIGHT = 279;

    const std::string& info() const { return info_; }
    const ClipPtr& okButton() const { return b1_; }
    const ClipPtr& cancelButton() const { return b2_; }
    void pressOk();
    void pressCancel();

protected:
    // Empty labels: the texts of "ok" and "cancel".
    ConfirmPopup(std::string info, std::function<void()> okFunction,
                 std::function<void()> cancelFunction, std::string okText = "",
                 std::string canelText = "", bool autoClose = true);
    void finishConstruction() override;
    virtual void construct();

private:
    std::string info_;
    std::function<void()> ok_, cancel_;
    std::string okText_, cancelText_;
    bool autoClose_;
    ClipPtr b1_, b2_;
};

}  // namespace dvk
