/*
 * Resolves what a drop is from its two ids and maps the resulting type to an icon source. The item
 * record is looked up again on each call rather than kept.
 */
#include "game/model/loot/LootItem.h"

#include <utility>

#include "game/model/Item.h"
#include "game/model/player/ModelLookups.h"

namespace dvk {

LootItem::LootItem(std::int32_t quantity, std::string itemId, std::string collectionItemId)
    : quantity_(quantity),
      itemId_(std::move(itemId)),
      collectionItemId_(std::move(collectionItemId)) {}

const Item* LootItem::item() const {
    return itemId_.empty() ? nullptr : lookups::item(itemId_);
}

std::string LootItem::type() const {
    // The collection id is tested first, so a drop with both ids counts as a collection piece.
    if (!collectionItemId_.empty()) return COLLECTION_TYPE;
    const Item* found = item();
    return found ? found->type() : std::string();
}

std::string LootItem::toString() const {
    const Item* found = item();
    return found ? found->toString() : type();
}

LootIconSource lootIconSourceOf(const std::string& type) {
    if (type == LootItem::COIN_TYPE || type == LootItem::ESSENCE_TYPE ||
        type == LootItem::EXP_TYPE || type == LootItem::ENERGY_TYPE ||
        type == LootItem::POWER_TYPE || type == LootItem::SOCIALXPBAD_TYPE)
        return LootIconSource::Embedded;
    if (type == LootItem::ITEM_TYPE) return LootIconSource::ItemMovie;
    if (type == LootItem::COLLECTION_TYPE) return LootIconSource::CollectionMovie;
    // Any other type, such as "wood" or "topaz", ends here and gets no picture.
    return LootIconSource::None;
}

}  // namespace dvk
