/*
 * Turns pointer events on an unbought block into the info display and the purchase offer. Rolling
 * over shows the shared frame and panel through the map, and rolling out hides them; status_ is 1
 * while they show. A press starts listening on the stage for the release, which opens the popup if
 * the pointer hardly moved. The popup's callback leads to onExpansionBought, which clears the
 * block's layout, announces the purchase and has the map remove the cover. The panel, its text
 * field and the current cover live in LandCoverShared, common to all covers.
 */
#include "iso/IsoExtendCover.h"

#include <cmath>

#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "iso/ILandCoverMap.h"
#include "iso/IsoExpansionCover.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "iso/LandCoverArt.h"
#include "iso/Map.h"
#include "iso/MapExpansionEvent.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"

namespace dvk::iso {

namespace {

// A press and release at most this far apart (|dx| + |dy|) make a click;
// farther, the player dragged the map.
constexpr double kClickSlop = 5;
constexpr const char* kExpansionStep = "expansion";

// True when a tutorial step runs that waits for something else.
bool otherStepRuns() {
    // No running step, or the expansion step itself, gives false and leaves the cover usable.
    auto step = services().help().currentStepActionType();
    return step && *step != kExpansionStep;
}

}  // namespace

IsoExtendCover::IsoExtendCover(ILandCoverMap* map) : map_(map) {
    coverBitmap_ = cover_art::create(cover_art::EXTEND_COVER);
    coverBitmap_->setCacheAsBitmap(true);
    cover_art::hangCentred(*coverBitmap_);
    setSprites({coverBitmap_});
    pointer_ += coverBitmap_->listen(MouseEvent::ROLL_OVER, [this](Event&) { onOver(); });
    pointer_ += coverBitmap_->listen(MouseEvent::ROLL_OUT, [this](Event&) { onOut(); });
    pointer_ += coverBitmap_->listen(MouseEvent::MOUSE_DOWN, [this](Event& e) {
        if (auto* m = e.as<MouseEvent>()) onDown(*m);
    });
}

// The listeners hold a plain this pointer, and the one on the stage would otherwise still be
// called after the cover is gone.
IsoExtendCover::~IsoExtendCover() {
    pointer_.dispose();
    release_.dispose();
}

std::shared_ptr<IsoSprite> IsoExtendCover::getExpansionInfo() {
    LandCoverShared& shared = LandCoverShared::getInstance();
    if (!shared.expansionInfo) {
        DisplayObjectPtr panel = cover_art::create(cover_art::EXPANSION_INFO_PANEL);
        // The panel lies over the block; if it took the pointer, it would roll the pointer off the
        // cover and so hide itself.
        panel->setMouseEnabled(false);
        if (auto* c = dynamic_cast<DisplayContainer*>(panel.get())) {
            c->setMouseChildren(false);
            shared.expansionInfoText = c->getChild<TextField>(cover_art::EXPANSION_TEXT);
        }
        if (!shared.expansionInfoText)
            GameLog::printError("land covers: the info panel has no \"", cover_art::EXPANSION_TEXT,
                                "\" field");
        // Centred on its point, so it grows from the block's centre.
        panel->setPosition(-panel->width() / 2, -panel->height() / 2);
        auto info = std::make_shared<IsoSprite>();
        info->setSprites({panel});
        info->container()->setMouseEnabled(false);
        info->container()->setMouseChildren(false);
        shared.expansionInfo = info;
    }
    return shared.expansionInfo;
}

// The first call makes the panel, which fills in the field. The result is null when the art has no
// such field.
std::shared_ptr<TextField> IsoExtendCover::getExpansionInfoText() {
    getExpansionInfo();
    return LandCoverShared::getInstance().expansionInfoText;
}

std::shared_ptr<IsoExtendCover> IsoExtendCover::currentIsoExtedCover() {
    return LandCoverShared::getInstance().currentExtendCover.lock();
}

void IsoExtendCover::showExpasionInfo() {
    if (disposed_ || !map_) return;
    IsoStage* stage = map_->coverStage();
    if (IsoExpansionCover* frame = map_->isoExpansionUICover()) {
        frame->moveTo(x(), y(), z());
        frame->container()->setVisible(true);
        if (stage) stage->moveGridCoverScene()->render();
    }
    expansionInfoType = map_->checkExpasioned(gridPoint) ? 0 : 1;
    map_->changeIsoExpansionInfoText(AppConfig::text.getValue(
        expansionInfoType == 1 ? "expansion_info_sofar" : "expansion_info"));
    if (IsoSprite* info = map_->isoExpansionInfo()) {
        // Half a block leads from the corner to the centre: with a side of 8, corner (16, 8) gives
        // (20, 12).
        const int half = static_cast<int>(IsoStageConstants::EXPASION_GRID_WIDTH) / 2;
        info->moveTo(Map::gridToIso(gridPoint.x + half, gridPoint.y + half).x,
                     Map::gridToIso(gridPoint.x + half, gridPoint.y + half).y, 0);
        const auto& box = info->container();
        box->setVisible(true);
        if (stage) stage->overlaySceneDirty = true;
        // Grows to the same size on screen at any zoom.
        const double zoom = stage && stage->currentZoom() > 0 ? stage->currentZoom() : 1;
        // An earlier growth may still be running and would fight over the scale. At zoom 0.5 the
        // panel grows from 0.5 to 2, which is size 1 on screen; a missing stage or a zoom of 0
        // counts as zoom 1.
        Tween::killTweensOf(box.get());
        box->setScale(0.5);
        Tween::to(std::static_pointer_cast<Tweenable>(box), 0.5, TweenVars().to("scale", 1 / zoom));
    }
    if (relationExpansinoCover)
        Tween::to(std::static_pointer_cast<Tweenable>(relationExpansinoCover->container()), 0.3,
                  TweenVars().to("alpha", 0));
    status_ = 1;
}

// Does nothing unless this cover shows the info. The frame and panel are shared, so an idle cover
// must not hide them for another one.
void IsoExtendCover::hideExpansionInfo() {
    if (status_ != 1) return;
    if (map_) {
        if (IsoExpansionCover* frame = map_->isoExpansionUICover()) {
            frame->container()->setVisible(false);
            if (IsoStage* stage = map_->coverStage()) stage->moveGridCoverScene()->render();
        }
        if (IsoSprite* info = map_->isoExpansionInfo()) info->container()->setVisible(false);
    }
    if (relationExpansinoCover)
        Tween::to(std::static_pointer_cast<Tweenable>(relationExpansinoCover->container()), 0.3,
                  TweenVars().to("alpha", 1));
    status_ = 0;
}

bool IsoExtendCover::checkGridPointInMyArea(const GridPoint& p) const {
    const int side = static_cast<int>(IsoStageConstants::EXPASION_GRID_WIDTH);
    return gridPoint.x <= p.x && p.x < gridPoint.x + side && gridPoint.y <= p.y &&
           p.y < gridPoint.y + side;
}

// Goes from stage to scene coordinates first, so that the scene's scroll and zoom are taken out
// before the grid is computed. Without a stage the result is a default GridPoint.
GridPoint IsoExtendCover::getGridPointFromMouseEvent(const MouseEvent& e) const {
    IsoStage* stage = map_ ? map_->coverStage() : nullptr;
    if (!stage) return {};
    Point local = stage->scene()->container()->globalToLocal(e.stage);
    return Map::screenToGrid(local.x, local.y);
}

void IsoExtendCover::onOver() {
    // Recorded even when a tutorial step or the target info keeps the panel from showing.
    LandCoverShared::getInstance().currentExtendCover = self();
    if (otherStepRuns()) return;
    if (status_ == 0 && map_ && !map_->expansionTargetInfoIsShowing()) showExpasionInfo();
}

void IsoExtendCover::onOut() {
    hideExpansionInfo();
    forgetCurrent();
}

void IsoExtendCover::forgetCurrent() {
    // Asking first avoids creating the shared object just to clear a slot in it.
    if (!LandCoverShared::hasInstance()) return;
    auto& current = LandCoverShared::getInstance().currentExtendCover;
    // Another cover may have taken the slot already, and its entry must stay.
    if (current.lock().get() == this) current.reset();
}

// Null unless a shared_ptr owns the cover, and null again once its destruction has begun.
std::shared_ptr<IsoExtendCover> IsoExtendCover::self() {
    return std::static_pointer_cast<IsoExtendCover>(weak_from_this().lock());
}

void IsoExtendCover::onDown(const MouseEvent& e) {
    downObject_ = e.stage;
    Stage* stage = coverBitmap_ ? coverBitmap_->stage() : nullptr;
    if (!stage) return;
    // Listening on the stage catches a release that happens off the cover, as after dragging the
    // map.
    release_ = stage->listen(MouseEvent::MOUSE_UP, [this](Event& up) {
        if (auto* m = up.as<MouseEvent>()) onRelease(*m);
    });
}

void IsoExtendCover::onRelease(const MouseEvent& e) {
    if (disposed_) return;
    // Blocked releases leave the cover waiting for the next one.
    if (otherStepRuns() || services().map().lastIsoMaoEntity()) return;
    // A step still running here can only be the expansion step, as others were turned away above.
    if (services().help().currentStepActionType()) services().help().stopHelp();
    release_.dispose();
    // From (100, 100), a release at (102, 102) adds up to 4 and is a click; one at (103, 102) adds
    // up to 5 and is a drag. Either way the release listener is already gone.
    if (std::abs(e.stage.x - downObject_.x) + std::abs(e.stage.y - downObject_.y) >= kClickSlop)
        return;
    // The popup may outlast the cover, so its callback holds only a weak pointer and does nothing
    // once the cover has gone.
    std::weak_ptr<IsoExtendCover> weak = self();
    services().root().addExpansionPopup(expansionInfoType, gridPoint, [weak] {
        if (auto cover = weak.lock()) cover->onExpansionBought();
    });
}

void IsoExtendCover::onExpansionBought() {
    if (disposed_ || !map_) return;
    // The map lets the cover go below; keep it until this returns.
    auto keep = self();
    if (IsoExpansionCover* frame = map_->isoExpansionUICover()) {
        frame->container()->setVisible(false);
        if (IsoStage* stage = map_->coverStage()) stage->moveGridCoverScene()->render();
    }
    map_->clearPlayerExpansionMapLayout(gridPoint);
    // Sent while the cover still lives: a disposed cover sends nothing.
    dispatchEvent(MapExpansionEvent(MapExpansionEvent::SELECTED));
    map_->removeIsoExtendCover(this);
}

// Later calls do nothing. The info is hidden first, while status_ still tells whether this cover
// shows it; resetting status_ earlier would leave the shared panel on the map.
void IsoExtendCover::dispose() {
    if (disposed_) return;
    // A cover that goes while its info shows takes the info with it.
    hideExpansionInfo();
    pointer_.dispose();
    release_.dispose();
    forgetCurrent();
    setSprites({});
    container()->removeChildren();
    coverBitmap_ = nullptr;
    status_ = 0;
    disposed_ = true;
}

}  // namespace dvk::iso
