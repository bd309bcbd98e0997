// The building action bar, the interim shop and the links of the map-object
// views, as the program connects them to the area controller, the HUD and
// the stand-in screens.
#include "game/GameRootView.h"
#include "game/control/area/AreaController.h"
#include "game/control/cursor/CursorController.h"
#include "game/control/help/FriendHelpWiring.h"
#include "game/control/road/RoadController.h"
#include "game/control/wall/WallController.h"
#include "game/model/ShopItem.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerProp.h"
#include "game/services/GameServices.h"
#include "game/shell/ProgramParts.h"
#include "game/view/gui/shop/ShopHost.h"
#include "game/view/gui/shop/ShopItemPanel.h"
#include "game/util/GameLog.h"
#include "game/view/components/ui/HBox.h"
#include "game/view/gui/GUI.h"
#include "game/view/popup/SmeltEquipmentPopup.h"
#include "game/view/popup/TrainingPopup.h"
#include "game/view/iso/map/BuildingViewLinks.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/iso/map/GameIsoPlayerProp.h"
#include "game/view/iso/map/MapObjectTexts.h"
#include "game/view/iso/map/MapObjectViewLinks.h"
#include "game/view/loot/LootManager.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "game/view/tooltip/BuildingStatusPlate.h"
#include "game/view/context/TextHoverGraphic.h"
#include "game/view/tooltip/TownZoom.h"
#include "iso/IsoStageConstants.h"
#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadPriorities.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/TavroLoadSwf.h"
#include "runtime/Log.h"

namespace dvk {

namespace {

// The action bar's view of a building view; the record outlives the view.
class ClickTipsBuilding : public IClickTipsBuilding {
public:
    // The view is held weakly and the record strongly, so a wrapper the bar still shows neither
    // keeps a removed view on the map nor loses its record.
    ClickTipsBuilding(GameIsoPlayerBuilding& view, std::shared_ptr<PlayerBuilding> record)
        : view_(sharedAs<GameIsoPlayerBuilding>(view)), record_(std::move(record)) {}
    PlayerBuilding& record() override { return *record_; }
    void setFlicker(bool on) override {
        // Once the view is gone the flicker and plate calls do nothing.
        if (auto v = view_.lock()) v->flicker(on);
    }
    // The bar's selection holds the plate back until it lets go.
    void showBuildingStatusIcon() override {
        if (auto v = view_.lock()) v->holdStatusPlateBack(false);
    }
    void hideBuildingStatusIcon() override {
        if (auto v = view_.lock()) v->holdStatusPlateBack(true);
    }
    std::shared_ptr<GameIsoPlayerBuilding> view() const { return view_.lock(); }

private:
    std::weak_ptr<GameIsoPlayerBuilding> view_;
    std::shared_ptr<PlayerBuilding> record_;
};

// Gets from the action bar's interface back to the map view. The result is null for another
// implementation of the interface and also when the view has gone, so callers test it before use.
std::shared_ptr<GameIsoPlayerBuilding> viewOf(IClickTipsBuilding& b) {
    auto* tips = dynamic_cast<ClickTipsBuilding*>(&b);
    return tips ? tips->view() : nullptr;
}

// A text tip as the views hold it.
class TextTip : public IBuildingOverlay {
public:
    explicit TextTip(std::shared_ptr<TextHoverGraphic> tip) : tip_(std::move(tip)) {}
    // Hands the graphic out for the holder to place; this class puts it on no layer itself.
    iso::IsoDisplayObjectPtr display() override { return tip_; }
    void setAlpha(double alpha) override { tip_->container()->setAlpha(alpha); }
    void dispose() override { tip_->dispose(); }

private:
    std::shared_ptr<TextHoverGraphic> tip_;
};

// A status plate puts itself on the overlay layer, so the view gets no
// display of it to place.
class StatusPlate : public IBuildingOverlay {
public:
    // Creating the overlay already shows the plate; dispose() is the matching step that hides it.
    StatusPlate(iso::IsoBuilding& building, StatusPlateKind kind) : plate_(building) {
        plate_.show(kind);
    }
    iso::IsoDisplayObjectPtr display() override { return nullptr; }
    void setAlpha(double alpha) override { plate_.setAlpha(alpha); }
    void dispose() override { plate_.hide(); }

private:
    BuildingStatusPlate plate_;
};

// The plates read the HUD's zoom.
class HudTownZoom : public ITownZoom {
public:
    explicit HudTownZoom(std::weak_ptr<GUI> hud) : hud_(std::move(hud)) {}
    double curZoomValue() const override {
        auto h = hud_.lock();
        // Without a HUD the plates read a zoom of 1 with a minimum of 0, so they still get usable
        // numbers while the HUD is absent.
        return h ? h->curZoomValue() : 1;
    }
    double minZoom() const override {
        auto h = hud_.lock();
        return h ? h->minZoom() : 0;
    }

private:
    std::weak_ptr<GUI> hud_;
};

// The centre of a HUD bar on the stage; none while it is not shown.
std::optional<Point> centreOnStage(const DisplayObjectPtr& bar) {
    // A bar that is not on the display list has no stage and so no meaningful global position. For
    // a bar 120 wide and 30 high the local point converted below is (60, 15).
    if (!bar || !bar->stage()) return std::nullopt;
    return bar->localToGlobal({bar->width() / 2, bar->height() / 2});
}

}  // namespace

// Takes hud as it is at this moment, as weak pointers. It has to run after the HUD is set, since a
// HUD assigned later would not reach the zoom source or the loot targets.
void ProgramParts::connectHudTargets() {
    TownZoom::getInstance().setSource(std::make_shared<HudTownZoom>(hud));
    // Loot drops fly to the HUD bar of their kind.
    std::weak_ptr<GUI> weakHud = hud;
    // The callback asks for the bar's centre each time it is called, so it follows a bar that has
    // moved. It captures only the weak HUD pointer and gives no point once the HUD is gone.
    LootManager::getInstance().attach(homeMap.stage(), rootView->cursorContainer,
                                      [weakHud](LootTarget target) -> std::optional<Point> {
                                          auto h = weakHud.lock();
                                          if (!h) return std::nullopt;
                                          switch (target) {
                                              case LootTarget::CoinBar:
                                                  return centreOnStage(h->coinBar());
                                              case LootTarget::LevelBar:
                                                  return centreOnStage(h->levelBar());
                                              case LootTarget::EnergyBar:
                                                  return centreOnStage(h->energyBar());
                                              case LootTarget::EssenceBar:
                                                  return centreOnStage(h->essenceBar());
                                              case LootTarget::None:
                                                  break;
                                          }
                                          // LootTarget::None ends here, with no point to fly to.
                                          return std::nullopt;
                                      });
}

// Gives a view its real look once its library has loaded: it requests the library, then
// initializes the view a second time when the load completes. Calling it for a null view, one that
// already has its skin or one without an asset URL does nothing, so callers need not check first.
void ProgramParts::skinWhenItArrives(const std::shared_ptr<iso::IsoStaticEntity>& entity) {
    if (!entity || entity->hasSkin() || entity->assetURL().empty()) return;
    // Both are copied now because the view may change its look while the load runs. If it asks for
    // look A and then switches to look B, the arrival of A finds a different cache key and leaves
    // the view alone.
    const std::string url = entity->assetURL(), key = entity->cacheKey();
    auto item = std::make_shared<TavroLoadSwf>(url, TavroLoadPriorities::MAP_PRIORITY);
    // Held weakly so that a pending load does not keep a removed view alive.
    std::weak_ptr<iso::IsoStaticEntity> weak = entity;
    // The listeners are attached before load() is called, so a result that comes during that call
    // is not missed.
    skinLoads_ += item->listen(TavroLoadEvent::LOAD_COMPLETE, [weak, key](Event&) {
        auto e = weak.lock();
        // A view that went or took another look since keeps what it has.
        if (!e || e->disposed() || e->hasSkin() || e->cacheKey() != key) return;
        // The earlier initialize() ran without the library; this one can find the symbol. The skin
        // is tested again afterwards because the library may arrive without that symbol.
        e->initialize();
        if (!e->hasSkin())
            GameLog::print("Couldn't find a definition for symbol: ", key, " in ", e->assetURL(),
                           " (the library has come without it)");
    });
    // Captures only the URL, as a failed load changes nothing on the view.
    skinLoads_ += item->listen(TavroLoadErrorEvent::LOAD_ERROR, [url](Event&) {
        GameLog::printError("the skin library ", url,
                            " did not load; the view keeps its placeholder");
    });
    // The loader holds what it loads weakly.
    skinItems_.push_back(item);
    TavroLoadService::getInstance().load(item);
}

// Fills in the callbacks the shop panel works through, then installs them and publishes the shop
// service. The callbacks read area, hud and homeMap when they are called, so those may be set or
// replaced after this runs.
void ProgramParts::connectShop() {
    // The shop's pick becomes a new view at the free tile, placed (and paid
    // for) through the area controller.
    ShopHost host;
    host.addBuildingToMap = [this](const ShopItem& offer, GridPoint at) {
        // Tested before anything is built, so a missing controller leaves no half-made record or
        // view behind.
        if (!area) return GameLog::printError("shop: no area controller to place ", offer.id);
        auto record = std::make_shared<PlayerBuilding>();
        record->setItemid(std::to_string(offer.item_id));
        record->setDataid(-1);
        record->setIso_x(at.x);
        record->setIso_y(at.y);
        auto view = std::make_shared<GameIsoPlayerBuilding>(record);
        // The tile comes from the shop, the footprint from the view itself. This is done before
        // initialize(), so the view is set up at its final place.
        view->setGrid(at.x, at.y, view->gridWidth(), view->gridLength());
        view->initialize();
        // Asked after initialize(), which may already have found the skin; in that case nothing is
        // loaded.
        skinWhenItArrives(view);
        area->addBuildingToMap(view);
    };
    host.addPropToMap = [this](const ShopItem& offer, GridPoint at) {
        if (!area) return GameLog::printError("shop: no area controller to place ", offer.id);
        auto record = std::make_shared<PlayerProp>();
        record->setItemid(std::to_string(offer.item_id));
        // A prop gets its tile through the record alone, without the setGrid() call that the
        // building above has.
        record->setGridX(at.x);
        record->setGridY(at.y);
        auto view = std::make_shared<GameIsoPlayerProp>(record);
        view->initialize();
        skinWhenItArrives(view);
        area->addPropToMap(view);
    };
    host.homeMapHasBuilding = [this](const std::string& itemId) {
        // Before the home stage exists the answer is false, the same as for a map without the
        // building.
        return homeMap.stage() && !homeMap.stage()->gameMap().getBuildingByItemId(itemId).empty();
    };
    host.registerNamed = [this](const std::string& name, const DisplayObjectPtr& object) {
        if (hud) hud->pushChildMapWithName(name, object);
    };
    host.preloadPicture = [this](const std::string& url) {
        // Shop pictures go through the preloader owned by programSound, the same one its
        // startupComplete() starts.
        programSound.preloader().addFile({url, "picture"});
    };
    // The host is moved away here, so every callback has to be set above this line.
    ShopItemPanel::setHost(std::move(host));
    // Passes a plain pointer, so shop has to stay alive for as long as services may call it.
    services.setShop(&shop);
    // A pet bought in the shop is made after the map was laid out.
    if (mapPort)
        mapPort->loadSkin = [this](const std::shared_ptr<iso::IsoStaticEntity>& e) {
            skinWhenItArrives(e);
        };
}

// Connects the building action bar to the HUD, the stage and the area controller. The row height
// and naming callbacks use hud without a null test, so the HUD has to exist before the bar calls
// them.
void ProgramParts::connectActionBar(double width, double height) {
    BuildingClickTipsHost host;
    host.hud = hud;
    host.stage = &stage;
    host.stageWidth = width;
    host.stageHeight = height;
    host.bottomRowHeight = [this] {
        auto& row = hud->mainUIHbox();
        // Zero while the HUD has no bottom row, so the bar reserves no space for it.
        return row ? row->height() : 0.0;
    };
    host.registerNamed = [this](const std::string& name, const DisplayObjectPtr& object) {
        hud->pushChildMapWithName(name, object);
    };
    host.harvest = [](IClickTipsBuilding& b) {
        if (auto view = viewOf(b)) view->harvest();
    };
    host.openScreen = [this](BuildingScreen screen, IClickTipsBuilding& b) {
        // Smelting and training open their own popups and take no building. The other screens go
        // through openBuildingScreen() with the building, or with null when its view has gone. The
        // cast to void drops the result of open(), as this callback returns nothing.
        if (screen == BuildingScreen::Smelt) return (void)SmeltEquipmentPopup::open();
        if (screen == BuildingScreen::Training) return TrainingPopup::open();
        auto view = viewOf(b);
        openBuildingScreen(screen, view ? sharedAs<MapObjectRef>(*view) : nullptr);
    };
    host.startMove = [this](IClickTipsBuilding& b) {
        auto view = viewOf(b);
        // The same message covers both cases: no area controller, or a view that has gone since
        // the bar was shown.
        if (!area || !view) return GameLog::printError("action bar: no area controller to move");
        area->onBuildingMove(view);
    };
    BuildingClickTips::getInstance().setHost(std::move(host));
}

// Fills the two link singletons through which the map-object views reach the rest of the program.
// Most callbacks capture this, so these parts have to outlive the last call a view makes through
// them.
void ProgramParts::connectViewLinks() {
    connectFriendHelpLinks();
    BuildingViewLinks& b = BuildingViewLinks::getInstance();
    // The bar holds the building it shows weakly; the last one is kept here.
    b.showActionBar = [this](GameIsoPlayerBuilding& view) {
        auto record = view.modelPtr();
        if (!record) return;
        // A new wrapper replaces the last one, which releases the building shown before. It is
        // stored before show() so that the bar's weak hold has an owner from the start.
        shownBuilding_ = std::make_shared<ClickTipsBuilding>(view, record);
        BuildingClickTips::getInstance().show(shownBuilding_);
    };
    b.makeStatusPlate = [](GameIsoPlayerBuilding& view,
                           const std::string& kind) -> BuildingOverlayPtr {
        // Stays None unless the text matches one of the two known plates. Another text is logged
        // and gives null, so the view has to cope with getting no overlay.
        StatusPlateKind k = StatusPlateKind::None;
        if (kind == GameIsoPlayerBuilding::HARVEST_PLATE) k = StatusPlateKind::Harvest;
        if (kind == GameIsoPlayerBuilding::WAITING_PLATE) k = StatusPlateKind::WaittingProducing;
        if (k == StatusPlateKind::None) {
            log::error("status plate: no plate of the kind \"" + kind + "\"");
            return nullptr;
        }
        return std::make_shared<StatusPlate>(view, k);
    };
    b.makeTextTip = [](GameIsoPlayerBuilding& view, const std::string& text, std::uint32_t color,
                       std::uint32_t glow) -> BuildingOverlayPtr {
        // Returned without being placed; a building's view adds the tip to a layer itself, unlike
        // the tip for other map objects below.
        return std::make_shared<TextTip>(
            std::make_shared<TextHoverGraphic>(view, text, color, glow));
    };
    b.markUnderPointer = [this](GameIsoPlayerBuilding& view) {
        homeMap.picking().onOverIsoObject(view);
    };
    b.loadSkin = [this](GameIsoPlayerBuilding& view) {
        // The lock yields the type that owns the shared pointer base, so the cast goes by way of
        // IsoMapEntity. If no shared pointer owns the view the result is null, which
        // skinWhenItArrives() ignores.
        skinWhenItArrives(std::static_pointer_cast<iso::IsoStaticEntity>(
            std::static_pointer_cast<iso::IsoMapEntity>(view.weak_from_this().lock())));
    };
    // Warms the loader's cache for a building's next look.
    b.preload = [](const std::string& url) {
        TavroLoadService::getInstance().load(
            std::make_shared<TavroLoadSwf>(url, TavroLoadPriorities::PRECACHE_PRIORITY));
    };
    b.startPetPlacement = [this](MapObjectRefPtr pet, GameIsoPlayerBuilding& building) {
        // The port passes pets as MapObjectRef, while the area controller wants a map entity. A
        // null pet or one of another type gives null and ends in the log message below.
        auto entity = std::dynamic_pointer_cast<iso::IsoMapEntity>(pet);
        if (!area || !entity) return GameLog::printError("pet placement: no area controller");
        area->onPetMove(entity, sharedAs<iso::IsoMapEntity>(building));
    };

    MapObjectViewLinks& m = MapObjectViewLinks::getInstance();
    m.onPropMove = [this](MapObjectRefPtr prop) {
        auto entity = std::dynamic_pointer_cast<iso::IsoMapEntity>(prop);
        // Without a controller or a map entity the move is dropped silently, where pet placement
        // logs an error.
        if (area && entity) area->onPropMove(entity);
    };
    m.onGarbageMove = [this](MapObjectRefPtr garbage) {
        auto entity = std::dynamic_pointer_cast<iso::IsoMapEntity>(garbage);
        if (area && entity) area->onGarbageMove(entity);
    };
    m.refreshRoads = [this] {
        // Looks up the home stage at each call and uses it without a test, so roads and walls may
        // be refreshed only while a home map is up.
        RoadController::getInstance().refreshRoads(homeMap.stage()->gameMap());
    };
    m.refreshWalls = [this] {
        WallController::getInstance().refreshWalls(homeMap.stage()->gameMap());
    };
    m.productionCursorActive = [] { return CursorController::instance().hasProduceCursor(); };
    // The other views place their tip themselves.
    m.makeTextTip = [](iso::IsoMapEntity& entity, const std::string& text, std::uint32_t color,
                       std::uint32_t glow) -> BuildingOverlayPtr {
        auto tip = std::make_shared<TextHoverGraphic>(entity, text, color, glow);
        // A tip for an entity that is on no stage is still returned, but it is not placed
        // anywhere.
        if (auto* stage = entity.isoStage()) {
            stage->addObject(tip, iso::IsoStageConstants::OVERLAY_SCENE);
            // Set along with the added tip, so that the stage knows its overlay scene has changed.
            stage->overlaySceneDirty = true;
        }
        return std::make_shared<TextTip>(tip);
    };
    // The raid gate's popups: connectRaid.
}

}  // namespace dvk
