/*
 * Follows the pointer over the stage, marks a block the player could open next, and turns a click
 * into a server request that charges the player once it succeeds. Control runs in a loop: moves
 * feed onTrack, a press stops them and arms the release listeners, and the release either counts
 * as a click or starts the moves again. onTrack leaves its result in okToExpansion_ and chosen_,
 * which onClick reads. The stage pointer is null after dispose, so a purchase reply that comes
 * later tests it before touching the map.
 */
#include "game/control/area/ExpansionMapController.h"

#include <algorithm>

#include "game/business/ExpansionMapCommand.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/util/GameLog.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/MapPointer.h"
#include "iso/IsoExpansionCover.h"
#include "iso/IsoStageConstants.h"
#include "iso/MapExpansionEvent.h"
#include "runtime/Log.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace dvk {

using iso::IsoStageConstants;

ExpansionMapController::ExpansionMapController(GameIsoStage& stage, Stage& displayStage,
                                               int coinCost, int bondCost)
    : stage_(&stage),
      display_(displayStage),
      coinCost_(coinCost),
      bondCost_(bondCost),
      marker_(std::make_shared<iso::IsoExpansionCover>(MARKER_SYMBOL)) {}

ExpansionMapController::~ExpansionMapController() {
    *alive_ = false;
}

GameMap* ExpansionMapController::map() const {
    return stage_ ? &stage_->gameMap() : nullptr;
}

void ExpansionMapController::enter(Event*) {
    startTracking();
    // The press listener stays from here to dispose, while the move listener comes and goes with
    // each press; the test keeps a second entry from replacing it.
    if (!presses_.active())
        presses_ = display_.listen(MouseEvent::MOUSE_DOWN, [this](Event& e) {
            if (auto* m = e.as<MouseEvent>()) onMouseDown(*m);
        });
}

void ExpansionMapController::dispose() {
    stopTracking();
    presses_.dispose();
    listenRelease(false);
    press_.cancel();
    // With no stage, startTracking does nothing and a late reply skips the map work in
    // completePurchase.
    stage_ = nullptr;
}

void ExpansionMapController::startTracking() {
    if (!stage_ || moves_.active()) return;
    moves_ = stage_->listen(MouseEvent::MOUSE_MOVE, [this](Event& e) {
        if (auto* m = e.as<MouseEvent>()) onTrack(*m);
    });
}

void ExpansionMapController::stopTracking() {
    moves_.dispose();
}

GridPoint ExpansionMapController::tileUnder(const MouseEvent& e) const {
    return getGridPointFromMouseEvent(e, *stage_);
}

void ExpansionMapController::onTrack(const MouseEvent& e) {
    if (!stage_) return;
    const GridPoint tile = tileUnder(e);
    // Cleared before the early returns below, so a pointer over no block or an unreachable one
    // refuses the click even though chosen_ still holds the last block.
    okToExpansion_ = false;
    const auto covers = map()->covers().expasionCovers();
    if (!covers) return;
    std::vector<GridPoint> corners;
    corners.reserve(covers->size());
    // Corners keep the order of the covers, so the index blockAt gives also picks the cover.
    for (const auto& c : *covers) corners.push_back(c->gridPoint);
    const auto index = expansion::blockAt(corners, tile);
    if (!index) return;
    const Player* me = GameObjectManager::getInstance().activePlayer();
    const auto& block = (*covers)[*index];
    // With no active player every point counts as not owned.
    auto owned = [me](GridPoint p) { return me && me->checkPointInExpanedMapPoints(p); };
    // An unreachable block leaves the marker where it was.
    if (!expansion::touchesOwnedLand(block->gridPoint, owned)) return;

    okToExpansion_ = true;
    // The block chosen before was taken off the stage further down, so it goes back once another
    // takes its place.
    if (chosen_ && chosen_ != block)
        stage_->addObject(chosen_, IsoStageConstants::EXPASION_COVER_SCENE);
    chosen_ = block;
    marker_->moveTo(chosen_->x(), chosen_->y(), chosen_->z());
    if (!stage_->moveGridCoverScene()->contains(marker_.get()))
        stage_->addObject(marker_, IsoStageConstants::MOVE_TILE_OVERLAY_SCENE);
    stage_->moveGridCoverScene()->render();
    // The land under the chosen block shows through.
    stage_->removeObject(chosen_.get(), false);
    stage_->floorScene()->render();
    stage_->expansionCoverScene()->render();
}

void ExpansionMapController::onMouseDown(const MouseEvent& e) {
    press_.press(e.stage.x, e.stage.y);
    // The mark must stand still between press and release, so that the click acts on the block
    // last marked before the press.
    stopTracking();
    listenRelease(true);
}

void ExpansionMapController::listenRelease(bool on) {
    if (!on) {
        release_.dispose();
        leave_.dispose();
        return;
    }
    release_ = display_.listen(MouseEvent::MOUSE_UP, [this](Event& e) {
        if (auto* m = e.as<MouseEvent>()) onMouseUp(*m);
    });
    leave_ = display_.listen(display_event::MOUSE_LEAVE, [this](Event&) { onMouseLeave(); });
}

void ExpansionMapController::onMouseLeave() {
    // A release outside the window may not be heard, so leaving drops the press instead of waiting
    // for it.
    press_.cancel();
    listenRelease(false);
    startTracking();
}

void ExpansionMapController::onMouseUp(const MouseEvent& e) {
    listenRelease(false);
    if (press_.release(e.stage.x, e.stage.y))
        onClick(e);
    else
        startTracking();
}

void ExpansionMapController::onClick(const MouseEvent&) {
    stopTracking();
    if (!okToExpansion_ || !chosen_) {
        startTracking();
        return;
    }
    const GridPoint origin = chosen_->gridPoint;
    // Held weakly, so that the reply can tell a destroyed controller from a living one before it
    // touches a member; the costs are copied into the reply for the same reason.
    std::weak_ptr<bool> alive = alive_;
    // The player pays once the server has opened the block, also when the
    // choice has ended meanwhile. A cost below 0 (none was given) takes
    // nothing rather than paying the player.
    auto done = [this, alive, origin, coin = coinCost_, bond = bondCost_] {
        auto& objects = GameObjectManager::getInstance();
        if (Player* me = objects.activePlayer()) {
            if (coin > 0) objects.updatePlayer("coin", me->getProperty("coin").toNumber() - coin);
            if (bond > 0) objects.updatePlayerPackageById(Value(BOND_ITEM_ID), "item", -bond);
            me->addExpanedMapPoints(origin);
        }
        auto held = alive.lock();
        if (!held || !*held) return;
        coinCost_ = 0;
        completePurchase();
    };
    std::make_shared<ExpansionMapCommand>(origin, std::move(done))->execute();
}

void ExpansionMapController::completePurchase() {
    // After a dispose the map and covers stay untouched, and only the event goes out.
    if (stage_ && chosen_) {
        map()->clearPlayerExpansionMapLayout(chosen_->gridPoint);
        map()->covers().removeExpansionCover(chosen_.get());
        stage_->removeObject(marker_.get(), false);
    }
    iso::MapExpansionEvent selected(iso::MapExpansionEvent::SELECTED, chosen_.get());
    dispatchOutcome(selected);
}

}  // namespace dvk
