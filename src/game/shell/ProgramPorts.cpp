/*
 * Answers three service interfaces by passing each call to the game root, the home map, the
 * controllers or the shared cursor and tooltip instances. The root and home-map ports hold
 * references, so those parts must outlive them. Home-map calls ask the stage for its map on every
 * call and keep no copy of it. The area controller arrives later through a setter; until then the
 * area getters fall back to the interface's defaults. Callers speak of MapObjectRef and the map of
 * IsoMapEntity, so casts between the two sit in this layer, and a failed cast ends in null, a
 * skipped entry or a logged return.
 */
#include "game/shell/ProgramPorts.h"

#include "game/Game.h"
#include "game/GameRootView.h"
#include "game/GameViewUtils.h"
#include "game/control/GameController.h"
#include "game/control/area/AreaController.h"
#include "game/control/cursor/CursorController.h"
#include "game/control/road/RoadController.h"
#include "game/model/player/GameObjectManager.h"
#include "game/shell/DvkProgram.h"
#include "game/shell/HomeMapView.h"
#include "game/util/GameLog.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerPet.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/PopupService.h"
#include "game/view/popup/error/RestartApplicationPopup.h"
#include "game/view/popup/transitions/PopupTransitionType.h"
#include "game/view/tooltip/HoverTooltip.h"
#include "iso/IsoMapEntity.h"
#include "iso/IsoStaticEntity.h"
#include "runtime/Runtime.h"

namespace dvk {

bool ProgramRootPort::isStartupComplete() const {
    return game_.isStartupComplete();
}

void ProgramRootPort::onStartupFailure(const StartupFailure& failure) {
    game_.onStartupFailure(failure.describe());
}

void ProgramRootPort::showMask() {
    game_.showMask();
}

void ProgramRootPort::hideMask() {
    game_.hideMask();
}

void ProgramRootPort::showAreaLoading(const std::string& text) {
    game_.areaLoadingScreen().show(text);
}

void ProgramRootPort::hideAreaLoading() {
    game_.areaLoadingScreen().hide();
}

void ProgramRootPort::exitBattleWorld() {
    game_.world().exitBattleWorld();
}

void ProgramRootPort::enterMapWorld(const std::string& areaState, const std::string& hudState) {
    game_.world().enterMapWorld(areaState, hudState);
}

void ProgramRootPort::showServerError(const StartupFailure& failure) {
    // Before the first map there is no home to return to: the start-up ends.
    if (!game_.isStartupComplete()) return onStartupFailure(failure);
    // The callback captures this port and runs when the popup calls it, so the port has to live as
    // long as the popup can.
    GameViewUtils::showServerErrorPopup(popups_, &game_.areaLoadingScreen(), failure.message, "",
                                        [this] { controller_.goHome(); });
}

void ProgramRootPort::showRestartPopup(const std::string& reason) {
    // Its OK logs in afresh, as the loading screen's Retry does.
    try {
        // Creation can throw PopupArtError, so it sits inside the try: the failure is logged and
        // the caller carries on without a popup.
        auto popup =
            Popup::create<RestartApplicationPopup>(reason, [this] { controller_.goHome(); });
        PopupManager::instance().addPopup(popup, true, std::nullopt, PopupPriorities::IMMEDIATE,
                                          PopupTransitionType::SLIDE_IN_LEFT_OUT_RIGHT);
    } catch (const PopupArtError& e) {
        GameLog::printError("popup: the restart popup cannot be made: ", e.what());
    }
}

void ProgramRootPort::addExpansionPopup(int type, GridPoint point, std::function<void()> bought) {
    game_.world().addExpansionPopup(type, point, std::move(bought));
}

std::string ProgramHomeMapPort::controllerState() const {
    return controller_.state();
}

void ProgramHomeMapPort::goHome() {
    controller_.goHome();
}

void ProgramHomeMapPort::initQuest() {
    controller_.initQuest();
}

void ProgramHomeMapPort::refreshRoadsAndWalls() {
    // The dvk:: prefix is needed: without it the name finds this member, which takes no arguments
    // and hides the free function.
    dvk::refreshRoadsAndWalls(homeMap_.stage()->gameMap());
}

void ProgramHomeMapPort::setInvadeCursor() {
    CursorController::instance().setCursor(IconFactory::cursor("Invade"));
}

void ProgramHomeMapPort::removeAllCursors() {
    CursorController::instance().removeAllCursors();
}

MapObjectRefPtr ProgramHomeMapPort::lastIsoMaoEntity() const {
    // Picking hands out a raw pointer; the map's find turns it into the shared one callers may
    // keep. Nothing picked, or an entity that is no MapObjectRef, gives null.
    iso::IsoMapEntity* e = homeMap_.picking().lastIsoMaoEntity();
    return e ? std::dynamic_pointer_cast<MapObjectRef>(homeMap_.stage()->gameMap().find(e))
             : nullptr;
}

void ProgramHomeMapPort::onOverIsoObject(IIsoMapEntity& entity) {
    // The pointer form of the cast yields null instead of throwing, so an entity of another class
    // is ignored.
    if (auto* e = dynamic_cast<iso::IsoMapEntity*>(&entity)) homeMap_.picking().onOverIsoObject(*e);
}

namespace {

// Keeps the list's order but drops entries that are no MapObjectRef, so the result can be shorter:
// five entries with one such give four. It is a snapshot that shares ownership, and later changes
// to the map's list do not reach it.
std::vector<MapObjectRefPtr> refsOf(const GameMap::EntityList& list) {
    std::vector<MapObjectRefPtr> out;
    for (const auto& e : list)
        if (auto ref = std::dynamic_pointer_cast<MapObjectRef>(e)) out.push_back(std::move(ref));
    return out;
}

// The one way by which props, garbage and other views are registered. The map is given no separate
// id, only the entity, and a view that is no map entity is passed over silently.
void registerView(GameMap& map, MapObjectRef& view) {
    if (auto* entity = dynamic_cast<iso::IsoMapEntity*>(&view)) map.pushContainDataid(*entity);
}

}  // namespace

std::vector<MapObjectRefPtr> ProgramHomeMapPort::roadViews() const {
    return refsOf(homeMap_.stage()->gameMap().roadProps());
}

std::vector<MapObjectRefPtr> ProgramHomeMapPort::wallViews() const {
    return refsOf(homeMap_.stage()->gameMap().wallProps());
}

void ProgramHomeMapPort::pushContainDataid(MapObjectRef& view) {
    registerView(homeMap_.stage()->gameMap(), view);
}

// The reply has given the record this id already.
void ProgramHomeMapPort::putPropLookup(int, MapObjectRef& view) {
    registerView(homeMap_.stage()->gameMap(), view);
}

void ProgramHomeMapPort::putGarbageLookup(int, MapObjectRef& view) {
    // The id argument is dropped here as for props, so the view must carry its id before this
    // call.
    registerView(homeMap_.stage()->gameMap(), view);
}

MapObjectRefPtr ProgramHomeMapPort::tileOwner(int x, int y) const {
    GameMap& map = homeMap_.stage()->gameMap();
    const iso::Tile* tile = map.getTileAt(x, y);
    // A point without a tile and a tile without an owner both answer null; the caller cannot tell
    // them apart.
    if (!tile || !tile->owner()) return nullptr;
    return std::dynamic_pointer_cast<MapObjectRef>(map.find(tile->owner()));
}

GridPoint ProgramHomeMapPort::idleGridPoint(int width, int length) const {
    return homeMap_.stage()->gameMap().getIdleGridPoint(width, length);
}

void ProgramHomeMapPort::clearPlayerExpansionMapLayout(GridPoint origin) {
    homeMap_.stage()->gameMap().clearPlayerExpansionMapLayout(origin);
}

std::string ProgramHomeMapPort::areaState() const {
    // The qualified call runs the interface's own body. Unqualified, it would come back to this
    // override and never end.
    return area_ ? area_->areaState() : IHomeMapService::areaState();
}

Player* ProgramHomeMapPort::targetPlayer() const {
    return area_ ? area_->targetPlayer() : IHomeMapService::targetPlayer();
}

void ProgramHomeMapPort::onPetMove(MapObjectRefPtr pet) {
    auto entity = std::dynamic_pointer_cast<iso::IsoMapEntity>(pet);
    // Casting a null pet gives null too, so this test covers a missing controller, a missing pet
    // and a pet view that is no map entity.
    if (!area_ || !entity) {
        GameLog::printError("onPetMove: no area controller or no pet view to place");
        return;
    }
    area_->onPetMove(entity, nullptr);
}

MapObjectRefPtr ProgramHomeMapPort::createPetView(std::shared_ptr<PlayerPet> pet) {
    // Must come before the move below, which hands the pet to the view and leaves this pointer
    // empty.
    if (!pet) return nullptr;
    auto view = std::make_shared<GameIsoPlayerPet>(std::move(pet));
    view->initialize();
    // The hook is optional, and calling an empty std::function throws. The view is returned either
    // way and is not on the map until addObject puts it there.
    if (loadSkin) loadSkin(view);
    return view;
}

void ProgramHomeMapPort::addObject(MapObjectRefPtr view) {
    auto entity = std::dynamic_pointer_cast<iso::IsoMapEntity>(view);
    // The view is tested through the cast, which also catches null, and the stage before its map
    // is reached.
    if (!entity || !homeMap_.stage()) {
        GameLog::printError("addObject: no map view or no home map to put it on");
        return;
    }
    homeMap_.stage()->gameMap().addObject(entity);
}

void ProgramHoverTipPort::updateLabel(const std::string& text) {
    // The interface's body runs first, then the shared tooltip gets the same text; show and hide
    // keep this pairing, so both sides see the same sequence of calls.
    IHoverTipService::updateLabel(text);
    HoverTooltip::getInstance().updateLabel(text);
}

void ProgramHoverTipPort::show() {
    IHoverTipService::show();
    HoverTooltip::getInstance().show();
}

void ProgramHoverTipPort::hide() {
    IHoverTipService::hide();
    HoverTooltip::getInstance().hide();
}

}  // namespace dvk
