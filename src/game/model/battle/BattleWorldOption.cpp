/*
 * Answers questions about a battle record from its type and, for the PVE values, from the map
 * found by mapid; the setters at the end fill the enemy army and the bosses from comma lists.
 */
#include "game/model/battle/BattleWorldOption.h"

#include <algorithm>

#include "game/model/Level.h"
#include "game/model/PVEBattleMap.h"
#include "game/model/RecordFormats.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"

namespace dvk {

namespace {
// Null for an empty id, without asking the registry; callers have to handle null.
const PVEBattleMap* mapOf(const std::string& mapid) {
    if (mapid.empty()) return nullptr;
    return GameObjectManager::getInstance().getBattleMapById(mapid);
}
}  // namespace

std::string BattleWorldOption::attackgameuid() const {
    switch (battletype) {
        case ATTACK_BOSS:
        case REPLAY_PVE:
            // Joined without a separator: island "12" and map 3 give "123".
            return islandId + std::to_string(pveBattleIndex);
        case EXPEL:
        case HELP_EXPEL:
        case EXPEL_PVE:
            return invadegameuid;
        default:
            return fgameuid;
    }
}

std::int32_t BattleWorldOption::maxPlayerPetsNum() const {
    switch (battletype) {
        case INVADEFRIEND: {
            const GameObjectManager& registry = GameObjectManager::getInstance();
            const Player* me = registry.activePlayer();
            const Player* them = registry.neighborPlayer.get();
            // A missing player counts as level 0. The gap is raised to at least 1 for the lookup:
            // levels 30 and 24 read row 6, levels 20 and 25 read row 1.
            std::int32_t gap = (me ? me->level() : 0) - (them ? them->level() : 0);
            const Level* row = registry.getlevelById(std::to_string(std::max(gap, 1)));
            return row ? row->petnum : -1;
        }
        case ATTACK_BOSS:
        case REPLAY_PVE: {
            const PVEBattleMap* map = mapOf(mapid);
            return map ? map->pet_qty : -1;
        }
        case EXPEL_PVE:
            // An army already filled sets its own limit, so 3 entries, null cells included, give
            // 3.
            return playerBattles.empty() ? 5 : static_cast<std::int32_t>(playerBattles.size());
        case RAID:
            return static_cast<std::int32_t>(enemyBattles.size());
        case PVP:
        case EXPEL:
        case HELP_EXPEL:
        case PILLAGE:
            return MAX_PET_NUM;
        default:
            return -1;
    }
}

double BattleWorldOption::getBossScaleRatio() const {
    const PVEBattleMap* map = mapOf(mapid);
    return map ? map->boss_strenth : 1;
}

std::string BattleWorldOption::battleBg() const {
    const PVEBattleMap* map = mapOf(mapid);
    if (!map || map->base_cache_key.empty()) return DEFAULT_BATTLE_BG;
    return map->base_cache_key;
}

void BattleWorldOption::set_pet_ids(std::string_view list) {
    // Emptied first, so a second call replaces the army; "a,b" gives cells 0 and 1, with only the
    // kind set on each pet.
    enemyBattles.clear();
    recordformats::forEachEntry(list, ',', [this](std::string_view kind) {
        auto pet = std::make_shared<PlayerPet>();
        pet->setItemid(std::string(kind));
        enemyBattles.push_back(std::move(pet));
    });
}

void BattleWorldOption::set_boss_id(std::string_view list) {
    bosses = recordformats::splitList(list);
}

}  // namespace dvk
