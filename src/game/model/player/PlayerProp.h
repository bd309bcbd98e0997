/*
 * Declares an owned map item that can be sold and reads its price and cache key from a static
 * record found by item id. Unlike garbage and pets, it has no event dispatcher.
 */
#pragma once
// An owned decoration, road or wall.

#include <cstdint>
#include <string>

#include "game/model/player/AbstractGamePlayerAssectObject.h"

namespace dvk {

struct Prop;
struct ShopItem;

class PlayerProp : public AbstractGamePlayerAssectObject {
public:
    static constexpr const char* kClassName = "PlayerProp";
    static const FieldTable<PlayerProp>& fields();

    // Client serials, negated: -1, -2, -3, ...
    static std::int32_t NEW_PLAYER_PROP_COUNTER;

    PlayerProp();

    bool is_sold = false;

    // Can be null when the item id has no static record.
    const Prop* prop() const;
    std::string base_cache_key() const override;
    std::int32_t sellMoneyValue() const;
    const ShopItem* shopItem() const;
};

}  // namespace dvk
