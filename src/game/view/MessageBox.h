#pragma once
// The message box: a text and an OK button, with a cancel button beside it
// when the box asks a question. The text is shown as plain text, whatever
// markup a server put in it.

#include <functional>
#include <memory>
#include <string>

#include "game/services/IPopupService.h"
#include "game/view/TextButton.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/TextField.h"

namespace dvk {

class MessageBox : public DisplayContainer {
public:
    static constexpr double WIDTH = 464;
    static constexpr double HEIGHT = 279;

    // `close` removes the box from the queue; the buttons call it first when
    // the box closes itself, then their handler.
    static std::shared_ptr<MessageBox> create(ConfirmRequest request, const std::string& okText,
                                              const std::string& cancelText,
                                              std::function<void(MessageBox*)> close,
                                              double width = WIDTH, double height = HEIGHT);

    void setMessage(const std::string& text);
    void setOkLabel(const std::string& label);
    const std::string& message() const { return request_.message; }
    TextButton* okButton() const { return ok_.get(); }
    TextButton* cancelButton() const { return cancel_.get(); }
    void pressOk();
    void pressCancel();

private:
    MessageBox() = default;
    void layoutButtons();
    ConfirmRequest request_;
    std::function<void(MessageBox*)> close_;
    std::shared_ptr<TextField> text_;
    std::shared_ptr<TextButton> ok_;
    std::shared_ptr<TextButton> cancel_;
    double w_ = WIDTH, h_ = HEIGHT;
};

using MessageBoxPtr = std::shared_ptr<MessageBox>;

}  // namespace dvk
