/*
 * Draws a panel with a message and one or two buttons, and turns a press into closing the box and
 * running the request's handler. `create` builds everything and keeps the request, which the press
 * methods read later for their handlers and for whether to close. The box does not remove itself
 * from the screen; that is left to the `close` callback.
 */
#include "game/view/MessageBox.h"

namespace dvk {

MessageBoxPtr MessageBox::create(ConfirmRequest request, const std::string& okText,
                                 const std::string& cancelText,
                                 std::function<void(MessageBox*)> close, double width,
                                 double height) {
    MessageBoxPtr box(new MessageBox());
    box->w_ = width;
    box->h_ = height;
    box->close_ = std::move(close);
    box->setName("MessageBox");
    Graphics& g = box->graphics();
    g.lineStyle(3, 0x6B3A10);
    g.beginFill(0xFFF1CF);
    g.drawRoundRect(0, 0, width, height, 24, 24);
    g.endFill();

    box->text_ = std::make_shared<TextField>();
    TextFormat f;
    f.size = 20;
    f.color = 0x3A1E05;
    f.align = TextAlign::Center;
    box->text_->setFormat(f);
    box->text_->setSelectable(false);
    box->text_->setWordWrap(true);
    box->text_->setMultiline(true);
    box->text_->setBoxSize(width - 48, height - TextButton::HEIGHT - 60);
    box->text_->setPosition(24, 28);
    box->text_->setMouseEnabled(false);
    box->addChild(box->text_);

    // The labels are taken before the request is moved into the box; the request's own label wins
    // over the default text.
    std::string okLabel = request.okLabel.empty() ? okText : request.okLabel;
    std::string cancelLabel = request.cancelLabel.empty() ? cancelText : request.cancelLabel;
    box->request_ = std::move(request);
    box->text_->setText(box->request_.message);
    // The buttons belong to the box, so they hold a plain pointer; a shared one would form a cycle
    // that keeps the box alive.
    MessageBox* raw = box.get();
    box->ok_ = TextButton::create(okLabel, [raw] { raw->pressOk(); });
    box->addChild(box->ok_);
    // A cancel handler alone is enough to get the button, and the flag is then brought into line.
    if (box->request_.hasCancel || box->request_.onCancel) {
        box->request_.hasCancel = true;
        box->cancel_ = TextButton::create(cancelLabel, [raw] { raw->pressCancel(); });
        box->addChild(box->cancel_);
    }
    box->layoutButtons();
    return box;
}

// With two buttons, each stands 12 from the centre line, leaving a gap of 24; a lone OK button is
// centred.
void MessageBox::layoutButtons() {
    double y = h_ - TextButton::HEIGHT - 24;
    if (cancel_) {
        ok_->setPosition(w_ / 2 - TextButton::WIDTH - 12, y);
        cancel_->setPosition(w_ / 2 + 12, y);
    } else {
        ok_->setPosition((w_ - TextButton::WIDTH) / 2, y);
    }
}

void MessageBox::setMessage(const std::string& text) {
    request_.message = text;
    text_->setText(text);
}

// Replaces the button with a new one, which must then be placed again. An empty or unchanged label
// does nothing.
void MessageBox::setOkLabel(const std::string& label) {
    if (label.empty() || label == ok_->label()) return;
    removeChild(ok_.get());
    MessageBox* raw = this;
    ok_ = TextButton::create(label, [raw] { raw->pressOk(); });
    addChild(ok_);
    layoutButtons();
}

void MessageBox::pressOk() {
    // Closing may drop the last other reference to the box, so this one keeps it alive until the
    // handler returns.
    auto keep = std::static_pointer_cast<MessageBox>(ptr());
    auto handler = request_.onOk;
    // Closes before the handler runs, so a popup opened by the handler does not find this box
    // still on display.
    if (request_.autoClose && close_) close_(this);
    if (handler) handler();
}

// Follows the same order as `pressOk`; without a cancel handler it can still close the box.
void MessageBox::pressCancel() {
    auto keep = std::static_pointer_cast<MessageBox>(ptr());
    auto handler = request_.onCancel;
    if (request_.autoClose && close_) close_(this);
    if (handler) handler();
}

}  // namespace dvk
