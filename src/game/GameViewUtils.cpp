/*
 * Gives the views their shared looks, screen maths, bitmaps and small animations. The functions
 * are static, and the one thing they remember between calls is the table of click handlers that
 * enableButton fills and disableButton empties. Filter changes replace an object's whole filter
 * list, so the button, highlight and saturation helpers override one another and the last call
 * wins. Most bitmap functions measure the object in its own coordinates, shift the corner of those
 * bounds to 0,0 with a matrix, and draw into a new bitmap.
 */
#include "game/GameViewUtils.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "runtime/display/Clip.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/tween/Tween.h"

namespace dvk {

namespace {
GlowFilter glow(std::uint32_t color, double alpha, double blur, double strength) {
    GlowFilter g;
    g.color = color;
    g.alpha = alpha;
    g.blurX = g.blurY = blur;
    g.strength = strength;
    return g;
}
// Maps each colour byte to a factor from 0 to 1: 0xAAAAAA gives 170 / 255, about 0.67, and
// 0x666666 gives 0.4. Alpha and the offsets keep their defaults.
ColorTransform multiply(std::uint32_t rgb) {
    ColorTransform c;
    c.redMultiplier = ((rgb >> 16) & 0xFF) / 255.0;
    c.greenMultiplier = ((rgb >> 8) & 0xFF) / 255.0;
    c.blueMultiplier = (rgb & 0xFF) / 255.0;
    return c;
}
// The click handlers that enableButton installed, by button.
std::map<const DisplayObject*, ListenerHandle>& buttonHandlers() {
    // Created on the first call and keyed by the button's address, so a button has at most one
    // handler from here.
    static std::map<const DisplayObject*, ListenerHandle> handlers;
    return handlers;
}
}  // namespace

const GlowFilter GameViewUtils::HighlightFilter = glow(0xFFFF00, 1, 6, 5);
const GlowFilter GameViewUtils::InvadedHighlightFilter = glow(0xE43838, 0.5, 4, 20);
const GlowFilter GameViewUtils::InvadingHighlightFilter = glow(0x29EF5C, 0.5, 4, 20);
const GlowFilter GameViewUtils::HelpedHighlightFilter = glow(0x24CEE0, 1, 8, 20);
const GlowFilter GameViewUtils::EnemyHighlightFilter = glow(0x0012F3, 1, 8, 20);
const GlowFilter GameViewUtils::beDefensedHighlightFilter = glow(0x000066, 0.8, 8, 20);
const GlowFilter GameViewUtils::ImageStrokeFilter = glow(0xFFAA00, 1, 2, 20);
const GlowFilter GameViewUtils::LootFilter = glow(0xFFAA00, 1, 8, 20);
const GlowFilter GameViewUtils::LootShadowFilter = glow(0x000000, 1, 2, 20);
const GlowFilter GameViewUtils::PanelFilter = glow(0xFFFF00, 1, 7, 1);
const DropShadowFilter GameViewUtils::ProgressBarFilter = [] {
    DropShadowFilter d;
    d.distance = 1;
    d.angle = 45;
    d.color = 0x000000;
    d.alpha = 0.6;
    d.blurX = d.blurY = 4;
    d.strength = 2;
    return d;
}();

// Built on the first call, then the same object is handed to every caller.
const ColorMatrixFilter& GameViewUtils::grayScaleFilter() {
    static const ColorMatrixFilter f = ColorMatrixFilter::grey();
    return f;
}

ColorTransform GameViewUtils::expansionTransform() {
    return multiply(EXPANSION_DARK);
}
ColorTransform GameViewUtils::darkerTransform() {
    return multiply(EXPANSION_DARKER);
}

// Calling this again replaces the earlier handler instead of adding a second one. Highlights put
// on with addFilter are lost too, because the filter list is emptied.
void GameViewUtils::enableButton(DisplayObject& button, std::function<void()> onClick) {
    button.setMouseEnabled(true);
    button.setFilters({});
    if (auto* clip = dynamic_cast<Clip*>(&button)) clip->gotoAndStop(1);
    auto& handlers = buttonHandlers();
    // Done before onClick is tested, so passing an empty function leaves the button enabled but
    // without its old handler.
    handlers.erase(&button);
    if (onClick) {
        handlers[&button] =
            button.listen(MouseEvent::CLICK, [fn = std::move(onClick)](Event&) { fn(); });
    }
}

void GameViewUtils::disableButton(DisplayObject& button) {
    button.setMouseEnabled(false);
    // The grey filter replaces whatever was there, and a later enableButton clears the list
    // without restoring the earlier filters.
    button.setFilters({grayScaleFilter()});
    if (auto* clip = dynamic_cast<Clip*>(&button)) clip->gotoAndStop(4);
    buttonHandlers().erase(&button);
}

// When enabled is false onClick is dropped, so the caller has to pass it again to enable the
// button later.
void GameViewUtils::setButtonEnabled(DisplayObject& button, std::function<void()> onClick,
                                     bool enabled) {
    if (enabled) {
        enableButton(button, std::move(onClick));
    } else {
        disableButton(button);
    }
}

// The result tells whether there was an object, not whether its visibility changed.
bool GameViewUtils::hideIfExists(DisplayObject* obj) {
    if (!obj) return false;
    obj->setVisible(false);
    return true;
}

bool GameViewUtils::showIfExists(DisplayObject* obj) {
    if (!obj) return false;
    obj->setVisible(true);
    return true;
}

// Centres the text's measured height, not the field's box, within the reference or, without one,
// within the field's own height. With a reference 40 high, text 16 high and offset 2, y becomes 20
// - 8 + 2 = 14.
void GameViewUtils::alignTextVertically(TextField& field, const DisplayObject* reference,
                                        double offset) {
    double h = reference ? reference->height() : field.height();
    field.setY(h / 2 - field.textHeight() / 2 + offset);
}

// A second call replaces the first filter, as the list is set to this one entry.
void GameViewUtils::addFilter(DisplayObject& obj, const Filter& filter) {
    obj.setFilters({filter});
}

void GameViewUtils::removeFilter(DisplayObject& obj) {
    obj.setFilters({});
}

// The mask is only built here; the caller adds it to a layer and can find it again by its name.
SpritePtr GameViewUtils::getGameStageMask(double stageWidth, double stageHeight) {
    auto s = std::make_shared<Sprite>();
    s->setName(STAGE_MASK_NAME);
    s->graphics().beginFill(0x000000, 0.5);
    s->graphics().drawRect(0, 0, stageWidth, stageHeight);
    s->graphics().endFill();
    return s;
}

void GameViewUtils::showModeCover(DisplayContainer& popupLayer, double stageWidth,
                                  double stageHeight) {
    auto s = std::make_shared<Sprite>();
    s->setName(COVER_NAME);
    s->graphics().beginFill(0xEEEEEE, 0.5);
    s->graphics().drawRect(0, 0, stageWidth, stageHeight);
    s->graphics().endFill();
    // Index 0 puts the cover beneath the popups already in the layer, so they stay in front of it.
    popupLayer.addChildAt(s, 0);
}

// Finds the cover by the name showModeCover gave it, and does nothing when there is none.
void GameViewUtils::hideCoverMode(DisplayContainer& popupLayer) {
    if (auto c = popupLayer.getChildByName(COVER_NAME)) popupLayer.removeChild(c.get());
}

// The camera's point lands in the middle of the stage and distances from it grow with the zoom:
// stage width 800, camera 100, zoom 2 and scene x 150 give 400 + 50 * 2 = 500.
double GameViewUtils::getCurrentScreenX(double sceneX, double cameraX, double zoom,
                                        double stageWidth) {
    return stageWidth / 2 + (sceneX - cameraX) * zoom;
}

double GameViewUtils::getCurrentScreenY(double sceneY, double cameraY, double zoom,
                                        double stageHeight) {
    return stageHeight / 2 + (sceneY - cameraY) * zoom;
}

// Finds where the origin of one object lies in the other's coordinates, going through global
// coordinates, so the two need not share a parent.
Point GameViewUtils::localToLocal(const DisplayObject& from, const DisplayObject& to) {
    return to.globalToLocal(from.localToGlobal(Point{0, 0}));
}

std::string GameViewUtils::fullyQualifiedName(const DisplayObject& obj) {
    std::string name = obj.name();
    for (const DisplayObject* p = obj.parent(); p; p = p->parent()) name = p->name() + "." + name;
    return name;
}

BitmapDataPtr GameViewUtils::scaleBitmap(const DisplayObject& obj, double scaleX, double scaleY) {
    Rect b = obj.getBounds(&obj);
    // Rounding up keeps a partly covered last pixel, and the minimum of 1 still gives an empty
    // object a bitmap.
    int w = std::max(1, static_cast<int>(std::ceil(b.width * scaleX)));
    int h = std::max(1, static_cast<int>(std::ceil(b.height * scaleY)));
    auto out = BitmapData::create(w, h, 0xFFFFFFFF);
    Matrix m;
    m.a = scaleX;
    m.d = scaleY;
    // The shift is scaled as well because the matrix moves points after scaling them. Bounds
    // starting at x = -10 with scale 2 need tx = 20 to bring the left edge to 0.
    m.tx = -b.x * scaleX;
    m.ty = -b.y * scaleY;
    out->draw(obj, m, {}, std::nullopt, true);
    return out;
}

// The x and y are in the object's own coordinates; moving the drawing by their negatives brings
// that point to the bitmap's corner.
BitmapDataPtr GameViewUtils::cropBitmap(const DisplayObject& obj, double x, double y, double width,
                                        double height) {
    int w = std::max(1, static_cast<int>(std::ceil(width)));
    int h = std::max(1, static_cast<int>(std::ceil(height)));
    auto out = BitmapData::create(w, h, 0xFFFFFFFF);
    Matrix m;
    m.tx = -x;
    m.ty = -y;
    out->draw(obj, m, {}, Rect{0, 0, width, height}, true);
    return out;
}

BitmapDataPtr GameViewUtils::fitImageProportionally(const DisplayObject& obj, double width,
                                                    double height, bool center, bool fill) {
    Rect b = obj.getBounds(&obj);
    // Guards the divisions below; an object without area yields a single white pixel.
    if (b.width <= 0 || b.height <= 0) return BitmapData::create(1, 1, 0xFFFFFFFF);
    double sx = width / b.width, sy = height / b.height;
    // The larger factor covers the box and the smaller one fits inside it. For a 200 x 100 object
    // and a 100 x 100 box the factors are 0.5 and 1: fill picks 1, fit picks 0.5.
    double s = fill ? std::max(sx, sy) : std::min(sx, sy);
    BitmapDataPtr scaled = scaleBitmap(obj, s, s);
    int bw = scaled->width(), bh = scaled->height();
    // A fitted picture is returned at its own size without padding, so the result can be smaller
    // than the box, such as 100 x 50 in the example above.
    if (bw <= width && bh <= height) return scaled;
    int w = static_cast<int>(std::ceil(width)), h = static_cast<int>(std::ceil(height));
    auto out = BitmapData::create(w, h, 0xFFFFFFFF);
    // Half of the overhang is cut from each side: 200 wide in a 100 box copies from x = 50 to 150.
    // Without centring, the top left part is kept.
    double ox = center ? std::abs(width - bw) / 2 : 0;
    double oy = center ? std::abs(height - bh) / 2 : 0;
    out->copyPixels(*scaled, Rect{ox, oy, width, height}, Point{0, 0});
    return out;
}

namespace {
// The clip's current frame drawn into a bitmap of the frame's size: moved by
// the clip's own bounds and, with `scale`, scaled from the clip to the frame.
BitmapDataPtr blitFrame(const Clip& clip, const Rect& frame, bool scale) {
    int w = static_cast<int>(std::ceil(frame.width)), h = static_cast<int>(std::ceil(frame.height));
    // Null tells the callers to skip this frame.
    if (w <= 0 || h <= 0) return nullptr;
    Rect b = clip.getBounds(&clip);
    Matrix m;
    // Width and height scale separately, so a 50 x 25 clip in a 100 x 100 frame is stretched by 2
    // and 4. Only the frame's size is used, not its position. A clip without area stays unscaled,
    // which avoids dividing by zero.
    if (scale && b.width > 0 && b.height > 0) {
        m.a = frame.width / b.width;
        m.d = frame.height / b.height;
    }
    m.tx = -b.x * m.a;
    m.ty = -b.y * m.d;
    auto out = BitmapData::create(w, h, 0);
    out->draw(clip, m, {}, std::nullopt, true);
    return out;
}
// Starts slowly and speeds up: halfway through the time it has covered about 0.29 of the way,
// where sineOut has covered about 0.71.
double sineIn(double t) {
    return 1 - std::cos(t * 3.14159265358979 / 2);
}
double sineOut(double t) {
    return std::sin(t * 3.14159265358979 / 2);
}
}  // namespace

std::vector<BitmapDataPtr> GameViewUtils::movieclipToBitmapDataArray(
    Clip& clip, const std::optional<Rect>& frame, bool scale) {
    std::vector<BitmapDataPtr> out;
    for (int k = 1; k <= clip.totalFrames(); ++k) {
        clip.gotoAndStop(k);
        // Measured after the clip has moved, so without a given rectangle each bitmap takes the
        // size of its own frame.
        Rect r = frame ? *frame : clip.getBounds(&clip);
        // Skipped frames leave no gap, so an index in the result need not match a frame number.
        if (BitmapDataPtr b = blitFrame(clip, r, scale)) out.push_back(std::move(b));
    }
    return out;
}

BitmapDataPtr GameViewUtils::movieclipToBitmapDataImg(Clip& clip, const std::optional<Rect>& frame,
                                                      bool scale) {
    // Without a rectangle, the frame showing at the time of the call sets the cell size for the
    // whole strip.
    Rect r = frame ? *frame : Rect{0, 0, clip.width(), clip.height()};
    int fw = std::max(1, static_cast<int>(std::ceil(r.width)));
    int fh = std::max(1, static_cast<int>(std::ceil(r.height)));
    int frames = std::min(clip.totalFrames(), 10);
    // The strip is at least one cell wide, even for a clip that reports no frames.
    auto strip = BitmapData::create(fw * std::max(frames, 1), fh, 0xFFFFFFFF);
    for (int k = 1; k <= clip.totalFrames(); ++k) {
        clip.gotoAndStop(k);
        BitmapDataPtr b = blitFrame(clip, r, scale);
        if (!b || k > 10) continue;  // beyond the tenth: outside the strip
        // Frame numbers start at 1, so with cells 40 wide the third frame goes to x = 80.
        strip->copyPixels(*b, Rect{0, 0, static_cast<double>(fw), static_cast<double>(fh)},
                          Point{static_cast<double>((k - 1) * fw), 0});
    }
    return strip;
}

Rect GameViewUtils::getVisibleBounds(const DisplayObject& obj) {
    Rect b = obj.getBounds(&obj);
    int w = static_cast<int>(std::ceil(b.width)), h = static_cast<int>(std::ceil(b.height));
    if (w <= 0 || h <= 0) return {};
    auto bmp = BitmapData::create(w, h, 0);
    bmp->draw(obj, Matrix::translation(-b.x, -b.y));
    // Looks for pixels whose full ARGB value differs from 0. The box is measured from the corner
    // of the object's bounds, not from its origin.
    return bmp->colorBoundsRect(0xFFFFFFFF, 0, false);
}

void GameViewUtils::smoothImage(Bitmap& bitmap) {
    // Sets the scale outright, so a scale the bitmap had before is lost.
    bitmap.setScale(1.01);
    bitmap.setSmoothing(true);
}

// The original stays where it is while a bitmap copy makes the flight. Three tweens share the copy
// for half a second: one moves x and fades it, and two move y one after the other. Each has
// overwrite off so that they can run side by side.
void GameViewUtils::tweenItemToTarget(const DisplayObject& obj, const DisplayObject& target,
                                      DisplayContainer& topLayer) {
    Rect b = obj.getBounds(&obj);
    int w = std::max(1, static_cast<int>(std::ceil(b.width)));
    int h = std::max(1, static_cast<int>(std::ceil(b.height)));
    auto data = BitmapData::create(w, h, 0);
    data->draw(obj, Matrix::translation(-b.x, -b.y));
    auto copy = std::make_shared<Bitmap>(data, true);
    copy->setName("flyingItem");
    // Both origins are converted to the top layer's coordinates, since the copy becomes a child of
    // that layer.
    Point from = topLayer.globalToLocal(obj.localToGlobal(Point{0, 0}));
    Point to = topLayer.globalToLocal(target.localToGlobal(Point{0, 0}));
    copy->setPosition(from.x, from.y);
    topLayer.addChild(copy);
    Tween::to(copy, 0.5, TweenVars().to("alpha", 0.5).to("x", to.x).overwrite(false));
    // The copy first backs off 50 pixels from the target: from y 300 to a target at 100 it goes to
    // 350 before turning round.
    double away = from.y > to.y ? from.y + 50 : from.y - 50;
    // The callback holds a weak pointer, so it does not keep the copy alive and does nothing if
    // the copy is already gone.
    std::weak_ptr<Bitmap> weak = copy;
    Tween::to(copy, 0.15, TweenVars().to("y", away).ease(sineOut).overwrite(false));
    // The delay equals the length of the first y tween, and 0.15 + 0.35 ends together with the x
    // tween, when the copy can be removed.
    Tween::to(
        copy, 0.35,
        TweenVars().to("y", to.y).delay(0.15).ease(sineIn).overwrite(false).onComplete([weak] {
            if (auto c = weak.lock()) c->removeFromParent();
        }));
}

// Blends each colour with a weighted grey. At 1 the matrix changes nothing; at 0 the three colour
// rows are equal, giving grey. At 0.5 the red row is about 0.654, 0.305, 0.041. The weights sum to
// 1, so greys keep their brightness.
ColorMatrixFilter GameViewUtils::saturationFilter(double s) {
    constexpr double r = 0.3086, g = 0.6094, b = 0.082;
    double a = 1 - s;
    return {{a * r + s, a * g, a * b,     0, 0, a * r, a * g + s, a * b, 0, 0,
             a * r,     a * g, a * b + s, 0, 0, 0,     0,         0,     1, 0}};
}

void GameViewUtils::desaturate(DisplayObject& obj, double saturation, double seconds) {
    // An object without filters already has the normal look, so no tween is started.
    if (saturation == 1 && obj.filters().empty()) return;
    DisplayObject* target = &obj;
    // Shared by the getter and the setter, so the tween reads back the level it last wrote.
    auto level = std::make_shared<double>(1.0);
    obj.defineProperty(
        "saturation", [level] { return *level; },
        [target, level](double v) {
            *level = v;
            // Each step of the tween replaces the object's whole filter list.
            target->setFilters({saturationFilter(v)});
        });
    Tween::to(obj, seconds, TweenVars().to("saturation", saturation).ease(sineIn));
}

void GameViewUtils::showConfirmPopup(IPopupService& popups, const std::string& text,
                                     std::function<void()> onOk, std::function<void()> onCancel,
                                     const std::string& okLabel, const std::string& cancelLabel) {
    ConfirmRequest r;
    r.message = text;
    r.onOk = std::move(onOk);
    // Read before onCancel is moved away on the next line; afterwards its state could no longer
    // tell whether there was a handler.
    r.hasCancel = static_cast<bool>(onCancel);
    r.onCancel = std::move(onCancel);
    r.okLabel = okLabel;
    r.cancelLabel = cancelLabel;
    popups.showConfirm(std::move(r), true, IPopupService::IMMEDIATE);
}

void GameViewUtils::showServerErrorPopup(IPopupService& popups, ILoadingScreen* busy,
                                         const std::string& text, const std::string& buttonLabel,
                                         std::function<void()> goHome) {
    if (busy) busy->hide();
    // The busy pointer is kept until the button is pressed, so the overlay must live that long.
    // Null is allowed and leaves out the hiding and showing.
    popups.showServerError(text, buttonLabel, [busy, goHome = std::move(goHome)] {
        if (busy) busy->show();
        if (goHome) goHome();
    });
}

}  // namespace dvk
