#pragma once
// A display object with children, drawn in index order (0 at the back).
// Children are owned here (shared_ptr); see DisplayObject.h.

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace dvk {

class DisplayContainer : public DisplayObject {
public:
    DisplayContainer();
    ~DisplayContainer() override;

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    // Adds on top; a child of another container moves here. Returns the child.
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    // Adds at an index (clamped to 0..numChildren).
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    // Removes the child; returns it (nullptr when it is not a child).
    DisplayObjectPtr removeChild(const DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();
    DisplayObjectPtr getChildAt(int index) const;
    // The first child with the name, or nullptr.
    DisplayObjectPtr getChildByName(std::string_view name) const;
    // Typed lookup: getChild<TextField>("loadText").
    template <class T>
    std::shared_ptr<T> getChild(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    int getChildIndex(const DisplayObject* child) const;  // -1 when absent
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    // True for this object and anything below it.
    bool contains(const DisplayObject* obj) const;

    // When off, hits on children make this container the target.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool on) { mouseChildren_ = on; }

    // Shapes drawn under the children.
    Graphics& graphics() {
        invalidate();
        return graphics_;
    }
    const Graphics& graphics() const { return graphics_; }

    Rect contentBounds() const override;
    void renderContent(Renderer& r, RenderContext& ctx) const override;
    bool hitContent(Point local) const override;

protected:
    void notifyStage(bool added) override;
    // Replaces the whole child list (clips switching frames); objects that
    // stay keep their place on stage without added/removed events.
    void replaceChildren(std::vector<DisplayObjectPtr> next);

private:
    // (the child list and what tells empty graphics lie together)
    std::vector<DisplayObjectPtr> children_;
    Graphics graphics_;
    mutable Rect bounds_;  // while !boundsStale_
    bool mouseChildren_ = true;
    void attach(const DisplayObjectPtr& child);
    void detach(const DisplayObjectPtr& child);
};

// The plain container of the game's views.
using Sprite = DisplayContainer;
using SpritePtr = std::shared_ptr<DisplayContainer>;

}  // namespace dvk
