/*
 * Holds a dialog's content in an inner sprite, places that sprite on the stage and closes the
 * dialog on request or by timer. Children go into main_, so reposition() moves them together.
 * Joining the stage positions the content and starts listening for full-screen changes; leaving
 * stops that.
 */
#include "game/view/dialog/Dialog.h"

#include "game/view/dialog/DialogManager.h"
#include "runtime/Runtime.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"

namespace dvk {

namespace {
int nextDialogId = 0;
}  // namespace

Dialog::Dialog(int alginType) : alginType_(alginType), id_(++nextDialogId) {
    main_ = std::make_shared<Sprite>();
    main_->setName("mainContainer");
    // The qualified call is needed: the dialog's own addChild() would put main_ into itself.
    DisplayContainer::addChild(main_);
    ownListeners_ += listen(display_event::ADDED_TO_STAGE, [this](Event& e) {
        if (e.target() == this) onAddedToStage();
    });
    ownListeners_ += listen(display_event::REMOVED_FROM_STAGE, [this](Event& e) {
        if (e.target() == this) onRemovedFromStage();
    });
}

Dialog::~Dialog() = default;

DisplayObjectPtr Dialog::addChild(DisplayObjectPtr child) {
    return main_->addChild(std::move(child));
}

DisplayObjectPtr Dialog::removeChild(const DisplayObject* child) {
    return main_->removeChild(child);
}

void Dialog::centerHorizontally(DisplayObject& child) const {
    child.setX((dialogWidth() - child.width()) / 2);
}

void Dialog::reposition() {
    DialogManager& m = DialogManager::instance();
    const double W = m.stageWidth(), H = m.stageHeight();
    const double w = dialogWidth(), h = dialogHeight();
    // On an 800 x 600 stage a 400 x 300 dialog goes to (200, 150) when centred, else to (200, 300)
    // at the bottom edge.
    if (positionPoint)
        main_->setPosition(positionPoint->x, positionPoint->y);
    else if (alginType_ == DialogManager::CENTER)
        main_->setPosition((W - w) * 0.5, (H - h) * 0.5);
    else
        main_->setPosition((W - w) * 0.5, H - h);
}

void Dialog::onAddedToStage() {
    reposition();
    if (Stage* st = stage())
        fullScreen_ = st->listen(display_event::FULL_SCREEN, [this](Event&) { onFullScreen(); });
}

void Dialog::onRemovedFromStage() {
    fullScreen_.dispose();
}

void Dialog::dispose() {
    fullScreen_.dispose();
}

void Dialog::setCloseTime(double ms) {
    // The first timer wins: a call with 1000 while 3000 is pending is ignored.
    if (ms <= 0 || closeTimer_.pending()) return;
    closeTimer_ = Runtime::scheduler().timeout(ms, [this] {
        closeTimer_.dispose();
        close();
    });
}

void Dialog::close() {
    // Keeps the dialog alive while listeners and the manager let go of it.
    DialogPtr keep = std::static_pointer_cast<Dialog>(ptr());
    dispatchEvent(DialogEvent(DialogEvent::CLOSE, this));
    DialogManager::instance().removeDialog(keep);
}

}  // namespace dvk
