#pragma once
// The interaction state of the shown map: what a click on the map means now
// (play at home, a friend's map, the destroy and move modes, one object
// being placed, the map hidden behind a battle). A placing state runs a
// placement sub-controller, the invasion state the run's one invasion area
// choice and the expansion state a new block choice (its SELECTED returns
// home); the area controller starts and ends them,
// announces every change, and carries out what the placement ends in: the
// purchase of a new object, or the server move of one on the map. It is
// the one way in for every part that places or moves a map object.
//
// Mended against the plain rules: an unknown state is refused before
// anything changes; a purchase checks every currency it takes and lists the
// object only after the check; a purchase the server refuses (or answers
// without an id) gives back what it took and removes the object.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/control/area/AreaControllerPorts.h"
#include "game/control/area/ControllerBase.h"
#include "game/model/player/ResourceChange.h"
#include "game/services/IAreaStateService.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class GameIsoStage;
class MapObjectPlacementEvent;
class MapObjectRef;
class Player;
class Stage;
struct ShopItem;
namespace iso {
class IsoMapEntity;
}

class AreaController : public EventDispatcher, public IAreaStateService {
public:
    using EntityPtr = std::shared_ptr<iso::IsoMapEntity>;
    using State = std::optional<std::string>;

    static constexpr const char* HOME = "HOME";
    static constexpr const char* NEIGHBOR = "NEIGHBOR";
    static constexpr const char* INVADE = "INVADE";
    static constexpr const char* INVADE_COLLECT = "INVADE_COLLECT";
    static constexpr const char* EXPASION = "EXPASION";
    static constexpr const char* PLACING_BUILDING = "PLACING_BUILDING";
    static constexpr const char* PLACING_PROP = "PLACING_PROP";
    static constexpr const char* PLACING_PET = "PLACING_PET";
    static constexpr const char* PLACING_GARBAGE = "PLACING_GARBAGE";
    static constexpr const char* CLEAR = "CLEAR";
    static constexpr const char* READY_PLACING = "READY_PLACING";
    static constexpr const char* IDLE = "IDLE";

    AreaController(GameIsoStage& stage, Stage& displayStage, PlacementPorts ports = {});
    ~AreaController() override;
    AreaController(const AreaController&) = delete;
    AreaController& operator=(const AreaController&) = delete;

    static bool isKnownState(const std::string& state);

    const State& state() const { return state_; }
    const State& oldState() const { return oldState_; }
    ControllerBase* currentController() const { return current_.get(); }
    bool isPlacingMapObject() const;

    // A value equal to the current state changes nothing.
    void setState(const std::string& state);
    // Returns false (and changes nothing) for a state that is not known.
    bool updateState(State state, Event* trigger = nullptr);

    // Records the player whose map is shown.
    void start(Player* player) { owner_ = player; }
    // Ends the current sub-controller; the state becomes none.
    void stop();
    // Stops and lets go of the controllers that ended.
    void dispose();

    // --- placement of a bought object (paid for when placed)
    void addBuildingToMap(EntityPtr building);
    void addPropToMap(EntityPtr prop);
    void addPetToMap(EntityPtr pet);
    // --- moves of objects on the map; each first cancels a running placement
    void onBuildingMove(EntityPtr building);
    // With a building: a pet recruited there is placed for the first time.
    void onPetMove(EntityPtr pet, EntityPtr building = nullptr);
    void onPropMove(EntityPtr prop);
    void onGarbageMove(EntityPtr garbage);
    // Cancels the running placement, if any.
    void cancelPlacement();

    void startExpansionMap(int coinCost = -1, int bondCost = 0);
    int expansionCoinCost() const { return expansionCoin_; }
    int expansionBondCost() const { return expansionBond_; }

    // The coin, essence and points prices, with the shortage prompt.
    bool checkShopItem(const ShopItem& item);
    // Every currency a purchase of that kind takes from the active player.
    static ResourceChange purchaseCost(const ShopItem& item, bool pet);

    bool isMapObjectBeingPurchased() const { return purchasing_; }
    void setMapObjectBeingPurchased(bool v) { purchasing_ = v; }
    void clearMapObjectBeingPurchased() { purchasing_ = false; }
    bool isNeighborArea() const { return areaType_ == NEIGHBOR; }
    void startGameInArea() {}

    // IAreaStateService: the empty text while the state is none.
    std::string areaState() const override { return state_.value_or(""); }
    Player* targetPlayer() const override { return owner_; }

    PlacementPorts& ports() { return ports_; }

private:
    void placeObject(const char* state, EntityPtr object, EntityPtr building, bool purchase,
                     bool addToMap);
    void onOutcome(MapObjectPlacementEvent& e);
    void onPlaced(MapObjectPlacementEvent& e, MapObjectRef& view);
    void onCanceled(MapObjectPlacementEvent& e, MapObjectRef* view);
    void offerNextProp(MapObjectRef& placed);
    // The purchases; each answers whether the object stays on the map.
    bool buyBuilding(const EntityPtr& entity, MapObjectRef& view);
    // After a bought object is placed: the tutorial step after the one the
    // shop's closing stopped, when that step named the object.
    void resumeTutorialAfterPurchase(const std::string& itemId);
    bool buyProp(const EntityPtr& entity, MapObjectRef& view);
    bool buyPet(const EntityPtr& entity, MapObjectRef& view);
    bool takeCost(const ShopItem* item, bool pet, const EntityPtr& entity, ResourceChange& taken);
    void removeObject(const EntityPtr& entity);
    void redrawHoverEachFrame(bool on);
    void cameraStart();
    void cameraStop();

    GameIsoStage& stage_;
    Stage& display_;
    PlacementPorts ports_;
    State state_, oldState_ = std::string(HOME);
    std::shared_ptr<ControllerBase> current_;
    // Ended while sending an outcome; kept until that dispatch is over.
    std::vector<std::shared_ptr<ControllerBase>> retired_;
    bool purchasing_ = false;
    int expansionCoin_ = -1, expansionBond_ = 0;
    Player* owner_ = nullptr;
    std::string areaType_ = HOME;
    ListenerHandle hoverFrames_;
};

}  // namespace dvk
