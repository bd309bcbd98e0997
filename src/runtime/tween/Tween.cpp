/*
 * Moves named numeric properties, and fires delayed callbacks, from one timer of the program's
 * scheduler. The factory methods stamp a start time from its clock and hand the tween to the
 * engine, whose list is the shared state. Each update steps a copy of that list, then drops the
 * tweens that went inactive and stops the timer once none is left. Killing merely clears a flag,
 * which a step tests again after the start and update callbacks, so a callback may kill the tween
 * that runs it.
 */
#include "runtime/tween/Tween.h"

#include <algorithm>

#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace dvk {

TweenVars& TweenVars::to(std::string name, double value) {
    props.push_back({std::move(name), value, false});
    return *this;
}
TweenVars& TweenVars::by(std::string name, double delta) {
    props.push_back({std::move(name), delta, true});
    return *this;
}
TweenVars& TweenVars::delay(double seconds) {
    delaySeconds = seconds;
    return *this;
}
TweenVars& TweenVars::ease(EaseFunction fn) {
    easeFn = std::move(fn);
    return *this;
}
TweenVars& TweenVars::overwrite(bool replace) {
    overwriteRunning = replace;
    return *this;
}
TweenVars& TweenVars::onStart(std::function<void()> fn) {
    startFn = std::move(fn);
    return *this;
}
TweenVars& TweenVars::onUpdate(std::function<void()> fn) {
    updateFn = std::move(fn);
    return *this;
}
TweenVars& TweenVars::onComplete(std::function<void()> fn) {
    completeFn = std::move(fn);
    return *this;
}

// weakTarget_ tells the two kinds of tween apart: a null from an expired weak_ means the target is
// gone, and step() then ends the tween.
Tweenable* Tween::target() {
    if (!weakTarget_) return raw_;
    auto t = weak_.lock();
    return t.get();  // the tween holds no ownership; the target outlives this step
}

std::shared_ptr<Tween> Tween::to(const std::shared_ptr<Tweenable>& target, double seconds,
                                 TweenVars vars) {
    // Must come before add(), or the new tween, having the same key, would be killed too. Delayed
    // calls keyed to the target survive.
    if (vars.overwriteRunning) killTweensOf(target.get(), false);
    std::shared_ptr<Tween> t(new Tween());
    t->key_ = key(target.get());
    t->weak_ = target;
    t->weakTarget_ = true;
    t->vars_ = std::move(vars);
    auto& s = Runtime::scheduler();
    // With the clock at 1000, a delay of 0.5 and 2 seconds, the tween starts at 1500 and is half
    // done at 2500.
    t->startMs_ = s.now() + t->vars_.delaySeconds * 1000.0;
    t->durationMs_ = std::max(0.0, seconds * 1000.0);
    TweenEngine::instance().add(t);
    return t;
}

std::shared_ptr<Tween> Tween::to(Tweenable& target, double seconds, TweenVars vars) {
    if (vars.overwriteRunning) killTweensOf(&target, false);
    std::shared_ptr<Tween> t(new Tween());
    t->key_ = key(&target);
    t->raw_ = &target;
    t->vars_ = std::move(vars);
    t->startMs_ = Runtime::scheduler().now() + t->vars_.delaySeconds * 1000.0;
    t->durationMs_ = std::max(0.0, seconds * 1000.0);
    TweenEngine::instance().add(t);
    return t;
}

std::shared_ptr<Tween> Tween::delayedCall(double seconds, std::function<void()> fn,
                                          const void* owner) {
    std::shared_ptr<Tween> t(new Tween());
    t->key_ = owner;
    t->isDelayedCall_ = true;
    // The callback travels as the completion function, which step() runs once the start time has
    // come; no target or track is involved.
    t->vars_.completeFn = std::move(fn);
    t->startMs_ = Runtime::scheduler().now() + std::max(0.0, seconds) * 1000.0;
    TweenEngine::instance().add(t);
    return t;
}

void Tween::killTweensOf(const void* target, bool delayedCalls) {
    // Delayed calls made without an owner have a null key, so a null target would match all of
    // them.
    if (!target) return;
    for (auto& t : TweenEngine::instance().tweens_)
        if (t->key_ == target && (delayedCalls || !t->isDelayedCall_)) t->active_ = false;
}

void Tween::killDelayedCallsTo(const void* owner) {
    if (!owner) return;
    for (auto& t : TweenEngine::instance().tweens_)
        if (t->key_ == owner && t->isDelayedCall_) t->active_ = false;
}

// A tween still waiting out its delay counts as well; delayed calls do not.
bool Tween::isTweening(const void* target) {
    for (auto& t : TweenEngine::instance().tweens_)
        if (t->active_ && !t->isDelayedCall_ && t->key_ == target) return true;
    return false;
}

void Tween::killAll() {
    auto& e = TweenEngine::instance();
    for (auto& t : e.tweens_) t->active_ = false;
    // During an update the list is left alone, as update() erases the inactive entries itself when
    // its pass ends.
    if (!e.updating_) e.tweens_.clear();
}

void Tween::kill() {
    active_ = false;
}

bool Tween::step(double nowMs) {
    if (!active_) return false;
    if (nowMs < startMs_) return true;
    if (isDelayedCall_) {
        // Cleared before the callback, so that the callback already sees this call as finished.
        active_ = false;
        if (vars_.completeFn) vars_.completeFn();
        return false;
    }
    Tweenable* tgt = target();
    if (!tgt) {
        active_ = false;
        return false;
    }
    if (!started_) {
        started_ = true;
        for (const auto& p : vars_.props) {
            auto from = tgt->tweenValue(p.name);
            if (!from) {
                log::debug("Tween: target has no property " + p.name);
                continue;
            }
            // Fixed once per tween: x at 100 with by("x", 50) runs from 100 to 150, whatever
            // changes x later. A property the target lacks gets no track, while the others still
            // run.
            tracks_.push_back({p.name, *from, p.relative ? *from + p.value : p.value});
        }
        if (vars_.startFn) vars_.startFn();
        if (!active_) return false;
    }
    progress_ = durationMs_ <= 0 ? 1.0 : std::clamp((nowMs - startMs_) / durationMs_, 0.0, 1.0);
    double k = vars_.easeFn ? vars_.easeFn(progress_) : ease::quadOut(progress_);
    // Ends on the full value even when the ease function returns something other than 1 for a
    // progress of 1.
    if (progress_ >= 1) k = 1;
    // Looked up again because the start callback or the ease function may have destroyed the
    // target.
    tgt = target();
    if (!tgt) {
        active_ = false;
        return false;
    }
    for (const auto& tr : tracks_) tgt->setTweenValue(tr.name, tr.from + (tr.to - tr.from) * k);
    if (vars_.updateFn) vars_.updateFn();
    // A kill from the update callback suppresses the completion.
    if (progress_ >= 1 && active_) {
        active_ = false;
        if (vars_.completeFn) vars_.completeFn();
        return false;
    }
    return active_;
}

TweenEngine& TweenEngine::instance() {
    static TweenEngine engine;
    return engine;
}

void TweenEngine::add(std::shared_ptr<Tween> t) {
    // Tweens left from a scheduler that is gone (a finished test runtime)
    // belong to another clock.
    if (!updating_ && !timer_.pending() && !tweens_.empty()) tweens_.clear();
    tweens_.push_back(std::move(t));
    schedule();
}

void TweenEngine::schedule() {
    if (timer_.pending()) return;
    timer_ = Runtime::scheduler().interval(frameMs, [this] { update(); });
}

void TweenEngine::update() {
    if (updating_) return;
    updating_ = true;
    double now = Runtime::scheduler().now();
    // Tweens added by callbacks start in the next update.
    auto running = tweens_;
    // A tween killed earlier in this pass is still in the copy, but its step returns at once.
    for (auto& t : running) t->step(now);
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->active_; });
    updating_ = false;
    if (tweens_.empty()) timer_.dispose();
}

}  // namespace dvk
