#pragma once
// A fighter's model: side, pet kind, level, health and cell. Its maximum
// health is computed once from the pet kind, the level and, for the enemies
// of a PVE battle, the map's enemy strength; health writes are clamped to
// 0 .. maximum and every write that leaves 0 starts the death on the view.
// The outcome of every blow comes from the battle script.

#include <cstdint>
#include <memory>
#include <string>

namespace dvk {

class IBattleFighterView;
class PlayerPet;
struct BattleWorldOption;
struct Pet;

class BattleObject {
public:
    // Sides.
    static constexpr const char* PLAYER = "player";
    static constexpr const char* ENEMY = "enemy";
    static constexpr const char* Pvp_ENEMY = "pvp_enemy";

    // States; each is also the suffix of the fighter's clip for it.
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* PREATTACK = "PreAttack";
    static constexpr const char* ATTACKFADEOUT = "AttackFadeOut";
    static constexpr const char* ATTACK = "Attack";
    static constexpr const char* CRITICAL_ATTACK = "Critical_Attack";
    static constexpr const char* ATTACKED = "Attacked";
    static constexpr const char* DIE = "Die";
    static constexpr const char* AVATAR = "Avatar";
    static constexpr const char* ATTACKED2 = "Attacked2";
    static constexpr const char* SKILLATTACKED = "SkillAttacked";
    static constexpr const char* GENERAL_CRITICAL_ATTACK = "GeneralCritical_Attack";
    static constexpr const char* WIN = "Win";
    static constexpr const char* READY = "Ready";
    static constexpr const char* IDLEFADEIN = "IdleFadeIn";
    static constexpr const char* IDLEFADEOUT = "IdleFadeOut";
    static constexpr const char* ATTACKFADEIN = "AttackFadeIn";
    static constexpr const char* DEFENCE = "Defence";
    static constexpr const char* DIE1 = "Die1";
    static constexpr const char* DIE2 = "Die2";

    // `battle` is the battle being built: its type and map decide the
    // strength of PVE enemies.
    BattleObject(std::shared_ptr<PlayerPet> pet, std::string side, std::int32_t level,
                 const BattleWorldOption& battle);

    std::string character_type;

    const Pet* pet() const;
    // The pet's name; empty without a pet record.
    std::string name() const;
    std::string base_cache_key() const;
    const std::shared_ptr<PlayerPet>& playerPet() const { return playerPet_; }
    const std::string& kindId() const { return kindId_; }
    std::int32_t dataId() const { return dataId_; }

    std::int32_t petlevel = 1;
    // The maximum health, computed at construction.
    double _petHealth = 0;
    // The maximum-health formula, on each read.
    double petHealth() const;
    // The level part of it: base health plus the whole part of base x the
    // factor of the level's own row, for a level above 1.
    std::int32_t getLevelPetHealth() const;

    double health() const { return health_; }
    // Clamps to 0 .. _petHealth, shows the bar, and starts the death on a 0.
    void setHealth(double value);
    bool isDie() const { return health_ <= 0; }

    std::int32_t ceilIndex = 0;
    std::string state = IDLE;
    // The view; it sets and clears itself.
    IBattleFighterView* owner = nullptr;

    bool isBoss = false;
    std::string upgrade_content;

private:
    std::shared_ptr<PlayerPet> playerPet_;
    std::string kindId_;
    std::int32_t dataId_ = 0;
    std::int32_t battletype_ = 0;
    std::string mapid_;
    double health_ = 0;
};

}  // namespace dvk
