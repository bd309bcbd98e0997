#pragma once
// Tweens of named numeric properties over seconds on the program clock
// (Runtime::scheduler(), so tests advance a virtual clock). Start values are
// read when the tween starts (after its delay); relative targets are added
// to them. A new tween with overwrite on (the default) kills every running
// tween of the same target first.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Scheduler.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/Tweenable.h"

namespace dvk {

class TweenVars {
public:
    // Absolute end value of a property ("x", "alpha", "scale", "progress", ...).
    TweenVars& to(std::string name, double value);
    // End value = start value + delta.
    TweenVars& by(std::string name, double delta);
    TweenVars& delay(double seconds);
    TweenVars& ease(EaseFunction fn);
    TweenVars& overwrite(bool replace);
    TweenVars& onStart(std::function<void()> fn);
    TweenVars& onUpdate(std::function<void()> fn);
    TweenVars& onComplete(std::function<void()> fn);

    struct Prop {
        std::string name;
        double value;
        bool relative;
    };
    std::vector<Prop> props;
    double delaySeconds = 0;
    EaseFunction easeFn;  // empty: quad out
    bool overwriteRunning = true;
    std::function<void()> startFn, updateFn, completeFn;
};

class TweenEngine;

// One running tween. Tween::to returns a shared handle that may be kept to
// kill it; the engine keeps it alive until it completes or is killed.
class Tween {
public:
    // Tweens a target held by shared ownership; the tween ends silently when
    // the target is destroyed.
    static std::shared_ptr<Tween> to(const std::shared_ptr<Tweenable>& target, double seconds,
                                     TweenVars vars);
    // Tweens a target the caller keeps alive (kill its tweens before it goes).
    static std::shared_ptr<Tween> to(Tweenable& target, double seconds, TweenVars vars);
    // Calls `fn` after `seconds`; `owner` is the key for killDelayedCallsTo.
    static std::shared_ptr<Tween> delayedCall(double seconds, std::function<void()> fn,
                                              const void* owner = nullptr);
    // Kills every tween (and, when `delayedCalls` is set, every delayed call
    // owned by it) aimed at the target; no completion runs.
    static void killTweensOf(const void* target, bool delayedCalls = false);
    static void killDelayedCallsTo(const void* owner);
    static bool isTweening(const void* target);
    // Targets are keyed by their whole object, whichever base points at it.
    static void killTweensOf(const Tweenable* target, bool delayedCalls = false) {
        killTweensOf(key(target), delayedCalls);
    }
    static bool isTweening(const Tweenable* target) { return isTweening(key(target)); }
    static const void* key(const Tweenable* t) {
        return t ? dynamic_cast<const void*>(t) : nullptr;
    }
    static void killAll();

    void kill();
    bool active() const { return active_; }
    bool started() const { return started_; }
    const void* target() const { return key_; }
    // Progress 0..1 before easing.
    double progress() const { return progress_; }

private:
    friend class TweenEngine;
    Tween() = default;
    bool step(double nowMs);  // false when finished

    const void* key_ = nullptr;
    Tweenable* raw_ = nullptr;
    std::weak_ptr<Tweenable> weak_;
    bool weakTarget_ = false;
    bool isDelayedCall_ = false;
    double startMs_ = 0, durationMs_ = 0;
    TweenVars vars_;
    struct Track {
        std::string name;
        double from, to;
    };
    std::vector<Track> tracks_;
    bool started_ = false, active_ = true;
    double progress_ = 0;
    Tweenable* target();
};

// The set of running tweens, stepped on a timer at the display frame rate
// while any runs. update() brings every tween to the clock's current time
// (tests call it to read values between frames).
class TweenEngine {
public:
    static TweenEngine& instance();
    void update();
    std::size_t count() const { return tweens_.size(); }
    double frameMs = 1000.0 / 35.0;

private:
    friend class Tween;
    void add(std::shared_ptr<Tween> t);
    void schedule();
    std::vector<std::shared_ptr<Tween>> tweens_;
    TimerHandle timer_;  // pending while tweens run (dies with its scheduler)
    bool updating_ = false;
};

}  // namespace dvk
