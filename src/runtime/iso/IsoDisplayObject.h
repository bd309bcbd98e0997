#pragma once
// An object of the iso scene: a world position and box, and the display
// container that shows it. Changes wait until the next render, which puts
// the container at the rounded screen projection of the position.

#include <memory>

#include "runtime/display/DisplayContainer.h"
#include "runtime/iso/IsoMath.h"

namespace dvk::iso {

class IsoScene;

class IsoDisplayObject : public std::enable_shared_from_this<IsoDisplayObject> {
public:
    IsoDisplayObject();
    virtual ~IsoDisplayObject();
    IsoDisplayObject(const IsoDisplayObject&) = delete;
    IsoDisplayObject& operator=(const IsoDisplayObject&) = delete;

    double x() const { return x_; }
    double y() const { return y_; }
    double z() const { return z_; }
    void setX(double v) { moveTo(v, y_, z_); }
    void setY(double v) { moveTo(x_, v, z_); }
    void setZ(double v) { moveTo(x_, y_, v); }
    void moveTo(double x, double y, double z);
    Pt3 position() const { return {x_, y_, z_}; }

    // The world box (x extent, y extent, z extent).
    double width() const { return width_; }
    double length() const { return length_; }
    double height() const { return height_; }
    void setSize(double width, double length, double height);

    // Where the container is shown: the rounded screen projection.
    double screenX() const { return roundPixel(x_ - y_); }
    double screenY() const { return roundPixel((x_ + y_) / 2 - z_); }

    const std::shared_ptr<DisplayContainer>& container() const { return container_; }
    IsoScene* parentScene() const { return scene_; }

    bool positionInvalid() const { return positionInvalid_; }
    bool contentInvalid() const { return contentInvalid_; }
    bool invalid() const { return positionInvalid_ || sizeInvalid_ || contentInvalid_; }
    // The picture changed: the next render rebuilds it.
    void invalidateContent();

    // Applies pending changes (position, size, picture); a scene renders
    // its children recursively.
    virtual void render(bool recursive = true);

protected:
    // Rebuilds the container's content (sprites list of IsoSprite).
    virtual void renderContent() {}

private:
    friend class IsoScene;
    void notifyInvalidated();

    double x_ = 0, y_ = 0, z_ = 0;
    double width_ = 0, length_ = 0, height_ = 0;
    bool positionInvalid_ = true, sizeInvalid_ = true, contentInvalid_ = true;
    std::shared_ptr<DisplayContainer> container_;
    IsoScene* scene_ = nullptr;
};

using IsoDisplayObjectPtr = std::shared_ptr<IsoDisplayObject>;

}  // namespace dvk::iso
