/*
 * Gives both effect kinds their shared groundwork. fetchSound() loads the effect sound and sets
 * soundLoaded_ however the load ends, place() turns a stage point into a position on the
 * controller's animation layer, and dispose() lets go of what the animation holds. Ended load
 * items pass through retire() into a list that lives as long as the animation.
 */
#include "game/view/animation/AbstractAnimation.h"

#include "game/control/animation/AnimationController.h"
#include "game/util/MapConfig.h"
#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadSound.h"
#include "sound/TavroSoundManager.h"

namespace dvk {

// The id is read from options_, not from the moved-from parameter, which relies on options_ being
// declared before id_. It is a copy, so the id outlives dispose().
AbstractAnimation::AbstractAnimation(std::shared_ptr<const AnimationOptions> options)
    : options_(std::move(options)), id_(options_ ? options_->id : std::string()) {
    canvas_ = std::make_shared<Bitmap>(nullptr, true);
}

AbstractAnimation::~AbstractAnimation() {
    soundListeners_.dispose();
    assetListeners_.dispose();
}

void AbstractAnimation::retire(LoadItemPtr& item) {
    if (item) retired_.push_back(std::move(item));
    item.reset();
}

void AbstractAnimation::fetchSound(std::function<void()> done) {
    if (!options_ || options_->sound.empty()) {
        soundLoaded_ = true;
        if (done) done();
        return;
    }
    AnimationController& controller = AnimationController::getInstance();
    const std::string url = MapConfig::fillTemplate(
        MapConfig::getInstance().getValue("sound_assets_url"), options_->sound);
    auto item = std::make_shared<TavroLoadSound>(url);
    soundItem_ = item;
    std::weak_ptr<AbstractAnimation> weak = weak_from_this();
    // One handler serves success and both failures, so a missing sound never keeps an effect from
    // becoming ready. The first notice wins; soundLoaded_ turns away a later one.
    auto finished = [weak, done](Event&) {
        auto me = weak.lock();
        if (!me || me->soundLoaded_) return;
        me->soundListeners_.dispose();
        me->retire(me->soundItem_);
        me->soundLoaded_ = true;
        if (done) done();
    };
    soundListeners_ += item->listen(TavroLoadEvent::LOAD_COMPLETE, finished);
    soundListeners_ += item->listen(TavroLoadErrorEvent::LOAD_ERROR, finished);
    soundListeners_ += item->listen(TavroLoadErrorEvent::LOAD_SECURITY_ERROR, finished);
    if (TavroSoundManager* sound = controller.soundManager()) sound->monitorPreload(item);
    controller.loader().load(item);
}

void AbstractAnimation::place(DisplayObject& picture, Point stagePoint, double w, double h) const {
    const double ox = options_ ? options_->offset_x : 0;
    const double oy = options_ ? options_->offset_y : 0;
    // The stage point marks the bottom centre of the picture. Point (400, 300), size 100 x 80 and
    // offsets 0 and 10 give the top-left corner (350, 230).
    Point topLeft{stagePoint.x - w / 2 + ox, stagePoint.y + oy - h};
    DisplayContainer* layer = AnimationController::getInstance().animationLayer();
    if (!layer) return;
    Point local = layer->globalToLocal(topLeft);
    picture.setX(local.x);
    picture.setY(local.y);
    layer->addChild(picture.ptr());
}

void AbstractAnimation::play(Point stagePoint, int loops) {
    loops_ = loops;
    stopped_ = false;
    if (canvas_) place(*canvas_, stagePoint, frameRect_.width, frameRect_.height);
}

void AbstractAnimation::stop() {
    stopped_ = true;
    if (canvas_) canvas_->removeFromParent();
}

// Each member is tested or merely reset, so a second call does no harm.
void AbstractAnimation::dispose() {
    stopped_ = true;
    if (canvas_) {
        canvas_->removeFromParent();
        if (canvas_->bitmapData()) canvas_->bitmapData()->dispose();
        canvas_.reset();
    }
    options_.reset();
    // the frame bitmaps are the template's too: dropped, not freed
    bitmapDataArray_.reset();
    specialLabels_.reset();
    assetListeners_.dispose();
    soundListeners_.dispose();
    if (assetItem_) {
        assetItem_->dispose();
        retire(assetItem_);
    }
    if (soundItem_) retire(soundItem_);
}

}  // namespace dvk
