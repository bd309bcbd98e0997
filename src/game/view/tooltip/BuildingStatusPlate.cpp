/*
 * Keeps at most one plate per building and puts it on the stage's overlay scene, marking that
 * scene dirty when a plate is added or disposed.
 */
#include "game/view/tooltip/BuildingStatusPlate.h"

#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "runtime/iso/IsoScene.h"

namespace dvk {

void BuildingStatusPlate::show(StatusPlateKind kind) {
    if (plate_ && kind == kind_) return;
    hide();
    if (kind == StatusPlateKind::None) return;
    kind_ = kind;
    plate_ = std::make_shared<BuildingStatusGenerateIcon>(building_);
    plate_->container()->setAlpha(alpha_);
    putOnStage();
}

void BuildingStatusPlate::putOnStage() {
    auto* stage = building_.isoStage();
    // A plate already in a scene is not added twice; without a stage it waits until active() tries
    // again.
    if (!plate_ || !stage || plate_->parentScene()) return;
    stage->addObject(plate_, iso::IsoStageConstants::OVERLAY_SCENE);
    stage->overlaySceneDirty = true;
}

void BuildingStatusPlate::hide() {
    if (!plate_) return;
    auto* stage = building_.isoStage();
    plate_->dispose();
    if (stage) stage->overlaySceneDirty = true;
    plate_.reset();
    kind_ = StatusPlateKind::None;
}

// Leaves the scene but keeps plate_ and its kind, so active() can put the same plate back.
void BuildingStatusPlate::deactive() {
    if (!plate_) return;
    plate_->deactive();
    if (auto* scene = plate_->parentScene()) scene->removeChild(plate_.get());
}

void BuildingStatusPlate::active() {
    if (!plate_) return;
    plate_->active();
    putOnStage();
}

void BuildingStatusPlate::setAlpha(double alpha) {
    // Remembered even without a plate, so that the next one starts with it.
    alpha_ = alpha;
    if (plate_) plate_->container()->setAlpha(alpha);
}

}  // namespace dvk
