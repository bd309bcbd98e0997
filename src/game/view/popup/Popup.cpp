/*
 * Keeps a popup's content, panel and position in one inner container, while the outer object is
 * what enters and leaves the stage. Entering the stage places the window and starts listening for
 * full-screen changes; leaving it ends that listening. Placement reads the logical stage size from
 * the popup manager, and a close request goes back to the manager for the actual removal.
 */
#include "game/view/popup/Popup.h"

#include <algorithm>

#include "game/view/components/shared/PanelBackground.h"
#include "game/view/popup/PopupEvent.h"
#include "game/view/popup/PopupManager.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"

namespace dvk {

namespace {
int nextPopupId = 0;
}  // namespace

Popup::Popup(double width, double height, int alginType, DisplayObjectPtr customBg)
    : w_(width), h_(height), alginType_(alginType), id_(++nextPopupId) {
    main_ = std::make_shared<Sprite>();
    main_->setName("mainContainer");
    // The qualified call matters: this class's own addChild would try to put the container inside
    // itself.
    DisplayContainer::addChild(main_);
    setUseDefaultBackground(true);
    ownListeners_ += listen(display_event::ADDED_TO_STAGE, [this](Event& e) {
        if (e.target() == this) onAddedToStage();
    });
    ownListeners_ += listen(display_event::REMOVED_FROM_STAGE, [this](Event& e) {
        if (e.target() == this) onRemovedFromStage();
    });
    customBackground_ = std::move(customBg);
}

Popup::~Popup() = default;

void Popup::finishConstruction() {
    if (!customBackground_) return;
    setUseDefaultBackground(false);
    // Index 0 puts it beneath whatever init has already added.
    main_->addChildAt(customBackground_, 0);
}

DisplayObjectPtr Popup::addChild(DisplayObjectPtr child) {
    return main_->addChild(std::move(child));
}

DisplayObjectPtr Popup::removeChild(const DisplayObject* child) {
    return main_->removeChild(child);
}

void Popup::setWidth(double w) {
    w_ = w;
    if (useDefaultBackground_) setUseDefaultBackground(true);
    reposition();
}

void Popup::setHeight(double h) {
    h_ = h;
    if (useDefaultBackground_) setUseDefaultBackground(true);
    reposition();
}

void Popup::setUseDefaultBackground(bool on) {
    // The old panel goes first, so a size change can rebuild it by calling this with true again.
    if (defaultBackground_) {
        main_->removeChild(defaultBackground_.get());
        defaultBackground_.reset();
    }
    useDefaultBackground_ = on;
    if (!on) return;
    defaultBackground_ = std::make_shared<PanelBackground>(w_, h_, 10, 2);
    main_->addChildAt(defaultBackground_, 0);
}

void Popup::centerHorizontally(DisplayObject& child) const {
    child.setX((w_ - child.width()) / 2);
}

void Popup::reposition() {
    PopupManager& m = PopupManager::instance();
    const double W = m.stageWidth(), H = m.stageHeight();
    // On a 1024 by 768 stage a 400 by 300 window lands at 312, 234 when centred and at 312, 0 for
    // TOP; other alignments use positionPoint, or the centre without one.
    if (alginType_ == PopupManager::CENTER) {
        main_->setPosition((W - w_) * 0.5, (H - h_) * 0.5);
    } else if (alginType_ == PopupManager::TOP) {
        main_->setPosition((W - w_) * 0.5, 0);
    } else if (positionPoint) {
        main_->setPosition(positionPoint->x, positionPoint->y);
    } else {
        main_->setPosition((W - w_) * 0.5, (H - h_) * 0.5);
    }
    m.redrawCurrentBackdrop();
}

void Popup::resetPositionForSpecialScreen() {
    PopupManager& m = PopupManager::instance();
    const double W = m.stageWidth(), H = m.stageHeight();
    // Capped at 1, so a small window is not enlarged. For 1280 by 768 on a 1024 by 768 stage the
    // factors are 0.8 and 1; the window takes 0.8 and sits at 0, 76.8.
    const double s1 = w_ > W ? W / w_ : 1;
    const double s2 = h_ > H ? H / h_ : 1;
    const double s = std::min(s1, s2);
    main_->setScale(s);
    main_->setPosition((W - w_ * s) * 0.5, (H - h_ * s) * 0.5);
}

void Popup::onAddedToStage() {
    reposition();
    if (Stage* st = stage())
        fullScreen_ = st->listen(display_event::FULL_SCREEN, [this](Event&) { onFullScreen(); });
}

void Popup::onRemovedFromStage() {
    fullScreen_.dispose();
}

void Popup::dispose() {
    fullScreen_.dispose();
}

void Popup::runDeactivate() {
    // Stopped first, so a pending timed close cannot fire on a popup already taken down.
    closeTimer_.stop();
    deactivate();
}

void Popup::setCloseTime(double ms) {
    closeTimer_.start(ms, [this] { onClickClose(); });
}

bool Popup::closeTimePending() const {
    return closeTimer_.running();
}

void Popup::onClickClose() {
    // Listeners may drop the last other holder of this popup.
    PopupPtr keep = std::static_pointer_cast<Popup>(ptr());
    dispatchEvent(PopupEvent(PopupEvent::CLOSE, this));
    PopupManager::instance().removePopup(keep);
}

}  // namespace dvk
