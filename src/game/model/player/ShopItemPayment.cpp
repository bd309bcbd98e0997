// The pay-mode test and the charge of a shop offer against the active player.

#include "game/model/Gem.h"
#include "game/model/ShopItem.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/util/GameLog.h"

namespace dvk {

namespace {

// The player field a price is paid from: an ore slot ("gem0" to "gem4") is
// the ore in that slot of the player's order; empty when there is none.
std::string fieldOf(const recordformats::Price& price) {
    if (price.key.rfind("gem", 0) != 0) return price.key;
    const Gem* order = GameObjectManager::getInstance().getPlayerGemOrder();
    return order ? order->oreInSlot(price.key) : std::string();
}

}  // namespace

bool ShopItem::check(std::int32_t payMode) const {
    const Player* player = GameObjectManager::getInstance().activePlayer();
    if (!player) return false;
    for (const auto& price : prices(payMode, player)) {
        std::string field = fieldOf(price);
        if (field.empty() || !Player::hasScalarProperty(field)) return false;
        if (player->getProperty(field).toNumber() < price.amount) return false;
    }
    return true;
}

void ShopItem::cost(std::int32_t payMode) const {
    auto& registry = GameObjectManager::getInstance();
    const Player* player = registry.activePlayer();
    if (!player) {
        GameLog::printError("ShopItem.cost: no active player");
        return;
    }
    for (const auto& price : prices(payMode, player)) {
        std::string field = fieldOf(price);
        if (field.empty() || !Player::hasScalarProperty(field)) {
            GameLog::printError("ShopItem.cost: no balance for the price ", price.key);
            continue;
        }
        double current = player->getProperty(field).toNumber();
        registry.updatePlayer(field, Value(current - price.amount));
    }
}

}  // namespace dvk
