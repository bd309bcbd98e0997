#pragma once
// A scene layer: iso children in one display container. Rendering applies
// the children's pending changes and, when the membership or a child's
// position or box changed since the last render, re-orders the children
// through the layout renderer.

#include <functional>
#include <memory>
#include <vector>

#include "runtime/iso/IsoDisplayObject.h"
#include "runtime/iso/SceneRenderers.h"

namespace dvk::iso {

class IsoScene : public IsoDisplayObject {
public:
    IsoScene();
    ~IsoScene() override;

    // A child on another scene moves here; one already here stays in place.
    void addChild(const IsoDisplayObjectPtr& child);
    // Takes the child out; its container leaves the screen at once.
    IsoDisplayObjectPtr removeChild(const IsoDisplayObject* child);
    bool contains(const IsoDisplayObject* child) const;
    void removeAllChildren();
    const std::vector<IsoDisplayObjectPtr>& children() const { return children_; }

    void render(bool recursive = true) override;

    // True when the next render must re-order the children.
    bool layoutInvalid() const { return layoutInvalid_; }
    void invalidateLayout() { layoutInvalid_ = true; }

    // nullptr: no ordering (children keep their order).
    void setLayoutRenderer(std::shared_ptr<ISceneLayoutRenderer> r) { layout_ = std::move(r); }
    const std::shared_ptr<ISceneLayoutRenderer>& layoutRenderer() const { return layout_; }
    void setStyleRenderers(std::vector<std::shared_ptr<ISceneStyleRenderer>> r) {
        styles_ = std::move(r);
    }
    const std::vector<std::shared_ptr<ISceneStyleRenderer>>& styleRenderers() const {
        return styles_;
    }

    // Stable sort of the children; their containers follow the new order.
    void sortChildren(
        const std::function<bool(const IsoDisplayObject&, const IsoDisplayObject&)>& less);
    // Puts the children (a permutation of the current ones) in this order.
    void setChildOrder(std::vector<IsoDisplayObjectPtr> order);

    // How many times the layout renderer ran (frames without a change run none).
    long layoutRuns() const { return layoutRuns_; }

protected:
    friend class IsoDisplayObject;
    // Hooks for a subclass: a child was invalidated; a child came or went
    // (`target` is this scene then).
    virtual void childInvalidated(IsoDisplayObject& child);
    virtual void childrenChanged() {}
    // Renders as a plain layer: children, then layout, then styles.
    void renderPlain(bool recursive);

private:
    std::vector<IsoDisplayObjectPtr> children_;
    std::shared_ptr<ISceneLayoutRenderer> layout_;
    std::vector<std::shared_ptr<ISceneStyleRenderer>> styles_;
    bool layoutInvalid_ = false;
    long layoutRuns_ = 0;
};

using IsoScenePtr = std::shared_ptr<IsoScene>;

}  // namespace dvk::iso
