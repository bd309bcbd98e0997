/*
 * Holds an object's placement and look, and tells the tree above about each change. Setters end in
 * invalidate when the object's own content or look changed, or in invalidateParents when only its
 * placement, alpha or visibility did; both climb the parent chain, marking bounds stale and
 * raising the counters that damage tracking compares. Coordinate conversions, bounds and hit tests
 * build on the matrices of the same chain. A second count, frameWork_, climbs it too and tells how
 * much per-frame work a subtree holds, so setParent has to carry it along.
 */
#include "runtime/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "runtime/display/DisplayContainer.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"

namespace dvk {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

DisplayObject::SurfaceCache::~SurfaceCache() {
    clear();
}
// Drops the main surface and what was noted with it but keeps `looks`; clear() releases those as
// well.
void DisplayObject::SurfaceCache::reset() {
    if (surface) cairo_surface_destroy(surface);
    surface = nullptr;
    children.clear();
    opaque.reset();
    opaqueKnown = false;
}
void DisplayObject::SurfaceCache::clear() {
    reset();
    for (Look& l : looks) cairo_surface_destroy(l.surface);
    looks.clear();
}

// The stage is found by climbing to the top, so a tree whose top is no Stage gives nullptr.
Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

// Moving leaves the object's own content and local bounds as they were, so only the ancestors are
// marked. Setting the same value again costs no redraw.
void DisplayObject::setX(double v) {
    if (x_ == v) return;
    x_ = v;
    invalidateParents();
}
void DisplayObject::setY(double v) {
    if (y_ == v) return;
    y_ = v;
    invalidateParents();
}
void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}
void DisplayObject::setScaleX(double v) {
    if (scaleX_ == v) return;
    scaleX_ = v;
    invalidateParents();
}
void DisplayObject::setScaleY(double v) {
    if (scaleY_ == v) return;
    scaleY_ = v;
    invalidateParents();
}
namespace {
// Degrees in (-180, 180].
double normalizedRotation(double degrees) {
    // fmod keeps the sign, so one correction is enough: 270 becomes -90, and -540 becomes -180,
    // then 180.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    return r;
}
}  // namespace

void DisplayObject::setRotation(double degrees) {
    const double r = normalizedRotation(degrees);
    // Compared after normalizing, so a full turn from 0 to 360 counts as no change.
    if (rotation_ == r) return;
    rotation_ = r;
    invalidateParents();
}

namespace {
// Exact values for the quarter turns keep pixels on the grid.
void sinCos(double degrees, double& s, double& c) {
    if (degrees == 0) {
        s = 0, c = 1;
    } else if (degrees == 90) {
        s = 1, c = 0;
    } else if (degrees == 180 || degrees == -180) {
        s = 0, c = -1;
    } else if (degrees == -90) {
        s = -1, c = 0;
    } else {
        // In radians the cosine of 90 degrees comes out near 6e-17 instead of 0, hence the exact
        // cases above.
        double rad = degrees * std::numbers::pi / 180.0;
        s = std::sin(rad), c = std::cos(rad);
    }
}
bool quarterTurned(double degrees) {
    return degrees == 90 || degrees == -90;
}
}  // namespace

Matrix DisplayObject::turnedMatrix() const {
    double s, c;
    sinCos(rotation_, s, c);
    // Scales first, then turns: scaleX 2 at 90 degrees gives a = 0, b = 2.
    return {scaleX_ * c, scaleX_ * s, -scaleY_ * s, scaleY_ * c, x_, y_};
}

Matrix DisplayObject::matrixOf(double x, double y, double scaleX, double scaleY, double rotation) {
    double s, c;
    sinCos(normalizedRotation(rotation), s, c);
    return {scaleX * c, scaleX * s, -scaleY * s, scaleY * c, x, y};
}

// Splits the matrix into position, scales and one angle, so skew is not kept. A mirror goes into
// scaleY: a = -1, d = 1 has a negative determinant and an angle of 180, giving scaleX 1, scaleY -1
// and rotation 180, which turnedMatrix() multiplies back to a = -1, d = 1.
void DisplayObject::setMatrix(const Matrix& m) {
    x_ = m.tx;
    y_ = m.ty;
    double sx = std::sqrt(m.a * m.a + m.b * m.b);
    double sy = std::sqrt(m.c * m.c + m.d * m.d);
    if (m.determinant() < 0) sy = -sy;
    scaleX_ = sx;
    scaleY_ = sy;
    double deg = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
    // Snap near-quarter turns so that authored 90-degree placements stay exact.
    for (double q : {0.0, 90.0, 180.0, -90.0, -180.0})
        if (std::abs(deg - q) < 1e-9) deg = q;
    rotation_ = deg == -180 ? 180 : deg;
    invalidateParents();
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    // Each parent goes on the left, so a point passes through the innermost matrix first.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * m;
    return m;
}

// Measured in the parent's space: the box around the content after scaling and rotation.
double DisplayObject::width() const {
    return matrix().apply(contentBounds()).width;
}
double DisplayObject::height() const {
    return matrix().apply(contentBounds()).height;
}

void DisplayObject::setWidth(double w) {
    Rect b = contentBounds();
    // After a quarter turn the local height lies along the parent's x axis, so scaleY sets the
    // width: local height 40 and a width of 80 give scaleY 2. Content without extent on that axis
    // leaves the scale alone, avoiding a division by zero.
    if (quarterTurned(rotation_)) {
        if (b.height > 0) setScaleY(w / b.height);
    } else if (b.width > 0) {
        setScaleX(w / b.width);
    }
}

void DisplayObject::setHeight(double h) {
    Rect b = contentBounds();
    if (quarterTurned(rotation_)) {
        if (b.width > 0) setScaleX(h / b.width);
    } else if (b.height > 0) {
        setScaleY(h / b.height);
    }
}

void DisplayObject::setAlpha(double a) {
    if (alpha_ == a) return;
    alpha_ = a;
    invalidateParents();
}
void DisplayObject::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    invalidateParents();
}
void DisplayObject::setColorTransform(const ColorTransform& ct) {
    // (a clip's frame sets its children's colours each time they appear)
    if (colorTransform_ == ct) return;
    colorTransform_ = ct;
    updatePlainLook();
    invalidate();
}
// Unlike the colour setter this compares nothing, so each call counts as a change, even with equal
// filters.
void DisplayObject::setFilters(FilterList f) {
    filters_ = std::move(f);
    updatePlainLook();
    invalidate();
}
void DisplayObject::setMask(std::optional<MaskShape> m) {
    mask_ = std::move(m);
    updatePlainLook();
    invalidate();
}
void DisplayObject::setCacheAsBitmap(bool on) {
    cacheAsBitmap_ = on;
    // Turning the cache off releases its surfaces at once.
    if (!on && cache_) cache_->clear();
    updatePlainLook();
    invalidate();
}
// Must run after every change to one of these four inputs, or the stored flag goes stale. Alpha
// and visibility are not part of it.
void DisplayObject::updatePlainLook() {
    plainLook_ = colorTransform_.identity() && filters_.empty() && !mask_ && !cacheAsBitmap_;
}
void DisplayObject::setScale9Grid(std::optional<Rect> r) {
    scale9Grid_ = r;
    hasScale9Grid_ = r.has_value();
    invalidate();
}

Rect DisplayObject::getBounds(const DisplayObject* target) const {
    Matrix m = concatenatedMatrix();
    // Goes from this object up to the top of the tree, then down into the target's space. Without
    // a target the result stays in the top's coordinates.
    if (target) m = target->concatenatedMatrix().inverted() * m;
    return m.apply(contentBounds());
}

Point DisplayObject::mousePosition() const {
    Stage* s = stage();
    return s ? globalToLocal(s->mousePosition()) : Point{};
}

Point DisplayObject::localToGlobal(Point p) const {
    return concatenatedMatrix().apply(p);
}
Point DisplayObject::globalToLocal(Point p) const {
    return concatenatedMatrix().inverted().apply(p);
}

// The mask limits both modes. With shapeFlag the content decides, otherwise the bounding box is
// enough.
bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    Point local = globalToLocal({stageX, stageY});
    if (mask_ && !mask_->rect.contains(local.x, local.y)) return false;
    return shapeFlag ? hitContent(local) : contentBounds().contains(local.x, local.y);
}

bool DisplayObject::hitContent(Point local) const {
    return contentBounds().contains(local.x, local.y);
}

void DisplayObject::bubbleEvent(Event& e) {
    setTarget(e, this);
    // Hold the chain: a listener may remove objects from the tree.
    std::vector<DisplayObject*> chain;
    std::vector<std::shared_ptr<DisplayObject>> keep;
    // The path is fixed before the first listener runs, so later moves in the tree don't alter it.
    // Objects not owned by a shared_ptr give an empty lock and join the chain without being held.
    for (DisplayObject* o = this; o; o = o->parent_) {
        chain.push_back(o);
        if (auto sp = o->weak_from_this().lock()) keep.push_back(std::move(sp));
    }
    for (auto* o : chain) {
        o->runListeners(e);
        // Checked after all of an object's listeners were run, so stopping only spares the
        // ancestors.
        if (e.propagationStopped()) break;
    }
}

std::optional<double> DisplayObject::tweenValue(std::string_view name) const {
    if (name == "x") return x_;
    if (name == "y") return y_;
    if (name == "alpha") return alpha_;
    if (name == "scaleX") return scaleX_;
    if (name == "scaleY") return scaleY_;
    if (name == "scale") return scaleX_;
    if (name == "rotation") return rotation_;
    if (name == "width") return width();
    if (name == "height") return height();
    // Defined properties come last, so one named like a built-in is never reached here.
    auto it = properties_.find(name);
    if (it != properties_.end() && it->second.get) return it->second.get();
    return std::nullopt;
}

bool DisplayObject::setTweenValue(std::string_view name, double v) {
    if (name == "x") {
        setX(v);
    } else if (name == "y") {
        setY(v);
    } else if (name == "alpha") {
        setAlpha(v);
    } else if (name == "scaleX") {
        setScaleX(v);
    } else if (name == "scaleY") {
        setScaleY(v);
    } else if (name == "scale") {
        setScale(v);
    } else if (name == "rotation") {
        setRotation(v);
    } else if (name == "width") {
        setWidth(v);
    } else if (name == "height") {
        setHeight(v);
    } else {
        auto it = properties_.find(name);
        // A property without a setter is reported like an unknown name.
        if (it == properties_.end() || !it->second.set) return false;
        it->second.set(v);
    }
    return true;
}

void DisplayObject::defineProperty(std::string name, std::function<double()> get,
                                   std::function<void(double)> set) {
    properties_[std::move(name)] = {std::move(get), std::move(set)};
}

// Raises changes_ for this object alone, while subtreeChanges_ rises here and in every ancestor.
void DisplayObject::invalidate() {
    dirty_ = true;
    contentChanged_ = true;
    boundsStale_ = true;
    ++changes_;
    ++subtreeChanges_;
    invalidateParents();
}

void DisplayObject::invalidateParents() {
    // Climbs on past ancestors that are already dirty, because subtreeChanges_ must move with each
    // change for a kept subtree to be noticed.
    for (DisplayObject* p = parent_; p; p = p->parent_) {
        p->dirty_ = true;
        p->boundsStale_ = true;
        ++p->subtreeChanges_;
    }
}

void DisplayObject::setParent(DisplayContainer* p) {
    if (p == parent_) return;
    // The subtree's count leaves the old ancestors before the link changes and joins the new ones
    // after: a subtree with 3 takes 3 from one chain and adds 3 to the other.
    const int work = frameWork_;
    if (work && parent_) parent_->addFrameWork(-work);
    parent_ = p;
    if (work && parent_) parent_->addFrameWork(work);
}

void DisplayObject::addFrameWork(int delta) {
    for (DisplayObject* o = this; o; o = o->parent_) o->frameWork_ += delta;
}

void DisplayObject::setWantsFrames(bool on) {
    // Without this check a repeated call would count twice and the totals would drift.
    if (wantsFrames_ == on) return;
    wantsFrames_ = on;
    addFrameWork(on ? 1 : -1);
}

void DisplayObject::listenersChanged(std::string_view type) {
    if (type != display_event::ENTER_FRAME) return;
    const bool hears = hasEventListener(display_event::ENTER_FRAME);
    // Only the step between no listener and some counts: a second enterFrame listener adds
    // nothing, and removing one of two takes nothing away.
    if (hears == hearsEnterFrame_) return;
    hearsEnterFrame_ = hears;
    addFrameWork(hears ? 1 : -1);
}

void DisplayObject::notifyStage(bool added) {
    dispatch(added ? display_event::ADDED_TO_STAGE : display_event::REMOVED_FROM_STAGE);
}

}  // namespace dvk
