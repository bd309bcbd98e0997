/*
 * Lists what the bag can sell, prices and pictures its entries, and carries out a sale. `bagList`
 * flattens gear and stacked items into BagItem entries; `type()` then decides how the other
 * functions treat an entry, with owned gear found by `dataid` and items by `item_id`. A sale
 * changes the active player's gear or package but not the entries already made, so a list has to
 * be built again afterwards.
 */
#include "game/view/popup/StorageRules.h"

#include <memory>

#include "game/business/SellCommand.h"
#include "game/model/Equipment.h"
#include "game/model/Item.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/model/player/ResourceChange.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/popup/EquipmentRules.h"

namespace dvk::storagerules {

std::vector<BagItem> bagList(const Player& player) {
    std::vector<BagItem> out;
    for (const auto& piece : player.equipment()) {
        if (!piece || piece->petitemid != "0") continue;
        BagItem e;
        e.setType(BagItem::EQUIPMENT);
        e.item_id = piece->itemid;
        e.dataid = piece->dataid;
        e.petitemid = "0";
        e.strengthen = piece->strengthen;
        e.PlaceNum = 1;
        out.push_back(e);
    }
    // Gear comes from the `player` passed in, but items come from the active player's package.
    Value bag = GameObjectManager::getInstance().activePlayerPackage();
    const Value& items = bag["item"];
    // One pass over the package per type puts materials before energy and keeps bag order within
    // each.
    for (const char* type : {BagItem::MATERIAL, BagItem::ENERGY})
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string id = items[i]["id"].toString();
            const Item* record = lookups::item(id);
            if (!record || record->type() != type) continue;
            BagItem e;
            e.setType(type);
            e.item_id = id;
            e.dataid = 0;
            // The count is not checked here, so a stack of 0 is listed too; `sell` refuses it.
            e.PlaceNum = items[i]["count"].toInt32();
            out.push_back(e);
        }
    return out;
}

std::int32_t gearPrice(const std::string& equipmentType) {
    return equipmentType == Equipment::WEAPON ? kWeaponPrice : kGearPrice;
}

std::int32_t unitPrice(const BagItem& entry) {
    if (entry.type() != BagItem::EQUIPMENT) return kItemPrice;
    const Equipment* record = lookups::equipment(entry.item_id);
    return gearPrice(record ? record->type : "");
}

int pageCount(std::size_t entries) {
    // Adding 8 before the integer division rounds up: 9 gives 17 / 9 = 1, 10 gives 18 / 9 = 2, and
    // 0 gives 0.
    return static_cast<int>((entries + kPerPage - 1) / kPerPage);
}

std::string pictureUrl(const BagItem& entry) {
    const MapConfig& config = MapConfig::getInstance();
    if (entry.type() == BagItem::EQUIPMENT) {
        const Equipment* record = lookups::equipment(entry.item_id);
        if (!record) {
            GameLog::printError("bag: piece ", entry.dataid, " has no Equipment record ",
                                entry.item_id);
            return {};
        }
        const Player* player = GameObjectManager::getInstance().activePlayer();
        return record->pictureUrl(config,
                                  player ? equipmentrules::qualityOf(*player, entry.dataid) : 1);
    }
    const Item* item = lookups::item(entry.item_id);
    return item ? config.getItemAssectUrl(item->base_cache_key) : std::string();
}

bool sell(const BagItem& entry, std::int32_t count) {
    auto& objects = GameObjectManager::getInstance();
    Player* player = objects.activePlayer();
    // The refusals come before the first change. Gear entries from `bagList` have `PlaceNum` 1, so
    // 1 is the one count they accept.
    if (!player || count < 1 || count > entry.PlaceNum) return false;
    const std::int32_t price = unitPrice(entry) * count;
    if (price <= 0) return false;
    if (entry.type() == BagItem::EQUIPMENT) {
        // Removal goes by `dataid`, which tells apart two pieces with the same `itemid`.
        player->removeEquipmentByDataId(entry.dataid);
        std::make_shared<SellCommand>(SellCommand::EQUIPMENT, entry.dataid, 1)->execute();
    } else {
        objects.removePlayerPackageItem(Value(entry.item_id), count);
        std::make_shared<SellCommand>(SellCommand::ITEM, Value(entry.item_id).toInt32(), count)
            ->execute();
    }
    // Paid as one sum after the goods are taken: 3 units of a material give 3 * 1 = 3 coins.
    objects.updatePlayerMulit(objects.getModifyValue(ResourceChange{{"coin", price}}));
    return true;
}

}  // namespace dvk::storagerules
