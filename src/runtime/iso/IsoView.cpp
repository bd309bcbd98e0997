/*
 * Shows a stack of scenes through two nested containers: the outer one carries the zoom, the inner
 * one the pan. Index i in scenes_ matches child i of main_, so both are changed together.
 */
#include "runtime/iso/IsoView.h"

#include <algorithm>

namespace dvk::iso {

IsoView::IsoView()
    : zoom_container_(std::make_shared<DisplayContainer>()),
      main_(std::make_shared<DisplayContainer>()) {
    addChild(zoom_container_);
    zoom_container_->addChild(main_);
}

void IsoView::setSize(double width, double height) {
    width_ = roundPixel(width);
    height_ = roundPixel(height);
    setMask(MaskShape{Rect{0, 0, width_ + 1, height_ + 1}});
    // Scaling works about this container's origin, so placing it at the centre keeps the centre
    // point still while zooming.
    zoom_container_->setPosition(width_ / 2, height_ / 2);
}

void IsoView::addScene(const IsoScenePtr& scene) {
    addSceneAt(scene, static_cast<int>(scenes_.size()));
}

void IsoView::addSceneAt(const IsoScenePtr& scene, int index) {
    if (!scene) return;
    removeScene(scene.get());
    // Clamped after the removal, which may have shortened the list: re-adding one of 3 scenes at
    // index 3 puts it at 2.
    index = std::clamp(index, 0, static_cast<int>(scenes_.size()));
    scenes_.insert(scenes_.begin() + index, scene);
    main_->addChildAt(scene->container(), index);
}

void IsoView::removeScene(const IsoScene* scene) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const IsoScenePtr& s) { return s.get() == scene; });
    if (it == scenes_.end()) return;
    main_->removeChild((*it)->container().get());
    scenes_.erase(it);
}

void IsoView::setCurrentZoom(double z) {
    zoom_ = z;
    zoom_container_->setScale(z);
}

void IsoView::panBy(double dx, double dy) {
    currentX_ += dx;
    currentY_ += dy;
    renderView();
}

void IsoView::centerOnPt(Pt3 p, bool isometric) {
    if (isometric) isoToScreen(p);
    currentX_ = roundPixel(p.x);
    currentY_ = roundPixel(p.y);
    renderView();
}

Point IsoView::isoToLocal(Pt3& p) const {
    isoToScreen(p);
    // With the zoom container at x 400, main_ at x -100 and zoom 2, a projected x of 110 gives 400
    // + 10 * 2 = 420.
    return {zoom_container_->x() + (p.x + main_->x()) * zoom_,
            zoom_container_->y() + (p.y + main_->y()) * zoom_};
}

void IsoView::renderView() {
    // Negated, so that the current point lands on the zoom container's origin.
    const double mx = -roundPixel(currentX_), my = -roundPixel(currentY_);
    if (main_->x() != mx || main_->y() != my) main_->setPosition(mx, my);
}

}  // namespace dvk::iso
