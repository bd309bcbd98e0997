/*
 * Places its children in a row, one after another in child order. Adding, removing, clearing and
 * changing the spacing or alignment all end in redraw, which sets every x from a running cursor.
 * maxHeight_ is the row height that middle and bottom alignment measure against, so it is brought
 * up to date before redraw when a child comes or goes.
 */
#include "game/view/components/ui/HBox.h"

#include "ds/ChildIterator.h"

namespace dvk {

HBox::HBox(double spacing, double padding, std::string verticalAlign, bool expandLeft)
    : spacing_(spacing),
      padding_(padding),
      verticalAlign_(std::move(verticalAlign)),
      expandLeft_(expandLeft) {}

void HBox::grow(const DisplayObject& child) {
    if (child.height() > maxHeight_) maxHeight_ = child.height();
}

DisplayObjectPtr HBox::addChild(DisplayObjectPtr child) {
    if (!child) return nullptr;
    DisplayContainer::addChild(child);
    // Must precede redraw: when a child of 50 joins a row of 30, middle alignment puts it at 0,
    // but measured against the old 30 it would land at -10.
    grow(*child);
    redraw();
    return child;
}

DisplayObjectPtr HBox::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) return nullptr;
    DisplayContainer::addChildAt(child, index);
    grow(*child);
    redraw();
    return child;
}

DisplayObjectPtr HBox::removeChild(const DisplayObject* child) {
    DisplayObjectPtr removed = DisplayContainer::removeChild(child);
    // Measured anew because grow can only raise the value.
    maxHeight_ = height();
    redraw();
    return removed;
}

void HBox::clear() {
    removeChildren();
    redraw();
}

void HBox::setSpacing(double s) {
    spacing_ = s;
    redraw();
}

void HBox::setVerticalAlign(std::string a) {
    verticalAlign_ = std::move(a);
    redraw();
}

void HBox::redraw() {
    const double direction = expandLeft_ ? 1 : -1;
    double cursor = 0;
    for (ds::ChildIterator it(*this); it.hasNext();) {
        DisplayObjectPtr child = it.next();
        child->setX(cursor);
        cursor += (child->width() + spacing_) * direction;
        // In a row 50 high, a child of 30 gets y 0 at the top, 10 in the middle and 20 at the
        // bottom; with any other alignment string its y is left as it was.
        if (verticalAlign_ == VerticalAlign::TOP) {
            child->setY(0);
        } else if (verticalAlign_ == VerticalAlign::MIDDLE) {
            child->setY((maxHeight_ - child->height()) * 0.5);
        } else if (verticalAlign_ == VerticalAlign::BOTTOM) {
            child->setY(maxHeight_ - child->height());
        }
    }
}

}  // namespace dvk
