/*
 * Keeps the child list, each child's back pointer and the container's display order in step.
 * Changes to children only mark the layout; render then runs the children first, the layout
 * renderer next and the style renderers last, so styles see the final order.
 */
#include "runtime/iso/IsoScene.h"

#include <algorithm>

namespace dvk::iso {

IsoScene::IsoScene() {
    container()->setMouseEnabled(false);
}

IsoScene::~IsoScene() {
    // Children are shared and may outlive the scene, so their raw back pointers must be cleared.
    for (auto& c : children_) c->scene_ = nullptr;
}

void IsoScene::addChild(const IsoDisplayObjectPtr& child) {
    if (!child || child.get() == this) return;
    if (child->scene_ == this) return;
    // Leaving the old scene first matters, because removeChild resets scene_ to null.
    if (child->scene_) child->scene_->removeChild(child.get());
    child->scene_ = this;
    children_.push_back(child);
    container()->addChild(child->container());
    layoutInvalid_ = true;
    childrenChanged();
}

IsoDisplayObjectPtr IsoScene::removeChild(const IsoDisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const IsoDisplayObjectPtr& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    // This copy keeps the child alive after the erase, which may drop the last other reference.
    IsoDisplayObjectPtr held = *it;
    children_.erase(it);
    held->scene_ = nullptr;
    container()->removeChild(held->container().get());
    layoutInvalid_ = true;
    childrenChanged();
    return held;
}

bool IsoScene::contains(const IsoDisplayObject* child) const {
    return child && child->scene_ == this;
}

void IsoScene::removeAllChildren() {
    // The list is emptied before the hook runs, so childrenChanged sees a scene without children.
    auto old = std::move(children_);
    children_.clear();
    for (auto& c : old) {
        c->scene_ = nullptr;
        container()->removeChild(c->container().get());
    }
    if (!old.empty()) {
        layoutInvalid_ = true;
        childrenChanged();
    }
}

void IsoScene::childInvalidated(IsoDisplayObject& child) {
    // A content change alone leaves the depth order valid. The mark is kept here because the
    // child's own flags are cleared by its render, before the layout check.
    if (child.positionInvalid_ || child.sizeInvalid_) layoutInvalid_ = true;
}

void IsoScene::render(bool recursive) {
    renderPlain(recursive);
}

void IsoScene::renderPlain(bool recursive) {
    IsoDisplayObject::render(recursive);
    if (recursive) {
        // A child's render may not change the membership; copy to be safe.
        auto kids = children_;
        // A nested scene is rendered even when it is not invalid itself, since changes to its
        // children do not set its own flags.
        for (auto& c : kids)
            if (c->invalid() || dynamic_cast<IsoScene*>(c.get())) c->render(true);
    }
    if (layoutInvalid_ && layout_) {
        ++layoutRuns_;
        layout_->renderScene(*this);
    }
    // Cleared even without a layout renderer, so one set later first runs after another change or
    // invalidateLayout.
    layoutInvalid_ = false;
    for (auto& s : styles_) s->renderScene(*this);
}

void IsoScene::sortChildren(
    const std::function<bool(const IsoDisplayObject&, const IsoDisplayObject&)>& less) {
    auto order = children_;
    std::stable_sort(
        order.begin(), order.end(),
        [&](const IsoDisplayObjectPtr& a, const IsoDisplayObjectPtr& b) { return less(*a, *b); });
    setChildOrder(std::move(order));
}

void IsoScene::setChildOrder(std::vector<IsoDisplayObjectPtr> order) {
    // Only the count is checked; the caller must pass the same children, each once.
    if (order.size() != children_.size()) return;
    std::vector<DisplayObjectPtr> shown;
    shown.reserve(order.size());
    for (auto& c : order) shown.push_back(c->container());
    // Only the containers of this scene's children are ordered; other
    // display objects placed in the container stay at the bottom.
    int base = container()->numChildren() - static_cast<int>(order.size());
    // With 5 objects in the container and 3 children, base is 2 and the children take indices 2 to
    // 4, filled from the bottom up.
    for (int i = 0; i < static_cast<int>(shown.size()); ++i)
        if (container()->getChildIndex(shown[i].get()) != base + i)
            container()->setChildIndex(shown[i].get(), base + i);
    children_ = std::move(order);
}

}  // namespace dvk::iso
