/*
 * Draws a list of sheet regions onto one private canvas, one region for each render call that has
 * an image. create builds the object and starts the request, arrived keeps the image and draws the
 * first region, and later draws are up to the caller. The request starts outside the constructor
 * because shared_from_this needs an owning shared_ptr. render does nothing until the image is
 * there, nor after dispose has dropped the canvas.
 */
#include "game/view/spritesheet/SpriteSheetComponent.h"

#include <algorithm>

#include "game/TavroReadyEvent.h"
#include "game/util/MapConfig.h"
#include "net/loader/TavroLoadService.h"

namespace dvk {

std::shared_ptr<SpriteSheetComponent> SpriteSheetComponent::create(FrameList frames,
                                                                   ITavroLoadService* loader) {
    // The constructor takes the front of the list and render clamps to totalFrames_ - 1, so an
    // empty list must stop here; callers have to expect null.
    if (!frames || frames->empty()) return nullptr;
    std::shared_ptr<SpriteSheetComponent> c(new SpriteSheetComponent(std::move(frames)));
    c->fetch(loader ? *loader : TavroLoadService::getInstance());
    return c;
}

SpriteSheetComponent::SpriteSheetComponent(FrameList frames)
    : frames_(std::move(frames)), totalFrames_(static_cast<int>(frames_->size())) {
    subTextTure_ = &frames_->front();
    const int w = std::max(1, subTextTure_->fullWidth());
    const int h = std::max(1, subTextTure_->fullHeight());
    canvas_ = std::make_shared<Bitmap>(BitmapData::create(w, h), false);
    addChild(canvas_);
}

SpriteSheetComponent::~SpriteSheetComponent() {
    request_.reset();
}

std::string SpriteSheetComponent::assectUrl() const {
    if (!subTextTure_) return {};
    const std::string& key = subTextTure_->bitmapkey;
    // Cut at the first dot: "hero.png" gives "hero", and a key without a dot is used whole.
    return MapConfig::fillTemplate(MapConfig::getInstance().skill_assect_url(),
                                   key.substr(0, key.find('.')));
}

void SpriteSheetComponent::fetch(ITavroLoadService& loader) {
    std::weak_ptr<SpriteSheetComponent> weak =
        std::static_pointer_cast<SpriteSheetComponent>(shared_from_this());
    request_ = SheetImageStore::getInstance().request(
        assectUrl(),
        [weak](const BitmapDataPtr& image) {
            if (auto self = weak.lock()) self->arrived(image);
        },
        loader);
}

void SpriteSheetComponent::arrived(const BitmapDataPtr& image) {
    request_.reset();
    if (!image) {
        failed_ = true;
        // Called through a copy, so the callback may replace or clear onFailed while it runs.
        if (auto tell = onFailed) tell();
        return;
    }
    sheet_ = image;
    TavroReadyEvent ready;
    // sheet_ is set before the event, so a listener can already use the image or choose the frame;
    // if it disposes the component, the render below does nothing.
    dispatchEvent(ready);
    render();
}

int SpriteSheetComponent::frameWidth() const {
    return subTextTure_ ? subTextTure_->fullWidth() : 0;
}

int SpriteSheetComponent::frameHeight() const {
    return subTextTure_ ? subTextTure_->fullHeight() : 0;
}

namespace {
// Clears four bands around the kept part. On a 100x80 canvas with kept at (10, 20) sized 30x40
// they are 100x20 above, 100x20 below, 10x40 left and 60x40 right.
void clearAround(BitmapData& canvas, const Rect& kept) {
    const Rect all = canvas.rect();
    const Rect k = kept.empty() ? Rect{} : kept.intersection(all);
    if (k.empty()) {
        canvas.fillRect(all, 0);
        return;
    }
    canvas.fillRect({all.x, all.y, all.width, k.y - all.y}, 0);
    canvas.fillRect({all.x, k.bottom(), all.width, all.bottom() - k.bottom()}, 0);
    canvas.fillRect({all.x, k.y, k.x - all.x, k.height}, 0);
    canvas.fillRect({k.right(), k.y, all.right() - k.right(), k.height}, 0);
}
}  // namespace

void SpriteSheetComponent::render() {
    if (!sheet_ || !canvas_ || !frames_) return;
    // The index moves on after each draw, so it names the next region, and past the end the last
    // one repeats: three regions draw 0, 1, 2, 2 until setCurrentFrame goes back.
    currentFrame_ = std::clamp(currentFrame_, 0, totalFrames_ - 1);
    subTextTure_ = &(*frames_)[static_cast<std::size_t>(currentFrame_)];
    rect_ = subTextTure_->region();
    pt_ = {-double(subTextTure_->frameX), -double(subTextTure_->frameY)};
    BitmapData& canvas = *canvas_->bitmapData();
    // The copy replaces every pixel of its place, so only the canvas around
    // it is cleared of the last region (whole pixels: regions are integers).
    Rect placed;
    if (!sheet_->disposed()) {
        const Rect from = rect_.intersection(sheet_->rect());
        placed = {pt_.x + (from.x - rect_.x), pt_.y + (from.y - rect_.y), from.width, from.height};
    }
    clearAround(canvas, placed);
    canvas.copyPixels(*sheet_, rect_, pt_);
    ++currentFrame_;
}

void SpriteSheetComponent::dispose() {
    request_.reset();
    if (canvas_) {
        removeChild(canvas_.get());
        if (canvas_->bitmapData()) canvas_->bitmapData()->dispose();
        canvas_.reset();
    }
    // Gives up this component's share of the sheet without disposing the image, which other
    // components may still draw from.
    sheet_.reset();
    rect_ = {};
    pt_ = {};
}

}  // namespace dvk
