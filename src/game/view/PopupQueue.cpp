/*
 * Puts message boxes on one display layer and decides which are visible and which wait. The
 * `showConfirm` and `showMessage` forms build a request and pass through `add`, which either shows
 * the box or queues it; `close` takes a box down and lets `showNext` bring up the oldest waiting
 * one. The server-error box takes the same path but is kept and reused. A box is in `shown_` or
 * `waiting_`, not in both.
 */
#include "game/view/PopupQueue.h"

#include <algorithm>

#include "game/util/GameLog.h"

namespace dvk {

PopupQueue::PopupQueue(std::shared_ptr<DisplayContainer> layer, double stageWidth,
                       double stageHeight, TextLookup text)
    : layer_(std::move(layer)), w_(stageWidth), h_(stageHeight), text_(std::move(text)) {}

PopupQueue::~PopupQueue() = default;

void PopupQueue::showConfirm(ConfirmRequest request, bool modal, const std::string& priority) {
    // The callback holds a plain pointer to this queue, so the queue has to outlive the boxes that
    // can still call it.
    auto box = MessageBox::create(std::move(request), text_("ok"), text_("cancel"),
                                  [this](MessageBox* b) { close(b); });
    add(std::move(box), modal, priority);
}

void PopupQueue::showMessage(const std::string& text, std::function<void()> ok) {
    ConfirmRequest r;
    r.message = text;
    r.onOk = std::move(ok);
    showConfirm(std::move(r), true, IMMEDIATE);
}

void PopupQueue::showConfirm(const std::string& text, std::function<void()> ok,
                             std::function<void()> cancel, const std::string& okLabel,
                             const std::string& cancelLabel) {
    ConfirmRequest r;
    r.message = text;
    r.onOk = std::move(ok);
    r.onCancel = std::move(cancel);
    // Set outright, so the cancel button appears even when no cancel action is given.
    r.hasCancel = true;
    r.okLabel = okLabel;
    r.cancelLabel = cancelLabel;
    showConfirm(std::move(r), true, IMMEDIATE);
}

void PopupQueue::showServerError(const std::string& text, const std::string& buttonLabel,
                                 std::function<void()> onButton) {
    // Stored in a member that the button reads when pressed, so a reused box runs the action of
    // the latest error.
    serverErrorAction_ = std::move(onButton);
    std::string label = buttonLabel.empty() ? text_("refresh_game") : buttonLabel;
    if (!serverError_) {
        ConfirmRequest r;
        r.okLabel = label;
        r.onOk = [this] {
            if (serverErrorAction_) serverErrorAction_();
        };
        serverError_ = MessageBox::create(
            std::move(r), text_("ok"), text_("cancel"), [this](MessageBox* b) { close(b); }, 362.4,
            205.5);
    }
    // Every error says what it is, also while the box is already up.
    serverError_->setMessage(text);
    // Changes something only on a reused box; a box just built already carries this label.
    serverError_->setOkLabel(label);
    // If the box is already up or waiting, the new text, label and action are enough.
    if (holds(serverError_.get())) return;
    add(serverError_, true, IMMEDIATE);
}

void PopupQueue::showExpansionOffer(int type, GridPoint point, std::function<void()>) {
    GameLog::print("popup: expansion offer ", type, " at ", point.x, ",", point.y,
                   " (no expansion screen in this build)");
}

bool PopupQueue::holds(const MessageBox* box) const {
    auto same = [box](const Entry& e) { return e.box.get() == box; };
    return std::any_of(shown_.begin(), shown_.end(), same) ||
           std::any_of(waiting_.begin(), waiting_.end(), same);
}

void PopupQueue::add(MessageBoxPtr box, bool modal, const std::string& priority) {
    if (!box) {
        GameLog::printError("Tried to add a null popup!");
        return;
    }
    // Queuing the same box twice would give it two entries, while `close` removes only one.
    if (holds(box.get())) return;
    Entry e{std::move(box), modal, nullptr};
    // Anything not immediate waits while even one box is open, and first come is first shown.
    if (priority == IMMEDIATE || shown_.empty()) {
        show(std::move(e));
    } else {
        waiting_.push_back(std::move(e));
    }
}

void PopupQueue::show(Entry e) {
    if (e.modal) {
        // The shade goes onto the layer before its box, so it covers earlier boxes but lies under
        // its own. Each modal box has a separate shade.
        e.shade = std::make_shared<DisplayContainer>();
        e.shade->setName("popupShade");
        e.shade->graphics().beginFill(0x000000, 0.35);
        e.shade->graphics().drawRect(0, 0, w_, h_);
        e.shade->graphics().endFill();
        layer_->addChild(e.shade);
    }
    e.box->setPosition((w_ - e.box->width()) / 2, (h_ - e.box->height()) / 2);
    layer_->addChild(e.box);
    shown_.push_back(std::move(e));
}

// Acts only on shown boxes; a waiting or unknown one is ignored.
void PopupQueue::close(MessageBox* box) {
    auto it = std::find_if(shown_.begin(), shown_.end(),
                           [box](const Entry& e) { return e.box.get() == box; });
    if (it == shown_.end()) return;
    // Moved out before the erase, so the box and its shade stay alive while they are taken off the
    // layer.
    Entry e = std::move(*it);
    shown_.erase(it);
    layer_->removeChild(e.box.get());
    if (e.shade) layer_->removeChild(e.shade.get());
    showNext();
}

// Waits for the screen to be empty. With A shown, B waiting and C immediate, closing C leaves A up
// and B waiting; closing A then shows B.
void PopupQueue::showNext() {
    if (!shown_.empty() || waiting_.empty()) return;
    Entry e = std::move(waiting_.front());
    waiting_.pop_front();
    show(std::move(e));
}

// The pointers do not own the boxes, so they should not be kept past a close.
std::vector<MessageBox*> PopupQueue::shownBoxes() const {
    std::vector<MessageBox*> out;
    for (const Entry& e : shown_) out.push_back(e.box.get());
    return out;
}

void PopupQueue::closeAll() {
    // Emptied first, or closing the last shown box would bring up the next waiting one. The boxes'
    // button handlers are not run.
    waiting_.clear();
    while (!shown_.empty()) close(shown_.front().box.get());
}

}  // namespace dvk
