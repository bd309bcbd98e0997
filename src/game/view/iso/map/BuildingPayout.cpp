/*
 * Turns an item id into the name of a player field and raises that field on the active player.
 * addItemToPlayer gets the name from playerFieldForItem, reads the current value by that name and
 * passes the sum to updatePlayer.
 */
#include "game/view/iso/map/BuildingPayout.h"

#include <stdexcept>

#include "game/model/Item.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/services/GameServices.h"
#include "runtime/Log.h"

namespace dvk {

std::string playerFieldForItem(const std::string& itemId) {
    const Item* item = lookups::item(itemId);
    if (!item) throw std::invalid_argument("no item " + itemId);
    const std::string& type = item->type();
    if (type == "ruby" || type == "coin" || type == "diamond" || type == "essence" ||
        type == "exp" || type == "wood")
        return type;
    // The ore name comes from the shown player while the area is in NEIGHBOR mode, otherwise from
    // the active one. Only the name is theirs: the amount still goes to the active player.
    if (type == "gem0") {
        const Player* shown = services().area().targetPlayer();
        const Player* me = GameObjectManager::getInstance().activePlayer();
        const bool friends = services().area().areaState() == IAreaStateService::NEIGHBOR;
        const Player* owner = friends && shown ? shown : me;
        return owner ? owner->selfore : std::string();
    }
    return {};
}

bool addItemToPlayer(const std::string& itemId, std::int32_t amount, const PlayerBuilding& source,
                     const char* field) {
    auto& objects = GameObjectManager::getInstance();
    Player* me = objects.activePlayer();
    const std::string where = "building " + source.itemid() + " [dataid " +
                              std::to_string(source.dataid()) + "] product " + source.product_id() +
                              " field " + field;
    if (!me) return false;
    try {
        const std::string name = playerFieldForItem(itemId);
        // An item type without a field counts as success, so false is left for a missing player or
        // an exception.
        if (name.empty()) return true;
        // updatePlayer is given the new total, not the difference: 500 held and 20 added passes
        // 520.
        objects.updatePlayer(name, me->getProperty(name).toNumber() + amount);
        return true;
    } catch (const std::exception& e) {
        log::error(where + ": item " + itemId + ": " + e.what() + "; the pay-out ends here");
        return false;
    }
}

}  // namespace dvk
