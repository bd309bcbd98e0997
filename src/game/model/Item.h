/*
 * Describes an item kind through its loaded fields and answers simple questions about it: its
 * category, pictures, price in points and expiry. The category tests compare text fields with the
 * constants declared here. Fields start at zero or empty, so an unloaded item belongs to no
 * category, has a zero price ratio and counts as unlimited.
 */
#pragma once
// The static record of an item kind; resource items ("coin", "energy", the ores) are found by
// their name too.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/model/AbstractStaticGameObject.h"
#include "game/model/RecordFormats.h"
#include "game/util/MapConfig.h"
#include "runtime/FieldTable.h"
#include "runtime/Value.h"

namespace dvk {

struct Item : AbstractStaticGameObject {
    static constexpr const char* kClassName = "Item";

    std::string data_type;
    double number = 0;
    double ratio_cash = 0;
    std::string base_cache_key;
    // The yes-or-no fields from here on are kept as numbers, not bool, because they are loaded
    // through the number reader.
    std::int32_t in_store = 0;
    std::int32_t is_consumable = 0;
    std::int32_t is_loot = 0;
    double is_streamable = 0;
    // Zero means the offer has no end; any other value makes isExpired look at start_date and
    // duration.
    std::int32_t is_limited = 0;
    std::int32_t duration = 0;
    std::string start_date;
    std::int32_t attack = 0;
    std::int32_t defense = 0;
    std::int32_t effective_level = 0;
    std::int32_t sell_coin = 0;

    // The values from here to FICTIONAL_TYPE are lower case, while the two after them begin with a
    // capital. The tests below compare exactly, so the spelling has to match the loaded data.
    static constexpr const char* EQUIPMENT_TYPE = "equipment";
    static constexpr const char* VEHICLE_TYPE = "car";
    static constexpr const char* WEAPON_TYPE = "weapon";
    static constexpr const char* ARMOR_TYPE = "armor";
    static constexpr const char* FICTIONAL_TYPE = "fictional";
    static constexpr const char* ACCOUNT_TYPE = "Account";
    static constexpr const char* PACKAGE_TYPE = "Package";

    // Items with a fixed role.
    static constexpr std::int32_t POINTS_ID = 100000;
    static constexpr std::int32_t COIN_ID = 100001;
    static constexpr std::int32_t ESSENCE_ID = 100003;
    static constexpr std::int32_t BOND_ID = 100020;
    static constexpr std::int32_t EXP_ID = 100022;
    static constexpr std::int32_t RED_HEART_ID = 100023;
    static constexpr std::int32_t BLACK_HEART_ID = 100024;

    bool isVehicle() const { return type() == VEHICLE_TYPE; }
    bool isWeapon() const { return type() == WEAPON_TYPE; }
    bool isArmor() const { return type() == ARMOR_TYPE; }
    bool isFictional() const { return type() == FICTIONAL_TYPE; }
    // This test and the next read data_type, whereas the four above read type().
    bool isAccount() const { return data_type == ACCOUNT_TYPE; }
    bool isPackage() const { return data_type == PACKAGE_TYPE; }

    // shop_assets_url + "/" + type + "/" + key + movie extension.
    std::string getShopImage(std::string_view shopAssetsUrl) const override;
    using AbstractStaticGameObject::getShopImage;
    // loot_icons_url with its "$" replaced by the key.
    std::string getLootImage(std::string_view lootIconsTemplate) const;
    // Takes the template from the configuration, then works as the overload above.
    std::string getLootImage(const MapConfig& config) const;

    // The points price of n units of the resource the item stands for.
    std::int32_t cashPriceFor(double units) const {
        // Rounds up, so a fraction of a point costs a whole one: a ratio of 0.25 for 10 units is
        // 2.5 and becomes 3.
        return recordformats::ceilToInt(ratio_cash * units);
    }

    bool isExpired(double localNowMs, const std::function<double(const Value&)>& toLocal) const;
    // Items have no purchase limit, whatever amount is passed.
    bool canPlayerBuyMore(std::int32_t) const override { return true; }
    std::int32_t getQuantityForPlayer() const { return 0; }
    std::string toString() const override { return name; }

    const char* className() const override { return kClassName; }
    static const FieldTable<Item>& fields();
};

}  // namespace dvk
