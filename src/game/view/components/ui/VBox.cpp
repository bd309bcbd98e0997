/*
 * Stacks children vertically and keeps the stack current as they change. Adding a child attaches
 * two listeners to it, raises the remembered width and ends in redraw, which walks the children
 * and sets their positions. The listeners call the same redraw, so a child that reports a new
 * height moves the ones below it. The listener handles sit in a map keyed by the child's address,
 * so the removals here drop the map entries too.
 */
#include "game/view/components/ui/VBox.h"

#include "ds/ChildIterator.h"
#include "runtime/display/DisplayEvents.h"

namespace dvk {

namespace {
constexpr const char* CHANGE = "change";
}

VBox::VBox(double spacing, double padding, std::string horizontalAlign)
    : spacing_(spacing), padding_(padding), horizontalAlign_(std::move(horizontalAlign)) {}

VBox::~VBox() = default;

void VBox::watch(DisplayObject& child) {
    Watch& w = watched_[&child];
    w.resize = child.listen(display_event::RESIZE, [this](Event&) { redraw(); });
    w.change = child.listen(CHANGE, [this](Event&) { redraw(); });
}

void VBox::grow(const DisplayObject& child) {
    if (child.width() > maxWidth_) maxWidth_ = child.width();
}

DisplayObjectPtr VBox::addChild(DisplayObjectPtr child) {
    if (!child) return nullptr;
    DisplayContainer::addChild(child);
    watch(*child);
    grow(*child);
    redraw();
    return child;
}

DisplayObjectPtr VBox::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) return nullptr;
    DisplayContainer::addChildAt(child, index);
    watch(*child);
    grow(*child);
    redraw();
    return child;
}

DisplayObjectPtr VBox::removeChild(const DisplayObject* child) {
    DisplayObjectPtr removed = DisplayContainer::removeChild(child);
    watched_.erase(child);
    // This can only raise the width: after setMaxWidth(50), with a child 80 wide still in the
    // column, a removal brings it back to 80.
    for (const auto& c : children()) grow(*c);
    redraw();
    return removed;
}

void VBox::clear() {
    removeChildren();
    watched_.clear();
    redraw();
}

void VBox::dispose() {
    while (numChildren() > 0) {
        DisplayObjectPtr child = removeChildAt(0);
        // The local pointer keeps the child alive through the erase and its own dispose.
        watched_.erase(child.get());
        if (auto* d = dynamic_cast<IDisposable*>(child.get())) d->dispose();
    }
    watched_.clear();
}

void VBox::setHorizontalAlign(std::string a) {
    horizontalAlign_ = std::move(a);
    redraw();
}

void VBox::setMaxWidth(double w) {
    maxWidth_ = w;
    redraw();
}

void VBox::redraw() {
    double cursor = 0;
    for (ds::ChildIterator it(*this); it.hasNext();) {
        DisplayObjectPtr child = it.next();
        // With spacing 10, a first child 20 high with padding 5 lands at y 5 and leaves the cursor
        // at 40, so the next child starts 15 below its bottom edge.
        child->setY(cursor);
        cursor += child->height() + spacing_;
        if (auto* component = dynamic_cast<IComponent*>(child.get())) {
            child->setY(child->y() + component->padding());
            cursor += 2 * component->padding();
        }
        if (horizontalAlign_ == HorizontalAlign::LEFT) {
            child->setX(0);
        } else if (horizontalAlign_ == HorizontalAlign::CENTER) {
            child->setX((maxWidth_ - child->width()) * 0.5);
        } else if (horizontalAlign_ == HorizontalAlign::RIGHT) {
            child->setX(maxWidth_ - child->width());
        }
    }
}

}  // namespace dvk
