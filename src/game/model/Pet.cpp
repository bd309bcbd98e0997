/*
 * Binds the attributes of a pet kind to members and derives shop image paths and level-dependent
 * combat values from them. The caller passes the growth row, and a null row gives the value
 * without growth. Health and armor grow linearly from the stored value, while attack starts from
 * ATK() and compounds.
 */
#include "game/model/Pet.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Pet>& Pet::fields() {
    static const FieldTable<Pet> table = [] {
        FieldTable<Pet> t;
        t.inherit(AbstractStaticMapObject::fields());
        t.custom("health", recordfields::number("health", &Pet::health));
        // Makes baseHealth a second name for the health entry registered just above.
        t.alias("baseHealth", "health");
        t.custom("armor", recordfields::number("armor", &Pet::armor));
        t.custom("level", recordfields::number("level", &Pet::level));
        t.custom("corps_id", recordfields::number("corps_id", &Pet::corps_id));
        t.field("CritSkill", &Pet::CritSkill);
        t.field("upgrade_cost", &Pet::upgrade_cost);
        t.custom("is_special", recordfields::number("is_special", &Pet::is_special));
        t.custom("defence_grid_width",
                 recordfields::number("defence_grid_width", &Pet::defence_grid_width));
        t.custom("coin_destroy", recordfields::number("coin_destroy", &Pet::coin_destroy));
        t.field("base_cache_key", &Pet::base_cache_key);
        t.custom("proportion", recordfields::number("proportion", &Pet::proportion));
        t.custom("attack_aid", recordfields::number("attack_aid", &Pet::attack_aid));
        t.custom("attack_type", recordfields::number("attack_type", &Pet::attack_type));
        t.custom("sell_coin", recordfields::number("sell_coin", &Pet::sell_coin));
        t.field("research", &Pet::research);
        return t;
    }();
    return table;
}

std::string Pet::getShopImage(std::string_view shopAssetsUrl) const {
    return std::string(shopAssetsUrl) + "/pets/" + base_cache_key + MapConfig::MOVIE_EXTENSION;
}

std::string Pet::getShopImage(const MapConfig& config) const {
    return getShopImage(config.getValue("shop_assets_url"));
}

std::int32_t Pet::getLevelHelth(std::int32_t level, const PetLevel* row) const {
    std::int32_t base = dvk::toInt32(health);
    if (level <= 1 || !row) return base;
    // The step becomes a whole number before it is multiplied: health 100 with factor 0.5 steps by
    // 50, so level 3 gives 200. The 64-bit type keeps the product from overflowing.
    std::int64_t step = dvk::toInt32(health * row->health);
    return static_cast<std::int32_t>(base + (level - 1) * step);
}

std::int32_t Pet::getLevelArmor(std::int32_t level, const PetLevel* row) const {
    if (level <= 1 || !row) return armor;
    std::int64_t step = dvk::toInt32(armor * row->defense);
    return static_cast<std::int32_t>(armor + (level - 1) * step);
}

// Scales with the stored member `level`, not with a parameter: health 500 and level 2 give 100.
std::int32_t Pet::ATK() const {
    // A kind without health has no attack (the quotient is not finite).
    return dvk::toInt32(25000.0 / health * level);
}

// The one row passed in supplies the factor for all steps: attack 100 with damage 0.5 gives 150 at
// level 2 and 225 at level 3.
std::int32_t Pet::getATK(std::int32_t level, const PetLevel* row) const {
    std::int32_t attack = ATK();
    if (!row) return attack;
    // The growth compounds: each step builds on the previous attack.
    for (std::int32_t l = 1; l < level; ++l) attack = dvk::toInt32(attack + attack * row->damage);
    return attack;
}

}  // namespace dvk
