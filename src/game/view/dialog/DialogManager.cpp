/*
 * Shows dialogs one after another in a layer, each with an optional dark backdrop. A dialog goes
 * from adddialog into the waiting queue, then through showNext and show into the active list, and
 * leaves through removeDialog and finishRemoval, which starts the next one. The registry keeps an
 * entry for a dialog from the moment it is added until its removal, and the backdrop functions
 * depend on that entry. When nothing is left to show, listeners receive QUEUE_EMPTY.
 */
#include "game/view/dialog/DialogManager.h"

#include <algorithm>
#include <exception>

#include "game/util/GameLog.h"
#include "game/view/tooltip/HoverTooltip.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"

namespace dvk {

DialogManager::DialogManager(Guard g) : Singleton(g) {
    host_.layer = std::make_shared<Sprite>();
}

DialogManager::~DialogManager() = default;

void DialogManager::attach(DialogHost host) {
    host_ = std::move(host);
    if (!host_.layer) host_.layer = std::make_shared<Sprite>();
    fullScreen_.dispose();
    if (host_.stage)
        fullScreen_ = host_.stage->listen(display_event::FULL_SCREEN, [this](Event&) {
            if (!current_) return;
            auto it = registry_.find(current_.get());
            if (it == registry_.end() || !it->second.props.modal) return;
            // The old backdrop has to go first: drawing stores a new one in the same field, and
            // the old sprite would stay in the layer with nothing here pointing to it.
            removeModalBackground(*current_);
            drawModalBackground(*current_);
        });
}

ListenerId DialogManager::addEventListener(std::string_view type, Listener listener,
                                           bool useCapture, int priority, bool useWeakReference) {
    ListenerId id = EventManager::addEventListener(type, std::move(listener), useCapture, priority,
                                                   useWeakReference);
    // A listener that registers while no dialog is active is told at once instead of waiting for
    // the next emptying. Listeners added earlier hear this event again.
    if (type == DialogManagerEvent::QUEUE_EMPTY && !isActive())
        dispatchEvent(DialogManagerEvent(DialogManagerEvent::QUEUE_EMPTY));
    return id;
}

const DialogProperties* DialogManager::currentDialogProperties() const {
    auto it = registry_.find(current_.get());
    return it == registry_.end() ? nullptr : &it->second.props;
}

void DialogManager::adddialog(const DialogPtr& dialog, bool modal, std::optional<Point> position,
                              const std::string& priority) {
    // The registry covers waiting and active dialogs alike, so adding one twice is ignored.
    if (dialog && holds(dialog.get())) return;
    if (!dialog) {
        GameLog::print("Tried to add a null Dialog!");
        return;
    }
    dialog->positionPoint = position;
    Registration& reg = registry_[dialog.get()];
    reg.dialog = dialog;
    reg.props.modal = modal;
    queue_.push_back(dialog);
    showNext(priority == DialogPriorities::IMMEDIATE);
}

void DialogManager::showNext(bool force) {
    if (!active_.empty() && !force) return;
    if (!queue_.empty()) {
        HoverTooltip::getInstance().hide();
        if (host_.showCursor) host_.showCursor();
        DialogPtr next = queue_.front();
        queue_.pop_front();
        active_.push_back(next);
        show(next);
        return;
    }
    if (host_.hideCursor) host_.hideCursor();
    dispatchEvent(DialogManagerEvent(DialogManagerEvent::QUEUE_EMPTY));
}

void DialogManager::show(const DialogPtr& dialog) {
    auto it = registry_.find(dialog.get());
    if (it != registry_.end() && it->second.props.modal) drawModalBackground(*dialog);
    current_ = dialog;
    host_.layer->addChild(dialog);
    dialog->activate();
    dispatchEvent(DialogEvent(DialogEvent::OPEN, dialog.get()));
}

void DialogManager::fill(Sprite& s) const {
    Graphics& g = s.graphics();
    // Clearing first keeps a refill from adding to the old one: two layers at 0.5 would darken to
    // 0.75.
    g.clear();
    g.beginFill(0x000000, 0.5);
    g.drawRect(0, 0, host_.stageWidth, host_.stageHeight);
    g.endFill();
}

void DialogManager::drawModalBackground(const Dialog& dialog) {
    auto it = registry_.find(&dialog);
    if (it == registry_.end()) return;
    auto backdrop = std::make_shared<Sprite>();
    backdrop->setName("dialogBackdrop");
    backdrop->setButtonMode(true);
    backdrop->setUseHandCursor(false);
    backdrop->setMouseChildren(false);
    it->second.props.background = backdrop;
    Sprite* raw = backdrop.get();
    it->second.backdropOnStage =
        backdrop->listen(display_event::ADDED_TO_STAGE, [this, raw](Event& e) {
            if (e.target() == raw) fill(*raw);
        });
    DisplayContainer& layer = *host_.layer;
    // On a redraw the dialog is already in the layer, and the backdrop takes its index: with the
    // dialog at 2, the backdrop lands at 2 and the dialog moves to 3. On first show the dialog is
    // added afterwards and so ends up on top.
    if (dialog.parent() == &layer)
        layer.addChildAt(backdrop, layer.getChildIndex(&dialog));
    else
        layer.addChild(backdrop);
    if (!backdrop->stage()) fill(*backdrop);
}

void DialogManager::removeModalBackground(const Dialog& dialog) {
    auto it = registry_.find(&dialog);
    if (it == registry_.end() || !it->second.props.background) return;
    it->second.props.background->removeFromParent();
    it->second.props.background.reset();
}

void DialogManager::removeDialog(const DialogPtr& dialog) {
    if (!dialog) return;
    auto active = std::find(active_.begin(), active_.end(), dialog);
    if (active == active_.end()) {
        GameLog::print(
            "Tried to removed a Dialog that wasn't in DialogManager.instance.activeDialogs: ",
            dialog->toString());
        if (dialog->parent() != host_.layer.get())
            GameLog::print("Tried to removed a Dialog that wasn't in DialogManager.container: ",
                           dialog->toString());
        // A dialog still waiting is dropped without deactivate, CLOSE or dispose, as it was never
        // shown.
        auto waiting = std::find(queue_.begin(), queue_.end(), dialog);
        if (waiting != queue_.end()) {
            queue_.erase(waiting);
            registry_.erase(dialog.get());
        }
        return;
    }
    active_.erase(active);
    if (dialog->parent() != host_.layer.get())
        GameLog::print("Tried to removed a Dialog that wasn't in DialogManager.container: ",
                       dialog->toString());
    // Taken out of the layer by someone else or not, the removal completes.
    finishRemoval(dialog);
}

void DialogManager::finishRemoval(const DialogPtr& dialog) {
    try {
        dialog->removeFromParent();
    } catch (const std::exception& e) {
        GameLog::print(e.what());
    }
    // The registry entry must outlive this call, which finds the backdrop through it. As the entry
    // also lasts through the CLOSE events, a listener that adds the same dialog again there is
    // ignored.
    removeModalBackground(*dialog);
    dialog->deactivate();
    dialog->dispatchEvent(DialogEvent(DialogEvent::CLOSE, dialog.get()));
    dispatchEvent(DialogEvent(DialogEvent::CLOSE, dialog.get()));
    registry_.erase(dialog.get());
    dialog->dispose();
    // A CLOSE listener may already have shown another dialog, as this one has left the active
    // list; current_ is then the new one and must stay.
    if (current_ == dialog) current_.reset();
    showNext(false);
}

}  // namespace dvk
