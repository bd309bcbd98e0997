/*
 * Turns a skin key into the pictures of a still map entity. `initialize` clears the old pictures,
 * tries the shared skin cache, then builds frames from the registered symbol; both ways end in
 * `showSkin`, which puts one Bitmap on the entity that `showFrame` later refills. When no skin can
 * be made, a placeholder of the footprint's size is hung instead, and READY is sent all the same.
 * Skins of several frames are entered in SkinRenderList by raw pointer, so both `dispose` and the
 * destructor take them out again.
 */
#include "iso/IsoStaticEntity.h"

#include <algorithm>
#include <cmath>

#include "game/services/GameServices.h"
#include "game/services/IPlayerAsset.h"
#include "game/util/AppConfig.h"
#include "iso/IsoMapEntityEvents.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "iso/Map.h"
#include "iso/MapEntityCache.h"
#include "iso/SkinRenderList.h"
#include "runtime/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::iso {

namespace {

constexpr double kTile = IsoStageConstants::TILE_SIZE;

// The plain placeholder when the art has no symbol of that size: the top of
// the footprint's diamond with an outline, as wide as the footprint.
BitmapDataPtr drawnPlaceholder(int size) {
    // Size 2 gives a 128 by 64 bitmap. The corners sit half a pixel inside the edges so that the
    // one pixel outline is not cut off.
    const int w = 64 * size, h = 32 * size;
    auto b = BitmapData::create(w, h, 0);
    cairo_t* cr = cairo_create(b->surface());
    cairo_move_to(cr, w / 2.0, 0.5);
    cairo_line_to(cr, w - 0.5, h / 2.0);
    cairo_line_to(cr, w / 2.0, h - 0.5);
    cairo_line_to(cr, 0.5, h / 2.0);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.55, 0.55, 0.6, 0.7);
    // Filling keeps the path, which the stroke below uses again.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.2, 0.2, 0.25, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_destroy(cr);
    b->markChanged();
    return b;
}

// One bitmap per size is kept in the cache and shared by all entities. `size` must be at least 1,
// since size 1 uses slot 0; `initPreShowSkin` clamps it to 1 to 4 before calling.
BitmapDataPtr placeholderBitmap(int size) {
    auto& slot = MapEntityCache::getInstance().placeholders[size - 1];
    if (slot) return slot;
    const std::string name = "IsoObjectSkin_" + std::to_string(size) + "_" + std::to_string(size);
    DisplayObjectPtr art =
        SymbolRegistry::global().has(name) ? SymbolRegistry::global().create(name) : nullptr;
    if (art) {
        // The right and bottom edges are used, not width and height, because the art is drawn
        // without an offset: art spanning 10 to 74 needs 74 pixels, not 64.
        Rect r = art->getBounds(art.get());
        const int w = static_cast<int>(std::ceil(r.right())),
                  h = static_cast<int>(std::ceil(r.bottom()));
        if (w > 0 && h > 0) {
            slot = BitmapData::create(w, h, 0);
            slot->draw(*art);
        }
    }
    if (!slot) slot = drawnPlaceholder(size);
    return slot;
}

// The content of one frame: the first child that is not the anchor.
DisplayObjectPtr contentOf(const DisplayContainer& c) {
    for (const auto& child : c.children())
        if (child->name() != IsoStaticEntity::GRID_INSTANCE_NAME) return child;
    return nullptr;
}

// A frame whose content is not a ready picture is drawn once here.
BitmapDataPtr rasterise(const DisplayObject& content, const DisplayContainer& parent, Point& at) {
    Rect b = content.getBounds(&parent);
    const int w = static_cast<int>(std::ceil(b.width)), h = static_cast<int>(std::ceil(b.height));
    if (w <= 0 || h <= 0) return nullptr;
    auto data = BitmapData::create(w, h, 0);
    data->draw(content, Matrix::translation(-b.x, -b.y) * content.matrix());
    at = {b.x, b.y};
    return data;
}

}  // namespace

IsoStaticEntity::IsoStaticEntity(std::string cacheKey) : IsoMapEntity(std::move(cacheKey)) {}

IsoStaticEntity::~IsoStaticEntity() {
    // The list holds plain pointers, so an entity must leave it before its memory goes.
    if (SkinRenderList::hasInstance()) SkinRenderList::getInstance().remove(this);
}

bool IsoStaticEntity::cacheEnabled() {
    return MapEntityCache::getInstance().enabled;
}

void IsoStaticEntity::setCacheEnabled(bool on) {
    MapEntityCache::getInstance().enabled = on;
}

int IsoStaticEntity::animationDelay() const {
    return AppConfig::game.getIntValue("ANIMATION_DELAY");
}

// Also drops `record_`, this entity's share in the cached skin. `frameIndex_` and `frameKept_`
// stay, so a frame chosen before the skin came survives the rebuild.
void IsoStaticEntity::clearPictures() {
    spritesContainer()->removeChildren();
    setDisplayObject(nullptr);
    placeholder_.reset();
    frames_.clear();
    record_.reset();
}

void IsoStaticEntity::initialize() {
    clearPictures();
    const std::string key = cacheKey();
    if (key.empty()) {
        skinMissing("the skin key is empty");
        return;
    }
    // On failure `skinFromSymbol` has already gone through `skinMissing`, which sent READY;
    // returning here keeps it from being sent twice.
    if (!(cacheEnabled() && skinFromCache()) && !skinFromSymbol()) return;
    // The pictures have just been replaced, so a highlight under the pointer has to be applied
    // again.
    if (isOver()) doHighLighted(true);
    if (frames_.size() > 1) SkinRenderList::getInstance().add(this);
    dispatch(EntityReadyEvent::READY);
}

bool IsoStaticEntity::skinFromCache() {
    MapEntityCache& cache = MapEntityCache::getInstance();
    if (!cache.contains(cacheKey())) return false;
    // The asset offsets must be set before `showSkin`, whose box takes its height from `assetY`.
    record_ = cache.getZhenXing(cacheKey());
    setAssetX(record_->assetX);
    setAssetY(record_->assetY);
    frames_ = record_->frames;
    // A new skin starts on its first frame, unless one was chosen before it came.
    if (!frameKept_ || frameIndex_ >= static_cast<int>(frames_.size())) frameIndex_ = 0;
    frameKept_ = false;
    showSkin();
    return true;
}

bool IsoStaticEntity::skinFromSymbol() {
    const std::string key = cacheKey();
    SymbolRegistry& reg = SymbolRegistry::global();
    if (!reg.has(key)) {
        skinMissing("");
        return false;
    }
    DisplayObjectPtr instance = reg.create(key);
    auto* holder = dynamic_cast<DisplayContainer*>(instance.get());
    if (!holder) {
        skinMissing("the symbol is not a clip");
        return false;
    }
    auto* clip = dynamic_cast<Clip*>(holder);
    const int total = clip ? clip->totalFrames() : 1;
    DisplayObjectPtr grid = holder->getChildByName(GRID_INSTANCE_NAME);
    if (!grid) {
        skinMissing("the symbol has no \"grid\" child");
        return false;
    }
    // The anchor is read once, before the clip is moved through its frames, and serves them all.
    // With the anchor at 40,10 and a picture at 8,-6 the stored offset is -32,-16, which puts the
    // anchor on the entity's origin.
    const double ax = grid->x(), ay = grid->y();
    std::vector<SkinFrame> frames;
    // Clip frames count from 1. A holder that is not a clip, or has no frames, still gets one pass
    // over its children.
    for (int n = 1; n <= std::max(total, 1); ++n) {
        if (clip && total > 0) clip->gotoAndStop(n);
        DisplayObjectPtr content = contentOf(*holder);
        if (!content) continue;
        BitmapDataPtr data;
        Point at{content->x(), content->y()};
        auto* bmp = dynamic_cast<Bitmap*>(content.get());
        // Only a bitmap without scale or rotation can lend its data directly, because a SkinFrame
        // stores just a picture and an offset; anything else is redrawn with its transform.
        if (bmp && content->scaleX() == 1 && content->scaleY() == 1 && content->rotation() == 0)
            data = bmp->bitmapData();
        else
            data = rasterise(*content, *holder, at);
        // Empty frames are left out, so an index into `frames_` may differ from the symbol's own
        // numbering: if the second of three frames is empty, index 1 shows the third.
        if (!data || data->width() == 0 || data->height() == 0) continue;
        frames.push_back({data, at.x - ax, at.y - ay});
    }
    if (frames.empty()) {
        skinMissing("the symbol has no frame");
        return false;
    }
    MapEntityCache& cache = MapEntityCache::getInstance();
    ++cache.rasterisations;
    setAssetX(ax);
    setAssetY(ay);
    record_ = std::make_shared<IsoMapEntityCache>(ax, ay, frames);
    // The record the cache returns replaces the local one, and the frames are taken from it. With
    // the cache off, the entity keeps a record of its own.
    if (cacheEnabled()) record_ = cache.add(key, record_);
    frames_ = record_->frames;
    if (frameIndex_ >= static_cast<int>(frames_.size())) frameIndex_ = 0;
    frameKept_ = false;
    showSkin();
    return true;
}

void IsoStaticEntity::skinMissing(const std::string& why) {
    // A symbol not registered yet is mostly one whose library is on its way:
    // said at debug level; whoever hands the library over says it when the
    // library has come without it.
    const std::string line = "Couldn't find a definition for symbol: " + cacheKey() + " in " +
                             assetURL() + (why.empty() ? std::string() : " (" + why + ")");
    if (why.empty())
        log::debug(line);
    else
        log::info(line);
    // The larger side decides, so a 2 by 3 footprint gets the size 3 placeholder.
    initPreShowSkin(std::max(gridWidth(), gridLength()));
    // READY therefore does not prove that a skin is shown; a listener that needs one must ask
    // `hasSkin`.
    dispatch(EntityReadyEvent::READY);
}

void IsoStaticEntity::sizeBox() {
    setSize(gridWidth() * kTile, gridLength() * kTile, assetY());
}

// Needs at least one entry in `frames_`, as it reads the front one. The Bitmap starts empty and
// must be made the display object before `showFrame`, which looks it up there.
void IsoStaticEntity::showSkin() {
    sizeBox();
    // A coordinate of -1 marks an entity not yet placed. For a placed one the grid point is set
    // again now that the box has its new size.
    if (gridX() != -1 && gridY() != -1) setGridPoint(gridPoint());
    auto pic = std::make_shared<Bitmap>(nullptr, true);
    setDisplayObject(pic);
    displayObjectX_ = frames_.front().x;
    displayObjectY_ = frames_.front().y;
    setSprites({pic});
    showFrame(frameIndex_ < static_cast<int>(frames_.size()) ? frameIndex_ : 0);
}

void IsoStaticEntity::showFrame(int index) {
    // Before the skin arrives the frame is kept for it (roads re-skinned
    // while their art still loads).
    if (frames_.empty() && index >= 0) {
        frameIndex_ = index;
        frameKept_ = true;
        return;
    }
    auto* pic = dynamic_cast<Bitmap*>(displayObject().get());
    if (!pic || index < 0 || index >= static_cast<int>(frames_.size())) {
        log::debug("ERROR RENDERING :------- " + std::to_string(index));
        return;
    }
    frameIndex_ = index;
    const SkinFrame& f = frames_[index];
    pic->setBitmapData(f.bitmap);
    pic->setPosition(f.x, f.y);
}

void IsoStaticEntity::initPreShowSkin(int size) {
    // A real skin wins over the placeholder. The placeholder itself goes in through `setSprites`
    // only and is not made the display object, so `listenReady` does not take it for a skin.
    if (displayObject()) return;
    size = std::clamp(size, 1, 4);
    auto pic = std::make_shared<Bitmap>(placeholderBitmap(size), true);
    // Centres the picture on the entity's origin, with the top of the diamond at the origin.
    pic->setPosition(-pic->bitmapData()->width() / 2.0, 0);
    placeholder_ = pic;
    setSprites({pic});
}

void IsoStaticEntity::renderClip() {
    if (isRoad() || isWall() || frames_.empty()) return;
    const double zoom = isoStage() ? isoStage()->currentZoom() : 1;
    // Far zoomed out or inactive, the entity rests on its first frame; the check on `frameIndex_`
    // avoids setting that picture again on each call.
    if (zoom <= 0.3 || !active_) {
        if (frameIndex_ != 0) showFrame(0);
        return;
    }
    const int delay = animationDelay();
    if (delay <= 0) return;
    ++frameCounter_;
    ++frameIndex_;
    if (frameCounter_ % delay != 0) return;
    if (frameIndex_ >= static_cast<int>(frames_.size())) {
        frameIndex_ = 0;
        frameCounter_ = 0;
    }
    showFrame(frameIndex_);
}

void IsoStaticEntity::setFootprint(int width, int length) {
    setGridWidth(width);
    setGridLength(length);
    sizeBox();
    // The placeholder's size depends on the footprint, so it is made anew; a real skin stays as it
    // is.
    if (showsPlaceholder()) {
        placeholder_.reset();
        initPreShowSkin(std::max(width, length));
    }
    initTiles();
}

void IsoStaticEntity::onAddedToMap() {
    initTiles();
}

void IsoStaticEntity::onHighLighted(bool on) {
    IsoMapEntity::onHighLighted(on);
    if (!on) services().hoverTip().hide();
}

ListenerHandle IsoStaticEntity::listenReady(Listener listener) {
    ListenerHandle h = listen(EntityReadyEvent::READY, std::move(listener));
    // READY goes out through the entity, not to the new listener alone, so listeners added earlier
    // may hear it again and should bear a repeat.
    if (displayObject()) dispatch(EntityReadyEvent::READY);
    return h;
}

void IsoStaticEntity::realyToDestry() {
    // Read before the removal, which disposes this entity. Without a model, -1 is passed on.
    const int dataid = model_ ? model_->dataid() : -1;
    Map* m = map();
    // The map's removal disposes this entity; keep it alive until done.
    std::shared_ptr<IsoDisplayObject> self = shared_from_this();
    if (m) m->removeMapObject(this);
    removeModelFromPlayer(dataid);
}

std::string IsoStaticEntity::toXML() const {
    return "<" + xmlName() + " type=\"" + cacheKey() + "\" x=\"" + std::to_string(gridX()) +
           "\" y=\"" + std::to_string(gridY()) + "\"/>";
}

void IsoStaticEntity::dispose() {
    clearPictures();
    forgetMap();
    if (SkinRenderList::hasInstance()) SkinRenderList::getInstance().remove(this);
    IsoMapEntity::dispose();
}

}  // namespace dvk::iso
