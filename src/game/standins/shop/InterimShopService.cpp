#include "game/standins/shop/InterimShopService.h"

#include <algorithm>
#include <string>

#include "game/business/ProduceBuildingCommand.h"
#include "game/model/Building.h"
#include "game/model/Product.h"
#include "game/model/Prop.h"
#include "game/model/ShopItem.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/GameUtils.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/services/GameServices.h"
#include "game/services/IHomeMapService.h"
#include "game/services/IPopupService.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/view/popup/PopupManager.h"
#include "runtime/Log.h"

namespace dvk {

namespace {

constexpr const char* kProduceSymbol = "dvk.gameUI.InterimProducePanel";

// "150 coin, 3 points": each price above 0 with the text of its name.
std::string priceText(const AbstractStaticGameObject& row, std::int32_t energy = 0) {
    std::string out;
    auto add = [&](std::int32_t amount, const char* key) {
        if (amount <= 0) return;
        if (!out.empty()) out += ", ";
        out += std::to_string(amount) + " " + AppConfig::text.getValue(key);
    };
    add(row.coin_cost, "coin");
    add(row.essence_cost, "essence");
    add(row.wood_cost, "wood");
    add(row.cash_cost, "points");
    add(energy, "energy");
    return out;
}

std::vector<std::string> splitIds(const std::string& text) {
    std::vector<std::string> out;
    std::string part;
    for (char c : text + ",") {
        if (c != ',') {
            part += c;
            continue;
        }
        bool seen = false;
        for (const auto& o : out) seen = seen || o == part;
        if (!part.empty() && part != "0" && !seen) out.push_back(part);
        part.clear();
    }
    return out;
}

}  // namespace

std::vector<InterimRow> InterimShopService::produceRows(const MapObjectRefPtr& view) {
    std::vector<InterimRow> rows;
    auto* record = view ? dynamic_cast<PlayerBuilding*>(&view->record()) : nullptr;
    const Building* building = record ? record->building() : nullptr;
    if (!building) {
        GameLog::printError("interim production: the view shows no building");
        return rows;
    }
    for (const std::string& id : splitIds(building->input_id)) {
        const Product* product = lookups::product(id);
        if (!product) {
            GameLog::printError("interim production: building ", building->id, " lists product ",
                                id, ", which is no row");
            continue;
        }
        rows.push_back({AppConfig::text.getValue(product->name),
                        priceText(*product, product->power_cost),
                        [view, id] { produce(view, id); }});
    }
    return rows;
}

void InterimShopService::openProduce(MapObjectRefPtr building) {
    show(Popup::create<InterimListPopup>(kProduceSymbol, AppConfig::text.getValue("produce"),
                                         produceRows(building)));
}

bool InterimShopService::produce(const MapObjectRefPtr& view, const std::string& productId) {
    auto* record = view ? dynamic_cast<PlayerBuilding*>(&view->record()) : nullptr;
    const Product* product = lookups::product(productId);
    if (!record || !product) {
        GameLog::printError("interim production: no building or no product ", productId);
        return false;
    }
    // A product above the building's level waits for an upgrade, as the
    // production screen's locked cells say; the gateway refuses it as well.
    if (record->level() < product->building_level) {
        const Building* building = record->building();
        ConfirmRequest ask;
        ask.message = AppConfig::text.getText(
            "requiresBuildingLevel", building ? AppConfig::text.getValue(building->name) : "",
            product->building_level);
        services().popups().showConfirm(std::move(ask), true, IPopupService::IMMEDIATE);
        return false;
    }
    auto& registry = GameObjectManager::getInstance();
    ResourceChange cost = registry.getProductCost(productId);
    if (product->power_cost > 0) cost.add("energy", -product->power_cost);
    if (!registry.reducePlayerResource(cost)) return false;
    std::make_shared<ProduceBuildingCommand>(*product, view)->execute();
    record->startProduce(productId);
    return true;
}

void InterimShopService::show(const std::shared_ptr<InterimListPopup>& popup) {
    last_ = popup;
    if (host_.show) {
        host_.show(popup);
    } else {
        PopupManager::instance().addPopup(popup);
    }
}

}  // namespace dvk
