#pragma once
// What one loot drop carries: a quantity of a database item, or of a
// collection piece. The type decides the drop's icon and where it flies.

#include <cstdint>
#include <string>

namespace dvk {

struct Item;

class LootItem {
public:
    static constexpr const char* COIN_TYPE = "coin";
    static constexpr const char* ESSENCE_TYPE = "essence";
    static constexpr const char* WOOD_TYPE = "wood";
    static constexpr const char* EXP_TYPE = "exp";
    static constexpr const char* ENERGY_TYPE = "energy";
    static constexpr const char* POWER_TYPE = "power";
    static constexpr const char* SOCIALXPGOOD_TYPE = "socialxpgood";
    static constexpr const char* SOCIALXPBAD_TYPE = "socialxpbad";
    static constexpr const char* COLLECTION_TYPE = "COLLECTION_TYPE";
    static constexpr const char* TOPAZ_TYPE = "topaz";
    static constexpr const char* CRYSTAL_TYPE = "crystal";
    static constexpr const char* AGATE_TYPE = "agate";
    static constexpr const char* DIAMOND_TYPE = "diamond";
    static constexpr const char* RUBY_TYPE = "ruby";
    static constexpr const char* ORE = "ore";
    static constexpr const char* GEM_TYPE = "gem0";
    static constexpr const char* ITEM_TYPE = "ITEM_TYPE";

    explicit LootItem(std::int32_t quantity, std::string itemId = {},
                      std::string collectionItemId = {});

    std::int32_t quantity() const { return quantity_; }
    const std::string& itemId() const { return itemId_; }
    const std::string& collectionItemId() const { return collectionItemId_; }
    // The database item of the id, or null.
    const Item* item() const;
    // COLLECTION_TYPE for a collection piece, else the item's type; empty
    // when neither names anything.
    std::string type() const;
    // The item's text form, else the type.
    std::string toString() const;

private:
    std::int32_t quantity_;
    std::string itemId_, collectionItemId_;
};

// Where the picture of a drop comes from.
enum class LootIconSource {
    None,             // no picture: such a drop is not made
    Embedded,         // a picture of the UI art
    ItemMovie,        // loot_icons_url with the item's cache key
    CollectionMovie,  // collection_icons_url with the piece's cache key
};

LootIconSource lootIconSourceOf(const std::string& type);

}  // namespace dvk
