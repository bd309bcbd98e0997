/*
 * Fetches a copy of an effect's animation, loading it first when there is none yet, and plays it
 * while passing its events to the caller's callbacks. The request tries the kit at once; failing
 * that, it waits for the load notice of its own id and tries one more time. Its listeners hold the
 * request weakly, so they do nothing once the caller has let it go.
 */
#include "game/control/animation/EffectPlayer.h"

#include "game/control/animation/AnimationController.h"
#include "game/control/event/AnimationControllerEvent.h"
#include "game/view/animation/AnimationEvent.h"

namespace dvk {

// Has to be owned by a shared_ptr before begin runs: without an owner weak_from_this is empty, and
// the listeners would ignore what they hear.
class EffectRequest : public std::enable_shared_from_this<EffectRequest> {
public:
    EffectRequest(std::string id, Point at, EffectCallbacks callbacks, int loops)
        : id_(std::move(id)), at_(at), callbacks_(std::move(callbacks)), loops_(loops) {}

    void begin() {
        AnimationController& kit = AnimationController::getInstance();
        if (AnimationPtr copy = kit.getAnimation(id_)) {
            play(copy);
            return;
        }
        std::weak_ptr<EffectRequest> weak = weak_from_this();
        // heard before the load: a stored or cached asset answers inside it
        loaded_ = kit.listen(AnimationController::ANIMATION_LOAD_COMPLETE, [weak](Event& e) {
            auto me = weak.lock();
            auto* notice = e.as<AnimationControllerEvent>();
            if (me && notice && notice->animationid == me->id_) me->afterLoad();
        });
        kit.loadAnimation(id_, false);
    }

private:
    void afterLoad() {
        // Let go first, so a later load notice for the same id does not play the effect again.
        loaded_.dispose();
        if (AnimationPtr copy = AnimationController::getInstance().getAnimation(id_)) {
            play(copy);
        } else if (auto label = callbacks_.onLabel) {
            label("attacked");
        }
    }
    void play(const AnimationPtr& copy) {
        std::weak_ptr<EffectRequest> weak = weak_from_this();
        // Both listeners are in place before playAnimation, so an event sent from inside that call
        // is heard too.
        events_ += copy->listen(AnimationEvent::FRAME_EVENT, [weak](Event& e) {
            auto me = weak.lock();
            auto* ae = e.as<AnimationEvent>();
            if (me && ae && me->callbacks_.onLabel) me->callbacks_.onLabel(ae->frameLabel);
        });
        events_ += copy->listen(AnimationEvent::END, [weak](Event&) {
            auto me = weak.lock();
            if (!me) return;
            // The first END closes both listeners before onEnd runs, so one play reports its end
            // once.
            me->events_.dispose();
            if (auto end = me->callbacks_.onEnd) end();
        });
        AnimationController::getInstance().playAnimation(copy, at_, loops_);
    }

    std::string id_;
    Point at_;
    EffectCallbacks callbacks_;
    int loops_;
    ListenerHandle loaded_;
    ListenerGroup events_;
};

EffectRequestPtr playEffectAnimation(const std::string& id, Point stagePoint,
                                     EffectCallbacks callbacks, int loops) {
    auto request = std::make_shared<EffectRequest>(id, stagePoint, std::move(callbacks), loops);
    // May already call onLabel, before the caller holds the request, when the load answers inside
    // begin.
    request->begin();
    return request;
}

}  // namespace dvk
