// The building view's status plate, alpha and visibility, text tips and
// hover text.
#include "game/control/area/PlayerBuildingManager.h"
#include "game/model/Building.h"
#include "game/model/Product.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "iso/IsoStageConstants.h"
#include "runtime/Log.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

namespace {
std::string text(const std::string& key) {
    return AppConfig::text.getValue(key);
}
}  // namespace

// Works out which plate the state calls for, without touching the one on screen; empty means none.
// No plate shows while a friend's help awaits confirmation, after the visitor has helped here, or
// away from home.
std::string GameIsoPlayerBuilding::statusPlateKind() const {
    const PlayerBuilding* r = bound_.get();
    if (disposed_ || !r || beHelped_) return {};
    if (visitingFriend() && hasBeenHelped_) return {};
    if (!atHome()) return {};
    const std::string& state = r->state();
    if (state == PlayerBuilding::HARVESTABLE &&
        (isGoverment() || isHouse() || isIndustry() || isFarm()))
        return HARVEST_PLATE;
    if (state == PlayerBuilding::WAITTING_PRODUCING && (isIndustry() || isFarm()))
        return WAITING_PLATE;
    return {};
}

// The flag is set before the plate is touched. While it is on, showBuildingStatusIcon returns at
// once, so no other caller can bring the plate back; switching it off shows whatever the state
// then calls for.
void GameIsoPlayerBuilding::holdStatusPlateBack(bool on) {
    plateHeldBack_ = on;
    on ? hideBuildingStatusIcon() : showBuildingStatusIcon();
}

// Can be called again at will: a plate of the right kind is kept, and one of another kind is taken
// down before its successor is made.
void GameIsoPlayerBuilding::showBuildingStatusIcon() {
    if (plateHeldBack_) return;
    const std::string kind = statusPlateKind();
    if (plate_ && plateKind_ == kind) return;
    if (kind.empty()) return;
    hideBuildingStatusIcon();
    auto& make = BuildingViewLinks::getInstance().makeStatusPlate;
    if (!make) return;  // no plates yet: the kind stays readable
    plate_ = make(*this, kind);
    if (!plate_) return;
    plateKind_ = kind;
    // setHelpAlpha dims only a plate that already exists, so one made during a work order has to
    // start at 0.5 itself.
    plate_->setAlpha(inWorkOrder() ? 0.5 : 1);
    // An invisible building still gets its plate, but off the stage; setIsInVisible(false) adds it
    // later.
    if (auto* stage = isoStage(); stage && !inVisible_) {
        if (auto shown = plate_->display()) {
            stage->addObject(shown, iso::IsoStageConstants::OVERLAY_SCENE);
            stage->overlaySceneDirty = true;
        }
    }
}

void GameIsoPlayerBuilding::hideBuildingStatusIcon() {
    if (!plate_) return;
    // The member is emptied before the plate is taken off the scene and disposed, so a nested call
    // finds nothing left to do and the plate is disposed once.
    BuildingOverlayPtr plate = std::move(plate_);
    plate_.reset();
    plateKind_.clear();
    if (auto shown = plate->display())
        if (auto* scene = shown->parentScene()) scene->removeChild(shown.get());
    plate->dispose();
}

void GameIsoPlayerBuilding::hideHoverGraphic() {
    // The view makes no hover overlays of its own.
}

void GameIsoPlayerBuilding::setInWorkOrder(bool on) {
    IsoMapEntity::setInWorkOrder(on);
    setHelpAlpha(on);
}

// Dims the building's container and its plate together, while the sprites' own container goes back
// to full alpha in both cases.
void GameIsoPlayerBuilding::setHelpAlpha(bool on) {
    const double alpha = on ? 0.5 : 1;
    container()->setAlpha(alpha);
    spritesContainer()->setAlpha(1);
    if (plate_) plate_->setAlpha(alpha);
}

void GameIsoPlayerBuilding::setIsBeingMoved(bool on) {
    setBeingMoved(on);
    if (on)
        hideBuildingStatusIcon();
    else
        showBuildingStatusIcon();
}

// Takes the plate off the scene without disposing it, so the same plate can return. The record
// leaves and rejoins PlayerBuildingManager along with it, so a hidden building isn't listed there.
void GameIsoPlayerBuilding::setIsInVisible(bool on) {
    inVisible_ = on;
    if (on) {
        if (plate_)
            if (auto shown = plate_->display())
                if (auto* scene = shown->parentScene()) scene->removeChild(shown.get());
        // With no manager there is nothing to remove the record from, so hiding doesn't ask for
        // one.
        if (bound_ && PlayerBuildingManager::hasInstance())
            PlayerBuildingManager::getInstance().remove(bound_.get());
    } else {
        if (plate_)
            if (auto shown = plate_->display(); shown && isoStage() && !shown->parentScene())
                isoStage()->addObject(shown, iso::IsoStageConstants::OVERLAY_SCENE);
        if (bound_) PlayerBuildingManager::getInstance().add(bound_);
    }
}

// Only a running production is paused; in other states there is no period to hold.
void GameIsoPlayerBuilding::startPlacement() {
    hideBuildingStatusIcon();
    if (!bound_) return;
    if (bound_->state() == PlayerBuilding::PRODUCING) pauseProduction();
}

// Resumes only for a record whose dataid is 0 or more; one with a negative id, such as -1, is left
// alone.
void GameIsoPlayerBuilding::stopPlacement() {
    if (bound_ && bound_->dataid() >= 0) resumeProduction();
}

// Keeps at most one tip per building. While one is up, another call to show is ignored even if its
// text differs, so hide first to change the text. Hiding works on a disposed view too, showing
// doesn't.
void GameIsoPlayerBuilding::showDefendedTip(bool show, const std::string& tip,
                                            std::uint32_t fontColor, std::uint32_t filterColor) {
    if (!show) {
        if (!textTip_) return;
        BuildingOverlayPtr t = std::move(textTip_);
        textTip_.reset();
        if (auto shown = t->display())
            if (auto* scene = shown->parentScene()) scene->removeChild(shown.get());
        t->dispose();
        return;
    }
    if (textTip_ || disposed_) return;
    auto& make = BuildingViewLinks::getInstance().makeTextTip;
    if (!make) {
        log::info("GameIsoPlayerBuilding: no text tips; \"" + tip + "\" not shown");
        return;
    }
    textTip_ = make(*this, tip, fontColor, filterColor);
    if (!textTip_) return;
    if (auto shown = textTip_->display(); shown && isoStage()) {
        // Lets the mouse through, so the tip doesn't take clicks meant for the building below it.
        shown->container()->setMouseEnabled(false);
        shown->moveTo(x(), y(), height());
        isoStage()->addObject(shown, iso::IsoStageConstants::OVERLAY_SCENE);
        isoStage()->overlaySceneDirty = true;
    }
}

void GameIsoPlayerBuilding::showProtectedTip(bool show) {
    showDefendedTip(show, "Protected");
}

std::string GameIsoPlayerBuilding::nameText() const {
    const Building* b = bound_ ? bound_->building() : nullptr;
    return b ? text(b->name) : std::string();
}

// Drops the view's earlier cursor before it pushes a new one, so repeated calls leave one pushed.
// The id that push returns is kept, because removal needs it.
void GameIsoPlayerBuilding::addHoverCursor(const char* name) const {
    auto& push = BuildingViewLinks::getInstance().pushCursor;
    if (!push) return;
    dropHoverCursor();
    hoverCursorId_ = push(name);
}

// The id is forgotten even when no remove function is linked, and a second call does nothing.
void GameIsoPlayerBuilding::dropHoverCursor() const {
    if (hoverCursorId_.empty()) return;
    if (auto& remove = BuildingViewLinks::getInstance().removeCursor) remove(hoverCursorId_);
    hoverCursorId_.clear();
}

// Besides building the text, this pushes a hover cursor for a harvest of coins or essence and for
// a construction; harvestStart drops it. The first matching case wins, so placing and the special
// buildings come before the record's state. Empty means no tip.
std::string GameIsoPlayerBuilding::getHoverTipText() const {
    const PlayerBuilding* r = bound_.get();
    const Building* b = r ? r->building() : nullptr;
    if (!b) return {};
    if (isInvaded() || inWorkOrder() || visitingFriend() || invading()) return {};
    const std::string area = services().area().areaState();
    if (area == "CLEAR") return {};
    // The level follows directly: a building whose text is "Farm" at level 3 reads "FarmLv3".
    const std::string name = text(b->name) + "Lv" + std::to_string(r->level());
    if (area == "READY_PLACING") return name + ": " + text("guiPvpmapButtontps");
    if (isHero()) return name + ": " + text("clickToStartProtectTip");
    if (b->name == "KnightArena_1") return text(b->name) + ": " + text("clickToStartProtectTip");
    if (b->name == "Statue") return text("building_Statue_tips");
    const std::string& state = r->state();
    const BuildingProduct made = r->product();
    const std::string type = made.type();
    if (state == PlayerBuilding::HARVESTABLE && (type == "coin" || type == "essence")) {
        addHoverCursor(type == "coin" ? "harvestCoin" : "harvestEssence");
        // This is the product's base quantity; a pillage bonus paid at collection isn't counted.
        const std::int32_t qty = made.product ? made.product->output_item1_qty : 0;
        return name + ": " + AppConfig::text.getText("clickToCollectTip", qty, text(type));
    }
    if (state == PlayerBuilding::CONSTRUCTING) {
        addHoverCursor("build");
        const int k = r->construct_step();
        const int total = b->total_construct_step;
        // The key names the step to come, while the text is filled with the steps done. With step
        // 1 of 3 the key is "clickToFinishedBuildingStep2Tip"; with 1 of 5 it is
        // "clickToFinishedBuildingStep2Tip5". A text has to exist for each step in use.
        const std::string key =
            "clickToFinishedBuildingStep" + std::to_string(k + 1) + (total < 5 ? "Tip" : "Tip5");
        return name + ": " + AppConfig::text.getText(key, k, total);
    }
    if (state == PlayerBuilding::WAITTING_PRODUCING) {
        if (isMilitary()) return name + ": " + text("clickToProducePetTip");
        if (isFarm()) return name + ": " + text("clickToPlantTip");
        // An industry whose name holds none of these three words falls through to the empty text.
        if (isIndustry()) {
            if (nameHas("Essence")) return name + ": " + text("clickToEsTip");
            if (nameHas("Lumber")) return name + ": " + text("clickToWoodTip");
            if (nameHas("Gem")) return name + ": " + text("clickToGemTip");
        }
    }
    return {};
}

}  // namespace dvk
