#pragma once
// The bouncing arrow that points the player at something. The caller puts
// its origin on the spot and turns it towards the spot (0: the spot is
// below, 90: left, 180: above, -90: right). On the game tick it bounces
// every 1.25 s: 15 px away from the spot in 0.2 s, back in 0.8 s. The
// bounce moves about a rest position (where the owner last put it), so an
// interrupted bounce never leaves the arrow off its place.
//
// Make one with create<T>(...): init() (which subclasses extend) runs after
// construction, then the arrow starts listening to the tick.

#include <memory>
#include <utility>

#include "runtime/EventDispatcher.h"
#include "runtime/Scheduler.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class ArrowTooltip : public DisplayContainer {
public:
    static constexpr double BOUNCE_HEIGHT = 15;
    static constexpr double TIME_TO_BOUNCE = 1250;  // ms between the starts of two bounces
    static constexpr double PULL_BACK_SECONDS = 0.2;
    static constexpr double RETURN_SECONDS = 0.8;
    static constexpr const char* SKIN = "ArrowSkin";

    template <class T = ArrowTooltip, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto arrow = std::make_shared<T>(std::forward<Args>(args)...);
        arrow->init();
        arrow->startBouncing();
        return arrow;
    }

    // Without a picture the arrow shows the art "ArrowSkin".
    explicit ArrowTooltip(DisplayObjectPtr picture = nullptr);
    ~ArrowTooltip() override;

    // Fades in; with an auto-hide time (ms) above 0, hides again that long
    // after the call unless a later show or hide comes first.
    void show(double duration = 0.3, double delay = 0, int autoHideTime = 0);
    // Fades out; afterwards the arrow is invisible and, when asked, disposed.
    void hide(double duration = 0.3, double delay = 0, bool disposeAfter = false);
    // Cancels the arrow's tweens unless a fade runs.
    void stopTweens();
    // Stops bouncing, cancels the tweens and a pending auto-hide, and leaves
    // the parent.
    void dispose();

    bool isActive() const { return isActive_; }
    bool isShowing() const { return isShowing_; }
    bool isHiding() const { return isHiding_; }
    bool autoHidePending() const { return autoHide_.pending(); }
    int autoHideTime() const { return autoHideTime_; }
    double lastBounceTime() const { return lastBounceTime_; }
    bool disposed() const { return disposed_; }
    Point restPosition() const { return rest_; }
    const DisplayObjectPtr& arrowTooltipAsset() const { return asset_; }

protected:
    // Mouse off, a clip picture stopped on frame 1, the picture's bottom
    // centre on the origin, and the first tick made to bounce at once.
    virtual void init();

    DisplayObjectPtr asset_;

private:
    void startBouncing();
    void onTick();
    void bounce();
    void stopTweensNow();

    bool isShowing_ = false, isHiding_ = false, isActive_ = false, disposed_ = false;
    double lastBounceTime_ = 0;
    int autoHideTime_ = 0;
    // Where the bounce returns to, and where the bounce's tweens last left
    // the arrow (a different place means the owner moved it).
    Point rest_, left_;
    bool restKnown_ = false;
    ListenerHandle tick_;
    TimerHandle autoHide_;
};

}  // namespace dvk
