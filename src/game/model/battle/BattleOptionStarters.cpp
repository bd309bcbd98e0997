/*
 * Builds the battle options that a fight starts from, turning map rows, fixed tutorial armies or
 * server lists into armies of pets. An army is a list whose index is the grid cell, with a null
 * pointer for an empty cell, so the converters keep positions rather than dropping gaps. The PVE
 * starters set no formation; fillMissingFormations can supply one later, with defaultFormation as
 * a source for its fallback.
 */
#include "game/model/battle/BattleOptionStarters.h"

#include <array>

#include "game/model/Island.h"
#include "game/model/PVEBattleMap.h"
#include "game/model/RecordFormats.h"
#include "game/model/battle/BattleValues.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/util/GameLog.h"

namespace dvk::battleoptions {

namespace {

// Sets nothing but the kind id; a caller that knows a level, such as petsFromArmy, adds it
// afterwards.
std::shared_ptr<PlayerPet> barePet(std::string kind) {
    auto pet = std::make_shared<PlayerPet>();
    pet->setItemid(std::move(kind));
    return pet;
}

// The kinds of a map's pet list. A list that does not hold a separated
// second entry is one kind.
std::vector<std::string> kindsOf(std::string_view petIds) {
    // An empty list also lands here and yields one kind with an empty id, not zero kinds.
    std::size_t comma = petIds.find(',');
    if (comma == std::string_view::npos || comma == 0) return {std::string(petIds)};
    return recordformats::splitList(petIds);
}

// One row per tutorial fight; the array index is the cell and "0" marks an empty one. In the first
// fight the player has 940101 in cell 1, facing 981101 in cell 0 and 982101 in cell 4.
struct TutorialArmies {
    std::int32_t type;
    std::array<const char*, 9> player;
    std::array<const char*, 9> enemy;
};

constexpr TutorialArmies kTutorials[] = {
    {BattleWorldOption::TUTORIAL_BATTLE1,
     {"0", "940101", "0", "0", "0", "0", "0", "0", "0"},
     {"981101", "0", "0", "0", "982101", "0", "0", "0", "0"}},
    {BattleWorldOption::TUTORIAL_BATTLE2,
     {"0", "940101", "0", "0", "0", "0", "0", "0", "910101"},
     {"981101", "0", "0", "0", "982101", "0", "0", "0", "0"}},
    {BattleWorldOption::TUTORIAL_BATTLE3,
     {"0", "930102", "0", "0", "0", "0", "0", "0", "930102"},
     {"981101", "0", "0", "0", "950102", "0", "0", "985101", "0"}},
};

BattleWorldOption::Army armyOf(const std::array<const char*, 9>& kinds) {
    BattleWorldOption::Army army;
    for (const char* kind : kinds)
        army.push_back(std::string_view(kind) == "0" ? nullptr : barePet(kind));
    return army;
}

}  // namespace

BattleWorldOption::Army pveEnemies(std::string_view petIds, std::string_view positions) {
    BattleWorldOption::Army cells(9);
    std::vector<std::string> kinds = kindsOf(petIds);
    std::size_t next = 0;
    recordformats::forEachEntry(positions, ',', [&](std::string_view pos) {
        double n = stringToNumber(pos);
        // Written as a negated range so that NaN, for which both comparisons are false, is
        // rejected before the cast to an index.
        if (!(n >= 0 && n <= 8)) {
            GameLog::printError("startPve: cell out of range: ", pos);
            return;
        }
        // A kind is used up only by a valid cell: kinds A,B with positions 9,4,0 put A in cell 4
        // and B in cell 0. When the kinds run out, the cell still gets a pet, with an empty kind
        // id. A repeated cell keeps the later pet.
        cells[static_cast<std::size_t>(n)] = barePet(next < kinds.size() ? kinds[next++] : "");
    });
    return cells;
}

BattleWorldOption pve(const PVEBattleMap& map, std::string islandId, bool replay) {
    BattleWorldOption option;
    option.battletype = replay ? BattleWorldOption::REPLAY_PVE : BattleWorldOption::ATTACK_BOSS;
    option.mapid = map.id;
    option.enemyBattles = pveEnemies(map.pet_ids, map.position);
    option.player_allies_num = map.allie;
    option.player_pet_type = map.pet_type;
    option.player_pet_num = map.pet_qty;
    option.islandId = std::move(islandId);
    option.pveBattleIndex = toInt32(stringToNumber(map.id));
    return option;
}

std::optional<BattleWorldOption> pve(std::string_view mapId, bool replay) {
    const GameObjectManager& registry = GameObjectManager::getInstance();
    const PVEBattleMap* map = mapId.empty() ? nullptr : registry.getBattleMapById(mapId);
    if (!map) {
        GameLog::printError("startPve: no PVE battle map ", mapId);
        return std::nullopt;
    }
    const Island* island = registry.getIslandpByMaId(mapId);
    // A map without an island still gives a fight, with an empty island id.
    return pve(*map, island ? island->id : std::string(), replay);
}

std::optional<BattleWorldOption> tutorial(std::int32_t type) {
    for (const TutorialArmies& t : kTutorials) {
        if (t.type != type) continue;
        BattleWorldOption option;
        option.battletype = type;
        // A formation missing from the database leaves that side unset; the fight is returned all
        // the same.
        option.zhengxing = formation("1");
        option.playerZhengxing = formation("3");
        option.playerBattles = armyOf(t.player);
        option.enemyBattles = armyOf(t.enemy);
        return option;
    }
    return std::nullopt;
}

BattleWorldOption::Army petsFromArmy(const Value& army) {
    BattleWorldOption::Army pets;
    for (std::size_t i = 0; i < army.size(); ++i) {
        const Value& entry = army[i];
        if (!entry.isObject() || !entry.has("id")) {
            // The null entry keeps the later pets on their own cells.
            pets.push_back(nullptr);
            continue;
        }
        auto pet = barePet(entry["id"].toString());
        pet->setLevel(battlevalues::integer(entry["level"]));
        pets.push_back(std::move(pet));
    }
    return pets;
}

BattleWorldOption::Army petsOfKinds(const std::vector<Value>& kinds) {
    BattleWorldOption::Army pets;
    for (const Value& kind : kinds) {
        // Null is tested before the conversion so that it becomes the empty text; the number 0 and
        // the text "0" then meet in the same check below.
        std::string text = kind.isNullish() ? std::string() : kind.toString();
        pets.push_back(text.empty() || text == "0" ? nullptr : barePet(std::move(text)));
    }
    return pets;
}

Value kindIds(const BattleWorldOption::Army& army) {
    Value ids = Value::array();
    for (const auto& pet : army) ids.push(pet ? pet->dataid() : 0);
    return ids;
}

std::optional<ZhenXing> formation(std::string_view id) {
    const ZhenXing* z = id.empty() ? nullptr : GameObjectManager::getInstance().getZhenXing(id);
    // The row is copied into the result, so a battle that changes its formation leaves the
    // database row alone.
    return z ? std::optional<ZhenXing>(*z) : std::nullopt;
}

std::optional<ZhenXing> defaultFormation() {
    const Player* player = GameObjectManager::getInstance().activePlayer();
    if (!player) return std::nullopt;
    return formation(std::to_string(player->getDefaultZhenFaDataid()));
}

bool fillMissingFormations(BattleWorldOption& option, const std::optional<ZhenXing>& fallback) {
    bool filled = false;
    // Each side is tested on its own, and a formation already set is kept. Without a fallback
    // nothing changes and the result is false.
    if (!option.zhengxing && fallback) {
        option.zhengxing = fallback;
        filled = true;
    }
    if (!option.playerZhengxing && fallback) {
        option.playerZhengxing = fallback;
        filled = true;
    }
    return filled;
}

}  // namespace dvk::battleoptions
