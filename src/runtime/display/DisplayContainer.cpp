/*
 * Keeps an ordered child list consistent with the parent pointers, stage events and change
 * counters of the tree. Additions run through addChildAt and attach, removals through
 * removeChildAt and detach, and replaceChildren swaps a whole list using both. Events are
 * dispatched in the middle of these steps and listeners may alter the tree, so the code looks up
 * parents and positions again afterwards. Bounds, drawing and hit tests recurse through the same
 * list, with each child's matrix and mask applied on the way.
 */
#include "runtime/display/DisplayContainer.h"

#include <algorithm>
#include <cmath>

#include "runtime/Log.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "runtime/display/WalkPrefetch.h"

namespace dvk {

DisplayContainer::DisplayContainer() {
    isContainer_ = true;
}

// Children can outlive the container through other shared pointers, so their raw parent pointer is
// cleared here. No removal events are sent.
DisplayContainer::~DisplayContainer() {
    for (auto& c : children_) c->setParent(nullptr);
}

DisplayObjectPtr DisplayContainer::addChild(DisplayObjectPtr child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObjectPtr DisplayContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) return nullptr;
    if (child.get() == this) {
        log::error("DisplayContainer: cannot add an object to itself");
        return nullptr;
    }
    // A cycle would make the climbs along parent pointers endless. The cast relies on
    // isContainer_, which the constructor sets.
    if (child->isContainer() && static_cast<DisplayContainer*>(child.get())->contains(this)) {
        log::error("DisplayContainer: cannot add an ancestor as a child");
        return nullptr;
    }
    // A child already here only changes place: no events, and the last valid index is
    // numChildren() - 1 because it already fills a slot.
    if (child->parent() == this) {
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return child;
    }
    if (child->parent()) child->parent()->removeChild(child.get());
    // Clamped only after the removal above, whose listeners may have changed this list too.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    attach(child);
    return child;
}

void DisplayContainer::attach(const DisplayObjectPtr& child) {
    child->setParent(this);
    invalidate();
    child->dispatch(display_event::ADDED);
    // An ADDED listener may have moved the child elsewhere; then it must not hear of this stage.
    if (child->parent() == this && stage()) child->notifyStage(true);
}

void DisplayContainer::detach(const DisplayObjectPtr& child) {
    child->dispatch(display_event::REMOVED);
    if (stage()) child->notifyStage(false);
}

DisplayObjectPtr DisplayContainer::removeChild(const DisplayObject* child) {
    int i = getChildIndex(child);
    return i < 0 ? nullptr : removeChildAt(i);
}

DisplayObjectPtr DisplayContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayObjectPtr child = children_[index];
    // Removal events come while the child is still in place.
    detach(child);
    // Listeners may have shifted or removed the child during detach, so the old index is no longer
    // trusted. The local shared pointer keeps the child alive, and it is returned even if a
    // listener took it out first.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->setParent(nullptr);
        invalidate();
    }
    return child;
}

void DisplayContainer::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

DisplayObjectPtr DisplayContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

DisplayObjectPtr DisplayContainer::getChildByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayContainer::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

void DisplayContainer::setChildIndex(const DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return;
    // The index is the place after the move: in [A, B, C], moving A to 2 erases it to [B, C], then
    // inserts at 2, giving [B, C, A].
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index) return;
    DisplayObjectPtr keep = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    invalidate();
}

void DisplayContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int i = getChildIndex(a), j = getChildIndex(b);
    if (i < 0 || j < 0) return;
    std::swap(children_[i], children_[j]);
    invalidate();
}

bool DisplayContainer::contains(const DisplayObject* obj) const {
    for (const DisplayObject* o = obj; o; o = o->parent())
        if (o == this) return true;
    return false;
}

// Children that drop out leave through removeChild with their events. Newcomers leave their former
// parent and are collected while the old list still stands, since that list tells them apart from
// those that stay. The new order is in place before attach runs, so ADDED listeners see the
// complete list.
void DisplayContainer::replaceChildren(std::vector<DisplayObjectPtr> next) {
    // A copy, because removeChild changes children_ during the loop.
    std::vector<DisplayObjectPtr> old = children_;
    for (const auto& c : old)
        if (std::find(next.begin(), next.end(), c) == next.end()) removeChild(c.get());
    std::vector<DisplayObjectPtr> added;
    for (const auto& c : next)
        if (std::find(children_.begin(), children_.end(), c) == children_.end()) {
            if (c->parent() && c->parent() != this) c->parent()->removeChild(c.get());
            added.push_back(c);
        }
    children_ = std::move(next);
    invalidate();
    for (const auto& c : added) attach(c);
}

Rect DisplayContainer::contentBounds() const {
    // Every change of a child's content or transform marks this stale.
    if (!boundsStale_) return bounds_;
    Rect r = graphics_.bounds();
    for (const auto& c : children_) {
        Rect b = c->contentBounds();
        // The mask lies in the child's own coordinates, so it cuts the bounds before the child's
        // matrix moves them into this space. Invisible children count as well.
        if (c->mask()) b = b.intersection(c->mask()->rect);
        r = r.united(c->matrix().apply(b));
    }
    bounds_ = r;
    boundsStale_ = false;
    return r;
}

namespace {
// The container's own shapes, then its children, under `nine` (the
// container's scale-9, or nullptr).
void drawGraphicsAndChildren(const DisplayContainer& c, Renderer& r, RenderContext& ctx,
                             const Graphics::Scale9* nine) {
    if (!c.graphics().empty()) {
        cairo_save(ctx.cr);
        const cairo_matrix_t m{ctx.matrix.a, ctx.matrix.b,  ctx.matrix.c,
                               ctx.matrix.d, ctx.matrix.tx, ctx.matrix.ty};
        cairo_set_matrix(ctx.cr, &m);
        c.graphics().render(ctx.cr, ctx.colors, nine);
        cairo_restore(ctx.cr);
        ++r.stats.drawn;
    }
    ctx.childNine = nine;
    // Siblings' subtrees are asked for a few ahead (see WalkPrefetch.h).
    const auto& children = c.children();
    const std::size_t n = children.size();
    for (std::size_t i = 0; i < n; ++i) {
        prefetchWalkAhead(children, i);
        r.draw(*children[i], ctx);
    }
    // Cleared because the grid lives on renderContent's stack and must not be reached through ctx
    // afterwards.
    ctx.childNine = nullptr;
}
}  // namespace

// The length of a matrix column is the scale whatever the rotation: at scale 2 turned by 90
// degrees, a = 0 and b = 2 still give 2.
void DisplayContainer::renderContent(Renderer& r, RenderContext& ctx) const {
    if (!hasScale9Grid()) {
        drawGraphicsAndChildren(*this, r, ctx, nullptr);
        return;
    }
    // The scale of this object on the device decides the stretch.
    const Graphics::Scale9 nine{*scale9Grid(), contentBounds(),
                                std::hypot(ctx.matrix.a, ctx.matrix.b),
                                std::hypot(ctx.matrix.c, ctx.matrix.d)};
    drawGraphicsAndChildren(*this, r, ctx, &nine);
}

bool DisplayContainer::hitContent(Point local) const {
    if (graphics_.hit(local)) return true;
    // Goes from the front child to the back, taking the point into each child's space, where its
    // mask is also defined.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const auto& c = *it;
        if (!c->visible()) continue;
        Point p = c->matrix().inverted().apply(local);
        if (c->mask() && !c->mask()->rect.contains(p.x, p.y)) continue;
        if (c->hitContent(p)) return true;
    }
    return false;
}

void DisplayContainer::notifyStage(bool added) {
    DisplayObject::notifyStage(added);
    // Listeners may change the list during the loop. The copy keeps each child alive, and the
    // parent check skips those that have left.
    auto snapshot = children_;
    for (auto& c : snapshot)
        if (c->parent() == this) c->notifyStage(added);
}

}  // namespace dvk
