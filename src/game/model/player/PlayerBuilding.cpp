/*
 * Tracks an owned building's construction steps and production clock, and derives its state from
 * them. The static record is looked up by itemid() on demand, and product_id read against it gives
 * the product and its duration. Production has no running counter: updatetime() holds the start in
 * milliseconds, and the period ending at start plus duration is cached on first read.
 * startProduce() and harvest() change the product and restart the clock, while the queries combine
 * placement, steps and time left. derivedState() only computes a state; setState() stores one and
 * notifies listeners.
 */
#include "game/model/player/PlayerBuilding.h"

#include <algorithm>
#include <cmath>

#include "game/model/Building.h"
#include "game/model/Pet.h"
#include "game/model/PetUpgradeCost.h"
#include "game/model/Product.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelClock.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/ModelText.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuildingStateChangeEvent.h"
#include "game/model/player/PlayerTech.h"
#include "game/util/GameLog.h"

namespace dvk {

std::int32_t PlayerBuilding::NEW_PLAYER_BUILDING_COUNTER = 0;

namespace {

constexpr double kConstructTimeMs = 2000;  // a construction step's period
constexpr double kHarvestTimeMs = 1000;    // a harvest's period

}  // namespace

// Built once, on the first call. construct_step, product_id and state go through their setters, so
// filling in a different state also sends the change event.
const FieldTable<PlayerBuilding>& PlayerBuilding::fields() {
    static const FieldTable<PlayerBuilding> table = [] {
        FieldTable<PlayerBuilding> t;
        t.inherit(AbstractGamePlayerAssectObject::fields())
            .setter<std::int32_t>("construct_step",
                                  [](PlayerBuilding& b, std::int32_t v) { b.setConstruct_step(v); })
            .setter<std::string>("product_id", [](PlayerBuilding& b,
                                                  std::string v) { b.setProduct_id(std::move(v)); })
            .field("office", &PlayerBuilding::office)
            .field("content", &PlayerBuilding::content)
            .setter<std::string>("state", [](PlayerBuilding& b, std::string v) { b.setState(v); })
            .field("isBuilding", &PlayerBuilding::isBuilding)
            .field("witherStartedTime", &PlayerBuilding::witherStartedTime);
        return t;
    }();
    return table;
}

PlayerBuilding::PlayerBuilding() : AbstractGamePlayerAssectObject(++NEW_PLAYER_BUILDING_COUNTER) {}

std::int32_t PlayerBuilding::level() const {
    return level_ == 0 ? 1 : level_;
}

// The stored count is cut only on reading: 7 stored with a total of 5 reads as 5. Without a record
// there is no total to cut to, so the raw count is returned.
std::int32_t PlayerBuilding::construct_step() const {
    if (!building()) return constructStep_;
    return std::min(constructStep_, total_construct_step());
}

void PlayerBuilding::setState(const std::string& value) {
    if (value == state_) return;
    // The old value is copied before the overwrite because the event carries both. The new one is
    // stored before dispatch, so a listener that calls state() already sees it.
    std::string before = state_;
    state_ = value;
    PlayerBuildingStateChangeEvent e(before, state_);
    dispatchEvent(e);
}

const Building* PlayerBuilding::building() const {
    const Building* record = lookups::building(itemid());
    if (!record) GameLog::print("Unable to find a building with id: ", id());
    return record;
}

std::string PlayerBuilding::base_cache_key() const {
    const Building* record = building();
    return record ? record->base_cache_key : std::string();
}

std::int32_t PlayerBuilding::total_construct_step() const {
    const Building* record = building();
    return record ? record->total_construct_step : 0;
}

bool PlayerBuilding::isConstructing() const {
    if (!building()) return false;
    return construct_step() < total_construct_step();
}

bool PlayerBuilding::isConstructionComplete() const {
    return isPlaced() && construct_step() >= total_construct_step();
}

// Callers test the result as a bool; it stays empty when nothing is set, the record is missing or
// an academy id does not parse.
BuildingProduct PlayerBuilding::product() const {
    BuildingProduct result;
    if (productId_ == "0" || productId_.empty()) return result;
    const Building* record = building();
    if (!record) return result;
    if (record->type() == Building::ACADEMY) {
        auto parts = splitText(productId_, '_');
        if (parts.size() < 2) return result;
        const Pet* pet = lookups::pet(parts[0]);
        if (!pet) return result;
        auto costs = splitText(pet->upgrade_cost, ',');
        // The number after the underscore counts from 1 into the pet's cost list: with "a,b,c", 2
        // picks index 1, "b". The check keeps 0 or 4 from indexing outside it.
        std::int32_t n = textToInt(parts[1]);
        if (n < 1 || n > static_cast<std::int32_t>(costs.size())) return result;
        result.upgradeCost = lookups::petUpgradeCost(costs[static_cast<std::size_t>(n - 1)]);
        return result;
    }
    result.product = lookups::product(productId_);
    return result;
}

// With now at 10000, a start of 4000 and a duration of 9000, the period runs from 10000 to 13000.
// It is then reused until harvest() or setProductionTimePeriod() replaces it.
TimePeriod PlayerBuilding::productionTimePeriod() {
    if (!productionPeriod_) {
        double now = serverNowMs();
        // Written as a negation so that NaN, like zero or a negative start, is replaced by now
        // before the end is computed.
        if (!(updatetime() > 0)) setUpdatetimeMs(now);
        BuildingProduct p = product();
        double duration = p ? p.durationMs() : 0;
        productionPeriod_ = TimePeriod(now, updatetime() + duration);
    }
    return *productionPeriod_;
}

double PlayerBuilding::timeLeftMs() {
    return productionTimePeriod().timeLeft();
}

bool PlayerBuilding::isProducing() const {
    auto* self = const_cast<PlayerBuilding*>(this);  // the period is a cache
    // These checks come first so that an idle, unplaced or unfinished building does not create a
    // cached period just by being asked.
    if (!product() || !isPlaced() || isConstructing() || productId_ == "0") return false;
    return self->timeLeftMs() > 0;
}

bool PlayerBuilding::isProductingHalfPassed() const {
    if (!isProducing()) return false;
    auto* self = const_cast<PlayerBuilding*>(this);
    // For a 10000 ms product this turns true below 5000 ms left; at exactly 5000 it is still
    // false.
    return self->timeLeftMs() < product().durationMs() / 2;
}

bool PlayerBuilding::isReadyToHarvest() const {
    if (!isPlaced() || isConstructing() || !product()) return false;
    auto* self = const_cast<PlayerBuilding*>(this);
    return self->timeLeftMs() <= 0;
}

// Houses, governments and heroes never wait for an order. The product id must be exactly "0", and
// dataid() must be positive.
bool PlayerBuilding::isWaittingProducing() const {
    const Building* record = building();
    if (record) {
        const std::string type = record->type();
        if (type == "house" || type == "government" || type == "hero") return false;
    }
    return isPlaced() && !isConstructing() && productId_ == "0" && dataid() > 0;
}

TimePeriod PlayerBuilding::constructionTimePeriod() const {
    double now = serverNowMs();
    return TimePeriod(now, now + kConstructTimeMs);
}

TimePeriod PlayerBuilding::harvestTimePeriod() const {
    double now = serverNowMs();
    return TimePeriod(now, now + kHarvestTimeMs);
}

const Pet* PlayerBuilding::outputItem() const {
    BuildingProduct p = product();
    if (!p || p.type() != "pet") return nullptr;
    return lookups::pet(p.mapItemId());
}

const ShopItem* PlayerBuilding::shopItem() const {
    return lookups::shopItemByItemId(itemid());
}

std::int32_t PlayerBuilding::sellMoneyValue() const {
    const Building* record = building();
    return record ? record->coin_destroy : 0;
}

// The match is case-sensitive and may fall anywhere in the name.
bool PlayerBuilding::isShipyard() const {
    const Building* record = building();
    return record && record->name.find("Sea") != std::string::npos;
}

void PlayerBuilding::startProduce(const std::string& productId) {
    productId_ = productId;
    double shift = 0;
    const Player* active = GameObjectManager::getInstance().activePlayer();
    const PlayerTech* tech =
        active ? active->getTechById(PlayerTech::PRODUCTION_HEAD_START) : nullptr;
    if (tech) {
        const Product* record = lookups::product(productId);
        if (record) {
            // The head start is a share of the output time in whole seconds: 90 s at 0.25 gives
            // 22.5, cut to 22, so the clock starts 22000 ms in the past.
            double seconds =
                std::trunc(static_cast<double>(record->second_to_output) * tech->getTechValue());
            if (std::isfinite(seconds)) shift = seconds * 1000;
        }
    }
    setUpdatetimeMs(serverNowMs() - shift);
}

// The period must be dropped along with the product, or the next order would be measured against
// the old end time.
void PlayerBuilding::harvest() {
    productId_ = "0";
    setUpdatetimeMs(serverNowMs());
    productionPeriod_.reset();
}

void PlayerBuilding::speedUp() {
    BuildingProduct p = product();
    double duration = p ? p.durationMs() : 0;
    // The step is a fifth of the full duration, not of the time left, rounded down: 10001 ms gives
    // 2000.
    setUpdatetimeMs(updatetime() - std::floor(0.2 * duration));
}

// The first match wins, so construction hides every later state, and a negative id is reported as
// not placed before harvesting is considered. When nothing matches, the stored state is kept.
std::string PlayerBuilding::derivedState() {
    if (isConstructing()) return CONSTRUCTING;
    if (isWaittingProducing()) return WAITTING_PRODUCING;
    if (isProducing())
        return itemid() == FARM_ITEM_ID && isProductingHalfPassed() ? HALF_PRODUCTING : PRODUCING;
    if (id() < 0) return NOT_PLACED;
    if (isWithered()) return WITHERED;
    if (isReadyToHarvest()) return HARVESTABLE;
    return state_;
}

}  // namespace dvk
