/*
 * Turns an asset movie into bitmaps and plays them. On the template, init() starts the sound and
 * movie fetches, onMovie() hands the clip to rasterise(), and checkReady() reports to the
 * controller once both fetches are over. A movie that cannot be used ends in onMovieFailed()
 * instead. The controller then plays copies from clone(), whose render() draws one shared frame
 * per step and sends the notices.
 */
#include "game/view/animation/MovieclipAnimation.h"

#include <cmath>

#include "game/GameViewUtils.h"
#include "game/control/animation/AnimationController.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/animation/AnimationEvent.h"
#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadPriorities.h"
#include "net/loader/TavroLoadSwf.h"
#include "runtime/display/Clip.h"
#include "sound/TavroSoundManager.h"

namespace dvk {

MovieclipAnimation::MovieclipAnimation(std::shared_ptr<const AnimationOptions> options)
    : AbstractAnimation(std::move(options)) {}

std::string MovieclipAnimation::assetURL() const {
    if (!options_) return {};
    return MapConfig::getInstance().getValue("animations_assets_url") + options_->base_cache_key +
           MapConfig::MOVIE_EXTENSION;
}

void MovieclipAnimation::init() {
    auto keep = self();
    // The callbacks hold weak pointers, so a load still under way does not keep a dropped
    // animation alive.
    std::weak_ptr<AbstractAnimation> weak = keep;
    // For a silent effect this callback runs at once, before the movie is asked for; checkReady()
    // then finds the movie missing and waits for onMovie().
    fetchSound([weak] {
        if (auto me = weak.lock()) static_cast<MovieclipAnimation&>(*me).checkReady();
    });
    if (!options_) return;
    const std::string url = assetURL();
    auto item = std::make_shared<TavroLoadSwf>(url, TavroLoadPriorities::IMMEDIATE_PRIORITY);
    assetItem_ = item;
    assetListeners_ += item->listen(TavroLoadEvent::LOAD_COMPLETE, [weak](Event&) {
        if (auto me = weak.lock()) static_cast<MovieclipAnimation&>(*me).onMovie();
    });
    // A security failure ends the load like any other, so no id stays loading.
    auto failed = [weak](Event& e) {
        auto* failure = e.as<TavroLoadErrorEvent>();
        if (auto me = weak.lock())
            static_cast<MovieclipAnimation&>(*me).onMovieFailed(failure ? failure->error
                                                                        : e.type());
    };
    assetListeners_ += item->listen(TavroLoadErrorEvent::LOAD_ERROR, failed);
    assetListeners_ += item->listen(TavroLoadErrorEvent::LOAD_SECURITY_ERROR, failed);
    AnimationController::getInstance().loader().load(item);
}

// The cache key serves twice: it is part of the movie's address and names the symbol to create
// from its library. A movie without a library, or without that symbol, counts as a failed load.
void MovieclipAnimation::onMovie() {
    auto keep = self();
    if (!assetItem_) return;
    const LoadData& data = assetItem_->data();
    const std::string url = assetURL();
    const std::string key = options_ ? options_->base_cache_key : std::string();
    ClipPtr clip;
    if (data.movie && data.movie->library) clip = data.movie->library->createClip(key);
    assetListeners_.dispose();
    if (!clip) {
        onMovieFailed("the movie has no clip " + key);
        return;
    }
    // rasterise() has already reported the failure when it returns false.
    if (!rasterise(*clip)) return;
    animatioinLoaded_ = true;
    assetItem_->dispose();
    retire(assetItem_);
    checkReady();
}

// Common end for a failed load, a missing clip and a clip that cannot be drawn. The message comes
// first, and keep holds the object through the controller call, which may let go of the template.
void MovieclipAnimation::onMovieFailed(const std::string& why) {
    auto keep = self();
    GameLog::printError("effect ", id_, ": the movie at ", assetURL(), " cannot be used: ", why);
    assetListeners_.dispose();
    if (assetItem_) {
        assetItem_->dispose();
        retire(assetItem_);
    }
    AnimationController::getInstance().addLoadingErrorAnimation(id_);
}

bool MovieclipAnimation::rasterise(Clip& clip) {
    const int n = clip.totalFrames();
    auto labels = std::make_shared<std::map<int, std::string>>();
    // Clip frames and label keys count from 1, while the bitmap list counts from 0.
    for (int f = 1; f <= n; ++f) {
        clip.gotoAndStop(f);
        std::string label = clip.currentFrameLabel();
        if (!label.empty() && !labels->count(f)) (*labels)[f] = std::move(label);
    }
    // Rounded up so that the integer casts below cut nothing off: a width of 63.2 gives a 64 pixel
    // canvas.
    const double w = std::ceil(clip.width());
    const double h = std::ceil(clip.height());
    if (n == 0 || w <= 0 || h <= 0) {
        onMovieFailed(n == 0 ? "its clip has no frame" : "its clip has no size");
        return false;
    }
    frameRect_ = {0, 0, w, h};
    canvas_->setBitmapData(BitmapData::create(static_cast<int>(w), static_cast<int>(h)));
    bitmapDataArray_ = std::make_shared<const std::vector<BitmapDataPtr>>(
        GameViewUtils::movieclipToBitmapDataArray(clip, frameRect_));
    specialLabels_ = std::move(labels);
    return true;
}

// Called when either fetch ends; the later one gets through, and reported_ keeps the controller
// from being told twice.
void MovieclipAnimation::checkReady() {
    if (reported_ || !animatioinLoaded_ || !soundLoaded_) return;
    reported_ = true;
    ready_ = true;
    AnimationController::getInstance().removeLoadingAnimation(id_, self());
}

// Three frames and two loops take six steps: the third step brings loops_ to 1 and index_ back to
// 0, the sixth brings loops_ to 0 and ends the play. Since loops_ is lowered before it is tested,
// a count of 0 or less still plays once.
void MovieclipAnimation::render() {
    if (stopped_ || !options_) return;
    auto keep = self();
    if (index_ == 0 && !options_->sound.empty()) {
        AnimationEvent start(AnimationEvent::START);
        dispatchEvent(start);
        // A START listener may have stopped or disposed this copy, so the state is tested again
        // here and before drawing.
        if (options_ && !stopped_)
            if (TavroSoundManager* sound = AnimationController::getInstance().soundManager())
                sound->playSoundFX(options_->sound);
    }
    if (stopped_ || !bitmapDataArray_) return;
    const Frames held = bitmapDataArray_;  // a notice below may dispose this copy
    const auto& frames = *held;
    if (index_ < static_cast<int>(frames.size()) && frames[index_] && canvas_ &&
        canvas_->bitmapData())
        canvas_->bitmapData()->copyPixels(*frames[index_], frameRect_, {0, 0});
    // Raised before the label lookup to match the labels' count from 1: a label on clip frame 3 is
    // sent just after frames[2] is drawn.
    ++index_;
    if (specialLabels_) {
        auto it = specialLabels_->find(index_);
        if (it != specialLabels_->end()) {
            AnimationEvent label(AnimationEvent::FRAME_EVENT, it->second);
            dispatchEvent(label);
            if (stopped_) return;
        }
    }
    if (index_ >= static_cast<int>(frames.size())) {
        --loops_;
        index_ = 0;
        if (loops_ <= 0) {
            // The controller stops the animation before END goes out, so END listeners find the
            // play already over; keep holds the object until the notice is sent.
            AnimationController::getInstance().stopAnimation(this);
            AnimationEvent end(AnimationEvent::END);
            dispatchEvent(end);
        }
    }
}

// Frames and labels are shared, but the canvas bitmap is cloned because render() writes into it.
// With reported_ set, a copy never reports itself to the controller as a loaded template.
AnimationPtr MovieclipAnimation::clone() {
    auto copy = std::make_shared<MovieclipAnimation>(options_);
    copy->frameRect_ = frameRect_;
    copy->bitmapDataArray_ = bitmapDataArray_;
    copy->specialLabels_ = specialLabels_;
    if (canvas_ && canvas_->bitmapData())
        copy->canvas_->setBitmapData(canvas_->bitmapData()->clone());
    copy->ready_ = true;
    copy->reported_ = true;
    copy->soundLoaded_ = true;
    copy->animatioinLoaded_ = true;
    return copy;
}

}  // namespace dvk
