/*
 * Setters store the new value, raise a flag and tell the parent scene, if there is one. Nothing
 * reaches the container until render, which applies the flagged parts and clears the flags.
 */
#include "runtime/iso/IsoDisplayObject.h"

#include "runtime/iso/IsoScene.h"

namespace dvk::iso {

IsoDisplayObject::IsoDisplayObject() : container_(std::make_shared<DisplayContainer>()) {}

IsoDisplayObject::~IsoDisplayObject() = default;

void IsoDisplayObject::moveTo(double x, double y, double z) {
    // While a move is still pending, even an unchanged position passes on and notifies the scene
    // again.
    if (x == x_ && y == y_ && z == z_ && !positionInvalid_) return;
    x_ = x;
    y_ = y;
    z_ = z;
    positionInvalid_ = true;
    notifyInvalidated();
}

void IsoDisplayObject::setSize(double width, double length, double height) {
    if (width == width_ && length == length_ && height == height_) return;
    width_ = width;
    length_ = length;
    height_ = height;
    sizeInvalid_ = true;
    notifyInvalidated();
}

void IsoDisplayObject::invalidateContent() {
    contentInvalid_ = true;
    notifyInvalidated();
}

void IsoDisplayObject::notifyInvalidated() {
    if (scene_) scene_->childInvalidated(*this);
}

void IsoDisplayObject::render(bool) {
    if (positionInvalid_) {
        container_->setPosition(screenX(), screenY());
        positionInvalid_ = false;
    }
    if (contentInvalid_) {
        renderContent();
        contentInvalid_ = false;
    }
    // Size has nothing to apply here; the flag only makes invalid() true and marks the scene's
    // layout.
    sizeInvalid_ = false;
}

}  // namespace dvk::iso
