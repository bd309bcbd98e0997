/*
 * Looks up the player, the item and the target field before it tries any update, so a failed
 * lookup is logged and returns false with nothing changed.
 */
#include "game/quest/QuestRewardGrant.h"

#include <stdexcept>

#include "game/model/Gem.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "runtime/Log.h"

namespace dvk {

bool grantItemReward(std::int32_t itemId, std::int32_t count) {
    auto& objects = GameObjectManager::getInstance();
    Player* player = objects.activePlayer();
    const Item* item = objects.getItemById(std::to_string(itemId));
    if (!player || !item) {
        log::error("reward: item " + std::to_string(itemId) +
                   (player ? " is not in the game data" : " has no player to go to") +
                   "; not granted");
        return false;
    }
    const std::string& type = item->type();
    // The type is searched for the word anywhere in it, and "bond" is tested first, so a type
    // holding both words goes to the bag.
    if (type.find("bond") != std::string::npos) {
        objects.updatePlayerPackageById(Value(std::to_string(itemId)), "item", count);
        return true;
    }
    std::string field = type;
    if (type.find("gem") != std::string::npos) {
        const Gem* order = objects.getPlayerGemOrder();
        // A missing ore order and a slot without an ore both leave the field empty and end in the
        // same refusal.
        field = order ? order->oreInSlot(type) : std::string();
        if (field.empty()) {
            log::error("reward: item " + std::to_string(itemId) + " names ore slot " + type +
                       ", which the player's ore order lacks; not granted");
            return false;
        }
    }
    // An exception from either call becomes a logged false, so callers need no handler of their
    // own.
    try {
        Value current = objects.getModifyValue({{field, count}});
        objects.updatePlayerMulit(current);
    } catch (const std::exception& e) {
        log::error("reward: item " + std::to_string(itemId) + " raises the player field " + field +
                   ", which the player lacks (" + e.what() + "); not granted");
        return false;
    }
    return true;
}

}  // namespace dvk
