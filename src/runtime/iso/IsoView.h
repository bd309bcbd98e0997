#pragma once
// The view of an iso scene stack: clipped to its size, a zoom container at
// its centre scaled about it, and a main container moved by panning that
// holds the scenes' containers in stack order.

#include <memory>
#include <vector>

#include "runtime/display/DisplayContainer.h"
#include "runtime/iso/IsoScene.h"

namespace dvk::iso {

class IsoView : public DisplayContainer {
public:
    IsoView();

    void setSize(double width, double height);
    double viewWidth() const { return width_; }
    double viewHeight() const { return height_; }

    // The stack, bottom first.
    void addScene(const IsoScenePtr& scene);
    void addSceneAt(const IsoScenePtr& scene, int index);
    void removeScene(const IsoScene* scene);
    const std::vector<IsoScenePtr>& scenes() const { return scenes_; }

    // The screen point at the centre of the view. Setting takes effect,
    // rounded, at the next render.
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double v) { currentX_ = v; }
    void setCurrentY(double v) { currentY_ = v; }
    Pt3 currentPt() const { return {currentX_, currentY_, 0}; }

    double currentZoom() const { return zoom_; }
    void setCurrentZoom(double z);

    // Moves the centre by dx, dy screen pixels and renders at once.
    void panBy(double dx, double dy);
    // Centres on the point (projected first when isometric) and renders.
    void centerOnPt(Pt3 p, bool isometric = true);
    // The world point in the view's own pixels; `p` becomes its projection.
    Point isoToLocal(Pt3& p) const;

    // Applies the pan; the scenes render themselves when their owner asks.
    void renderView();

    const std::shared_ptr<DisplayContainer>& zoomContainer() const { return zoom_container_; }
    const std::shared_ptr<DisplayContainer>& mainContainer() const { return main_; }

private:
    std::shared_ptr<DisplayContainer> zoom_container_, main_;
    std::vector<IsoScenePtr> scenes_;
    double width_ = 0, height_ = 0;
    double currentX_ = 0, currentY_ = 0, zoom_ = 1;
};

}  // namespace dvk::iso
