/*
 * Fills a RewardRecords table with functions that read the game records, so its users need not
 * know GameObjectManager. The functions capture nothing and ask the manager anew at every call, so
 * a table that is kept follows later changes of records and active player. A failed record lookup
 * gives nullopt, while the ore lookup gives an empty string.
 */
#include "game/view/icons/GameRewardRecords.h"

#include <memory>

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/view/components/shared/Image.h"

namespace dvk {

RewardRecords gameRewardRecords() {
    RewardRecords r;
    r.petKey = [](const std::string& id) -> std::optional<std::string> {
        const Pet* pet = GameObjectManager::getInstance().getPetById(id);
        if (!pet) return std::nullopt;
        return pet->base_cache_key;
    };
    r.item = [](const std::string& id) -> std::optional<RewardRecords::ItemArt> {
        const Item* item = GameObjectManager::getInstance().getItemById(id);
        if (!item) return std::nullopt;
        // The art fields are copied out together, so the caller holds no pointer to the record.
        return RewardRecords::ItemArt{item->data_type, item->type(), item->base_cache_key};
    };
    r.skillKey = [](const std::string& id) -> std::optional<std::string> {
        const Skill* skill = GameObjectManager::getInstance().getSkillById(id);
        if (!skill) return std::nullopt;
        return skill->base_cache_key;
    };
    r.equipmentKey = [](const std::string& id, int quality) -> std::optional<std::string> {
        const Equipment* gear = GameObjectManager::getInstance().getEquipmentById(id);
        if (!gear) return std::nullopt;
        // The key depends on quality as well as id, so a caller must not reuse one key for all
        // qualities of a piece.
        return gear->baseCacheKey(quality);
    };
    r.playerOre = [](const std::string& slot) -> std::string {
        GameObjectManager& registry = GameObjectManager::getInstance();
        const Player* player = registry.activePlayer();
        // Two steps can fail, no active player or no gem row for his selfore, and both end in the
        // empty string.
        const Gem* ores = player ? registry.getUserGem(player->selfore) : nullptr;
        return ores ? ores->oreInSlot(slot) : std::string();
    };
    r.picture = [](const std::string& url, double w, double h) -> DisplayObjectPtr {
        // The casts cut off fractions: a width of 79.9 gives a picture 79 wide.
        return std::make_shared<Image>(url, static_cast<int>(w), static_cast<int>(h));
    };
    return r;
}

}  // namespace dvk
