/*
 * Turns ticks and window input into events, and the display tree into a frame. tick() advances
 * playheads, then runs enter-frame handlers, then checks again what lies under the pointer.
 * renderChanges() asks the damage tracker which device areas differ and draw() repaints those into
 * frame_; render() repaints the whole window. Mouse moves, presses, releases and wheel steps
 * arrive in stage coordinates: each finds its target, updates the over chain, then sends its
 * event. Hovered, pressed and focused objects are held weakly, so destroyed ones read as null.
 */
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/CachedCover.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextEvent.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {
// The objects below `c` that `wanted` picks, in tree order; subtrees with
// no frame work are skipped.
template <class Wanted, class Out>
void collectFrameWork(const DisplayContainer& c, Wanted wanted, Out& out) {
    for (const auto& ch : c.children()) {
        if (!ch->hasFrameWork()) continue;
        // A parent is added before its children, which gives tick() its order. The caller's list
        // decides whether strong or weak pointers are stored.
        if (wanted(*ch)) out.push_back(ch);
        if (ch->isContainer())
            collectFrameWork(static_cast<const DisplayContainer&>(*ch), wanted, out);
    }
}

DisplayObjectPtr sharedOf(DisplayObject* o) {
    return o ? o->weak_from_this().lock() : nullptr;
}

// True when the first thing drawn below `root` (drawn under `m`) is a leaf
// painting one opaque colour over all of `area`: clearing `area` first would
// change no pixel. Anything that alters how that leaf paints (colours,
// masks, filters, cached surfaces, scale-9, a turned matrix) says no.
bool firstLeafCovers(const DisplayContainer& root, Matrix m, const Rect& area) {
    const DisplayContainer* c = &root;
    for (;;) {
        // A container's own shapes would be painted before its children, so the first leaf would
        // no longer be the first thing drawn.
        if (!c->graphics().empty() || c->scale9Grid()) return false;
        const DisplayObject* first = nullptr;
        for (const auto& ch : c->children())
            if (ch->visible()) {
                first = ch.get();
                break;
            }
        if (!first || first->alpha() != 1 || !first->colorTransform().identity() || first->mask() ||
            !first->filters().empty())
            return false;
        m = m * first->matrix();
        if (first->cacheAsBitmap()) {
            // A backdrop cached as one picture covers where its kept pixels
            // are opaque, if they are painted again as they are.
            const std::optional<Rect> cover = cachedOpaqueCover(*first, m);
            return cover && cover->x <= area.x && cover->y <= area.y &&
                   cover->right() >= area.right() && cover->bottom() >= area.bottom();
        }
        if (!first->isContainer()) {
            const std::optional<Rect> cover = first->opaqueCover();
            // The box around a turned or skewed rectangle is larger than the rectangle, so it
            // would claim corners the leaf does not paint.
            if (!cover || m.b != 0 || m.c != 0) return false;
            const Rect dev = m.apply(*cover);
            return dev.x <= area.x && dev.y <= area.y && dev.right() >= area.right() &&
                   dev.bottom() >= area.bottom();
        }
        c = static_cast<const DisplayContainer*>(first);
    }
}

// A rectangle from x 10 with width 20.5 fails: its edge covers half a pixel, where old content
// would blend into the new.
bool wholePixels(const Rect& r) {
    return r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
           r.height == std::floor(r.height);
}

// Lists the object first and its root last; null gives an empty chain.
std::vector<DisplayObject*> chainOf(DisplayObject* o) {
    std::vector<DisplayObject*> v;
    for (; o; o = o->parent()) v.push_back(o);
    return v;
}
}  // namespace

// Sizes are at least 1, so renderScale() cannot divide by zero. The window starts at the stage's
// size, which makes the scale 1.
Stage::Stage(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      windowW_(width_),
      windowH_(height_) {}

Stage::~Stage() = default;

void Stage::setStageSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    fullRedraw_ = true;
    invalidate();
}

void Stage::setBackgroundColor(std::uint32_t rgb) {
    if (background_ == rgb) return;
    background_ = rgb;
    fullRedraw_ = true;
    invalidate();
}

// Clamping comes before the comparison, so 0 by 0 reported twice counts as one change to 1 by 1.
// RESIZE goes out last, when handlers can read the new scale and offset.
void Stage::setWindowSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == windowW_ && height == windowH_) return;
    windowW_ = width;
    windowH_ = height;
    fullRedraw_ = true;
    invalidate();
    dispatch(display_event::RESIZE);
}

// The smaller ratio lets the whole stage fit: 550 by 400 in a window of 1100 by 900 gives min(2,
// 2.25) = 2.
double Stage::renderScale() const {
    return std::min(double(windowW_) / width_, double(windowH_) / height_);
}

// Centres the scaled stage, rounded down to whole pixels. In the same example the offset is (0,
// 50), leaving bars of 50 pixels above and below.
Point Stage::renderOffset() const {
    double s = renderScale();
    return {std::floor((windowW_ - width_ * s) / 2), std::floor((windowH_ - height_ * s) / 2)};
}

// Undoes the offset, then the scale: with scale 2 and offset (0, 50), window point (200, 250)
// becomes (100, 100). Points on the bars map outside the stage, so (200, 20) gives y = -15.
Point Stage::windowToStage(Point p) const {
    double s = renderScale();
    Point o = renderOffset();
    return {(p.x - o.x) / s, (p.y - o.y) / s};
}

void Stage::setFullScreen(bool on) {
    if (fullScreen_ == on) return;
    fullScreen_ = on;
    dispatch(display_event::FULL_SCREEN, on);
}

void Stage::tick() {
    // 1. Playheads (parents before children; what a frame change adds waits
    //    for the next display frame).
    std::vector<DisplayObjectPtr> clips;
    collectFrameWork(
        *this, [](const DisplayObject& o) { return o.wantsFrames(); }, clips);
    // The list is a snapshot of strong pointers: a clip removed by an earlier frame change stays
    // alive here, but the root test skips it.
    for (const auto& o : clips)
        if (o->root() == this) o->advanceFrame();
    clips.clear();
    // 2. Enter-frame handlers: objects on stage, then the stage.
    std::vector<std::weak_ptr<DisplayObject>> listeners;
    collectFrameWork(
        *this, [](const DisplayObject& o) { return o.hearsEnterFrame(); }, listeners);
    // Weak pointers here let handlers destroy objects that are still waiting in the list; those
    // are skipped, as are objects taken off the stage.
    for (const auto& w : listeners) {
        auto o = w.lock();
        if (o && o->root() == this) o->dispatch(display_event::ENTER_FRAME);
    }
    // The stage is sent its own event separately because the collection starts at its children.
    dispatch(display_event::ENTER_FRAME);
    ++frames_;
    // Objects that moved, appeared or went under a still pointer.
    if (pointerInside_) updateOver(sharedOf(objectUnder(mouse_)));
}

// The stage's rectangle in window pixels. Its edges can be fractional: 300 by 200 in a 400 by 300
// window has scale 1.333, top 16 and bottom about 282.67.
Rect Stage::stageArea() const {
    double s = renderScale();
    Point o = renderOffset();
    return Rect{o.x, o.y, width_ * s, height_ * s}.intersection(
        {0, 0, double(windowW_), double(windowH_)});
}

bool Stage::needsRender() const {
    if (!frame_ || frame_->width() != windowW_ || frame_->height() != windowH_) return true;
    return dirty() || fullRedraw_ || damage_.versionsChanged();
}

const BitmapDataPtr& Stage::render() {
    Rect whole{0, 0, double(windowW_), double(windowH_)};
    // The tracker learns this frame, so that the next one diffs against it.
    double s = renderScale();
    Point o = renderOffset();
    // Learning precedes draw(), which clears the dirty flags.
    damage_.learn(*this, Matrix{s, 0, 0, s, o.x, o.y}, stageArea());
    draw({whole});
    return frame_;
}

// Returns true when a frame was drawn. If the changes show nowhere, the flags are cleared but no
// RENDERED event is sent and the frame count stays.
bool Stage::renderChanges() {
    if (!needsRender()) return false;
    bool whole =
        fullRedraw_ || !frame_ || frame_->width() != windowW_ || frame_->height() != windowH_;
    double s = renderScale();
    Point o = renderOffset();
    // Called even when the whole window is to be redrawn and the result is replaced, so that the
    // tracker still takes in this frame.
    std::vector<Rect> areas = damage_.update(*this, Matrix{s, 0, 0, s, o.x, o.y}, stageArea());
    if (whole) {
        areas = {Rect{0, 0, double(windowW_), double(windowH_)}};
    } else if (areas.empty()) {
        // Changes that show nowhere (hidden, off stage).
        clearDirty();
        return false;
    }
    draw(areas);
    return true;
}

void Stage::draw(const std::vector<Rect>& areas) {
    // A new surface holds none of the old pixels; both callers pass the whole window when the
    // frame is absent or has another size.
    if (!frame_ || frame_->width() != windowW_ || frame_->height() != windowH_)
        frame_ = BitmapData::create(windowW_, windowH_);
    cairo_t* cr = cairo_create(frame_->surface());
    Rect bounds;
    for (const Rect& r : areas) {
        // The rectangles share one path, so the clip is their union, while bounds is the single
        // box around them. Culling goes by the box, and the clip cuts whatever falls between the
        // areas.
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        bounds = bounds.united(r);
    }
    cairo_clip(cr);
    double s = renderScale();
    Point o = renderOffset();
    // Only the stage's own area is drawn.
    Rect area = stageArea();
    // A scene whose first leaf is an opaque backdrop over all that is
    // redrawn (on whole pixels, so no edge blends twice) needs no clearing.
    bool covered = !bounds.empty() && area.intersection(bounds) == bounds &&
                   std::all_of(areas.begin(), areas.end(), wholePixels) &&
                   firstLeafCovers(*this, Matrix{s, 0, 0, s, o.x, o.y}, bounds);
    if (!covered) {
        // SOURCE replaces old pixels outright; OVER is restored for the content to blend. A
        // background of 0x336699 becomes 0.2, 0.4, 0.6. When bars surround the stage, a full
        // redraw reaches beyond its area, so this branch runs and colours them too.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, ((background_ >> 16) & 0xFF) / 255.0,
                             ((background_ >> 8) & 0xFF) / 255.0, (background_ & 0xFF) / 255.0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    // Narrows the existing clip, so objects reaching past the stage's edge do not paint on the
    // bars.
    cairo_clip(cr);
    RenderContext ctx;
    ctx.cr = cr;
    ctx.matrix = Matrix{s, 0, 0, s, o.x, o.y};
    ctx.clip = area.intersection(bounds);
    ctx.view = area;
    ctx.keepLeaves = true;
    renderer_.stats = {};
    if (!ctx.clip.empty()) renderer_.drawContent(*this, ctx);
    cairo_destroy(cr);
    frame_->markChanged();
    // Flags are cleared before RENDERED is sent, so changes made by its handlers count towards the
    // next frame.
    clearDirty();
    fullRedraw_ = false;
    lastDamage_ = areas;
    ++framesDrawn_;
    dispatch(display_event::RENDERED);
}

bool Stage::writePng(const std::string& path) {
    // The first call finds no frame and draws one, so frame_ exists when it is saved.
    renderChanges();
    return frame_->savePng(path);
}

Rect Stage::contentBounds() const {
    return DisplayContainer::contentBounds();
}

// Finds the topmost object at p, given in the space that `parent` maps to. Each level inverts its
// full matrix: for an object at x 40 with scale 2, p.x = 100 is local x 30. A mask hides
// everything outside its rectangle from the pointer.
DisplayObjectPtr Stage::hit(const DisplayObjectPtr& obj, Point p, const Matrix& parent) {
    if (!obj->visible()) return nullptr;
    Matrix m = parent * obj->matrix();
    Point local = m.inverted().apply(p);
    if (obj->mask() && !obj->mask()->rect.contains(local.x, local.y)) return nullptr;
    if (obj->isContainer()) {
        auto* c = static_cast<DisplayContainer*>(obj.get());
        // With mouseChildren off, the container answers for its whole content and no child becomes
        // a target.
        if (!c->mouseChildren()) return (c->mouseEnabled() && c->hitContent(local)) ? obj : nullptr;
        const auto& kids = c->children();
        // Later children are painted on top, so they are tried first. A child that refuses the
        // mouse lets the search go on to what lies below it.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (auto r = hit(*it, p, m)) return r;
        const DisplayContainer& cc = *c;
        return (c->mouseEnabled() && cc.graphics().hit(local)) ? obj : nullptr;
    }
    return (obj->mouseEnabled() && obj->hitContent(local)) ? obj : nullptr;
}

// The search starts from the stage's children with an identity matrix, so p is in stage
// coordinates. Null means the bare stage.
DisplayObject* Stage::objectUnder(Point p) {
    const auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto r = hit(*it, p, Matrix{})) return r.get();
    return nullptr;
}

bool Stage::handCursor() const {
    auto o = over_.lock();
    // Ancestors count as well, so a label inside a button shows the hand.
    for (DisplayObject* d = o.get(); d; d = d->parent())
        if (d->buttonMode() && d->useHandCursor()) return true;
    return false;
}

// Stored and stamped on later mouse and key events, so call this before injecting the input it
// belongs to.
void Stage::setModifiers(bool shift, bool ctrl, bool alt) {
    shift_ = shift;
    ctrl_ = ctrl;
    alt_ = alt;
}

// A null target sends the event to the stage itself. Position, button and modifiers come from the
// current members, which callers update beforehand.
void Stage::sendMouse(const char* type, DisplayObject* target, int delta, DisplayObject* related) {
    if (!target) target = this;
    MouseEvent e(type, mouse_);
    e.local = target->globalToLocal(mouse_);
    e.delta = delta;
    e.buttonDown = buttonDown_;
    e.shiftKey = shift_;
    e.ctrlKey = ctrl_;
    e.altKey = alt_;
    e.relatedObject = related;
    e.targetObject = target;
    target->bubbleEvent(e);
}

// Moving from A to B inside the same panel sends out and roll-out to A, then over and roll-over to
// B. The panel is in both chains, so it gets no roll event, though the bubbling out and over
// events still pass through it.
void Stage::updateOver(const DisplayObjectPtr& target) {
    auto old = over_.lock();
    if (old == target) return;
    // A removed object is no longer over anything.
    if (old && old->stage() != this) old.reset();
    auto oldChain = chainOf(old.get());
    auto newChain = chainOf(target.get());
    auto inChain = [](const std::vector<DisplayObject*>& v, DisplayObject* o) {
        return std::find(v.begin(), v.end(), o) != v.end();
    };
    // Stored before any event goes out, so handlers that ask for the hand cursor see the new
    // target.
    over_ = target;
    if (old) {
        sendMouse(MouseEvent::MOUSE_OUT, old.get(), 0, target.get());
        for (auto* o : oldChain)
            if (!inChain(newChain, o) && o != this) {
                MouseEvent e(MouseEvent::ROLL_OUT, mouse_);
                e.local = o->globalToLocal(mouse_);
                e.relatedObject = target.get();
                e.targetObject = o;
                o->dispatchEvent(e);
            }
    }
    if (target) {
        sendMouse(MouseEvent::MOUSE_OVER, target.get(), 0, old.get());
        // Roll-over runs from the outermost object inwards, the reverse of roll-out.
        for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
            DisplayObject* o = *it;
            if (inChain(oldChain, o) || o == this) continue;
            MouseEvent e(MouseEvent::ROLL_OVER, mouse_);
            e.local = o->globalToLocal(mouse_);
            e.relatedObject = old.get();
            e.targetObject = o;
            o->dispatchEvent(e);
        }
    }
}

void Stage::injectMouseMove(double x, double y) {
    mouse_ = {x, y};
    pointerInside_ = true;
    auto t = sharedOf(objectUnder(mouse_));
    updateOver(t);
    sendMouse(MouseEvent::MOUSE_MOVE, t.get());
}

void Stage::injectMouseDown(double x, double y) {
    mouse_ = {x, y};
    pointerInside_ = true;
    auto t = sharedOf(objectUnder(mouse_));
    updateOver(t);
    // Set after updateOver(), so over and out events still report the earlier button state while
    // MOUSE_DOWN reports it pressed.
    buttonDown_ = true;
    pressed_ = t ? std::weak_ptr<DisplayObject>(t) : std::weak_ptr<DisplayObject>();
    // An empty pressed_ could also mean that the pressed object is gone, so a press on the bare
    // stage needs its own flag.
    pressedStage_ = !t;
    sendMouse(MouseEvent::MOUSE_DOWN, t.get());
}

void Stage::injectMouseUp(double x, double y) {
    mouse_ = {x, y};
    pointerInside_ = true;
    auto t = sharedOf(objectUnder(mouse_));
    updateOver(t);
    bool wasDown = buttonDown_;
    buttonDown_ = false;
    sendMouse(MouseEvent::MOUSE_UP, t.get());
    auto pressed = pressed_.lock();
    // A click needs press and release on the same target: down on A and up on B sends none, while
    // down and up on the bare stage clicks the stage.
    bool sameTarget = t ? (pressed == t) : pressedStage_;
    pressed_.reset();
    pressedStage_ = false;
    if (!wasDown || !sameTarget) return;
    if (t && t->stage() != this) return;  // removed by the up handlers
    sendMouse(MouseEvent::CLICK, t.get());
    if (auto* tf = dynamic_cast<TextField*>(t.get())) {
        std::string link = tf->linkAt(tf->globalToLocal(mouse_));
        if (!link.empty()) {
            TextEvent e(TextEvent::LINK, link);
            tf->bubbleEvent(e);
        }
    }
}

void Stage::injectMouseWheel(double x, double y, int delta) {
    mouse_ = {x, y};
    pointerInside_ = true;
    auto t = sharedOf(objectUnder(mouse_));
    updateOver(t);
    sendMouse(MouseEvent::MOUSE_WHEEL, t.get(), delta);
}

void Stage::injectMouseLeave() {
    // Stops tick() from looking under the last known position, which mouse_ still holds.
    pointerInside_ = false;
    updateOver(nullptr);
    dispatch(display_event::MOUSE_LEAVE);
}

void Stage::injectKey(std::uint32_t keyCode, bool down, std::uint32_t charCode) {
    KeyboardEvent e(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, keyCode, charCode);
    e.shiftKey = shift_;
    e.ctrlKey = ctrl_;
    e.altKey = alt_;
    auto f = focus_.lock();
    // Keys fall back to the stage when the focused object is gone or has left it.
    DisplayObject* target = (f && f->stage() == this) ? f.get() : this;
    target->bubbleEvent(e);
}

void Stage::injectActivate(bool active) {
    if (active_ == active) return;
    active_ = active;
    dispatch(active ? display_event::ACTIVATE : display_event::DEACTIVATE);
}

}  // namespace dvk
