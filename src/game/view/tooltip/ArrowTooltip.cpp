/*
 * Runs two independent kinds of tween on one arrow: a position bounce started from the game tick,
 * and an alpha fade started by show and hide. The bounce tweens record where they leave the arrow,
 * which lets the next bounce tell its own movement from a move by the owner. The tick listener,
 * the auto-hide timer and the tweens are all ended by dispose.
 */
#include "game/view/tooltip/ArrowTooltip.h"

#include "game/control/GameLoop.h"
#include "game/control/GameTickEvent.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/Clip.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Tween.h"

namespace dvk {

ArrowTooltip::ArrowTooltip(DisplayObjectPtr picture) : asset_(std::move(picture)) {
    if (!asset_) asset_ = SymbolRegistry::global().create(SKIN);
    // asset_ must never stay null, since init uses it unchecked; an empty sprite stands in when
    // the art cannot be made.
    if (!asset_) {
        log::error(std::string("ArrowTooltip: no art ") + SKIN + "; the arrow shows nothing");
        asset_ = std::make_shared<Sprite>();
    }
}

// The tweens hold the arrow weakly and end with it.
ArrowTooltip::~ArrowTooltip() = default;

void ArrowTooltip::init() {
    setMouseEnabled(false);
    setMouseChildren(false);
    if (auto clip = std::dynamic_pointer_cast<Clip>(asset_)) clip->gotoAndStop(1);
    // Measured after a clip is stopped on its frame: a 40x60 picture goes to (-20, -60).
    asset_->setPosition(-asset_->width() / 2, -asset_->height());
    addChild(asset_);
    lastBounceTime_ = GameLoop::getTime() - TIME_TO_BOUNCE;
}

void ArrowTooltip::startBouncing() {
    if (disposed_) return;
    tick_ = GameLoop::getInstance().listen(GameTickEvent::TICK, [this](Event&) { onTick(); });
}

void ArrowTooltip::onTick() {
    double now = GameLoop::getTime();
    if (now - lastBounceTime_ < TIME_TO_BOUNCE) return;
    lastBounceTime_ = now;
    bounce();
}

void ArrowTooltip::bounce() {
    Point here{x(), y()};
    // A position equal to left_ means no one else moved the arrow. With rest y 200 and a bounce
    // cut off at 190, the next still pulls to 185 and returns to 200; an arrow moved to 300 takes
    // 300 as its new rest.
    if (!restKnown_ || here.x != left_.x || here.y != left_.y) rest_ = here;
    restKnown_ = true;
    left_ = here;

    // Away from the spot the arrow points at.
    const char* axis = "y";
    double away = -BOUNCE_HEIGHT;
    // Just the exact angles 90, 180 and -90 choose another direction; every other rotation bounces
    // upwards like 0.
    double r = rotation();
    if (r == 90) {
        axis = "x";
        away = BOUNCE_HEIGHT;
    } else if (r == 180) {
        away = BOUNCE_HEIGHT;
    } else if (r == -90) {
        axis = "x";
        away = -BOUNCE_HEIGHT;
    }
    const double rest = axis[0] == 'x' ? rest_.x : rest_.y;
    std::shared_ptr<Tweenable> self(shared_from_this());
    std::weak_ptr<Tweenable> weak = self;
    auto track = [this] { left_ = {x(), y()}; };
    TweenVars back;
    // overwrite(false) leaves the arrow's other tweens, such as a fade, running.
    back.to(axis, rest + away).ease(ease::linear).overwrite(false).onUpdate(track);
    // The return starts when the pull-back ends. Together they take 1.0 s, which leaves 0.25 s of
    // rest before the next bounce is due.
    back.onComplete([this, weak, axis, rest, track] {
        auto target = weak.lock();
        if (!target || disposed_) return;
        TweenVars ret;
        ret.to(axis, rest).ease(ease::bounceOut).overwrite(false).onUpdate(track);
        Tween::to(target, RETURN_SECONDS, std::move(ret));
    });
    Tween::to(self, PULL_BACK_SECONDS, std::move(back));
}

void ArrowTooltip::show(double duration, double delay, int autoHideTime) {
    isShowing_ = true;
    isActive_ = true;
    autoHideTime_ = autoHideTime;
    autoHide_.dispose();
    // The time counts from the call, delay and fade included: show(0.3, 0.5, 2000) is fully
    // visible after 0.8 s and begins to hide 1.2 s later.
    if (autoHideTime > 0)
        autoHide_ = Runtime::scheduler().timeout(autoHideTime, [this] { hide(); });
    TweenVars vars;
    vars.to("alpha", 1).delay(delay).onStart([this] { setVisible(true); }).onComplete([this] {
        isShowing_ = false;
    });
    Tween::to(std::shared_ptr<Tweenable>(shared_from_this()), duration, std::move(vars));
}

void ArrowTooltip::hide(double duration, double delay, bool disposeAfter) {
    isHiding_ = true;
    isActive_ = false;
    autoHide_.dispose();
    TweenVars vars;
    vars.to("alpha", 0).delay(delay).onComplete([this, disposeAfter] {
        auto keep = shared_from_this();  // disposing may drop the parent's hold
        setVisible(false);
        isHiding_ = false;
        if (disposeAfter) dispose();
    });
    Tween::to(std::shared_ptr<Tweenable>(shared_from_this()), duration, std::move(vars));
}

void ArrowTooltip::stopTweens() {
    // A fade must be left to finish, because its completion clears the flag and, for hide, makes
    // the arrow invisible.
    if (isShowing_ || isHiding_) return;
    stopTweensNow();
}

void ArrowTooltip::stopTweensNow() {
    Tween::killTweensOf(static_cast<const DisplayObject*>(this), true);
}

void ArrowTooltip::dispose() {
    // Set before the tweens are stopped, so that a pull-back completing from here on starts no
    // return.
    disposed_ = true;
    tick_.dispose();
    stopTweensNow();
    autoHide_.dispose();
    removeFromParent();
}

}  // namespace dvk
