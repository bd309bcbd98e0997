/*
 * Builds the clip for the owner's current action and facing and drives its picture cycle. update()
 * takes down the old clip, finds the new symbol, strips its anchor marker, and hands the clip to
 * the owner as both its sprite and its display object. From then on a display frame listener steps
 * the pictures and sends the cycle's start and end. Since listeners may call back into update(),
 * the code checks after a dispatch that its clip is still the current one before going on.
 */
#include "iso/IsoMovieClipAction.h"

#include <climits>
#include <vector>

#include "game/util/MapConfig.h"
#include "iso/IsoMapEntityEvents.h"
#include "iso/IsoMovableEntity.h"
#include "iso/IsoMovableEntityEvent.h"
#include "iso/IsoStaticEntity.h"
#include "net/loader/TavroLoadService.h"
#include "runtime/Log.h"
#include "runtime/display/DisplayEvents.h"

namespace dvk::iso {

IsoMovieClipAction::IsoMovieClipAction(IsoMovableEntity* owner) : IsoAction(owner) {}

// The owner can hold the clip longer than this action lives, and the hook's callback uses this
// action, so the hook must go here.
IsoMovieClipAction::~IsoMovieClipAction() {
    frameHook_.dispose();
}

std::string IsoMovieClipAction::getAnimationUrl(const std::string& fileName) {
    return MapConfig::fillTemplate(MapConfig::getInstance().getValue("avatar_assets_url"),
                                   fileName);
}

// Works with nothing shown too. Afterwards isReady() is false and shownSymbol() is empty until
// update() succeeds.
void IsoMovieClipAction::takeDown() {
    frameHook_.dispose();
    if (movieClip_) {
        movieClip_->stop();
        movieClip_->removeFromParent();
    }
    movieClip_.reset();
    shownSymbol_.clear();
}

void IsoMovieClipAction::update() {
    takeDown();
    IsoMovableEntity* o = owner();
    if (!o) return;
    // Both facings differ only when an "E" was read as "W", so "SE" shows the "SW" art flipped by
    // a scale of -1.
    o->spritesContainer()->setScaleX(o->virtualDirection() != o->direction() ? -1 : 1);
    const std::string url = getAnimationUrl(o->animationSwf());
    const std::string name = o->animationSymbolName();
    DisplayObjectPtr instance;
    if (ClassDefinition make = TavroLoadService::getInstance().getDomainClassDefinition(url, name))
        instance = make();
    // The cache may be switched off: the library of the item itself still knows it.
    if (!instance) {
        auto* item = dynamic_cast<ITavroLoadImage*>(loadItem(url).get());
        if (auto lib = item ? item->getDomain() : nullptr; lib && lib->has(name))
            instance = lib->create(name);
    }
    // The cast is null for a missing symbol and for one that is not a clip. Either way the owner
    // is emptied, so that it does not keep the clip just taken down.
    auto clip = std::dynamic_pointer_cast<Clip>(instance);
    if (!clip) {
        log::error("IsoMovieClipAction: no symbol " + name + " in " + url + "; " + o->toString() +
                   " shows nothing");
        o->setSprites({});
        o->setDisplayObject(nullptr);
        return;
    }
    // The marker's place in the symbol becomes the origin: with the marker at (40, 60) the clip is
    // put at (-40, -60). A symbol without a marker stays at (0, 0).
    anchorX_ = anchorY_ = 0;
    if (auto grid = clip->getChildByName(IsoStaticEntity::GRID_INSTANCE_NAME)) {
        anchorX_ = grid->x();
        anchorY_ = grid->y();
    }
    // Off every frame: stepping the pictures must not bring an anchor back
    // into the symbol's bounds and hit area.
    for (int n = 1; n <= clip->totalFrames(); ++n) {
        // Collected first, because removing from the timeline while walking the placements could
        // upset the loop.
        std::vector<const DisplayObject*> anchors;
        for (const auto& p : clip->frame(n)->placements)
            if (p.object && p.object->name() == IsoStaticEntity::GRID_INSTANCE_NAME)
                anchors.push_back(p.object.get());
        for (const DisplayObject* a : anchors) clip->removeFromTimeline(a);
    }
    if (auto left = clip->getChildByName(IsoStaticEntity::GRID_INSTANCE_NAME))
        clip->removeChild(left.get());
    clip->setPosition(-anchorX_, -anchorY_);
    // The cycle below steps the pictures; the symbol does not run by itself.
    clip->gotoAndStop(1);
    movieClip_ = clip;
    shownSymbol_ = name;
    frameCountIndex_ = 0;
    dispatch(IsoActionEvent::UPDATE);
    // In that case the nested update() has already hooked and handed over its own clip, and going
    // on would put the old one back.
    if (movieClip_ != clip) return;  // a listener put up another one
    frameHook_ = clip->listen(
        display_event::ENTER_FRAME, [this](Event&) { onFrame(); }, INT_MAX);
    o->setGridWidth(1);
    o->setGridLength(1);
    o->setDisplayObject(clip);
    o->setSprites({clip});
}

// A clip of three pictures shows 1, 2, 2, 3 over four display frames, with START on the first and
// END on the fourth; the fifth goes back to 1. A clip of one picture sends START and END on each
// display frame.
void IsoMovieClipAction::onFrame() {
    // This copy keeps the clip alive while a listener replaces movieClip_.
    ClipPtr clip = movieClip_;
    if (!clip) return;
    const int last = clip->totalFrames();
    if (clip->currentFrame() >= last) clip->gotoAndStop(1);
    ++frameCountIndex_;
    if (frameCountIndex_ % 2 == 0) clip->gotoAndStop(clip->currentFrame() + 1);
    if (clip->currentFrame() == 1) {
        dispatch(IsoActionEvent::START);
        if (movieClip_ != clip) return;
    }
    if (clip->currentFrame() == last) {
        frameCountIndex_ = 0;
        dispatch(IsoActionEvent::END);
    }
}

void IsoMovieClipAction::play() {
    if (movieClip_) movieClip_->play();
    dispatch(IsoActionEvent::UPDATE);
}

void IsoMovieClipAction::stop() {
    if (movieClip_) movieClip_->stop();
    dispatch(IsoActionEvent::STOP);
}

double IsoMovieClipAction::height() const {
    return movieClip_ ? movieClip_->height() : 0;
}

double IsoMovieClipAction::width() const {
    return movieClip_ ? movieClip_->width() : 0;
}

// While ready, even an unchanged value rebuilds the symbol, and the cycle starts over.
void IsoMovieClipAction::setBlit(bool v) {
    blit_ = v;
    if (isReady()) update();
}

// With the anchor at (40, 60), scale 2 moves the clip to (-80, -120). The scale is not remembered:
// the next update() places its clip for scale 1.
void IsoMovieClipAction::setSymbolScale(double s) {
    if (!movieClip_) return;
    movieClip_->setScale(s);
    movieClip_->setPosition(-anchorX_ * s, -anchorY_ * s);
}

// When already ready, the listener runs before the caller has received the handle.
ListenerHandle IsoMovieClipAction::listenReady(Listener listener) {
    ListenerHandle h = listen(EntityReadyEvent::READY, std::move(listener));
    if (isReady()) dispatch(EntityReadyEvent::READY);
    return h;
}

void IsoMovieClipAction::dispose() {
    takeDown();
    IsoAction::dispose();
}

}  // namespace dvk::iso
