/*
 * Plays an effect through a sprite sheet component. create() builds the template, and check()
 * reports it to the controller as loaded or failed once init() has run and the sheet's outcome is
 * known. clone() makes a copy with a component of its own over the same frame list. A copy's
 * render() steps that component, counts the loops and sends END.
 */
#include "game/view/animation/SpriteSheetAnimation.h"

#include "game/TavroReadyEvent.h"
#include "game/control/animation/AnimationController.h"
#include "game/control/animation/TextureAtlasController.h"
#include "game/util/GameLog.h"
#include "game/view/animation/AnimationEvent.h"

namespace dvk {

std::shared_ptr<SpriteSheetAnimation> SpriteSheetAnimation::create(
    std::shared_ptr<const AnimationOptions> options) {
    if (!options) return nullptr;
    auto frames = TextureAtlasController::getInstance().getSubTexture(options->base_cache_key);
    if (!frames || frames->empty()) return nullptr;
    std::shared_ptr<SpriteSheetAnimation> a(
        new SpriteSheetAnimation(std::move(options), std::move(frames)));
    // Done after construction because makeComponent() needs weak_from_this(), which is still empty
    // inside the constructor.
    a->makeComponent();
    return a;
}

SpriteSheetAnimation::SpriteSheetAnimation(std::shared_ptr<const AnimationOptions> options,
                                           SpriteSheetComponent::FrameList frames)
    : AbstractAnimation(std::move(options)), frames_(std::move(frames)) {
    // options_ is not null here: create() and clone() both test it first.
    suntexture_key_ = options_->base_cache_key;
}

void SpriteSheetAnimation::makeComponent() {
    std::weak_ptr<AbstractAnimation> weak = weak_from_this();
    auto me = [weak]() -> SpriteSheetAnimation* {
        auto a = weak.lock();
        return a ? static_cast<SpriteSheetAnimation*>(a.get()) : nullptr;
    };
    // The component is made without the loader's listeners first, so that
    // a sheet image delivered inside the making is heard.
    component_ =
        SpriteSheetComponent::create(frames_, &AnimationController::getInstance().loader());
    if (!component_) return;
    componentReady_ = component_->listen(TavroReadyEvent::READY, [me](Event&) {
        if (auto* a = me()) a->onSheet();
    });
    component_->onFailed = [me] {
        if (auto* a = me()) a->onSheetFailed();
    };
    // A sheet that failed before onFailed was set would go unheard, so the state is asked for once
    // here. The template keeps it for check() after init(); a copy keeps it for its first
    // render().
    if (component_->sheetFailed()) onSheetFailed();
}

void SpriteSheetAnimation::init() {
    auto keep = self();
    // No callback is passed: readiness depends on the sheet alone and does not wait for the sound.
    fetchSound({});
    inited_ = true;
    check();
}

void SpriteSheetAnimation::onSheet() {
    if (isCopy_) ready_ = true;
    check();
}

void SpriteSheetAnimation::onSheetFailed() {
    auto keep = self();
    if (isCopy_) {
        // nothing to draw, so it would never end on its own
        if (!playing_) return;
        AnimationController::getInstance().stopAnimation(this);
        AnimationEvent end(AnimationEvent::END);
        dispatchEvent(end);
        return;
    }
    check();
}

// Reached from init(), onSheet() and onSheetFailed(), in whatever order they come. While the image
// has neither arrived nor failed, nothing is reported and a later call decides.
void SpriteSheetAnimation::check() {
    if (isCopy_ || reported_ || !inited_ || !component_) return;
    if (component_->hasSheetImage()) {
        reported_ = true;
        ready_ = true;
        AnimationController::getInstance().removeLoadingAnimation(id_, self());
    } else if (component_->sheetFailed()) {
        reported_ = true;
        GameLog::printError("effect ", id_, ": the sheet image ", component_->assectUrl(),
                            " failed");
        AnimationController::getInstance().addLoadingErrorAnimation(id_);
    }
}

void SpriteSheetAnimation::play(Point stagePoint, int loops) {
    loops_ = loops;
    stopped_ = false;
    playing_ = true;
    if (!component_) return;
    place(*component_, stagePoint, component_->rect().width, component_->rect().height);
}

void SpriteSheetAnimation::stop() {
    stopped_ = true;
    playing_ = false;
    if (component_) component_->removeFromParent();
}

void SpriteSheetAnimation::render() {
    if (stopped_ || !component_) return;
    auto keep = self();
    if (isCopy_ && component_->sheetFailed()) {
        // its image failed before the play: it ends in its first step
        onSheetFailed();
        return;
    }
    // The end is tested before drawing, so a finished loop is counted in the step after its last
    // frame. If loops remain, the same step goes on to draw frame 0, leaving no empty step between
    // loops.
    if (component_->currentFrame() >= component_->totalFrames()) {
        --loops_;
        if (loops_ <= 0) {
            AnimationController::getInstance().stopAnimation(this);
            AnimationEvent end(AnimationEvent::END);
            dispatchEvent(end);
            return;
        }
        component_->setCurrentFrame(0);
    }
    component_->render();
}

AnimationPtr SpriteSheetAnimation::clone() {
    if (!options_) return nullptr;
    std::shared_ptr<SpriteSheetAnimation> copy(new SpriteSheetAnimation(options_, frames_));
    // Set before makeComponent(), which may already deliver the sheet's result; otherwise the copy
    // would be handled as a template.
    copy->isCopy_ = true;
    copy->makeComponent();
    copy->ready_ = copy->component_ && copy->component_->hasSheetImage();
    return copy;
}

void SpriteSheetAnimation::dispose() {
    stopped_ = true;
    playing_ = false;
    // The ready listener and onFailed are unhooked before the component is disposed, so it cannot
    // call back into a half-released animation. The base part comes last, as it drops the options.
    componentReady_.dispose();
    if (component_) {
        component_->onFailed = nullptr;
        component_->removeFromParent();
        component_->dispose();
        component_.reset();
    }
    AbstractAnimation::dispose();
}

}  // namespace dvk
