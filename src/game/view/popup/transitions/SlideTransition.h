#pragma once
// A slide: a snapshot of the popup (30 pixels of margin on every side) moves
// while the popup itself stays hidden. In: after 0.25 s the snapshot eases
// (quintic out, 0.4 s) from its start to the popup's place, then the popup
// shows and is activated. Out: the snapshot eases (quintic in, 0.4 s) from
// the popup's place to its end, then the popup is deactivated. A full-screen
// change during the slide moves the snapshot with the popup.
//
// While it slides, the object lives as long as its snapshot: the popup
// layer holds the snapshot and the snapshot holds the slide.

#include <memory>
#include <optional>
#include <string>

#include "game/view/popup/transitions/IPopupTransition.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/Bitmap.h"
#include "runtime/tween/Tween.h"
#include "runtime/tween/Tweenable.h"

namespace dvk {

class SlideTransition : public IPopupTransition,
                        public Tweenable,
                        public std::enable_shared_from_this<SlideTransition> {
public:
    static constexpr double MARGIN = 30;
    static constexpr double IN_DELAY = 0.25;
    static constexpr double DURATION = 0.4;

    ~SlideTransition() override;

    void transitionIn(const std::shared_ptr<Popup>& popup, PopupCallback done) override;
    void transitionOut(const std::shared_ptr<Popup>& popup, PopupCallback done) override;

    double snapshotPosition() const { return position_; }
    void setSnapshotPosition(double v);
    std::shared_ptr<Bitmap> snapshot() const { return snapshot_.lock(); }

    std::optional<double> tweenValue(std::string_view name) const override;
    bool setTweenValue(std::string_view name, double value) override;

protected:
    enum class Axis { X, Y };
    struct Path {
        Axis axis;
        double inStart;
        bool shownDuringDelay;
        double outEnd;
    };
    // The path for a popup at (px, py) with a snapshot of sw by sh on a stage W wide.
    virtual Path path(double px, double py, double sw, double sh, double W) const = 0;
    virtual void onOutStart() {}

private:
    void takeSnapshot();
    Path beginSlide(const std::shared_ptr<Popup>& popup);
    void finish(bool in);
    double axisOf(const Popup& p) const;

    std::shared_ptr<Popup> popup_;
    PopupCallback inDone_, outDone_;
    std::weak_ptr<Bitmap> snapshot_;
    Axis axis_ = Axis::X;
    double target_ = 0, position_ = 0, offset_ = 0, startAxis_ = 0;
    ListenerHandle fullScreen_;
    std::shared_ptr<Tween> tween_;
};

class SlideInLeftOutRightTransition : public SlideTransition {
protected:
    Path path(double px, double py, double sw, double sh, double W) const override;
};

class SlideInRightOutRightTransition : public SlideTransition {
protected:
    Path path(double px, double py, double sw, double sh, double W) const override;
};

class SlideInDownOutDownTransition : public SlideTransition {
public:
    void playCloseSound1();

protected:
    Path path(double px, double py, double sw, double sh, double W) const override;
    void onOutStart() override { playCloseSound1(); }
};

}  // namespace dvk
