// The tutorial's pointers: resolving a target name to a place on screen,
// the four arrow makers, the click mask, the ghost marker, the pointer
// actions of the steps, the drag demonstration and the map glide of a
// "movemap" step.
#include <vector>

#include "game/control/GameLoop.h"
#include "game/control/help/HelpStepValues.h"
#include "game/control/help/UserHelpController.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/services/IAreaStateService.h"
#include "game/services/IIsoMapEntity.h"
#include "game/services/TutorialSteps.h"
#include "game/util/MapConfig.h"
#include "game/view/tooltip/ArrowTooltip.h"
#include "game/view/tooltip/IsoArrowTooltip.h"
#include "game/view/tooltip/IsoPrePlaceObject.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "iso/Map.h"
#include "runtime/Log.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Tween.h"

namespace dvk {

namespace {

// One picture serves all four directions; makePointer only turns it.
constexpr const char* kPointerArt = "PveAttacking";
// Where the mask waits when a step points without holding the clicks.
constexpr Point kMaskAside{-100, -100};

// An unconnected getter and one that returns no layer both end as nullptr, so callers need a
// single check.
DisplayContainer* layerOf(const std::function<DisplayContainer*()>& get) {
    return get ? get() : nullptr;
}

// An element that exists but hangs in no stage counts as missing, since an arrow would have
// nothing visible to point at.
bool onDisplayList(const DisplayObjectPtr& element) {
    return element && element->stage();
}

// A point of the game root (the stage) in a layer's coordinates.
Point into(const DisplayContainer& layer, Point global) {
    return layer.globalToLocal(global);
}

// A container's children have a mouse switch of their own, so both are set together; otherwise a
// mask made of child objects could still catch clicks.
void setTakesClicks(DisplayObject& mask, bool on) {
    mask.setMouseEnabled(on);
    if (mask.isContainer()) static_cast<DisplayContainer&>(mask).setMouseChildren(on);
}

// The anchor of a HUD element for an arrow of a place, in the game root's
// coordinates: worked out in its parent's coordinates from its position
// and size; an element turned by more than 0 degrees is moved left by its
// width.
Point anchorOf(const DisplayObject& element, PointerMaker maker) {
    double x = element.x(), y = element.y();
    const double w = element.width(), h = element.height();
    if (element.rotation() > 0) x -= w;
    // For an unturned element at (100, 50) of size 40 by 20, Left gives (100, 60), Down gives
    // (120, 70) and the others give the top centre (120, 50). Turned by more than 0 degrees, x
    // starts from 60 instead.
    switch (maker) {
        case PointerMaker::Left:
            y += h / 2;
            break;
        case PointerMaker::Down:
            x += w / 2;
            y += h;
            break;
        default:
            x += w / 2;
            break;
    }
    // Without a parent the element's coordinates are taken as those of the game root.
    const DisplayContainer* parent = element.parent();
    return parent ? parent->localToGlobal({x, y}) : Point{x, y};
}

// The result has at least one part even for an empty text, so showDragMovtion can read the first
// part without a check.
std::vector<std::string> splitColon(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(':', from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

}  // namespace

// --- the makers

std::shared_ptr<ArrowTooltip> UserHelpController::makePointer(PointerMaker maker) {
    // Missing art is logged, but an arrow is still made, so callers need not test the result for
    // null.
    DisplayObjectPtr picture = SymbolRegistry::global().create(kPointerArt);
    if (!picture) log::error(std::string("tutorial: no art ") + kPointerArt + " for the pointer");
    auto arrow = ArrowTooltip::create(picture);
    arrow->setRotation(pointerTurnOf(maker));
    // Recorded before it has a place on any layer, so clearCursor disposes it even when addPointer
    // finds no tooltip layer.
    overlays_.pointers.push_back(arrow);
    return arrow;
}

std::shared_ptr<ArrowTooltip> UserHelpController::getUpCursor() {
    return makePointer(PointerMaker::Up);
}
std::shared_ptr<ArrowTooltip> UserHelpController::getLeftCursor() {
    return makePointer(PointerMaker::Left);
}
std::shared_ptr<ArrowTooltip> UserHelpController::getRightCursor() {
    return makePointer(PointerMaker::Right);
}
std::shared_ptr<ArrowTooltip> UserHelpController::getDownCursor() {
    return makePointer(PointerMaker::Down);
}

// World pointers are kept in a list apart from the flat arrows, and clearCursor empties both.
// Without a connected stage the pointer is built with a null one.
std::shared_ptr<IsoArrowTooltip> UserHelpController::getIsoUpCursor() {
    iso::IsoStage* stage = pointerHost_.isoStage ? pointerHost_.isoStage() : nullptr;
    auto pointer = std::make_shared<IsoArrowTooltip>(stage);
    overlays_.worldPointers.push_back(pointer);
    return pointer;
}

void UserHelpController::clearCursor() {
    // Copies: disposing takes a pointer off its layer.
    auto pointers = std::move(overlays_.pointers);
    // A moved-from vector has no guaranteed content, so it is cleared outright. The member list is
    // thus empty before the first dispose runs.
    overlays_.pointers.clear();
    for (const auto& p : pointers) p->dispose();
    auto world = std::move(overlays_.worldPointers);
    overlays_.worldPointers.clear();
    for (const auto& p : world) p->dispose();
    if (auto marker = std::move(overlays_.marker)) {
        overlays_.marker.reset();
        // A marker that is on a stage is taken off through that stage, which keeps the stage's own
        // list of objects in step; one without a stage is disposed directly.
        iso::IsoStage* stage = marker->isoStage();
        if (stage)
            stage->removeObject(marker.get());
        else
            marker->dispose();
    }
}

// --- the mask

const DisplayObjectPtr& UserHelpController::helpMask() {
    if (!overlays_.mask) {
        overlays_.mask = SymbolRegistry::global().create(HelpOverlays::MASK_ART);
        if (!overlays_.mask) {
            log::error(std::string("tutorial: no art ") + HelpOverlays::MASK_ART +
                       "; the mask holds no clicks");
            // An empty sprite stands in for missing art, so the result is never null and the
            // callers can use it without a check. It has no area, so it stops no clicks.
            overlays_.mask = std::make_shared<Sprite>();
        }
        overlays_.mask->setName(HelpOverlays::MASK_ART);
        overlays_.mask->setAlpha(0);
    }
    return overlays_.mask;
}

void UserHelpController::hideHelpMask() {
    // The mask only leaves the display list. The object, its position and its mouse setting stay
    // for the next showMask.
    if (overlays_.mask) overlays_.mask->removeFromParent();
}

void UserHelpController::showMask() {
    DisplayContainer* layer = layerOf(pointerHost_.dialogLayer);
    if (!layer) return;
    const DisplayObjectPtr& mask = helpMask();
    // Already the lowest child of the dialog layer, so it is left alone; in any other position it
    // is taken out and put back at index 0.
    if (mask->parent() == layer && layer->getChildIndex(mask.get()) == 0) return;
    mask->removeFromParent();
    // Below every dialog, above the popups, the HUD and the map.
    layer->addChildAt(mask, 0);
}

// Moves the mask and sets whether it takes clicks. With show false it is not added to the layer,
// but a mask already showing stays there and just moves.
void UserHelpController::placeMask(Point global, bool show, bool clickThrough) {
    const DisplayObjectPtr& mask = helpMask();
    DisplayContainer* layer = layerOf(pointerHost_.dialogLayer);
    // Without a dialog layer the global point is used unconverted; showMask then has nowhere to
    // put the mask and returns.
    const Point at = layer ? into(*layer, global) : global;
    mask->setPosition(at.x, at.y);
    setTakesClicks(*mask, !clickThrough);
    if (show) showMask();
}

// --- resolving a target name

void UserHelpController::stopAt(const std::string& target) {
    log::info("tutorial: the pointer finds no " + target + "; the help stops");
    stop();
}

std::optional<Point> UserHelpController::tilePoint(int gx, int gy) const {
    iso::IsoStage* stage = pointerHost_.isoStage ? pointerHost_.isoStage() : nullptr;
    if (!stage) return std::nullopt;
    const iso::Pt3 scene = iso::Map::gridToScreen(GridPoint(gx, gy));
    const double zoom = stage->currentZoom();
    // The stage's current position is the scene point at the middle of the view, and the distance
    // from it grows with the zoom. In a view 800 wide at zoom 2 with currentX 100, a tile at scene
    // x 150 lies at 400 + 50 * 2 = 500.
    const Point local{stage->viewWidth() / 2 + (scene.x - stage->currentX()) * zoom,
                      stage->viewHeight() / 2 + (scene.y - stage->currentY()) * zoom};
    return stage->localToGlobal(local);
}

// Only places the arrow, it does not call show. A missing layer is logged and reported as false,
// but unlike a missing target it does not stop the help.
bool UserHelpController::addPointer(const std::shared_ptr<ArrowTooltip>& arrow, Point global) {
    DisplayContainer* layer = layerOf(pointerHost_.tooltipLayer);
    if (!layer) {
        log::error("tutorial: no tooltip layer for the pointer");
        return false;
    }
    const Point at = into(*layer, global);
    arrow->setPosition(at.x, at.y);
    layer->addChild(arrow);
    return true;
}

void UserHelpController::pointAtMapObject(const IIsoMapEntity& entity, bool maskShown) {
    std::optional<Point> tile = tilePoint(entity.gridX(), entity.gridY());
    if (!tile) {
        stopAt("home stage for " + entity.toString());
        return;
    }
    // tilePoint has just returned a point, so the isoStage function is known to be connected and
    // can be called directly.
    iso::IsoStage* stage = pointerHost_.isoStage();
    // The entity's height offset is in unzoomed units: an assetY of 30 at zoom 2 lifts the arrow
    // by 60. The mask below stays on the tile itself.
    const double raise = entity.assetY() * stage->currentZoom();
    if (!addPointer(getUpCursor(), {tile->x, tile->y - raise})) return;
    placeMask(*tile, maskShown);
}

void UserHelpController::getCursorTarget(const std::string& name, bool actionItem,
                                         const std::string& kind, const std::string& /*unused*/,
                                         int offsetX, int offsetY) {
    clearCursor();
    // The mask outlives the pointers, and a tile target may have left it letting clicks through,
    // so it is set to take them again before the next target is handled.
    setTakesClicks(*helpMask(), true);
    const PointerTarget target = pointerTargetOf(name);
    if (target.kind == PointerTargetKind::Invader) {
        const Player* shown = services().area().targetPlayer();
        std::optional<Point> tile;
        // The first entry whose id matches as text gives the tile. With no shown player or no such
        // entry, tile stays empty and the help stops.
        if (shown)
            for (std::size_t i = 0; i < shown->user_beinvade.size(); ++i) {
                const Value& entry = shown->user_beinvade[i];
                if (entry["invadegameuid"].toString() != target.id) continue;
                tile = tilePoint(entry["iso_x"].toInt32(), entry["iso_y"].toInt32());
                break;
            }
        if (!tile) return stopAt("invader " + target.id);
        if (!addPointer(getUpCursor(), *tile)) return;
        placeMask(*tile, false);
        return;
    }
    if (target.kind == PointerTargetKind::Tile) {
        std::optional<Point> tile = tilePoint(target.x, target.y);
        if (!tile) return stopAt("home stage for " + name);
        if (!addPointer(getUpCursor(), *tile)) return;
        // The mask is set to let clicks through, so that a click on the tile reaches the map
        // beneath it.
        placeMask(*tile, false, true);
        // This one step also gets a ghost object on the tile. The marker's position is in world
        // units, so the tile numbers are multiplied by TILE_SIZE.
        if (currentStep_ && currentStep_->id == TutorialSteps::TILE_MARKER) {
            iso::IsoStage* stage = pointerHost_.isoStage();
            overlays_.marker = std::make_shared<IsoPrePlaceObject>(stage);
            overlays_.marker->moveTo(target.x * iso::IsoStageConstants::TILE_SIZE,
                                     target.y * iso::IsoStageConstants::TILE_SIZE, 0);
            stage->addObject(overlays_.marker, iso::IsoStageConstants::OVERLAY_SCENE);
        }
        return;
    }
    if (target.kind == PointerTargetKind::MapObject) {
        // Found once per help: later map targets point at the same object.
        if (!isoMapObject_ && pointerHost_.firstMapObject)
            isoMapObject_ = pointerHost_.firstMapObject(target.objectKind, target.id);
        // An object noted earlier by onBuildObject is used as well, without asking for this name's
        // kind and id. The pointer lasts until stop clears it or another object is set.
        if (!isoMapObject_) return stopAt(target.objectKind + " " + target.id);
        pointAtMapObject(*isoMapObject_, false);
        // With enforcement "0" the player is not held to the click, so the mask goes away and the
        // rest of the screen stays usable.
        if (currentStep_ && currentStep_->action_type == "onclick" &&
            currentStep_->enforcement == "0")
            hideHelpMask();
        return;
    }
    // Toggled before the lookup, because the element must be on the stage by the time it is
    // checked below. The settings target then goes on like any other named element.
    if (target.kind == PointerTargetKind::Settings && pointerHost_.toggleSettings)
        pointerHost_.toggleSettings();
    DisplayObjectPtr element =
        pointerHost_.registryElement ? pointerHost_.registryElement(name) : nullptr;
    if (!onDisplayList(element)) return stopAt("element " + name + " on screen");
    const PointerMaker maker = targetPointerOf(kind);
    const Point anchor = anchorOf(*element, maker);
    auto arrow = makePointer(maker);
    // The offsets are added after the anchor has become a game root point, so the element's own
    // scale does not affect them.
    if (!addPointer(arrow, {anchor.x + offsetX, anchor.y + offsetY})) return;
    // Only the action item's pointer deals with the mask here; the other arrows of a step leave it
    // where it is.
    if (actionItem) {
        if (currentStep_ && currentStep_->action_type == "onclick") {
            if (currentStep_->action_item == "ui_teach_button_confirm") {
                const DisplayObjectPtr& mask = helpMask();
                mask->setPosition(kMaskAside.x, kMaskAside.y);
            } else {
                // The mask is centred on the element. At (100, 50) with bounds of 40 by 20 the
                // centre is (120, 60); turned by more than 0 degrees with a width of 40, x becomes
                // 80.
                const Rect bounds = element->getBounds(element->parent());
                double x = element->x() + bounds.width / 2;
                if (element->rotation() > 0) x -= element->width();
                const double y = element->y() + bounds.height / 2;
                const DisplayContainer* parent = element->parent();
                placeMask(parent ? parent->localToGlobal({x, y}) : Point{x, y}, false);
                if (currentStep_->enforcement == "0")
                    hideHelpMask();
                else
                    showMask();
            }
        } else {
            // For other action types the mask is moved out of the way but not taken off its layer.
            helpMask()->setPosition(kMaskAside.x, kMaskAside.y);
        }
    }
    arrow->show();
}

// --- the step's cursor text

void UserHelpController::initCursor(const std::string& cursor, const std::string& actionItem) {
    clearCursor();
    // Searched for inside the whole text, so "movemap" may be one of several actions joined by
    // "&". Such a step glides the map and its cursor text is not looked at.
    if (currentStep_ && currentStep_->action_type.find("movemap") != std::string::npos) {
        moveMap();
        return;
    }
    if (cursor.empty() || cursor == "0") return;
    // A throwaway step that carries just the two texts helpStepArrows is to turn into arrows; the
    // running step is not touched.
    UserHelpStep step;
    step.cursor = cursor;
    step.action_item = actionItem;
    std::vector<HelpArrow> arrows = helpStepArrows(step);
    // The last entry is the action item's, drawn only when there is one.
    const HelpArrow hot = arrows.back();
    arrows.pop_back();
    for (const HelpArrow& a : arrows) {
        getCursorTarget(a.target, false, a.kind);
        // A target that was not found has stopped the help and cleared the current step, so the
        // remaining arrows must not be drawn.
        if (!currentStep_) return;
    }
    if (actionItem != "0") getCursorTarget(hot.target, true, hot.kind);
}

void UserHelpController::moveMap() {
    iso::IsoStage* stage = pointerHost_.isoStage ? pointerHost_.isoStage() : nullptr;
    if (!stage) {
        log::error("tutorial: no home stage for the map glide; the help stops");
        stop();
        return;
    }
    if (pointerHost_.showCover) pointerHost_.showCover();
    // The callbacks hold a bare pointer to this controller. Once the token has expired they return
    // before using it, so a glide that ends late does nothing.
    std::weak_ptr<int> alive = overlays_.alive;
    // To tile (24, 16), then two seconds after the start on to (32, 24);
    // the step ends when the second glide does.
    stage->tweenScreenToGrid(24, 16, [this, alive, stage] {
        if (alive.expired()) return;
        stage->tweenScreenToGrid(
            32, 24,
            [this, alive, stage] {
                if (alive.expired()) return;
                // The stage's current position is the negated offset of its main container: a
                // container at x -300 gives 300. It is brought up to date before the next step,
                // since tilePoint reckons from it.
                stage->setCurrentX(-stage->mainContainer()->x());
                stage->setCurrentY(-stage->mainContainer()->y());
                if (pointerHost_.hideCover) pointerHost_.hideCover();
                // If the help was stopped during the glide there is no current step, and this only
                // clears the overlays.
                doNextStep();
            },
            1.5);
    });
}

// --- pointing at a given element

void UserHelpController::showhelpCursor(const DisplayObjectPtr& target, const std::string& kind,
                                        bool withMask) {
    clearCursor();
    if (!onDisplayList(target)) return stopAt("element for a pointer on screen");
    // Checked before an arrow is made. A missing layer ends the call with the step still current,
    // whereas a missing target stops the help.
    DisplayContainer* layer = layerOf(pointerHost_.tooltipLayer);
    if (!layer) {
        log::error("tutorial: no tooltip layer for the pointer");
        return;
    }
    const PointerMaker maker = elementPointerOf(kind);
    const Rect b = target->getBounds(nullptr);
    // The arrow's point lies on the middle of one edge. For bounds at (100, 50) of size 40 by 20,
    // the default top is (120, 50), Left (100, 60), Right (140, 60) and Down (120, 70).
    Point at{b.x + b.width / 2, b.y};
    if (maker == PointerMaker::Left) at = {b.x, b.y + b.height / 2};
    if (maker == PointerMaker::Right) at = {b.x + b.width, b.y + b.height / 2};
    if (maker == PointerMaker::Down) at = {b.x + b.width / 2, b.y + b.height};
    auto arrow = makePointer(maker);
    // The result can be ignored, as the tooltip layer was checked above.
    addPointer(arrow, at);
    // With a mask, its place is the centre of the bounds and not the arrow's edge point. Without
    // one, a mask left by an earlier pointer is taken off.
    if (withMask)
        placeMask({b.x + b.width / 2, b.y + b.height / 2}, true);
    else
        hideHelpMask();
    arrow->show();
}

void UserHelpController::showhelpCursorInSelf(const DisplayObjectPtr& target,
                                              const std::string& kind) {
    clearCursor();
    hideHelpMask();
    if (!onDisplayList(target) || !target->parent())
        return stopAt("element for a pointer on screen");
    const PointerMaker maker = inSelfPointerOf(kind);
    // A kind that maps to no arrow leaves the target without a pointer; the old pointers and the
    // mask are gone by then.
    if (maker == PointerMaker::None) return;
    auto arrow = makePointer(maker);
    // The target's position is already in its parent's coordinates, and the arrow goes into that
    // same parent, so nothing is converted. Up takes the middle of the top edge, any other maker
    // the middle of the left edge.
    if (maker == PointerMaker::Up)
        arrow->setPosition(target->x() + target->width() / 2, target->y());
    else
        arrow->setPosition(target->x(), target->y() + target->height() / 2);
    // In the target's parent, so that it moves with the target.
    target->parent()->addChild(arrow);
    arrow->show();
}

// --- the pointer actions

void UserHelpController::showMaskCusor(const std::string& name) {
    const MaskedPointerRule rule = maskedPointerRuleOf(name);
    // The rule's side effects come before the lookup, so the button is unlocked even if the
    // element then turns out to be missing.
    if (!rule.unlock.empty() && pointerHost_.unlockButton) pointerHost_.unlockButton(rule.unlock);
    if (rule.hidePveArrow && pointerHost_.hidePveArrow) pointerHost_.hidePveArrow();
    DisplayObjectPtr element =
        pointerHost_.registryElement ? pointerHost_.registryElement(name) : nullptr;
    // showhelpCursor makes the same check, but here the log can still name the element.
    if (!onDisplayList(element)) return stopAt("element " + name + " on screen");
    showhelpCursor(element, rule.kind, true);
}

void UserHelpController::showCusor(const std::string& name) {
    std::string kind = "1";
    // The campaign button is unlocked first and gets pointer kind "2" in place of the usual "1".
    if (name == "ui_main_button_pve") {
        if (pointerHost_.unlockButton) pointerHost_.unlockButton(name);
        kind = "2";
    }
    DisplayObjectPtr element =
        pointerHost_.registryElement ? pointerHost_.registryElement(name) : nullptr;
    if (!onDisplayList(element)) return stopAt("element " + name + " on screen");
    showhelpCursor(element, kind, false);
}

void UserHelpController::showTraingCursor(const std::string& name) {
    DisplayObjectPtr element =
        pointerHost_.registryElement ? pointerHost_.registryElement(name) : nullptr;
    if (!onDisplayList(element)) return stopAt("element " + name + " on screen");
    const Point anchor = anchorOf(*element, PointerMaker::Up);
    auto arrow = getUpCursor();
    if (!addPointer(arrow, anchor)) return;
    // The anchor is the middle of the top edge, so half the height is added to bring the mask to
    // the middle of the element: with the anchor at (120, 50) and a height of 20 it goes to (120,
    // 60).
    placeMask({anchor.x, anchor.y + element->height() / 2}, true);
    arrow->show();
}

void UserHelpController::showMapObjectCursor(const std::string& kind, const std::string& itemId) {
    // Looked up afresh on each call and not stored in isoMapObject_, so currentStepTarget stays as
    // it was.
    const IIsoMapEntity* entity =
        pointerHost_.firstMapObject ? pointerHost_.firstMapObject(kind, itemId) : nullptr;
    if (!entity) return stopAt(kind + " " + itemId);
    pointAtMapObject(*entity, true);
    // pointAtMapObject may have stopped the help, which empties the list. Otherwise the last entry
    // is the arrow it has just made.
    if (!overlays_.pointers.empty()) overlays_.pointers.back()->show();
}

void UserHelpController::showNPCCursor(const std::string& propItemId) {
    showMapObjectCursor("prop", propItemId);
}

void UserHelpController::showBuildingCursor(const std::string& buildingItemId) {
    showMapObjectCursor("building", buildingItemId);
}

// Makes no pointer of its own; the action just clears the screen of the earlier ones and the mask.
void UserHelpController::showSelectTraingCursor() {
    clearCursor();
    hideHelpMask();
}

void UserHelpController::showDragMovtion(const std::string& names) {
    const std::vector<std::string> parts = splitColon(names);
    // "a:b" drags from a to b; parts after the second are ignored.
    const std::string from = parts[0], to = parts.size() > 1 ? parts[1] : std::string();
    auto find = [this](const std::string& n) {
        return pointerHost_.registryElement ? pointerHost_.registryElement(n) : nullptr;
    };
    DisplayObjectPtr start = find(from), end = find(to);
    if (!onDisplayList(start)) return stopAt("element " + from + " to drag from");
    if (!onDisplayList(end)) return stopAt("element " + to + " to drag to");
    DisplayContainer* layer = layerOf(pointerHost_.tooltipLayer);
    if (!layer) {
        log::error("tutorial: no tooltip layer for the drag demonstration");
        return;
    }
    // Set once both ends and the layer are known, but before the hand art is looked for, so the
    // state is 1 even when the drag cannot be drawn.
    helpState_ = 1;
    // The hand is made once and reused. If its art is missing the member stays null, and the next
    // demonstration tries again.
    if (!overlays_.hand) {
        overlays_.hand = SymbolRegistry::global().create(HelpOverlays::HAND_ART);
        if (!overlays_.hand) {
            log::error(std::string("tutorial: no art ") + HelpOverlays::HAND_ART +
                       "; the drag is not shown");
            return;
        }
        // The hand passes over the very elements the player is to use, so it must not catch their
        // clicks.
        overlays_.hand->setMouseEnabled(false);
    }
    const DisplayObjectPtr& hand = overlays_.hand;
    // Measured in the tooltip layer's coordinates because the hand becomes a child of that layer.
    // Bounds at (10, 20) of size 40 by 40 put it at (30, 40).
    const Rect a = start->getBounds(layer), b = end->getBounds(layer);
    // An earlier drag may still be running on the same hand; left alive, it would go on moving the
    // hand and take it off the layer when it ended.
    Tween::killTweensOf(hand.get());
    hand->setPosition(a.x + a.width / 2, a.y + a.height / 2);
    layer->addChild(hand);
    // Held weakly so that the callback does not keep the hand alive; if the hand is gone by the
    // end there is nothing to remove.
    std::weak_ptr<DisplayObject> held = hand;
    Tween::to(std::static_pointer_cast<Tweenable>(hand), HelpOverlays::DRAG_SECONDS,
              TweenVars().to("x", b.x + b.width / 2).to("y", b.y + b.height / 2).onComplete([held] {
                  if (auto h = held.lock()) h->removeFromParent();
              }));
}

void UserHelpController::getUserHelpUI() {
    // The time in the query makes the address differ from one load to a later one, so a cache that
    // goes by address does not hand back an old copy.
    const std::string url = MapConfig::getInstance().assect_url() + "UserHelpUI" +
                            MapConfig::MOVIE_EXTENSION +
                            "?v=" + std::to_string(static_cast<long long>(GameLoop::getTime()));
    if (pointerHost_.loadArtLibrary) pointerHost_.loadArtLibrary(url);
}

// The result tells whether the name belongs here, not whether a pointer appeared: it is true even
// if the action found no target and stopped the help.
bool UserHelpController::runPointerAction(const std::string& name, const std::string& item) {
    if (name == "showMaskCusor")
        showMaskCusor(item);
    else if (name == "showCusor")
        showCusor(item);
    else if (name == "showTraingCursor")
        showTraingCursor(item);
    else if (name == "showNPCCursor")
        showNPCCursor(item);
    else if (name == "showBuildingCursor")
        showBuildingCursor(item);
    else if (name == "showSelectTraingCursor")
        showSelectTraingCursor();
    else if (name == "showDragMovtion")
        showDragMovtion(item);
    else if (name != "doSlectedTrainingPet")
        return false;
    // Also reached by doSlectedTrainingPet, which does nothing here but counts as known, so
    // runAction does not log it as skipped.
    return true;
}

}  // namespace dvk
