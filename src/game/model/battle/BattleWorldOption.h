#pragma once
// The record a battle start hands to the battle scene: the battle type, the
// PVE map and island, the two armies by grid cell, the two formations, the
// opponent's ids and, for a pillage, the finished battle reply. One record
// serves one battle; the scene keeps the last one after the battle.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/ZhenXing.h"
#include "runtime/Value.h"

namespace dvk {

class PlayerPet;

struct BattleWorldOption {
    static constexpr std::int32_t INVADEFRIEND = 0;
    static constexpr std::int32_t EXPEL = 1;
    static constexpr std::int32_t HELP_EXPEL = 2;
    static constexpr std::int32_t ATTACK_BOSS = 3;
    static constexpr std::int32_t EXPEL_PVE = 4;
    static constexpr std::int32_t REPLAY_PVE = 5;
    static constexpr std::int32_t RAID = 6;
    static constexpr std::int32_t PVP = 7;
    static constexpr std::int32_t TUTORIAL_BATTLE1 = 8;
    static constexpr std::int32_t TUTORIAL_BATTLE2 = 9;
    static constexpr std::int32_t TUTORIAL_BATTLE3 = 10;
    static constexpr std::int32_t PILLAGE = 11;

    // The army limit of the arena, the expel battles and the pillage.
    static constexpr std::int32_t MAX_PET_NUM = 5;
    // The background of a battle whose map names none.
    static constexpr const char* DEFAULT_BATTLE_BG = "battle_bg_fire";

    // An army by cell: element i stands on cell i; null is an empty cell. In
    // an arena battle the player's army carries only the pet kinds (a bare
    // pet per used cell), which the roster matches with owned pets.
    using Army = std::vector<std::shared_ptr<PlayerPet>>;

    Army enemyBattles;
    std::vector<Value> heros;
    std::vector<std::string> bosses;
    // An untouched record reads as an invasion.
    std::int32_t battletype = INVADEFRIEND;
    std::string fgameuid;
    std::string invadegameuid;
    std::int32_t invade_iso_x = 0;
    std::int32_t invade_iso_y = 0;
    std::string mapid;
    std::int32_t player_pet_type = 0;
    std::vector<Value> player_allies;
    std::int32_t player_allies_num = 0;
    std::int32_t player_pet_num = 0;
    std::int32_t player_battle_pet_Type = 1;
    std::int32_t enemy_battle_pet_Type = 1;
    std::string islandId;
    std::int32_t pveBattleIndex = 0;
    std::string match_gameuid;
    std::int32_t raidId = 0;
    std::int32_t raidLevelId = 0;
    bool isContinueBattle = false;
    bool uprank = false;
    // The enemy side's and the player's formation; none until a starter or
    // the scene chooses one.
    std::optional<ZhenXing> zhengxing;
    std::optional<ZhenXing> playerZhengxing;
    // The finished "battle/Pillage" reply (pillage only).
    Value invadingBattleInfo;
    Army playerBattles;
    std::vector<std::string> helpattackfgameuid;

    // The opposing player's id: for a PVE battle the island id followed by
    // the map number, for the expel battles the invader, else the friend.
    std::string attackgameuid() const;
    // The size limit of the player's army by type; -1 where none applies.
    std::int32_t maxPlayerPetsNum() const;
    // The map's boss strength; 1 without a map.
    double getBossScaleRatio() const;
    // The map's background key, or the default one.
    std::string battleBg() const;
    // A comma list of kinds: the enemy army as bare pets from cell 0 on.
    void set_pet_ids(std::string_view list);
    // A comma list of boss kinds.
    void set_boss_id(std::string_view list);

    bool isPve() const { return battletype == ATTACK_BOSS || battletype == REPLAY_PVE; }
};

}  // namespace dvk
