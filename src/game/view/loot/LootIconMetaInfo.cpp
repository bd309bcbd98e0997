/*
 * Works out the text, text colour and HUD bar of a drop once, in the constructor. Kinds that
 * follow the common pattern come from a table, and the rest are handled by the branches after it.
 * A kind found in neither keeps grey, empty text and no target, and is logged.
 */
#include "game/view/loot/LootIconMetaInfo.h"

#include "game/model/Item.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/view/enum/CCColors.h"

namespace dvk {

namespace {

// One table entry. The type word is both the value matched and the key of the text lookup, so a
// kind whose text has another key needs a branch in the constructor instead.
struct Row {
    const char* type;
    std::uint32_t color;
    LootTarget target;
};

// Kinds whose text is the text of their own type word.
constexpr Row kRows[] = {
    {LootItem::RUBY_TYPE, CCColors::ENERGY_YELLOW, LootTarget::EnergyBar},
    {LootItem::COIN_TYPE, CCColors::MONEY_LIGHT_GREEN, LootTarget::CoinBar},
    {LootItem::DIAMOND_TYPE, CCColors::DIAMONDS_LIGHT_BLUE, LootTarget::CoinBar},
    {LootItem::TOPAZ_TYPE, CCColors::DIAMONDS_LIGHT_BLUE, LootTarget::CoinBar},
    {LootItem::CRYSTAL_TYPE, CCColors::DIAMONDS_LIGHT_BLUE, LootTarget::CoinBar},
    {LootItem::AGATE_TYPE, CCColors::DIAMONDS_LIGHT_BLUE, LootTarget::CoinBar},
    {LootItem::EXP_TYPE, CCColors::GREY, LootTarget::LevelBar},
    {LootItem::ESSENCE_TYPE, CCColors::GREY, LootTarget::EssenceBar},
    // The HUD has no wood bar.
    {LootItem::WOOD_TYPE, CCColors::GREY, LootTarget::None},
    {LootItem::SOCIALXPGOOD_TYPE, CCColors::GREY, LootTarget::LevelBar},
    {LootItem::SOCIALXPBAD_TYPE, CCColors::GREY, LootTarget::LevelBar},
};

// Adds "s" for any quantity but 1: "Key" stays "Key" for 1 and becomes "Keys" for 0 or 3.
std::string pluralName(const std::string& name, std::int32_t quantity) {
    return quantity == 1 ? name : name + "s";
}

}  // namespace

LootIconMetaInfo::LootIconMetaInfo(const LootItem& item) : color_(CCColors::GREY) {
    const std::string type = item.type();
    for (const Row& row : kRows) {
        // The left side is a std::string, so this compares characters and not pointers.
        if (type != row.type) continue;
        text_ = AppConfig::text.getValue(type);
        color_ = row.color;
        target_ = row.target;
        return;
    }
    // Both kinds share the text of the energy word. The colour stays at the grey set in the
    // initialiser.
    if (type == LootItem::ENERGY_TYPE || type == LootItem::POWER_TYPE) {
        text_ = AppConfig::text.getValue(LootItem::ENERGY_TYPE);
        target_ = LootTarget::LevelBar;
    } else if (type == LootItem::GEM_TYPE) {
        // The text key depends on the active player's selfore field. With no active player the
        // lookup is made with an empty key.
        const Player* player = GameObjectManager::getInstance().activePlayer();
        text_ = AppConfig::text.getValue(player ? player->selfore : std::string());
        target_ = LootTarget::CoinBar;
    } else if (type == LootItem::ITEM_TYPE) {
        // No target is set here, so LootItemIcon fades an item drop where it was picked up.
        const Item* found = item.item();
        text_ = pluralName(found ? found->name : std::string(), item.quantity());
        color_ = CCColors::WHITE;
    } else if (type == LootItem::COLLECTION_TYPE) {
        // No collection records are kept: the piece has no name.
        color_ = CCColors::WHITE;
    } else {
        GameLog::print("Unrecognized loot item type = ", type);
    }
}

}  // namespace dvk
