/*
 * Moves a bitmap copy of a popup across the popup layer while the popup itself is hidden. The
 * factory picks a subclass, whose path gives the axis and the end points. Both directions go
 * through beginSlide, then a tween drives setSnapshotPosition by way of setTweenValue, and finish
 * takes the snapshot down, hands over to the popup and runs the callback. The two directions share
 * the same fields, so one object can run one slide at a time.
 */
#include "game/view/popup/transitions/SlideTransition.h"

#include "game/services/GameServices.h"
#include "game/util/sound/GameSoundMap.h"
#include "game/view/popup/Popup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/transitions/PopupTransitionFactory.h"
#include "game/view/popup/transitions/PopupTransitionType.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"

namespace dvk {

std::shared_ptr<IPopupTransition> PopupTransitionFactory::createTransitionByType(
    const std::string& type) {
    if (type == PopupTransitionType::SLIDE_IN_RIGHT_OUT_RIGHT)
        return std::make_shared<SlideInRightOutRightTransition>();
    if (type == PopupTransitionType::SLIDE_IN_DOWN_OUT_DOWN)
        return std::make_shared<SlideInDownOutDownTransition>();
    // NONE has no branch of its own, so it too ends here and gives a slide.
    return std::make_shared<SlideInLeftOutRightTransition>();
}

SlideTransition::~SlideTransition() {
    // The tween's onComplete holds a bare this, so the tween must not outlive the slide.
    if (tween_) tween_->kill();
}

double SlideTransition::axisOf(const Popup& p) const {
    return axis_ == Axis::X ? p.x() : p.y();
}

void SlideTransition::takeSnapshot() {
    Popup& p = *popup_;
    const double m = MARGIN;
    const double sw = p.width() + 2 * m, sh = p.height() + 2 * m;
    // Adding 0.5 before the cast rounds to the nearest pixel: 560.6 becomes 561.
    auto data = BitmapData::create(static_cast<int>(sw + 0.5), static_cast<int>(sh + 0.5), 0);
    // Takes out the popup's own position and adds the margin: a popup at (100, 50) is shifted by
    // (-70, -20), which puts its corner at (30, 30) in the bitmap.
    data->draw(p, Matrix::translation(m - p.x(), m - p.y()));
    auto shot = std::make_shared<Bitmap>(data, true);
    shot->setName("popupSnapshot");
    shot->setPosition(p.x() - m, p.y() - m);
    // The listener does nothing; its capture is what keeps the slide alive until finish removes
    // it.
    shot->addEventListener("slideOwner", [keep = shared_from_this()](Event&) {});
    // Kept weak, since the snapshot already holds the slide and a strong pointer back would be a
    // cycle. The layer must therefore take the snapshot before shot goes out of scope.
    snapshot_ = shot;
    PopupManager::instance().container()->addChild(shot);
}

void SlideTransition::setSnapshotPosition(double v) {
    // position_ is the tween's own value, without offset_, so a moved popup doesn't disturb the
    // tween.
    position_ = v;
    auto shot = snapshot_.lock();
    if (!shot || !popup_) return;
    if (axis_ == Axis::X)
        shot->setPosition(v + offset_, popup_->y() - MARGIN);
    else
        shot->setPosition(popup_->x() - MARGIN, v + offset_);
}

std::optional<double> SlideTransition::tweenValue(std::string_view name) const {
    if (name == "snapshotPosition") return position_;
    return std::nullopt;
}

bool SlideTransition::setTweenValue(std::string_view name, double value) {
    if (name != "snapshotPosition") return false;
    setSnapshotPosition(value);
    return true;
}

// Both slides: the popup's path, its snapshot in its place with the popup
// hidden under it, and a full-screen change that moves the snapshot with it.
SlideTransition::Path SlideTransition::beginSlide(const std::shared_ptr<Popup>& popup) {
    popup_ = popup;
    const double m = MARGIN;
    const double sw = popup->width() + 2 * m, sh = popup->height() + 2 * m;
    const Path pa = path(popup->x(), popup->y(), sw, sh, PopupManager::instance().stageWidth());
    axis_ = pa.axis;
    takeSnapshot();
    popup->setVisible(false);
    // The popup's place at the start, from which a later full-screen shift is measured.
    startAxis_ = axisOf(*popup);
    offset_ = 0;
    if (Stage* st = popup->stage())
        fullScreen_ = st->listen(display_event::FULL_SCREEN, [this](Event&) {
            // If the popup went from x 200 to 260, offset_ is 60 and the snapshot is drawn 60
            // further along, while the tween's target stays as it was.
            if (popup_) offset_ = axisOf(*popup_) - startAxis_;
            setSnapshotPosition(position_);
        });
    return pa;
}

void SlideTransition::transitionIn(const std::shared_ptr<Popup>& popup, PopupCallback done) {
    // With no popup there is no slide, and done is not called.
    if (!popup) return;
    inDone_ = std::move(done);
    const Path pa = beginSlide(popup);
    // The snapshot's corner lies one margin before the popup's: for a popup at x 200 the target is
    // 170.
    target_ = startAxis_ - MARGIN;
    setSnapshotPosition(pa.inStart);
    auto shot = snapshot();
    shot->setVisible(pa.shownDuringDelay);
    // The callback must hold the snapshot weakly: the slide owns the tween and the snapshot holds
    // the slide, so a strong pointer would close a ring.
    std::weak_ptr<Bitmap> weakShot = shot;
    tween_ = Tween::to(shared_from_this(), DURATION,
                       TweenVars()
                           .to("snapshotPosition", target_)
                           .delay(IN_DELAY)
                           .ease(ease::quintOut)
                           .onStart([weakShot] {
                               if (auto s = weakShot.lock()) s->setVisible(true);
                           })
                           .onComplete([this] { finish(true); }));
}

void SlideTransition::transitionOut(const std::shared_ptr<Popup>& popup, PopupCallback done) {
    if (!popup) return;
    outDone_ = std::move(done);
    const Path pa = beginSlide(popup);
    target_ = pa.outEnd;
    // Starts exactly over the hidden popup, so the change to the snapshot doesn't show as a jump.
    setSnapshotPosition(startAxis_ - MARGIN);
    onOutStart();
    tween_ = Tween::to(
        shared_from_this(), DURATION,
        TweenVars().to("snapshotPosition", target_).ease(ease::quintIn).onComplete([this] {
            finish(false);
        }));
}

void SlideTransition::finish(bool in) {
    // Keeps this object until the end of this step.
    auto keep = shared_from_this();
    tween_.reset();
    fullScreen_.dispose();
    if (auto shot = snapshot_.lock()) {
        shot->removeFromParent();
        // Drops the snapshot's hold on the slide; from here keep is what holds it.
        shot->removeEventListeners("slideOwner");
    }
    snapshot_.reset();
    // Popup and callback move to locals and the fields are cleared before anything outside runs,
    // so activate or done can start a new slide on this object.
    auto popup = std::move(popup_);
    auto done = std::move(in ? inDone_ : outDone_);
    inDone_ = nullptr;
    outDone_ = nullptr;
    if (!popup) return;
    if (in) {
        popup->setVisible(true);
        popup->activate();
    } else {
        // The popup has been invisible since beginSlide, so it isn't hidden again here.
        popup->runDeactivate();
    }
    // Runs last, so the callback sees the popup already activated or deactivated.
    if (done) done(*popup);
}

SlideTransition::Path SlideInLeftOutRightTransition::path(double, double, double sw, double,
                                                          double W) const {
    // With sw 560 the snapshot starts at x -280 and would reach in to 280, so it stays hidden
    // during the delay. On a stage 800 wide it leaves to 1080, wholly past the right edge.
    return {Axis::X, -sw / 2, false, W + sw / 2};
}

SlideTransition::Path SlideInRightOutRightTransition::path(double, double, double sw, double,
                                                           double W) const {
    // Starts and ends at the same point past the right edge: 1360 for W 800 and sw 560. Being
    // visible during the delay shows nothing there.
    return {Axis::X, W + sw, true, W + sw};
}

SlideTransition::Path SlideInDownOutDownTransition::path(double, double py, double, double sh,
                                                         double) const {
    // Half a snapshot below its resting place: with py 100 and sh 360 it rests at 70 and starts at
    // 250. The way out ends there too, and finish then removes it.
    const double place = py - MARGIN + sh / 2;
    return {Axis::Y, place, true, place};
}

void SlideInDownOutDownTransition::playCloseSound1() {
    services().sound().playSoundFX(GameSoundMap::POPUP_CLOSE);
}

}  // namespace dvk
