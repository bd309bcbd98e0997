#pragma once
// An owned building: construction steps and the production clock with its
// derived states.

#include <cstdint>
#include <optional>
#include <string>

#include "game/model/player/AbstractGamePlayerAssectObject.h"
#include "game/model/player/BuildingProduct.h"
#include "game/util/TimePeriod.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

struct Building;
struct Pet;
struct ShopItem;

class PlayerBuilding : public AbstractGamePlayerAssectObject, public EventDispatcher {
public:
    static constexpr const char* kClassName = "PlayerBuilding";
    static const FieldTable<PlayerBuilding>& fields();

    static constexpr const char* CONSTRUCTING = "PlayerBuilding.CONSTRUCTING";
    static constexpr const char* HARVESTABLE = "PlayerBuilding.HARVESTABLE";
    static constexpr const char* NOT_PLACED = "PlayerBuilding.NOT_PLACED";
    static constexpr const char* WAITTING_PRODUCING = "PlayerBuilding.WAITTING_PRODUCING";
    static constexpr const char* PRODUCING = "PlayerBuilding.PRODUCING";
    static constexpr const char* HALF_PRODUCTING = "PlayerBuilding.HALF_PRODUCTING";
    static constexpr const char* WITHERED = "PlayerBuilding.WITHERED";
    static constexpr const char* OPEN = "PlayerBuilding.OPEN";
    static constexpr const char* START_DEFENSE = "PlayerBuilding.START_DEFENSE";
    static constexpr const char* WAIT_OPEN_DEFENSE = "PlayerBuilding.WAIT_OPEN_DEFENSE";
    static constexpr const char* MARKET_PET_TYPE = "pet";
    static constexpr const char* MARKET_SOURCE_TYPE = "source";
    static constexpr const char* FARM_ITEM_ID = "220001";

    // Client serials: 1, 2, 3, ...
    static std::int32_t NEW_PLAYER_BUILDING_COUNTER;

    PlayerBuilding();

    // Construction steps done, never above the record's total.
    std::int32_t construct_step() const;
    void setConstruct_step(std::int32_t v) { constructStep_ = v; }

    // "0" = nothing; an academy's is "<pet item id>_<n>".
    const std::string& product_id() const { return productId_; }
    void setProduct_id(std::string v) { productId_ = std::move(v); }

    Value office;   // office slots of a government building
    Value content;  // held
    bool isBuilding = false;
    double witherStartedTime = 0;

    // A level of 0 reads (and is stored) as 1.
    std::int32_t level() const override;

    const std::string& state() const { return state_; }
    // Stores a different value and sends PlayerBuildingStateChangeEvent.
    void setState(const std::string& value);

    // The static record, or null (logged).
    const Building* building() const;
    std::string base_cache_key() const override;
    std::int32_t total_construct_step() const;
    bool isPlaced() const { return gridX() >= 0 && gridY() >= 0; }
    bool isConstructing() const;
    bool isConstructionComplete() const;
    BuildingProduct product() const;
    bool isProducing() const;
    bool isProductingHalfPassed() const;
    bool isReadyToHarvest() const;
    bool isWaittingProducing() const;
    bool isWithered() const { return false; }

    // The cached production period, made on first read.
    TimePeriod productionTimePeriod();
    void setProductionTimePeriod(std::optional<TimePeriod> period) { productionPeriod_ = period; }
    bool hasCachedProductionPeriod() const { return productionPeriod_.has_value(); }
    TimePeriod constructionTimePeriod() const;
    void setConstructionTimePeriod(std::optional<TimePeriod> period) {
        constructionPeriod_ = period;
    }
    TimePeriod harvestTimePeriod() const;

    // The pet of a pet product, or null.
    const Pet* outputItem() const;
    const ShopItem* shopItem() const;
    std::int32_t sellMoneyValue() const;
    bool isShipyard() const;
    std::int32_t harvestValue() const { return 3; }
    bool hasBeenLooted() const { return true; }
    bool isLootable() const { return true; }

    void startProduce(const std::string& productId);
    void harvest();
    void speedUp();

    // The state the building-state ticker derives now.
    std::string derivedState();

    std::string toString() const { return "Player Building " + std::to_string(id()); }

private:
    double timeLeftMs();

    std::int32_t constructStep_ = 0;
    std::string productId_ = "0";
    std::string state_ = NOT_PLACED;
    std::optional<TimePeriod> productionPeriod_;
    std::optional<TimePeriod> constructionPeriod_;
};

}  // namespace dvk
