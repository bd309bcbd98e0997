// The stage's shared bars over map objects being worked on.
#include "game/view/iso/GameIsoStage.h"
#include "iso/IDisposable.h"
#include "iso/IsoMapEntity.h"
#include "iso/IsoStageConstants.h"
#include "runtime/Log.h"

namespace dvk {

using iso::IsoStageConstants;

void GameIsoStage::putInOverlay(const MapProgressBarPtr& bar) {
    if (!overlayScene()->contains(bar.get())) addObject(bar, IsoStageConstants::OVERLAY_SCENE);
}

void GameIsoStage::showSharedBar(MapProgressBarKind kind, MapProgressBarPtr& bar,
                                 iso::IsoMapEntity& target, Callback done) {
    MapProgressBarPtr* slot = &bar;
    // The bar outlives a map switch, so it is put back into the overlay
    // layer each time.
    MapProgressBar::Hide hide = [slot, done = std::move(done)] {
        if (*slot) (*slot)->container()->setVisible(false);
        if (done) done();
    };
    if (!bar) {
        if (!barFactory_) {
            log::debug("GameIsoStage: no progress bars; the work ends at once");
            hide();
            return;
        }
        bar = barFactory_(kind, target, std::move(hide), {});
        if (!bar) return;
        bar->container()->setMouseEnabled(false);
        bar->container()->setMouseChildren(false);
    } else {
        bar->changeGameIsoPlayerBuilding(target, std::move(hide));
    }
    putInOverlay(bar);
    overlaySceneDirty = true;
    const double z = kind == MapProgressBarKind::Construction ? bar->z() : target.height();
    bar->moveTo(target.x(), target.y(), z);
    bar->container()->setVisible(true);
    bar->show();
}

void GameIsoStage::showHarvestProgressBar(iso::IsoMapEntity& target, Callback done) {
    showSharedBar(MapProgressBarKind::Harvest, harvestBar_, target, std::move(done));
}

void GameIsoStage::showClearProgressBar(iso::IsoMapEntity& target, Callback done) {
    showSharedBar(MapProgressBarKind::Clear, clearBar_, target, std::move(done));
}

void GameIsoStage::showConstructionProgressBar(iso::IsoMapEntity& target, Callback done) {
    showSharedBar(MapProgressBarKind::Construction, constructionBar_, target, std::move(done));
}

void GameIsoStage::showHelpFriendProgressBar(iso::IsoMapEntity& target, Callback done,
                                             const std::string& helpType) {
    // A running help bar keeps its target and callback.
    if (!helpBar_) {
        if (!barFactory_) {
            log::debug("GameIsoStage: no progress bars; the help ends at once");
            if (done) done();
            return;
        }
        finishedHelpBar_.reset();
        MapProgressBar::Hide hide = [this, run = ++helpRun_, done = std::move(done)] {
            // A dropped bar's late end reaches nothing.
            if (run != helpRun_) return;
            // Kept until the next run: this runs inside the bar's own call.
            finishedHelpBar_ = std::move(helpBar_);
            if (finishedHelpBar_) removeObject(finishedHelpBar_.get(), true);
            if (done) done();
        };
        helpBar_ = barFactory_(MapProgressBarKind::HelpFriend, target, std::move(hide), helpType);
        if (!helpBar_) return;
        helpBar_->container()->setMouseEnabled(false);
        helpBar_->container()->setMouseChildren(false);
    }
    helpBar_->moveTo(target.x(), target.y(), helpBar_->z());
    helpBar_->show();
    overlaySceneDirty = true;
    putInOverlay(helpBar_);
}

void GameIsoStage::dropHelpFriendProgressBar() {
    ++helpRun_;
    if (!helpBar_) return;
    // Not inside its own call: the end of a bar takes it out of helpBar_
    // before anything else runs.
    MapProgressBarPtr bar = std::move(helpBar_);
    if (auto* disposable = dynamic_cast<iso::IDisposable*>(bar.get()))
        disposable->dispose();
    else
        removeObject(bar.get(), false);
    overlaySceneDirty = true;
}

}  // namespace dvk
