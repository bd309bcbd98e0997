/*
 * Runs one drag at a time for an owner that supplies the picture and the callbacks. Starting only
 * subscribes to the stage; the first move builds the floating copy, later moves recentre it, and a
 * release or cancel ends the subscriptions. The host is held by reference, so it must outlive the
 * drag.
 */
#include "game/view/popup/battle/PetDrag.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"

namespace dvk {

void PetDrag::start(Stage& stage, DisplayObjectPtr picture, Release onRelease,
                    std::function<void()> onFirstMove) {
    // A drag still running ends here without its release callback, and its snapshot leaves the
    // layer.
    cancel();
    picture_ = picture;
    onRelease_ = std::move(onRelease);
    onFirstMove_ = std::move(onFirstMove);
    moves_ = stage.listen(MouseEvent::MOUSE_MOVE,
                          [this](Event& e) { onMove(static_cast<MouseEvent&>(e)); });
    ups_ =
        stage.listen(MouseEvent::MOUSE_UP, [this](Event& e) { onUp(static_cast<MouseEvent&>(e)); });
}

void PetDrag::cancel() {
    moves_.dispose();
    ups_.dispose();
    if (snapshot_) snapshot_->removeFromParent();
    snapshot_.reset();
    onRelease_ = nullptr;
    onFirstMove_ = nullptr;
}

void PetDrag::onMove(MouseEvent& e) {
    if (!snapshot_) {
        // The picture is held weakly: if it is gone, no snapshot is made and the pointer moves
        // without one.
        auto picture = picture_.lock();
        if (!picture || !host_.cursorLayer) return;
        // Drawn at the root's scale for a sharp copy, shown at the size the
        // picture has on screen.
        const double scale = host_.rootScale();
        const Rect box = picture->getBounds(picture->parent());
        // Rounded up and at least one pixel: 90 at scale 1.5 gives 135, and an empty box gives 1.
        const int w = std::max(1, static_cast<int>(std::ceil(box.width * scale)));
        const int h = std::max(1, static_cast<int>(std::ceil(box.height * scale)));
        auto pixels = BitmapData::create(w, h);
        // Read from right to left: the picture's own matrix, mirroring included, then its box
        // moved to the origin, then the scale.
        const Matrix m =
            Matrix::scaling(scale, scale) * Matrix::translation(-box.x, -box.y) * picture->matrix();
        pixels->draw(*picture, m);
        snapshot_ = std::make_shared<Bitmap>(pixels, true);
        snapshot_->setMouseEnabled(false);
        // Undoes the layer's scale: at 1.5 a copy 135 pixels wide measures 90 in the layer.
        const double layerScale = host_.cursorLayer->concatenatedMatrix().a;
        snapshot_->setScale(layerScale > 0 ? 1 / layerScale : 1);
        host_.cursorLayer->addChild(snapshot_);
        if (onFirstMove_) onFirstMove_();
    }
    centreOn(e.stage);
    if (Stage* s = snapshot_->stage()) s->updateAfterEvent();
}

void PetDrag::centreOn(Point stagePoint) {
    const Point local = host_.cursorLayer->globalToLocal(stagePoint);
    snapshot_->setPosition(local.x - snapshot_->width() / 2, local.y - snapshot_->height() / 2);
}

void PetDrag::onUp(MouseEvent& e) {
    // The owner may start another drag or lay itself out again from the
    // release, so this drag is over before it is told.
    moves_.dispose();
    ups_.dispose();
    std::shared_ptr<Bitmap> snapshot = std::move(snapshot_);
    Release release = std::move(onRelease_);
    onFirstMove_ = nullptr;
    if (release) release(snapshot, e);
    if (snapshot) snapshot->removeFromParent();
}

}  // namespace dvk
