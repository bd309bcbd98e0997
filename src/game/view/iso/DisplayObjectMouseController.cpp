/*
 * Picks a map entity when the pointer goes down and clicks it when the pointer comes up nearby.
 * press() runs pick(), which asks gateClosed() and findAtPointer() and keeps the result in last_;
 * release() then uses last_ without picking again. last_ is a weak pointer, so an entity removed
 * between the two is simply not clicked. applyEnablingRule() switches the stage listeners on and
 * off as the area state and popups change.
 */
#include "game/view/iso/DisplayObjectMouseController.h"

#include <cmath>
#include <vector>

#include "game/control/cursor/CursorController.h"
#include "game/services/GameServices.h"
#include "iso/IsoMapEntity.h"
#include "iso/IsoStage.h"
#include "iso/Map.h"
#include "iso/Tile.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace dvk {

namespace {

// Shared by applyEnablingRule() and gateClosed(), so a new placing state has to be added here to
// hold in both.
bool isPlacing(const std::string& s) {
    return s == "PLACING_BUILDING" || s == "PLACING_PROP" || s == "PLACING_PET" ||
           s == "PLACING_GARBAGE";
}

// The entity a tile gives: the one standing on top (a pet on a road), else
// its owner.
iso::IsoMapEntity* entityOf(const iso::Tile& t) {
    return t.uper() ? t.uper() : t.owner();
}

// A snapshot of the tutorial step. current is true as soon as the step names an enforcement or an
// action; a target alone does not set it.
struct HelpStep {
    bool current = false;
    std::optional<std::string> enforcement, actionType;
    iso::IsoMapEntity* target = nullptr;
};

HelpStep helpStep() {
    const IUserHelpService& q = services().help();
    HelpStep h;
    h.enforcement = q.currentStepEnforcement();
    h.actionType = q.currentStepActionType();
    h.current = h.enforcement.has_value() || h.actionType.has_value();
    // The cast gives null for a target that is not an iso::IsoMapEntity, and the step then counts
    // as having no target. The const is dropped because findAtPointer() hands the target out for
    // marking and clicking.
    if (const IIsoMapEntity* t = q.currentStepTarget())
        h.target = const_cast<iso::IsoMapEntity*>(dynamic_cast<const iso::IsoMapEntity*>(t));
    return h;
}

}  // namespace

DisplayObjectMouseController::DisplayObjectMouseController(iso::IsoStage& homeStage)
    : stage_(homeStage) {}

DisplayObjectMouseController::~DisplayObjectMouseController() {
    stop();
}

iso::IsoMapEntity* DisplayObjectMouseController::lastIsoMaoEntity() const {
    return last_.lock().get();
}

// With any popup open, even one that is not modal, started_ stays false, so a later
// applyEnablingRule() tries again.
void DisplayObjectMouseController::start() {
    if (gates.isPopupActive()) return;
    started_ = true;
    pressListener_ = stage_.listen(MouseEvent::MOUSE_DOWN,
                                   [this](Event& e) { press(static_cast<MouseEvent&>(e).stage); });
}

// Dropping the release listener too means that a press under way ends without a click.
void DisplayObjectMouseController::stop() {
    started_ = false;
    pressListener_.dispose();
    releaseListener_.dispose();
    forget();
}

void DisplayObjectMouseController::dispose() {
    stop();
}

// Acts only when the wanted state differs from started_, so repeated calls keep the listener and
// the current mark.
void DisplayObjectMouseController::applyEnablingRule() {
    const std::string s = gates.state();
    const bool wanted =
        (!gates.isPopupActive() || !gates.isCurrentPopupModal()) && s != "IDLE" && !isPlacing(s);
    if (wanted && !started_)
        start();
    else if (!wanted && started_)
        stop();
}

void DisplayObjectMouseController::press(Point stagePoint) {
    if (overHud_ || isOnInterface || isOverSpecialUI) return;
    pressPoint_ = stagePoint;
    pick();
    // Listening for the release starts only with an accepted press, so a pointer that went down
    // over the HUD cannot click the map when it comes up.
    releaseListener_ = stage_.listen(MouseEvent::MOUSE_UP,
                                     [this](Event& e) { release(static_cast<MouseEvent&>(e)); });
}

void DisplayObjectMouseController::release(const MouseEvent& e) {
    releaseListener_.dispose();
    // Across and down are added, not measured as a straight line: 12 and 8 make 20 and still
    // click, 12 and 9 make 21 and do not. After such a drag the entity stays marked until a later
    // pick or stop().
    const double distance =
        std::abs(e.stage.x - pressPoint_.x) + std::abs(e.stage.y - pressPoint_.y);
    if (distance > kClickDistance) return;
    // The locked pointer keeps the entity alive through onClick(), even if the click removes it
    // from the map. Mark and last_ are cleared first, so code run by the click finds no picked
    // entity.
    if (auto entity = last_.lock()) {
        unmark(*entity);
        last_.reset();
        entity->onClick(e);
        return;
    }
    // A click that hit no entity puts down a production choice held on the cursor; other cursors
    // stay.
    const bool produce =
        hasProduceChoice ? hasProduceChoice() : CursorController::instance().hasProduceCursor();
    if (!produce) return;
    if (removeAllCursors)
        removeAllCursors();
    else
        CursorController::instance().removeAllCursors();
}

// Stricter than applyEnablingRule(): in INVADE and INVADE_COLLECT the listeners may run, yet
// nothing is picked.
bool DisplayObjectMouseController::gateClosed() const {
    if (!started_ || gates.isLoadingVisible() || gates.isPopupActive() || isOverSpecialUI ||
        overHud_ || isOnInterface)
        return true;
    const std::string s = gates.state();
    if (s == "IDLE" || s == "INVADE" || s == "INVADE_COLLECT" || isPlacing(s)) return true;
    if (gates.isDialogActive()) {
        const HelpStep h = helpStep();
        if (!h.current) return true;
        const std::string action = h.actionType.value_or("");
        // During a dialog, enforcement "0" lets any action through, while other steps need one of
        // the three map actions. Enforcement "1" with "build" passes on to the camera test; "1"
        // with "talk" closes the gate.
        if (h.enforcement.value_or("") != "0" && action != "build" && action != "place" &&
            action != "onclick")
            return true;
    }
    return cameraDragging && cameraDragging();
}

iso::Tile* DisplayObjectMouseController::pointerTile() const {
    iso::Map* map = stage_.map();
    Stage* s = stage_.stage();
    if (!map || !s) return nullptr;
    // The pointer must be in the scene container's own coordinates before screenToGrid(), or a
    // moved map would give the wrong tile.
    const Point local = stage_.scene()->container()->globalToLocal(s->mousePosition());
    const GridPoint g = iso::Map::screenToGrid(local.x, local.y);
    return map->getTileAt(g.x, g.y);
}

// Accepts null, so callers can pass the result of a tile lookup straight in. The exception for
// tiles not expanded looks at the owner only, not at the entity on top.
bool DisplayObjectMouseController::qualifies(const iso::Tile* t) {
    if (!t || !entityOf(*t)) return false;
    const bool special = t->owner() && t->owner()->isSpecialThing();
    return (t->expaned() || special) && t->isSea < 0;
}

iso::IsoMapEntity* DisplayObjectMouseController::findAtPointer() {
    iso::Tile* tile = pointerTile();
    const HelpStep h = helpStep();
    // A step that has a target but no enforcement value counts as enforced here, since only "0"
    // lifts it.
    const bool enforced = h.target && h.enforcement.value_or("") != "0";
    if (qualifies(tile)) {
        // The target is compared with the tile's owner, but what is returned may be the entity
        // standing on top of it.
        if (!(enforced && tile->owner() != h.target)) return entityOf(*tile);
    }
    // From here on such a step allows its target alone, and only when the pointer is over its
    // drawn content; the wider search is skipped.
    if (h.target && h.enforcement.value_or("") != "") {
        return h.target->isOverMyContent() ? h.target : nullptr;
    }
    iso::Map* map = stage_.map();
    Stage* s = stage_.stage();
    if (!map || !s) return nullptr;
    const Point local = stage_.scene()->container()->globalToLocal(s->mousePosition());
    const GridPoint centre = iso::Map::screenToGrid(local.x, local.y);
    std::vector<iso::IsoMapEntity*> seen;
    // Goes from +3 down to -3 on both axes, 49 tiles in all. The first entity hit wins, so this
    // order decides between overlapping pictures.
    for (int dx = kContentReach; dx >= -kContentReach; --dx)
        for (int dy = kContentReach; dy >= -kContentReach; --dy) {
            iso::Tile* t = map->getTileAt(centre.x + dx, centre.y + dy);
            if (!qualifies(t)) continue;
            iso::IsoMapEntity* e = entityOf(*t);
            // A building that covers several tiles turns up once for each, so seen keeps its
            // content test to a single run.
            bool known = false;
            for (auto* other : seen) known = known || other == e;
            if (known) continue;
            seen.push_back(e);
            if (e->isOverMyContent()) return e;
        }
    return nullptr;
}

void DisplayObjectMouseController::pick() {
    if (gateClosed()) {
        forget();
        return;
    }
    iso::IsoMapEntity* found = findAtPointer();
    if (found) {
        // The same entity again keeps its marks, and the price info hook is not called a second
        // time.
        if (found == lastIsoMaoEntity()) return;
        if (auto old = last_.lock()) unmark(*old);
        remember(*found);
        if (expansionPriceInfo) expansionPriceInfo(false);
        return;
    }
    // The price info comes back only on the change from an entity to none, not on each press on
    // empty ground.
    if (last_.lock()) {
        forget();
        if (expansionPriceInfo) expansionPriceInfo(true);
    }
}

void DisplayObjectMouseController::onOverIsoObject(iso::IsoMapEntity& entity) {
    if (&entity == lastIsoMaoEntity()) return;
    if (auto old = last_.lock()) unmark(*old);
    remember(entity);
}

// The entity must be owned by a shared_ptr. Otherwise last_ stays empty, and forget() could not
// find it later to take the marks off.
void DisplayObjectMouseController::remember(iso::IsoMapEntity& e) {
    last_ = std::dynamic_pointer_cast<iso::IsoMapEntity>(e.weak_from_this().lock());
    e.setIsOver(true);
    e.highLighted(true);
}

void DisplayObjectMouseController::unmark(iso::IsoMapEntity& e) {
    e.setIsOver(false);
    e.highLighted(false);
}

void DisplayObjectMouseController::forget() {
    if (auto old = last_.lock()) unmark(*old);
    last_.reset();
}

}  // namespace dvk
