// The building view's base: binding to the record, following its state, the
// farm's growth overlay, the events and disposal.
#include "game/view/iso/map/GameIsoPlayerBuilding.h"

#include <cmath>

#include "game/control/area/PlayerBuildingManager.h"
#include "game/model/Building.h"
#include "game/model/Product.h"
#include "game/model/player/ModelClock.h"
#include "game/model/player/PlayerBuildingStateChangeEvent.h"
#include "game/services/GameServices.h"
#include "game/util/MapConfig.h"
#include "game/view/effect/BuildingConstruct2x2.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerBuildingEvent.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/Clip.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

GameIsoPlayerBuilding::GameIsoPlayerBuilding(std::shared_ptr<PlayerBuilding> model)
    : GameIsoPlayerView(model), bound_(std::move(model)) {
    // Each skin made registers the record and refreshes the farm overlay;
    // the first one after creation also redraws from the current state.
    readyListener_ = listenReady([this](Event&) { onSkinReady(); });
    if (bound_) takeFootprint(*this, bound_->building());
    listenToRecord();
    setMouseEvents(true);
}

GameIsoPlayerBuilding::~GameIsoPlayerBuilding() = default;

void GameIsoPlayerBuilding::listenToRecord() {
    // The old listener goes first, so repeated calls, as from resumeProduction, leave one listener
    // and one reaction per change.
    stateListener_.dispose();
    if (!bound_) return;
    stateListener_ = bound_->listen(PlayerBuildingStateChangeEvent::CHANGE, [this](Event& e) {
        auto* change = dynamic_cast<PlayerBuildingStateChangeEvent*>(&e);
        onStateChange(change ? change->oldState : std::string());
    });
}

void GameIsoPlayerBuilding::setModel(std::shared_ptr<PlayerBuilding> record) {
    // With no record the base view keeps the model it had. Only bound_ becomes null, which is what
    // the methods here test before they work.
    stateListener_.dispose();
    // The entity and the map-object port read the new record too.
    if (record) GameIsoPlayerView::setModel(record);
    bound_ = std::move(record);
    listenToRecord();
}

void GameIsoPlayerBuilding::onSkinReady() {
    if (disposed_) return;
    // The record is registered only once a skin exists; dispose takes it out of the manager again.
    if (hasSkin() && bound_) PlayerBuildingManager::getInstance().add(bound_);
    loadFarmGrowingPerform();
    if (!firstReadySeen_) {
        firstReadySeen_ = true;
        refreshState();
    }
}

void GameIsoPlayerBuilding::refreshState() {
    // The current state is passed as the old one, so a plain redraw can never match the step from
    // CONSTRUCTING to PRODUCING and announce a finished construction.
    if (bound_) onStateChange(bound_->state());
}

void GameIsoPlayerBuilding::onAddedToIsoStage() {
    if (!bound_) return;
    const std::string state = bound_->state();
    // Old and new state are equal here, which tells the record's listeners to look again without a
    // real change. The direct refresh after it also serves a view whose own listener
    // pauseProduction has dropped.
    PlayerBuildingStateChangeEvent same(state, state);
    bound_->dispatchEvent(same);
    refreshState();
}

void GameIsoPlayerBuilding::onStateChange(const std::string& oldState) {
    if (disposed_ || !bound_) return;
    // Activity and the plate are reset before the state is looked at. Only PRODUCING turns
    // activity on again, and the plate is chosen afresh at the end, so nothing of the previous
    // state lingers.
    setActive(false);
    hideBuildingStatusIcon();
    const std::string& state = bound_->state();
    if (state == PlayerBuilding::PRODUCING) {
        if (oldState == PlayerBuilding::CONSTRUCTING)
            dispatch(GameIsoPlayerBuildingEvent::CONSTRUCTION_FINISH);
        dispatch(GameIsoPlayerBuildingEvent::PRODUCTION_START);
        loadFarmGrowingPerform();
        setActive(true);
    } else if (state == PlayerBuilding::WAITTING_PRODUCING) {
        loadFarmGrowingPerform();
        dispatch(GameIsoPlayerBuildingEvent::WAITTING_PRODUCING);
    } else if (state == PlayerBuilding::HARVESTABLE) {
        dispatch(GameIsoPlayerBuildingEvent::PRODUCTION_FINISH);
        loadFarmGrowingPerform();
        dispatch(GameIsoPlayerBuildingEvent::WITHER_START);
    } else if (state == PlayerBuilding::WITHERED) {
        dispatch(GameIsoPlayerBuildingEvent::WITHER_FINISH);
    } else if (state == PlayerBuilding::HALF_PRODUCTING) {
        loadFarmGrowingPerform();
        dispatch(GameIsoPlayerBuildingEvent::HALF_PRODUCTING);
    }
    showBuildingStatusIcon();
}

void GameIsoPlayerBuilding::startProduction() {
    if (!bound_) return;
    // The start time is rounded up to a whole second: 12,345 ms becomes 13,000 ms. It is set
    // before the state, so code reacting to PRODUCING reads the new time.
    bound_->setUpdatetimeMs(std::ceil(serverNowMs() / 1000) * 1000);
    bound_->setState(PlayerBuilding::PRODUCING);
    bound_->setProductionTimePeriod(std::nullopt);
    dispatch(GameIsoPlayerBuildingEvent::PRODUCTION_START);
}

void GameIsoPlayerBuilding::startConstruction() {
    log::debug("startConstruction called on: " + toString());
    services().sound().playSoundFX("construct_building");
    if (bound_) bound_->setState(PlayerBuilding::CONSTRUCTING);
    dispatch(GameIsoPlayerBuildingEvent::CONSTRUCTION_START);
}

void GameIsoPlayerBuilding::pauseProduction() {
    log::debug("pauseProduction called on: " + toString());
    // Only the view stops following; the record's state can still change meanwhile.
    // resumeProduction listens again and redraws from whatever state it then finds.
    stateListener_.dispose();
}

void GameIsoPlayerBuilding::resumeProduction() {
    listenToRecord();
    refreshState();
}

void GameIsoPlayerBuilding::onDataIdArrived() {
    if (disposed_ || !bound_) return;
    const std::string key = cacheKeyFor(*bound_);
    // The cache key is built from the record, the server id included. An equal key means the look
    // is already right and needs no rebuild.
    if (key == cacheKey()) return;
    setCacheKey(key);
    initialize();
    fetchSkinIfMissing();
}

void GameIsoPlayerBuilding::fetchSkinIfMissing() {
    if (hasSkin()) return;
    auto& load = BuildingViewLinks::getInstance().loadSkin;
    if (load) load(*this);
}

// --- the farm's growth overlay

bool GameIsoPlayerBuilding::isFarm() const {
    return bound_ && bound_->itemid() == PlayerBuilding::FARM_ITEM_ID;
}

// Readiness is tested before growth, and product id "0" stands for no product. For a product named
// Wheat the keys run from Farm_Seed_SW in the first half through Wheat_Growing_SW to Wheat_SW when
// ripe.
std::string GameIsoPlayerBuilding::farmStatusKey() const {
    if (!bound_ || bound_->product_id() == "0") return {};
    BuildingProduct p = bound_->product();
    if (!p.product) return {};
    if (bound_->isReadyToHarvest()) return p.product->name + "_SW";
    if (bound_->isProducing())
        return bound_->isProductingHalfPassed() ? p.product->name + "_Growing_SW" : "Farm_Seed_SW";
    return {};
}

void GameIsoPlayerBuilding::loadFarmGrowingPerform() {
    if (!isFarm()) return;
    if (bound_->product_id() == "0") {
        removeFarmOverlay();
        return;
    }
    const std::string key = farmStatusKey();
    // An empty key leaves the present overlay standing; only product id "0" clears it on purpose.
    if (key.empty()) return;
    // The old overlay goes before the symbol is looked up, so a missing symbol leaves a bare field
    // and not the crop of an earlier stage.
    removeFarmOverlay();
    if (!SymbolRegistry::global().has(key)) {
        log::info(
            "Couldn't find a definition for symbol: " + key + " in " +
            MapConfig::fillTemplate(MapConfig::getInstance().getValue("building_assets_url"), key));
        return;
    }
    DisplayObjectPtr overlay = SymbolRegistry::global().create(key);
    if (!overlay) return;
    // The overlay is drawn in the skin symbol's own space: it moves by the
    // skin's anchor, as the skin does.
    overlay->setX(-assetX());
    overlay->setY(-assetY());
    // Without this the overlay could take the pointer from the building it lies on.
    overlay->setMouseEnabled(false);
    if (auto* clip = dynamic_cast<Clip*>(overlay.get())) clip->gotoAndStop(1);
    spritesContainer()->addChild(overlay);
    farmOverlay_ = std::move(overlay);
    farmKey_ = key;
}

void GameIsoPlayerBuilding::removeFarmOverlay() {
    if (farmOverlay_) {
        if (farmOverlay_->parent()) farmOverlay_->parent()->removeChild(farmOverlay_.get());
        farmOverlay_.reset();
    }
    // The key is cleared together with the overlay, so a non-empty key means that an overlay is in
    // place.
    farmKey_.clear();
}

// --- kinds and modes

std::string GameIsoPlayerBuilding::buildingType() const {
    const Building* b = bound_ ? bound_->building() : nullptr;
    return b ? b->type() : std::string();
}

bool GameIsoPlayerBuilding::nameHas(const char* part) const {
    const Building* b = bound_ ? bound_->building() : nullptr;
    return b && b->name.find(part) != std::string::npos;
}

int GameIsoPlayerBuilding::isInOffice() const {
    if (!isGoverment() || !bound_ || !bound_->office.isArray()) return -1;
    const Player* me = activePlayer();
    if (!me) return -1;
    // The result is an index into the office list, or -1 for no seat. The loop does not stop at a
    // match, so the last one wins: matches at 0 and 2 give 2.
    int found = -1;
    for (std::size_t i = 0; i < bound_->office.size(); ++i)
        if (bound_->office[i]["fgameuid"].toString() == me->gameuid) found = static_cast<int>(i);
    return found;
}

bool GameIsoPlayerBuilding::atHome() {
    return services().map().controllerState() == "HOME";
}

bool GameIsoPlayerBuilding::visitingFriend() {
    return services().map().controllerState() == "NEIGHBOR";
}

bool GameIsoPlayerBuilding::invading() {
    const std::string s = services().map().controllerState();
    return s == "INVADE" || s == "INVADE_COLLECT";
}

GameIsoStage* GameIsoPlayerBuilding::gameStage() const {
    // Null when the view is on no stage or on one of another class, so callers need a path without
    // it.
    return dynamic_cast<GameIsoStage*>(isoStage());
}

std::shared_ptr<IWorkOrderTarget> GameIsoPlayerBuilding::asWorkTarget() {
    auto self = weak_from_this().lock();
    if (!self) return nullptr;
    // This pointer shares ownership with the view but points at its work-order base, so holding
    // the target keeps the whole view alive. It is null while no shared pointer owns the view, as
    // during construction.
    return std::shared_ptr<IWorkOrderTarget>(self, static_cast<IWorkOrderTarget*>(this));
}

MapObjectRefPtr GameIsoPlayerBuilding::asMapObject() {
    auto self = weak_from_this().lock();
    if (!self) return nullptr;
    return MapObjectRefPtr(self, static_cast<MapObjectRef*>(this));
}

// --- life

void GameIsoPlayerBuilding::upgrade() {
    if (!bound_ || !(isHouse() || isGoverment())) return;
    setCacheKey(cacheKeyFor(*bound_));
    initialize();
    fetchSkinIfMissing();
}

void GameIsoPlayerBuilding::showMoveEffect() {
    BuildingConstruct2x2::shared().playUnder(*this);
}

void GameIsoPlayerBuilding::removeModelFromPlayer(int dataid) {
    if (Player* p = activePlayer()) p->removeBuildingByDataId(dataid);
}

void GameIsoPlayerBuilding::dispose() {
    if (disposed_) return;
    // The flag is set before the teardown, so a state or skin callback set off by it returns at
    // once.
    disposed_ = true;
    hideBuildingStatusIcon();
    showDefendedTip(false);
    hideHelpConfirm();
    dropHoverCursor();
    removeFarmOverlay();
    stateListener_.dispose();
    readyListener_.dispose();
    // The record is still needed here to find its entry, so it is released afterwards. The
    // instance check avoids creating the manager just to remove something from it.
    if (bound_ && PlayerBuildingManager::hasInstance())
        PlayerBuildingManager::getInstance().remove(bound_.get());
    bound_.reset();
    GameIsoPlayerView::dispose();
}

}  // namespace dvk
