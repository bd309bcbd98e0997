/*
 * Lists the shop's offers in a popup and, when one is picked, works out its footprint, finds a
 * free tile and hands both to the host's placing callback. Each entry of the host is optional:
 * tile search and display fall back to the home map and the popup queue, while a missing placing
 * callback is logged. Missing resources take a separate path that ends in a message box.
 */
#include "game/standins/shop/InterimShopService.h"

#include <algorithm>
#include <string>

#include "game/model/Building.h"
#include "game/model/Prop.h"
#include "game/model/ShopItem.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/GameUtils.h"
#include "game/model/player/ModelLookups.h"
#include "game/services/GameServices.h"
#include "game/services/IHomeMapService.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/view/popup/PopupManager.h"
#include "runtime/Log.h"

namespace dvk {

namespace {

constexpr const char* kShopSymbol = "dvk.gameUI.InterimShopPanel";

// "150 coin, 3 points": each price above 0 with the text of its name.
std::string priceText(const AbstractStaticGameObject& row, std::int32_t energy = 0) {
    std::string out;
    auto add = [&](std::int32_t amount, const char* key) {
        // An amount of 0 or less adds nothing, so an offer without costs gets an empty price text.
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

// Each side is raised to at least 1, so a grid side that reads as 0 still asks for one tile.
void footprint(const std::string& grid, int& width, int& length) {
    Value parts = GameUtils::parseGrid(grid);
    width = std::max(1, parts[0].toInt32());
    length = std::max(1, parts[1].toInt32());
}

}  // namespace

std::string InterimShopService::needResourceText(const std::vector<ResourceShortfall>& shortfalls) {
    std::string out;
    for (const ResourceShortfall& s : shortfalls) {
        // The break goes in front of each line but the first, so the text has no trailing newline.
        if (!out.empty()) out += "\n";
        out += "Not enough " + AppConfig::text.getValue(s.prop) + ": " + std::to_string(s.num) +
               " missing";
        if (!s.customtext.empty()) out += " (" + s.customtext + ")";
    }
    return out;
}

void InterimShopService::showNeedResource(const std::vector<ResourceShortfall>& shortfalls,
                                          std::function<void(int)>) {
    // With nothing missing there is neither a log entry nor an empty box.
    if (shortfalls.empty()) return;
    const std::string text = needResourceText(shortfalls);
    log::info("Missing-resource offer (not built yet): " + text);
    services().messages().showMessage(text, nullptr);
}

std::vector<InterimRow> InterimShopService::shopRows() {
    std::vector<InterimRow> rows;
    std::vector<const ShopItem*> seen;  // the table files each offer under two keys
    for (const auto& entry : GameObjectManager::getInstance().shopItemMap()) {
        const ShopItem* offer = entry.second;
        // Offers are compared by address, so the same object met under its second key is skipped,
        // while two separate offers with equal contents would both be listed.
        if (std::find(seen.begin(), seen.end(), offer) != seen.end()) continue;
        seen.push_back(offer);
        if (offer->type() != ShopItem::BUILDING && offer->type() != ShopItem::PROP) continue;
        // The flag is text, and just the exact value "0" hides an offer.
        if (offer->in_store == "0") continue;
        // The action keeps this service and a pointer to the offer, so both must outlive the rows
        // and the popup that holds them.
        rows.push_back({AppConfig::text.getValue(offer->name), priceText(*offer),
                        [this, offer] { place(*offer); }});
    }
    return rows;
}

void InterimShopService::place(const ShopItem& offer) {
    const std::string itemId = std::to_string(offer.item_id);
    const bool building = offer.type() == ShopItem::BUILDING;
    std::string grid;
    if (building) {
        // An item id that the lookup does not find leaves the grid empty; placing still goes on,
        // with sides of at least 1.
        if (const Building* b = lookups::building(itemId)) grid = b->grid;
    } else if (const Prop* p = lookups::prop(itemId)) {
        grid = p->grid;
    }
    int width = 1, length = 1;
    footprint(grid, width, length);
    // The search gets the footprint and not a single cell, so a 2 by 3 building asks for a tile
    // that suits 2 by 3.
    GridPoint tile = host_.idleGridPoint ? host_.idleGridPoint(width, length)
                                         : services().map().idleGridPoint(width, length);
    // Taken by reference, so the test below sees whether the host filled in the callback for this
    // kind of offer.
    auto& add = building ? host_.addBuildingToMap : host_.addPropToMap;
    if (!add) {
        GameLog::printError("interim shop: nothing places offer ", offer.id);
        return;
    }
    add(offer, tile);
}

void InterimShopService::showShop() {
    show(
        Popup::create<InterimListPopup>(kShopSymbol, AppConfig::text.getValue("shop"), shopRows()));
}

void InterimShopService::show(const std::shared_ptr<InterimListPopup>& popup) {
    // Stored before showing, so lastScreen() already returns this popup while the host's callback
    // runs. It is held until the next screen replaces it, even if the player closes it sooner.
    last_ = popup;
    if (host_.show) {
        host_.show(popup);
    } else {
        PopupManager::instance().addPopup(popup);
    }
}

}  // namespace dvk
