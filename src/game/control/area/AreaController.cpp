/*
 * Keeps the map's interaction state and runs the sub-controller that belongs to it. Requests to
 * place or move an object meet in placeObject, which cancels a running placement and enters a
 * placing state with a SELECTED event as trigger. The placement answers with PLACED or CANCELED,
 * and onOutcome carries out the purchase, move or clean-up before it leaves the placing state.
 * updateState does every change: it records and announces the state, ends the old controller, then
 * builds and enters the new one. The purchasing flag spans a placement and decides between buying
 * and moving.
 */
#include "game/control/area/AreaController.h"

#include <algorithm>
#include <array>

#include "game/business/UserActionManager.h"
#include "game/control/area/AreaControllerStateChangeEvent.h"
#include "game/control/area/ExpansionMapController.h"
#include "game/control/area/InvadeController.h"
#include "game/control/area/MapObjectPlacementEvent.h"
#include "game/control/area/PlacingMapObjectController.h"
#include "game/model/player/PlayerGarbage.h"
#include "game/model/player/PlayerProp.h"
#include "game/quest/TaskActions.h"
#include "game/services/GameServices.h"
#include "game/services/MapObjectRef.h"
#include "game/services/TutorialSteps.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerProp.h"
#include "iso/IsoMapEntity.h"
#include "iso/MapExpansionEvent.h"
#include "runtime/Log.h"
#include "runtime/display/DisplayEvents.h"

namespace dvk {

namespace {

// A new state constant must be listed here too, or updateState refuses it.
constexpr std::array<const char*, 12> kStates = {
    AreaController::HOME,           AreaController::NEIGHBOR,      AreaController::INVADE,
    AreaController::INVADE_COLLECT, AreaController::EXPASION,      AreaController::PLACING_BUILDING,
    AreaController::PLACING_PROP,   AreaController::PLACING_PET,   AreaController::PLACING_GARBAGE,
    AreaController::CLEAR,          AreaController::READY_PLACING, AreaController::IDLE};

// These four share one controller class; what was placed is told apart later by the object's kind.
bool isPlacingState(const std::string& s) {
    return s == AreaController::PLACING_BUILDING || s == AreaController::PLACING_PROP ||
           s == AreaController::PLACING_PET || s == AreaController::PLACING_GARBAGE;
}

}  // namespace

AreaController::AreaController(GameIsoStage& stage, Stage& displayStage, PlacementPorts ports)
    : stage_(stage), display_(displayStage), ports_(std::move(ports)) {}

// Ends the controller directly instead of through updateState, so no state change is announced.
AreaController::~AreaController() {
    hoverFrames_.dispose();
    if (current_) current_->end();
}

bool AreaController::isKnownState(const std::string& state) {
    return std::any_of(kStates.begin(), kStates.end(), [&](const char* s) { return state == s; });
}

bool AreaController::isPlacingMapObject() const {
    return state_ && isPlacingState(*state_);
}

// Tests for a repeat itself, which spares the log line updateState would print.
void AreaController::setState(const std::string& state) {
    if (state_ != state) updateState(state, nullptr);
}

bool AreaController::updateState(State state, Event* trigger) {
    if (state == state_) {
        GameLog::print("Not updating state to " + state.value_or("null") +
                       " b/c we're already in this state.");
        return true;
    }
    // None is not an unknown state: it passes this test and leads to the early return further
    // down.
    if (state && !isKnownState(*state)) {
        log::error("AreaController: No matching controller found for state = " + *state +
                   "; the state stays " + state_.value_or("null"));
        return false;
    }
    // Recorded and announced before the old controller ends, so a listener sees the new state
    // while currentController still gives the old controller.
    oldState_ = state_;
    state_ = state;
    AreaControllerStateChangeEvent change(state_, oldState_, trigger);
    dispatchEvent(change);

    if (current_) {
        // Moved out first, so currentController is null while the old one ends. A controller that
        // has not ended yet, as when its own outcome caused this change, is parked in retired_
        // rather than destroyed in the middle of its dispatch.
        auto ending = std::move(current_);
        ending->end();
        if (!ending->ended()) retired_.push_back(std::move(ending));
    }
    std::erase_if(retired_, [](const auto& c) { return c->ended() && !c->dispatching(); });

    if (!state) {
        if (trigger) GameLog::print("Got into null state with evt: " + trigger->type());
        return true;
    }
    // Runs for every state but none; IDLE stops the camera again below. States without a branch
    // here, such as HOME and NEIGHBOR, get no sub-controller.
    cameraStart();
    if (isPlacingState(*state)) {
        auto placing = std::make_shared<PlacingMapObjectController>(stage_, display_, ports_);
        // Heard before any listener added later through currentController.
        auto outcome = [this](Event& e) {
            if (auto* p = e.as<MapObjectPlacementEvent>()) onOutcome(*p);
        };
        placing->addEventListener(MapObjectPlacementEvent::PLACED, outcome);
        placing->addEventListener(MapObjectPlacementEvent::CANCELED, outcome);
        current_ = placing;
    } else if (*state == IDLE) {
        cameraStop();
    } else if (*state == INVADE) {
        current_ = InvadeController::instance(stage_, display_);
    } else if (*state == EXPASION) {
        auto choice = std::make_shared<ExpansionMapController>(stage_, display_, expansionCoin_,
                                                               expansionBond_);
        // A bought block ends the choice; the player is back at home.
        choice->addEventListener(iso::MapExpansionEvent::SELECTED,
                                 [this](Event& e) { updateState(std::string(HOME), &e); });
        current_ = choice;
    }
    // Entered after the listeners are attached, so an outcome sent from inside enter is not lost.
    if (current_) {
        current_->enter(trigger);
        redrawHoverEachFrame(true);
    }
    return true;
}

void AreaController::stop() {
    GameLog::print("Destroying managers...");
    updateState(std::nullopt, nullptr);
}

// updateState never turns the hover redraw off, so that is done here. The sweep is repeated
// because updateState returns before its own when the state is already none.
void AreaController::dispose() {
    stop();
    redrawHoverEachFrame(false);
    std::erase_if(retired_, [](const auto& c) { return c->ended() && !c->dispatching(); });
}

void AreaController::cameraStart() {
    if (ports_.camera) ports_.camera->start();
}

void AreaController::cameraStop() {
    if (ports_.camera) ports_.camera->stop();
}

// Marks the hover scene dirty at once and then on each frame, with a single listener however often
// it is switched on.
void AreaController::redrawHoverEachFrame(bool on) {
    if (!on) return hoverFrames_.dispose();
    stage_.movableHoverSceneDirty = true;
    if (hoverFrames_.active()) return;
    hoverFrames_ = stage_.listen(display_event::ENTER_FRAME,
                                 [this](Event&) { stage_.movableHoverSceneDirty = true; });
}

// The cast leaves an invasion or expansion choice running.
void AreaController::cancelPlacement() {
    if (auto* placing = dynamic_cast<PlacingMapObjectController*>(current_.get()))
        placing->cancel();
}

// The cancel must come before the flag and the state change. A CANCELED outcome clears
// purchasing_, which would undo a flag set earlier, and it brings the state back to HOME. Without
// that step a second prop would ask for PLACING_PROP while already in it, and updateState would do
// nothing.
void AreaController::placeObject(const char* state, EntityPtr object, EntityPtr building,
                                 bool purchase, bool addToMap) {
    if (!object) {
        log::error(std::string("AreaController: nothing to place for ") + state);
        return;
    }
    cancelPlacement();
    if (addToMap) stage_.gameMap().addObject(object);
    purchasing_ = purchase;
    MapObjectPlacementEvent selected(MapObjectPlacementEvent::SELECTED, std::move(object),
                                     std::move(building));
    updateState(std::string(state), &selected);
}

void AreaController::addBuildingToMap(EntityPtr building) {
    placeObject(PLACING_BUILDING, std::move(building), nullptr, true, true);
}

void AreaController::addPropToMap(EntityPtr prop) {
    placeObject(PLACING_PROP, std::move(prop), nullptr, true, true);
}

void AreaController::addPetToMap(EntityPtr pet) {
    placeObject(PLACING_PET, std::move(pet), nullptr, true, true);
}

// Moves pass false twice: the object is not added to the map again, and nothing is bought when it
// is placed.
void AreaController::onBuildingMove(EntityPtr building) {
    placeObject(PLACING_BUILDING, std::move(building), nullptr, false, false);
}

// The building travels in the SELECTED event; onPlaced harvests the pet when the outcome names a
// building, and moves it otherwise.
void AreaController::onPetMove(EntityPtr pet, EntityPtr building) {
    placeObject(PLACING_PET, std::move(pet), std::move(building), false, false);
}

void AreaController::onPropMove(EntityPtr prop) {
    if (prop && prop->isRoad()) stage_.markRoadSceneDirty(true);
    placeObject(PLACING_PROP, std::move(prop), nullptr, false, false);
}

void AreaController::onGarbageMove(EntityPtr garbage) {
    placeObject(PLACING_GARBAGE, std::move(garbage), nullptr, false, false);
}

void AreaController::startExpansionMap(int coinCost, int bondCost) {
    // Stored before the state change, which builds the expansion controller from these two costs.
    expansionCoin_ = coinCost;
    expansionBond_ = bondCost;
    updateState(std::string(EXPASION), nullptr);
}

// The map removes the object if it can; otherwise its picture is taken off the stage and it is
// disposed here. An entity already disposed is left alone, so a repeated call does no harm.
void AreaController::removeObject(const EntityPtr& entity) {
    if (!entity || entity->disposed()) return;
    if (!stage_.gameMap().removeMapObject(entity.get(), true)) {
        stage_.removeObject(entity.get(), false);
        entity->dispose();
    }
}

// Settles the object first, then leaves the placing state, then may offer another prop. The order
// matters: from HOME a placed road goes PLACING_PROP, HOME, PLACING_PROP, and without the step in
// between the second request would count as a repeat.
void AreaController::onOutcome(MapObjectPlacementEvent& e) {
    redrawHoverEachFrame(false);
    stage_.sceneDirty = true;
    auto* view = dynamic_cast<MapObjectRef*>(e.mapObject.get());
    const bool placed = e.type() == MapObjectPlacementEvent::PLACED;
    // Copied now because the state change below runs listeners, which can alter the flag.
    const bool purchase = purchasing_;
    if (placed && view)
        onPlaced(e, *view);
    else if (!placed)
        onCanceled(e, view);

    // oldState_ is the state the placement was started from. A placement begun in READY_PLACING
    // returns there and keeps its cursors; a cancelled one goes HOME.
    if (placed && oldState_ == READY_PLACING) {
        updateState(std::string(READY_PLACING), &e);
    } else {
        updateState(std::string(HOME), &e);
        services().map().removeAllCursors();
    }
    // Roads, walls and sea props are bought in a row: each one placed brings up the next, until a
    // cancel clears the flag.
    const bool chained =
        placed && purchase && view &&
        (view->kind() == MapObjectRef::Kind::Road || view->kind() == MapObjectRef::Kind::Wall ||
         (e.mapObject && e.mapObject->tileRole() == iso::IsoMapEntity::TileRole::SeaProp));
    if (chained)
        offerNextProp(*view);
    else
        purchasing_ = false;
}

// The stopped step's item text must contain the id; if step 12 was stopped, step 13 is shown. An
// empty id is turned away first, since find matches it in any text.
void AreaController::resumeTutorialAfterPurchase(const std::string& itemId) {
    // The shop's closing stopped the step that asked for this purchase.
    auto& help = services().help();
    const auto target = help.oldStepActionItem();
    if (!itemId.empty() && target && target->find(itemId) != std::string::npos)
        help.showStepHelp(help.oldStepId() + 1);
}

void AreaController::onPlaced(MapObjectPlacementEvent& e, MapObjectRef& view) {
    const EntityPtr& entity = e.mapObject;
    auto ref = std::dynamic_pointer_cast<MapObjectRef>(entity);
    auto& actions = UserActionManager::getInstance();
    auto& quests = services().quests();
    switch (view.kind()) {
        case MapObjectRef::Kind::Building:
            if (purchasing_) {
                // A purchase that fails returns here, so neither the tutorial nor the quest moves
                // on.
                if (!buyBuilding(entity, view)) return;
                resumeTutorialAfterPurchase(view.record().itemid());
            } else {
                actions.moveBuilding(ref);
            }
            quests.updateQuestsTasks(TaskActions::PLACE_BUILDING, view.record().itemid(), false, 1,
                                     true);
            break;
        case MapObjectRef::Kind::Pet:
            if (purchasing_) {
                buyPet(entity, view);
            } else if (auto building = std::dynamic_pointer_cast<MapObjectRef>(e.building)) {
                actions.harvestPet(ref, building);
            } else {
                // From now on a cancelled move keeps the pet's recorded cell, because onCanceled
                // resets records that are not deployed.
                view.record().deployed = true;
                actions.movePet(ref);
                // The tutorial's step that asks for its first pet to be moved.
                auto& help = services().help();
                if (help.stepIdNum() == TutorialSteps::MOVE_PET &&
                    view.record().itemid() == TutorialSteps::MOVED_PET_ITEM)
                    help.showStepHelp(TutorialSteps::MOVE_PET + 1);
            }
            break;
        case MapObjectRef::Kind::Garbage:
            // A record of another type gives null here, and no move is sent.
            if (auto g = std::dynamic_pointer_cast<PlayerGarbage>(view.recordPtr()))
                actions.moveGarbage(g);
            break;
        default:  // a decoration, road or wall
            if (purchasing_) {
                buyProp(entity, view);
                resumeTutorialAfterPurchase(view.record().itemid());
            } else {
                actions.moveProp(ref);
                quests.updateQuestsTasks(TaskActions::PLACE_DECORATION, view.record().itemid(),
                                         false, 1, true);
            }
            break;
    }
}

// Resets the recorded cell of an object that was never deployed, except for garbage and for a pet
// that came with a building, which gets a message instead. The last step goes by the object's own
// column: at -1 it is removed, at 0 or more it stays.
void AreaController::onCanceled(MapObjectPlacementEvent& e, MapObjectRef* view) {
    if (view && view->recordPtr()) {
        auto& record = view->record();
        switch (view->kind()) {
            case MapObjectRef::Kind::Garbage:
                break;
            case MapObjectRef::Kind::Pet:
                if (e.building) {
                    ConfirmRequest ask;
                    ask.message = AppConfig::text.getValue("cancel_deploy_des");
                    services().popups().showConfirm(std::move(ask));
                    break;
                }
                // A pet without a building is handled like the other kinds.
                [[fallthrough]];
            default:
                if (!record.deployed) {
                    record.setGridX(-1);
                    record.setGridY(-1);
                }
                break;
        }
    }
    // It never stood on a tile of the map.
    if (e.mapObject && e.mapObject->gridX() <= -1) removeObject(e.mapObject);
}

// Makes a fresh record that shares just the item id with the placed one. Cell -1, -1 marks it as
// not yet on the map, and addPropToMap sets the purchasing flag, so this piece is bought when it
// is placed.
void AreaController::offerNextProp(MapObjectRef& placed) {
    auto next = std::make_shared<PlayerProp>();
    next->setItemid(placed.record().itemid());
    next->setGridX(-1);
    next->setGridY(-1);
    auto view = std::make_shared<GameIsoPlayerProp>(next);
    view->initialize();
    addPropToMap(view);
}

}  // namespace dvk
